#include "XDisplay.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <bit>
#include <stdexcept>
#include <type_traits>
#include <vector>

static_assert(std::is_same_v<Window, TXWindow> && std::is_same_v<KeySym, TKeySymbol>);

namespace {

// Windows come and go while the probe looks at them. A request about one that has gone fails and
// the probe sees that in the request's result, so Xlib's default of ending the program is not
// wanted.
int IgnoreError(Display*, XErrorEvent*) {
    return 0;
}

// One 8-bit channel of a pixel, by the visual's mask for it.
std::uint32_t Channel(unsigned long pixel, unsigned long mask) {
    const auto shift = std::countr_zero(mask);
    return static_cast<std::uint32_t>((pixel & mask) >> shift) & 0xff;
}

template <class T> struct TXFree {
    void operator()(T* data) const { XFree(data); }
};
template <class T> using TXPointer = std::unique_ptr<T, TXFree<T>>;

struct TImageDestroyer {
    void operator()(XImage* image) const { XDestroyImage(image); }
};

// A window property as Xlib hands it over: the size of its items in bits (0 when the window has
// no such property), how many there are, and the items.
struct TProperty {
    int Format{0};
    unsigned long Count{0};
    TXPointer<unsigned char> Data;
};

TProperty ReadProperty(Display* display, Window window, const char* name, long mostItems) {
    Atom type = None;
    TProperty property;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    const int status = XGetWindowProperty(display, window, XInternAtom(display, name, False), 0,
                                          mostItems, False, AnyPropertyType, &type,
                                          &property.Format, &property.Count, &after, &data);
    property.Data.reset(data);
    if (status != Success || !data)
        property.Format = 0;
    return property;
}

std::optional<unsigned long> NumberProperty(Display* display, Window window, const char* name) {
    const TProperty property = ReadProperty(display, window, name, 1);
    if (property.Format != 32 || property.Count != 1)
        return std::nullopt;
    // Xlib hands 32-bit items over as longs.
    return *reinterpret_cast<const unsigned long*>(property.Data.get());
}

// The windows that programs have opened at the top: as the window manager lists them, or without
// one, the root window's children. Looking only there spares the X server, which the programs
// being measured need.
std::vector<Window> TopLevelWindows(Display* display) {
    const Window root = DefaultRootWindow(display);
    const TProperty managed = ReadProperty(display, root, "_NET_CLIENT_LIST", 4096);
    if (managed.Format == 32) {
        const auto* windows = reinterpret_cast<const unsigned long*>(managed.Data.get());
        return std::vector<Window>(windows, windows + managed.Count);
    }
    Window rootAgain = None, parent = None;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, root, &rootAgain, &parent, &children, &count))
        return {};
    const TXPointer<Window> owned(children);
    return std::vector<Window>(children, children + count);
}

std::string TextProperty(Display* display, Window window, const char* name) {
    const TProperty property = ReadProperty(display, window, name, 1024);
    if (property.Format != 8)
        return {};
    return {reinterpret_cast<const char*>(property.Data.get()), property.Count};
}

} // namespace

void TXDisplay::TCloser::operator()(_XDisplay* display) const {
    XCloseDisplay(display);
}

TXDisplay::TXDisplay(const std::string& name) : m_display(XOpenDisplay(name.c_str())) {
    if (!m_display)
        throw std::runtime_error("cannot open the X display " + name);
    XSetErrorHandler(IgnoreError);
    int event = 0, error = 0, major = 0, minor = 0;
    if (!XTestQueryExtension(m_display.get(), &event, &error, &major, &minor))
        throw std::runtime_error("the X server on " + name + " has no XTEST extension");
}

bool TXDisplay::HasWindowManager() const {
    Display* display = m_display.get();
    return NumberProperty(display, DefaultRootWindow(display), "_NET_SUPPORTING_WM_CHECK")
        .has_value();
}

TXWindow TXDisplay::MapTrialWindow() const {
    Display* display = m_display.get();
    const Window window =
        XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 16, 16, 0, 0, 0);
    XMapWindow(display, window);
    XSync(display, False);
    return window;
}

bool TXDisplay::IsFramed(TXWindow window) const {
    Window root = None, parent = None;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(m_display.get(), window, &root, &parent, &children, &count))
        return false;
    const TXPointer<Window> owned(children);
    return parent != root;
}

void TXDisplay::DestroyWindow(TXWindow window) const {
    XDestroyWindow(m_display.get(), window);
    XSync(m_display.get(), False);
}

std::optional<Window> TXDisplay::FindWindow(pid_t pid, std::string_view title) const {
    Display* display = m_display.get();
    for (const Window window : TopLevelWindows(display)) {
        XWindowAttributes attributes{};
        if (NumberProperty(display, window, "_NET_WM_PID") == static_cast<unsigned long>(pid) &&
            TextProperty(display, window, "WM_NAME") == title &&
            XGetWindowAttributes(display, window, &attributes) &&
            attributes.map_state == IsViewable)
            return window;
    }
    return std::nullopt;
}

void TXDisplay::Focus(Window window) const {
    Display* display = m_display.get();
    if (HasWindowManager()) {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = XInternAtom(display, "_NET_ACTIVE_WINDOW", False);
        event.xclient.format = 32;
        event.xclient.data.l[0] = 2; // asked for by a pager, which window managers always obey
        event.xclient.data.l[1] = CurrentTime;
        XSendEvent(display, DefaultRootWindow(display), False,
                   SubstructureRedirectMask | SubstructureNotifyMask, &event);
    } else {
        XSetInputFocus(display, window, RevertToParent, CurrentTime);
    }
    XSync(display, False);
}

bool TXDisplay::HasFocus(Window window) const {
    Window focus = None;
    int revert = 0;
    XGetInputFocus(m_display.get(), &focus, &revert);
    return focus == window;
}

std::optional<TScreenPixels> TXDisplay::Grab(Window window, const QRect& area) const {
    Display* display = m_display.get();
    const Window root = DefaultRootWindow(display);
    int left = 0, top = 0;
    Window child = None;
    if (!XTranslateCoordinates(display, window, root, area.left(), area.top(), &left, &top, &child))
        return std::nullopt;
    const QRect onScreen(left, top, area.width(), area.height());
    const QRect screen(0, 0, DisplayWidth(display, DefaultScreen(display)),
                       DisplayHeight(display, DefaultScreen(display)));
    if (!screen.contains(onScreen))
        return std::nullopt;
    // The root window, not the program's own: what the screen shows, frame and all.
    const std::unique_ptr<XImage, TImageDestroyer> image(
        XGetImage(display, root, left, top, static_cast<unsigned int>(area.width()),
                  static_cast<unsigned int>(area.height()), AllPlanes, ZPixmap));
    if (!image)
        return std::nullopt;
    TScreenPixels pixels{area, {}};
    pixels.Rgb.reserve(static_cast<std::size_t>(area.width()) *
                       static_cast<std::size_t>(area.height()));
    for (int y = 0; y < area.height(); ++y)
        for (int x = 0; x < area.width(); ++x) {
            const unsigned long pixel = XGetPixel(image.get(), x, y);
            pixels.Rgb.push_back(Channel(pixel, image->red_mask) << 16 |
                                 Channel(pixel, image->green_mask) << 8 |
                                 Channel(pixel, image->blue_mask));
        }
    return pixels;
}

void TXDisplay::FakeKey(TKeySymbol key, bool down) const {
    Display* display = m_display.get();
    const KeyCode code = XKeysymToKeycode(display, key);
    if (code == 0)
        throw std::runtime_error("the X server's keyboard has no key for keysym " +
                                 std::to_string(key));
    XTestFakeKeyEvent(display, code, down ? True : False, CurrentTime);
    XSync(display, False);
}

void TXDisplay::PressKey(TKeySymbol key) const {
    FakeKey(key, true);
}

void TXDisplay::ReleaseKey(TKeySymbol key) const {
    FakeKey(key, false);
}
