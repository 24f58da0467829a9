#include "Display.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <cstdio>
#include <stdexcept>

namespace kit {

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

std::vector<TWindowId> TDisplay::WindowsOf(pid_t pid) const {
    std::vector<TWindowId> own;
    for (Window client : Numbers(Root(), "_NET_CLIENT_LIST")) {
        const auto owner = Numbers(client, "_NET_WM_PID");
        if (owner.size() == 1 && static_cast<pid_t>(owner[0]) == pid)
            own.push_back(client);
    }
    return own;
}

TPoint TDisplay::OnScreen(TWindowId window) const {
    int x = 0;
    int y = 0;
    Window child = None;
    XTranslateCoordinates(Get(), window, Root(), 0, 0, &x, &y, &child);
    return {x, y};
}

std::optional<TPoint> TDisplay::Size(TWindowId window) const {
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(Get(), window, &attributes))
        return std::nullopt;
    return TPoint{attributes.width, attributes.height};
}

std::optional<TDisplay::TFrame> TDisplay::Frame(TWindowId window) const {
    // Left, right, top and bottom.
    const auto extents = Numbers(window, "_NET_FRAME_EXTENTS");
    const auto size = Size(window);
    if (extents.size() != 4 || !size)
        return std::nullopt;
    const auto left = static_cast<int>(extents[0]);
    const auto right = static_cast<int>(extents[1]);
    const auto top = static_cast<int>(extents[2]);
    const auto bottom = static_cast<int>(extents[3]);
    return TFrame{.Place = OnScreen(window) - TPoint{left, top},
                  .Size = *size + TPoint{left + right, top + bottom}};
}

void TDisplay::Activate(TWindowId window) const {
    XEvent activate{};
    activate.xclient.type = ClientMessage;
    activate.xclient.window = window;
    activate.xclient.message_type = XInternAtom(Get(), "_NET_ACTIVE_WINDOW", False);
    activate.xclient.format = 32;
    activate.xclient.data.l[0] = 2; // from a pager, which the window manager obeys
    activate.xclient.data.l[1] = CurrentTime;
    XSendEvent(Get(), Root(), False, SubstructureRedirectMask | SubstructureNotifyMask, &activate);
    Sync();
}

TWindowId TDisplay::ActiveWindow() const {
    const auto active = Numbers(Root(), "_NET_ACTIVE_WINDOW");
    return active.empty() ? 0 : active[0];
}

void TDisplay::Resize(TWindowId window, TPoint size) const {
    XResizeWindow(Get(), window, static_cast<unsigned>(size.X), static_cast<unsigned>(size.Y));
    Sync();
}

} // namespace kit
