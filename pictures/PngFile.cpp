#include "PngFile.h"

#include <algorithm>
#include <cstdint>
#include <png.h>
#include <stdexcept>
#include <vector>

void WritePng(const TDrawing& picture, const std::filesystem::path& path) {
    std::vector<TRgb> palette;
    std::vector<std::uint8_t> indices;
    indices.reserve(static_cast<std::size_t>(picture.Width()) *
                    static_cast<std::size_t>(picture.Height()));
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x) {
            const TRgb pixel = picture.At(x, y);
            auto found = std::find(palette.begin(), palette.end(), pixel);
            if (found == palette.end()) {
                if (palette.size() == 256)
                    throw std::runtime_error(path.string() + ": more than 256 colours");
                found = palette.insert(palette.end(), pixel);
            }
            indices.push_back(static_cast<std::uint8_t>(found - palette.begin()));
        }
    std::vector<std::uint8_t> colourMap;
    for (const TRgb& colour : palette)
        colourMap.insert(colourMap.end(), {colour.Red, colour.Green, colour.Blue});

    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(picture.Width());
    image.height = static_cast<png_uint_32>(picture.Height());
    image.format = PNG_FORMAT_RGB_COLORMAP;
    image.colormap_entries = static_cast<png_uint_32>(palette.size());
    const bool written = png_image_write_to_file(&image, path.string().c_str(), 0, indices.data(),
                                                 0, colourMap.data()) != 0;
    png_image_free(&image);
    if (!written)
        throw std::runtime_error("cannot write " + path.string() + ": " + image.message);
}
