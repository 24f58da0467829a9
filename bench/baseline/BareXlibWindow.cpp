// The limit of the window benchmarks: the least an X11 program needs to do what the toy does. One
// 696 x 480 window with the toy's title and place, and a 9 x 9 square on it. The arrow keys move
// the square 4 pixels; the space bar puts it back at its start and starts one 10 ms timer (a
// timerfd), each tick of which moves it 6 pixels right, for good: its old place is cleared and the
// square filled at its new one, and both go to the server in one flush.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <poll.h>
#include <sys/timerfd.h>
#include <unistd.h>

namespace {

constexpr int Left = 423;
constexpr int Top = 174;
constexpr unsigned Width = 696;
constexpr unsigned Height = 480;
// Where the toy's shot starts when it is fired to the right after one step right.
constexpr int StartX = 48 + 133;
constexpr int StartY = 24 + 60;
constexpr int Side = 9;
constexpr int StepPerTick = 6;
constexpr long TickNanoseconds = 10'000'000;

struct TPlace {
    int X;
    int Y;
};

class TSquareWindow {
public:
    explicit TSquareWindow(Display* display)
        : m_display(display), m_screen(DefaultScreen(display)), m_window(Create()),
          m_gc(XCreateGC(display, m_window, 0, nullptr)),
          m_deleteWindow(XInternAtom(display, "WM_DELETE_WINDOW", False)),
          m_timer(timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC)) {
        XSetWMProtocols(display, m_window, &m_deleteWindow, 1);
        XMapWindow(display, m_window);
    }
    ~TSquareWindow() {
        close(m_timer);
        XFreeGC(m_display, m_gc);
        XDestroyWindow(m_display, m_window);
    }
    TSquareWindow(const TSquareWindow&) = delete;
    TSquareWindow& operator=(const TSquareWindow&) = delete;

    // Until the window manager closes the window, or the connection breaks.
    int Run() {
        pollfd waits[] = {{ConnectionNumber(m_display), POLLIN, 0}, {m_timer, POLLIN, 0}};
        for (;;) {
            while (XPending(m_display) > 0) {
                XEvent event;
                XNextEvent(m_display, &event);
                if (!Handle(event))
                    return 0;
            }
            XFlush(m_display);
            if (poll(waits, 2, -1) < 0 && errno != EINTR)
                return 1;
            if ((waits[0].revents & (POLLERR | POLLHUP)) != 0)
                return 1;
            if ((waits[1].revents & POLLIN) != 0)
                Tick();
        }
    }

private:
    Window Create() const {
        XSetWindowAttributes attributes{};
        attributes.background_pixel = Colour(0xEF, 0xEF, 0xEF);
        attributes.event_mask = ExposureMask | KeyPressMask;
        const Window window = XCreateWindow(m_display, RootWindow(m_display, m_screen), Left, Top,
                                            Width, Height, 0, CopyFromParent, InputOutput,
                                            CopyFromParent, CWBackPixel | CWEventMask, &attributes);
        XSizeHints size{};
        size.flags = USPosition | USSize;
        size.x = Left;
        size.y = Top;
        size.width = static_cast<int>(Width);
        size.height = static_cast<int>(Height);
        XWMHints hints{};
        hints.flags = InputHint | StateHint;
        hints.input = True;
        hints.initial_state = NormalState;
        char name[] = "Form1";
        XTextProperty title{};
        char* names[] = {name};
        XStringListToTextProperty(names, 1, &title);
        XSetWMProperties(m_display, window, &title, &title, nullptr, 0, &size, &hints, nullptr);
        XFree(title.value);
        // The window manager's list finds a window by this.
        const long pid = getpid();
        XChangeProperty(m_display, window, XInternAtom(m_display, "_NET_WM_PID", False),
                        XA_CARDINAL, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(&pid), 1);
        return window;
    }

    unsigned long Colour(unsigned short red, unsigned short green, unsigned short blue) const {
        XColor colour{};
        colour.red = static_cast<unsigned short>(red * 257);
        colour.green = static_cast<unsigned short>(green * 257);
        colour.blue = static_cast<unsigned short>(blue * 257);
        XAllocColor(m_display, DefaultColormap(m_display, m_screen), &colour);
        return colour.pixel;
    }

    bool Handle(XEvent& event) {
        switch (event.type) {
        case Expose:
            // The server has filled the exposed area with the background already.
            if (event.xexpose.count == 0)
                FillSquare();
            break;
        case KeyPress:
            KeyDown(XLookupKeysym(&event.xkey, 0));
            break;
        case ClientMessage:
            return static_cast<Atom>(event.xclient.data.l[0]) != m_deleteWindow;
        default:
            break;
        }
        return true;
    }

    void KeyDown(KeySym key) {
        switch (key) {
        case XK_Left:
            MoveTo({m_square.X - 4, m_square.Y});
            break;
        case XK_Right:
            MoveTo({m_square.X + 4, m_square.Y});
            break;
        case XK_Up:
            MoveTo({m_square.X, m_square.Y - 4});
            break;
        case XK_Down:
            MoveTo({m_square.X, m_square.Y + 4});
            break;
        case XK_space:
            MoveTo({StartX, StartY});
            StartFlight();
            break;
        default:
            break;
        }
    }

    void StartFlight() {
        if (m_flying)
            return;
        m_flying = true;
        const itimerspec every{{0, TickNanoseconds}, {0, TickNanoseconds}};
        timerfd_settime(m_timer, 0, &every, nullptr);
    }

    void Tick() {
        // Ticks that came due while the program was busy are merged into one.
        std::uint64_t expired = 0;
        if (read(m_timer, &expired, sizeof expired) == sizeof expired)
            MoveTo({m_square.X + StepPerTick, m_square.Y});
    }

    void MoveTo(TPlace to) {
        XClearArea(m_display, m_window, m_square.X, m_square.Y, Side, Side, False);
        m_square = to;
        FillSquare();
    }

    void FillSquare() {
        XSetForeground(m_display, m_gc, m_red);
        XFillRectangle(m_display, m_window, m_gc, m_square.X, m_square.Y, Side, Side);
    }

    Display* m_display;
    int m_screen;
    Window m_window;
    GC m_gc;
    Atom m_deleteWindow;
    int m_timer;
    unsigned long m_red{Colour(236, 0, 40)};
    TPlace m_square{StartX, StartY};
    bool m_flying{false};
};

} // namespace

int main() {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fputs("bare_xlib_window: cannot open the display\n", stderr);
        return 1;
    }
    int status = 0;
    {
        TSquareWindow window(display);
        status = window.Run();
    }
    XCloseDisplay(display);
    return status;
}
