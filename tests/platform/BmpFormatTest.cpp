#include "BmpFormat.h"

#include "Exceptions.h"
#include "LittleEndian.h"

#include <gtest/gtest.h>
#include <limits>
#include <string>

namespace {

// A 3 x 2 picture with a different colour in every pixel, so that any mix-up of rows, columns or
// channels shows; its rows of 9 bytes need padding to 12.
TPixels Sample() {
    return {3, 2, {0xff102030, 0xff405060, 0xff708090, 0xffa0b0c0, 0xffd0e0f0, 0xff010203}};
}

void Put(std::vector<std::uint8_t>& file, std::size_t at, std::uint32_t value, int size) {
    std::vector<std::uint8_t> bytes;
    AppendLittleEndian(bytes, value, size);
    std::copy(bytes.begin(), bytes.end(), file.begin() + static_cast<std::ptrdiff_t>(at));
}

TEST(BmpFormat, WhatIsWrittenReadsBackPixelForPixel) {
    const std::vector<std::uint8_t> file = EncodeBmp(Sample());
    EXPECT_EQ(file.size(), 54u + 2 * 12);
    const TPixels read = DecodeBmp(file);
    EXPECT_EQ(read.Width(), 3);
    EXPECT_EQ(read.Height(), 2);
    EXPECT_EQ(read, Sample());
}

TEST(BmpFormat, AFileStoredTopDownReadsTheSame) {
    std::vector<std::uint8_t> file = EncodeBmp(Sample());
    // A negative height says the rows are stored top-down: swap the two stored rows to match.
    Put(file, 22, static_cast<std::uint32_t>(-2), 4);
    std::swap_ranges(file.begin() + 54, file.begin() + 66, file.begin() + 66);
    EXPECT_EQ(DecodeBmp(file), Sample());
}

TEST(BmpFormat, AnythingButA24BitUncompressedFileIsRefused) {
    const struct {
        const char* what;
        std::size_t at;
        std::uint32_t value;
        int size;
        std::string error;
    } cases[] = {
        {"not BM", 0, 'X', 1, "not a BMP file"},
        {"an older header", 14, 12, 4, "not a 24-bit uncompressed BMP file"},
        {"32 bits per pixel", 28, 32, 2, "not a 24-bit uncompressed BMP file"},
        {"run-length encoded", 30, 1, 4, "not a 24-bit uncompressed BMP file"},
        {"no width", 18, 0, 4, "a BMP file with an impossible size"},
        {"a negative width", 18, static_cast<std::uint32_t>(-3), 4,
         "a BMP file with an impossible size"},
        {"no height", 22, 0, 4, "a BMP file with an impossible size"},
        {"the most negative height", 22,
         static_cast<std::uint32_t>(std::numeric_limits<std::int32_t>::min()), 4,
         "a BMP file with an impossible size"},
        {"a height of 32769", 22, 32769, 4, "a BMP file with an impossible size"},
        {"more rows than the file has", 22, 3, 4, "a BMP file shorter than its pixels"},
        {"pixels inside the header", 10, 40, 4, "a BMP file shorter than its pixels"},
    };
    for (const auto& c : cases) {
        std::vector<std::uint8_t> file = EncodeBmp(Sample());
        Put(file, c.at, c.value, c.size);
        try {
            DecodeBmp(file);
            ADD_FAILURE() << c.what << ": read";
        } catch (const Exception& error) {
            EXPECT_EQ(error.what(), c.error) << c.what;
        }
    }
    EXPECT_THROW(DecodeBmp(std::vector<std::uint8_t>(53, 0)), Exception);
}

} // namespace
