#include "Display.h"

#include <X11/Xlib.h>
#include <cstdio>
#include <stdexcept>

namespace {

int ReportError(Display* display, XErrorEvent* error) {
    char text[200] = "";
    XGetErrorText(display, error->error_code, text, sizeof text);
    std::fprintf(stderr, "X error on request %d.%d for resource 0x%lx: %s\n", error->request_code,
                 error->minor_code, error->resourceid, text);
    return 0;
}

struct TFree {
    void operator()(unsigned char* data) const { XFree(data); }
};

struct TProperty {
    Atom Type{None};
    int Format{0};
    unsigned long Count{0};
    std::unique_ptr<unsigned char, TFree> Data;
};

TProperty Read(Display* display, Window window, Atom property) {
    TProperty read;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, window, property, 0, 1 << 20, False, AnyPropertyType,
                           &read.Type, &read.Format, &read.Count, &after, &data) != Success)
        return {};
    read.Data.reset(data);
    return read;
}

} // namespace

TDisplay::TDisplay(const std::string& name) : m_display(XOpenDisplay(name.c_str())) {
    if (!m_display)
        throw std::runtime_error("cannot connect to the X server on " + name);
    XSetErrorHandler(ReportError);
}

void TDisplay::TClose::operator()(Display* display) const {
    XCloseDisplay(display);
}

TWindowId TDisplay::Root() const {
    return DefaultRootWindow(Get());
}

TWindowId TDisplay::Focus() const {
    Window focus = None;
    int revert = 0;
    XGetInputFocus(Get(), &focus, &revert);
    return focus;
}

void TDisplay::Destroy(TWindowId window) const {
    XDestroyWindow(Get(), window);
    Sync();
}

void TDisplay::Sync() const {
    XSync(Get(), False);
}

std::vector<unsigned long> TDisplay::Numbers(Window window, const char* property) const {
    const TProperty read = Read(Get(), window, XInternAtom(Get(), property, False));
    if (read.Format != 32 || !read.Data)
        return {};
    // Xlib hands 32-bit items over as longs.
    const auto* items = reinterpret_cast<const unsigned long*>(read.Data.get());
    return {items, items + read.Count};
}

std::string TDisplay::Text(Window window, const char* property) const {
    const TProperty read = Read(Get(), window, XInternAtom(Get(), property, False));
    if (read.Format != 8 || !read.Data)
        return {};
    // WM_CLASS holds two strings, each ending in a null; keep the nulls as separators.
    return {reinterpret_cast<const char*>(read.Data.get()), read.Count};
}
