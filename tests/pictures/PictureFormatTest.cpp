#include "LittleEndian.h"
#include "PictureFiles.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

struct PictureFile {
    std::string name;
    int size; // width and height
    std::size_t fileBytes;
};

class PictureFormat : public ::testing::TestWithParam<PictureFile> {};

TEST_P(PictureFormat, FileHasExactSize) {
    EXPECT_EQ(readBytes(committedPicture(GetParam().name)).size(), GetParam().fileBytes);
}

TEST_P(PictureFormat, HeadersDescribeUncompressedBottomUp24BitPixels) {
    const auto bytes = readBytes(committedPicture(GetParam().name));
    ASSERT_GE(bytes.size(), 54u);
    EXPECT_EQ(bytes[0], 'B');
    EXPECT_EQ(bytes[1], 'M');
    EXPECT_EQ(ReadLittleEndian(bytes, 2, 4), bytes.size()) << "file size field";
    EXPECT_EQ(ReadLittleEndian(bytes, 10, 4), 54u) << "pixel data offset: no palette";
    EXPECT_EQ(ReadLittleEndian(bytes, 14, 4), 40u) << "info header size";
    EXPECT_EQ(ReadLittleEndian(bytes, 18, 4), static_cast<std::uint32_t>(GetParam().size)) << "width";
    // A positive height means the rows are stored bottom-up.
    EXPECT_EQ(ReadLittleEndian(bytes, 22, 4), static_cast<std::uint32_t>(GetParam().size)) << "height";
    EXPECT_EQ(ReadLittleEndian(bytes, 26, 2), 1u) << "planes";
    EXPECT_EQ(ReadLittleEndian(bytes, 28, 2), 24u) << "bits per pixel";
    EXPECT_EQ(ReadLittleEndian(bytes, 30, 4), 0u) << "compression: BI_RGB";
    EXPECT_EQ(ReadLittleEndian(bytes, 46, 4), 0u) << "palette colours";
}

TEST_P(PictureFormat, DecodesAsOpaquePictureOfItsSize) {
    const QImage picture = loadPicture(committedPicture(GetParam().name));
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.width(), GetParam().size);
    EXPECT_EQ(picture.height(), GetParam().size);
    EXPECT_FALSE(picture.hasAlphaChannel());
}

INSTANTIATE_TEST_SUITE_P(Sprites, PictureFormat,
                         ::testing::Values(PictureFile{"gt1", 25, 1954},
                                           PictureFile{"gt2", 25, 1954},
                                           PictureFile{"gt3", 25, 1954},
                                           PictureFile{"gt4", 25, 1954},
                                           PictureFile{"gbull", 9, 306}),
                         [](const auto& info) { return info.param.name; });

} // namespace
