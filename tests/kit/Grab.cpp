#include "Grab.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <bit>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace kit {

namespace {

struct TDestroy {
    void operator()(XImage* image) const { XDestroyImage(image); }
};

} // namespace

std::optional<TPixels> Grab(const TDisplay& display, Drawable window, TPoint place, TPoint size) {
    const std::unique_ptr<XImage, TDestroy> image(
        XGetImage(display.Get(), window, place.X, place.Y, static_cast<unsigned>(size.X),
                  static_cast<unsigned>(size.Y), AllPlanes, ZPixmap));
    if (!image)
        return std::nullopt;
    // Xvfb's 24-bit screen holds 0xRRGGBB in 32 bits in the machine's byte order: its rows are
    // copied as they are, made opaque, which keeps a look at the panel to a few milliseconds.
    const bool asWords =
        image->bits_per_pixel == 32 && image->red_mask == 0xFF0000 && image->green_mask == 0xFF00 &&
        image->blue_mask == 0xFF &&
        image->byte_order == (std::endian::native == std::endian::little ? LSBFirst : MSBFirst);
    if (!asWords)
        throw std::runtime_error("the X server's pixels are not 32-bit 0xRRGGBB words");
    std::vector<std::uint32_t> words(static_cast<std::size_t>(size.X * size.Y));
    for (int y = 0; y < size.Y; ++y)
        std::memcpy(words.data() + static_cast<std::ptrdiff_t>(y) * size.X,
                    image->data + static_cast<std::ptrdiff_t>(y) * image->bytes_per_line,
                    static_cast<std::size_t>(size.X) * 4);
    for (std::uint32_t& word : words)
        word |= 0xFF000000;
    return TPixels(size.X, size.Y, std::move(words));
}

} // namespace kit
