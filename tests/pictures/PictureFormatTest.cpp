#include "LittleEndian.h"
#include "PictureFiles.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

struct TPictureFile {
    std::string Name;
    int Size; // width and height
    std::size_t FileBytes;
};

class PictureFormat : public ::testing::TestWithParam<TPictureFile> {};

TEST_P(PictureFormat, FileHasExactSize) {
    EXPECT_EQ(ReadBytes(CommittedPicture(GetParam().Name)).size(), GetParam().FileBytes);
}

TEST_P(PictureFormat, HeadersDescribeUncompressedBottomUp24BitPixels) {
    const auto bytes = ReadBytes(CommittedPicture(GetParam().Name));
    ASSERT_GE(bytes.size(), 54u);
    EXPECT_EQ(bytes[0], 'B');
    EXPECT_EQ(bytes[1], 'M');
    EXPECT_EQ(ReadLittleEndian(bytes, 2, 4), bytes.size()) << "file size field";
    EXPECT_EQ(ReadLittleEndian(bytes, 10, 4), 54u) << "pixel data offset: no palette";
    EXPECT_EQ(ReadLittleEndian(bytes, 14, 4), 40u) << "info header size";
    EXPECT_EQ(ReadLittleEndian(bytes, 18, 4), static_cast<std::uint32_t>(GetParam().Size))
        << "width";
    // A positive height means the rows are stored bottom-up.
    EXPECT_EQ(ReadLittleEndian(bytes, 22, 4), static_cast<std::uint32_t>(GetParam().Size))
        << "height";
    EXPECT_EQ(ReadLittleEndian(bytes, 26, 2), 1u) << "planes";
    EXPECT_EQ(ReadLittleEndian(bytes, 28, 2), 24u) << "bits per pixel";
    EXPECT_EQ(ReadLittleEndian(bytes, 30, 4), 0u) << "compression: BI_RGB";
    EXPECT_EQ(ReadLittleEndian(bytes, 46, 4), 0u) << "palette colours";
}

TEST_P(PictureFormat, DecodesToAPictureOfItsSize) {
    const auto picture = LoadPicture(CommittedPicture(GetParam().Name));
    EXPECT_EQ(picture.Width(), GetParam().Size);
    EXPECT_EQ(picture.Height(), GetParam().Size);
}

INSTANTIATE_TEST_SUITE_P(Sprites, PictureFormat,
                         ::testing::Values(TPictureFile{"gt1", 25, 1954},
                                           TPictureFile{"gt2", 25, 1954},
                                           TPictureFile{"gt3", 25, 1954},
                                           TPictureFile{"gt4", 25, 1954},
                                           TPictureFile{"gbull", 9, 306}),
                         [](const auto& info) { return info.param.Name; });

} // namespace
