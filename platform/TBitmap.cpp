#include "TBitmap.h"

TBitmap TBitmap::FromBmpFile(std::span<const std::uint8_t> bytes) {
    TBitmap bitmap;
    bitmap.m_pixels = std::make_shared<const TPixels>(DecodeBmp(bytes));
    return bitmap;
}
