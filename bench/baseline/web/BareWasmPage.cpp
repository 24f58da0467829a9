// The yardstick of the page's first frame: the least a WebAssembly page of the toy's kind does
// to show it. A script and its .wasm, which put one 25 x 25 square, the size of the tank, from
// the program's memory into the canvas where the toy's tank stands, and say so. Its page is the
// bare page's with this program's script (bench/web/CMakeLists.txt builds it).
#include <array>
#include <cstdint>
#include <emscripten.h>

namespace {

constexpr int Size = 25;

// clang-format off
EM_JS(void, PutSquare, (const std::uint8_t* pixels, int size, int left, int top), {
    var canvas = document.getElementById("client");
    canvas.width = canvas.clientWidth;
    canvas.height = canvas.clientHeight;
    var context = canvas.getContext("2d", {alpha: false});
    context.fillStyle = "#f0f0f0";
    context.fillRect(0, 0, canvas.width, canvas.height);
    var bytes = new Uint8ClampedArray(HEAPU8.buffer, pixels, size * size * 4);
    context.putImageData(new ImageData(bytes, size, size), left, top);
    window.tanktoyReady = true;
});
// clang-format on

std::array<std::uint8_t, Size * Size * 4> Square;

} // namespace

int main() {
    for (std::size_t i = 0; i < Square.size(); i += 4) {
        Square[i] = 40;
        Square[i + 1] = 160;
        Square[i + 2] = 40;
        Square[i + 3] = 255;
    }
    // The panel's place (48, 24) and the tank's on it.
    PutSquare(Square.data(), Size, 48 + 105, 24 + 49);
    return 0;
}
