#include "PngFile.h"

#include "ChildProcess.h"
#include "ProgramEnvironment.h"
#include "Waiting.h"

#include <fstream>
#include <stdexcept>

namespace kit {

namespace {

void WritePpm(const TPixels& pixels, const std::filesystem::path& path) {
    std::ofstream file(path, std::ios::binary);
    file << "P6\n" << pixels.Width() << ' ' << pixels.Height() << "\n255\n";
    for (int y = 0; y < pixels.Height(); ++y) {
        for (int x = 0; x < pixels.Width(); ++x) {
            const TRgb p = pixels.At(x, y);
            file.put(static_cast<char>(p.Red)).put(static_cast<char>(p.Green));
            file.put(static_cast<char>(p.Blue));
        }
    }
    if (!file.flush())
        throw std::runtime_error("cannot write " + path.string());
}

} // namespace

void WritePng(const TPixels& pixels, const std::filesystem::path& path,
              const std::filesystem::path& scratch) {
    const std::filesystem::path ppm = scratch / "picture.ppm";
    WritePpm(pixels, ppm);
    TChildProcess convert({
        .Arguments = {"/usr/bin/convert", ppm.string(), "PNG24:" + path.string()},
        .Environment = ProgramEnvironment(scratch),
        .Output = scratch / "convert.out",
        .Errors = scratch / "convert.err",
        .Descriptor3 = std::nullopt,
    });
    const auto exit = convert.WaitForExit(kExitDeadline);
    if (!exit || !exit->Succeeded())
        throw std::runtime_error("cannot write " + path.string() + ": " + convert.Describe());
}

} // namespace kit
