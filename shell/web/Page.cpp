#include "Page.h"

#include <array>
#include <emscripten.h>

namespace {

// clang-format off
EM_JS(void, JsSetTitle, (const char* title), {
    document.title = UTF8ToString(title);
});

// A colour of the style sheet's, written as six hex digits: 0xRRGGBB, or 0 (black) for none.
EM_JS(int, JsStyleColour, (const char* property), {
    var value = getComputedStyle(document.documentElement)
                    .getPropertyValue(UTF8ToString(property)).trim();
    var colour = value.length == 7 && value.charAt(0) == "#" ? parseInt(value.substring(1), 16) : 0;
    return isNaN(colour) ? 0 : colour;
});

EM_JS(void, JsSetCaption, (const char* caption), {
    document.getElementById("caption").textContent = UTF8ToString(caption);
});

EM_JS(void, JsMeasureRoom, (double* measures), {
    var room = document.getElementById("room").getBoundingClientRect();
    HEAPF64.set([room.left, room.top, room.width, room.height, window.devicePixelRatio || 1],
                measures >> 3);
});

EM_JS(void, JsSizeCanvas, (int width, int height, double left, double top, double cssWidth,
                           double cssHeight), {
    var canvas = document.getElementById("client");
    canvas.width = width;
    canvas.height = height;
    canvas.style.left = left + "px";
    canvas.style.top = top + "px";
    canvas.style.width = cssWidth + "px";
    canvas.style.height = cssHeight + "px";
});

EM_JS(void, JsPutPixels, (const unsigned char* pixels, int bufferWidth, int bufferHeight,
                          int left, int top, int width, int height), {
    var canvas = document.getElementById("client");
    var context = canvas.getContext("2d", {alpha: false});
    var bytes = new Uint8ClampedArray(HEAPU8.buffer, pixels, bufferWidth * bufferHeight * 4);
    context.putImageData(new ImageData(bytes, bufferWidth, bufferHeight), 0, 0,
                         left, top, width, height);
});

EM_JS(void, JsMarkReady, (), {
    document.getElementById("client").dataset.ready = "true";
    window.tanktoyReady = true;
});

EM_JS(void, JsShowErrorBox, (const char* caption, const char* text), {
    var box = document.getElementById("error-box");
    box.querySelector(".caption").textContent = UTF8ToString(caption);
    box.querySelector(".text").textContent = UTF8ToString(text);
    if (!box.open)
        box.showModal();
    box.querySelector("button").focus();
});

EM_JS(void, JsCloseErrorBox, (), {
    var box = document.getElementById("error-box");
    if (box.open)
        box.close();
});
// clang-format on

} // namespace

namespace page {

void SetTitle(const std::string& title) {
    JsSetTitle(title.c_str());
}

TPixelColours ButtonColours() {
    const auto pixel = [](const char* property) {
        return TFrameBuffer::FromArgb(static_cast<std::uint32_t>(JsStyleColour(property)));
    };
    return {pixel("--button-face"), pixel("--button-highlight"), pixel("--button-shadow")};
}

void SetCaption(const std::string& caption) {
    JsSetCaption(caption.c_str());
}

TRoom MeasureRoom() {
    std::array<double, 5> measures{};
    JsMeasureRoom(measures.data());
    return {{measures[0], measures[1], measures[2], measures[3]}, measures[4]};
}

void TCanvasSurface::SizeTo(TSize size) {
    // The buffer may be smaller than the room, never larger: the CSS size follows the buffer's.
    const double perPixel = static_cast<double>(m_placement.Scale) / m_placement.Ratio;
    JsSizeCanvas(static_cast<int>(size.Width), static_cast<int>(size.Height), m_placement.Left,
                 m_placement.Top, static_cast<double>(size.Width) * perPixel,
                 static_cast<double>(size.Height) * perPixel);
}

void TCanvasSurface::Put(const TFrameBuffer& buffer, const TRect& area) {
    const TSize size = buffer.Size();
    // The browser has no image data of no pixels; a page too low for a client area shows none.
    if (size.Width <= 0 || size.Height <= 0 || area.IsEmpty())
        return;
    JsPutPixels(buffer.Bytes(), static_cast<int>(size.Width), static_cast<int>(size.Height),
                static_cast<int>(area.Left), static_cast<int>(area.Top),
                static_cast<int>(area.Width()), static_cast<int>(area.Height()));
}

void MarkReady() {
    JsMarkReady();
}

void ShowErrorBox(const std::string& caption, const std::string& text) {
    JsShowErrorBox(caption.c_str(), text.c_str());
}

void CloseErrorBox() {
    JsCloseErrorBox();
}

} // namespace page
