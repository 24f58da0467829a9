#include "PngFile.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <png.h>
#include <stdexcept>
#include <vector>

namespace {

// The picture's colours, and for each pixel the index of its colour; nothing beyond 256 colours.
struct TPalette {
    std::vector<TRgb> Colours;
    std::vector<std::uint8_t> Indices;
};

std::optional<TPalette> PaletteOf(const TPixels& picture) {
    TPalette palette;
    palette.Indices.reserve(picture.Words().size());
    for (Integer y = 0; y < picture.Height(); ++y)
        for (Integer x = 0; x < picture.Width(); ++x) {
            const TRgb pixel = picture.At(x, y);
            auto found = std::find(palette.Colours.begin(), palette.Colours.end(), pixel);
            if (found == palette.Colours.end()) {
                if (palette.Colours.size() == 256)
                    return std::nullopt;
                found = palette.Colours.insert(palette.Colours.end(), pixel);
            }
            palette.Indices.push_back(static_cast<std::uint8_t>(found - palette.Colours.begin()));
        }
    return palette;
}

std::vector<std::uint8_t> Channels(const std::vector<TRgb>& colours) {
    std::vector<std::uint8_t> channels;
    channels.reserve(colours.size() * 3);
    for (const TRgb& colour : colours)
        channels.insert(channels.end(), {colour.Red, colour.Green, colour.Blue});
    return channels;
}

} // namespace

void WritePng(const TPixels& picture, const std::filesystem::path& path) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(picture.Width());
    image.height = static_cast<png_uint_32>(picture.Height());
    bool written = false;
    if (const std::optional<TPalette> palette = PaletteOf(picture)) {
        const std::vector<std::uint8_t> colourMap = Channels(palette->Colours);
        image.format = PNG_FORMAT_RGB_COLORMAP;
        image.colormap_entries = static_cast<png_uint_32>(palette->Colours.size());
        written = png_image_write_to_file(&image, path.string().c_str(), 0, palette->Indices.data(),
                                          0, colourMap.data()) != 0;
    } else {
        std::vector<TRgb> pixels;
        pixels.reserve(picture.Words().size());
        for (const std::uint32_t word : picture.Words())
            pixels.push_back(TRgb::Of(word));
        const std::vector<std::uint8_t> channels = Channels(pixels);
        image.format = PNG_FORMAT_RGB;
        written = png_image_write_to_file(&image, path.string().c_str(), 0, channels.data(), 0,
                                          nullptr) != 0;
    }
    png_image_free(&image);
    if (!written)
        throw std::runtime_error("cannot write " + path.string() + ": " + image.message);
}
