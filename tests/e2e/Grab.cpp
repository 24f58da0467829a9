#include "Grab.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <bit>
#include <cstring>
#include <memory>

namespace {

struct TDestroy {
    void operator()(XImage* image) const { XDestroyImage(image); }
};

std::uint8_t Channel(unsigned long pixel, unsigned long mask) {
    return static_cast<std::uint8_t>((pixel & mask) >> std::countr_zero(mask));
}

} // namespace

std::optional<TPixels> Grab(const TDisplay& display, Drawable window, TPoint place, TPoint size) {
    const std::unique_ptr<XImage, TDestroy> image(
        XGetImage(display.Get(), window, place.X, place.Y, static_cast<unsigned>(size.X),
                  static_cast<unsigned>(size.Y), AllPlanes, ZPixmap));
    if (!image)
        return std::nullopt;
    std::vector<TRgb> pixels;
    pixels.reserve(static_cast<std::size_t>(size.X * size.Y));
    // Xvfb's 24-bit screen has 32-bit pixels in the machine's byte order: read them directly,
    // which is several times faster than asking Xlib for each.
    const bool direct =
        image->bits_per_pixel == 32 &&
        (image->byte_order == LSBFirst) == (std::endian::native == std::endian::little);
    for (int y = 0; y < size.Y; ++y) {
        const char* row = image->data + static_cast<std::ptrdiff_t>(y) * image->bytes_per_line;
        for (int x = 0; x < size.X; ++x) {
            std::uint32_t word = 0;
            if (direct)
                std::memcpy(&word, row + 4 * x, 4);
            const unsigned long p = direct ? word : XGetPixel(image.get(), x, y);
            pixels.push_back({Channel(p, image->red_mask), Channel(p, image->green_mask),
                              Channel(p, image->blue_mask)});
        }
    }
    return TPixels(size.X, size.Y, std::move(pixels));
}
