// The X11 shell's driver: Qt on xcb, on an Xvfb of the test's own under openbox. Keys come
// through XTEST, pixels straight from the server with XGetImage.
#include "CoverWindow.h"
#include "Frozen.h"
#include "Grab.h"
#include "KeySyms.h"
#include "KeyWatch.h"
#include "ProgramCopy.h"
#include "ProgramEnvironment.h"
#include "ToyDriver.h"
#include "Waiting.h"
#include "X11Desktop.h"

#include <optional>

namespace {

using namespace kit;

class TX11Driver final : public TToyDriver {
public:
    void BindKeys(std::span<const TKey> keys) override {
        for (TKey key : keys)
            m_desktop.BindKey(KeySymOf(key));
    }

    TOutcome Start(const TStartOptions& options) override {
        const std::filesystem::path program = ProgramToStart(options, m_desktop.Scratch());
        TChildProcess::TStart start{
            .Arguments = {program.string()},
            .Environment =
                ProgramEnvironment(m_desktop.Scratch(), {"DISPLAY=" + m_desktop.DisplayName()}),
            .Output = m_desktop.Scratch() / (program.filename().string() + ".out"),
            .Errors = m_desktop.Scratch() / (program.filename().string() + ".err"),
            .Descriptor3 = std::nullopt,
        };
        start.Arguments.insert(start.Arguments.end(), options.Arguments.begin(),
                               options.Arguments.end());
        m_process.emplace(start);
        if (TOutcome shown = WaitForWindow(); !shown)
            return shown;
        return FocusToy();
    }

    TChildProcess& Process() override { return *m_process; }
    const std::filesystem::path& Scratch() const override { return m_desktop.Scratch(); }

    void Tap(std::span<const TKey> keys) override { m_desktop.Keyboard().Tap(KeySymsOf(keys)); }
    void Chord(std::span<const TKey> keys) override { m_desktop.Keyboard().Chord(KeySymsOf(keys)); }
    void Hold(TKey key) override {
        m_watch.emplace(m_desktop.Display(), m_window, m_desktop.Keyboard().CodeOf(KeySymOf(key)));
        m_desktop.Keyboard().AutoRepeat(200ms, 30ms);
        m_desktop.Keyboard().Down(KeySymOf(key));
    }
    void Release(TKey key) override { m_desktop.Keyboard().Up(KeySymOf(key)); }
    std::optional<int> KeyDownsDelivered() override {
        // Counted by a second listener on the window: the server sends key events to every client
        // that asks for them.
        return m_watch ? std::optional(m_watch->KeyDowns()) : std::nullopt;
    }

    std::optional<TWindowFacts> Window() override {
        const auto frame = Display().Frame(m_window);
        if (!frame)
            return std::nullopt;
        // WM_CLASS holds two strings, each ending in a null.
        const std::string names = Display().Text(m_window, "WM_CLASS");
        std::vector<std::string> split;
        for (std::size_t at = 0; at < names.size();) {
            const std::size_t end = names.find('\0', at);
            split.push_back(names.substr(at, end - at));
            at = end == std::string::npos ? names.size() : end + 1;
        }
        return TWindowFacts{.Count = static_cast<int>(Display().WindowsOf(m_process->Pid()).size()),
                            .Title = Display().Text(m_window, "_NET_WM_NAME"),
                            .Names = split,
                            .OuterSize = frame->Size};
    }
    std::optional<TPoint> WindowPlace() override {
        const auto frame = Display().Frame(m_window);
        return frame ? std::optional(frame->Place) : std::nullopt;
    }
    std::optional<TPixels> Client() override {
        const auto size = Display().Size(m_window);
        return size ? ClientPart({0, 0}, *size) : std::nullopt;
    }
    std::optional<TPixels> ClientPart(TPoint place, TPoint size) override {
        return Grab(Display(), m_window, place, size);
    }
    std::optional<TPixels> Screenshot() override {
        const auto frame = Display().Frame(m_window);
        if (!frame)
            return std::nullopt;
        return Grab(Display(), Display().Root(), frame->Place, frame->Size);
    }

    TOutcome Settled() override {
        const auto size = Display().Size(m_window);
        if (!size)
            return TOutcome::Failed() << "the window is gone";
        const int whole = size->X * size->Y;
        {
            const TFrozen frozen(*m_process);
            // Covered and uncovered while the program cannot paint.
            { const TCoverWindow cover(Display(), Display().OnScreen(m_window), *size); }
            // The window has no background of its own, so the server leaves the cover's colour
            // there until the program paints over it.
            const std::optional<TPixels> uncovered = Client();
            const int covered = uncovered ? TCoverWindow::CoveredPixels(*uncovered) : 0;
            if (covered != whole)
                return TOutcome::Failed() << "expected the client area in the cover's colour once "
                                             "uncovered while the program was held still; saw "
                                          << covered << " of " << whole << " pixels in it";
        }
        return WaitFor(kShowDeadline, [&] {
            if (!m_process->Running())
                return TOutcome::Failed() << "the program ended: " << m_process->Describe();
            const std::optional<TPixels> client = Client();
            const int left = client ? TCoverWindow::CoveredPixels(*client) : -1;
            if (left == 0)
                return TOutcome::Passed();
            return TOutcome::Failed() << "expected the program to paint its client area afresh "
                                         "once uncovered; "
                                      << left << " pixel(s) of the cover's colour are left on it";
        });
    }

    const char* LooksMayLag() const override { return nullptr; }

    TOutcome ResizeClient(TPoint size) override {
        Display().Resize(m_window, size);
        return WaitFor(kShowDeadline, [&] {
            const auto now = Display().Size(m_window);
            if (now && *now == size)
                return TOutcome::Passed();
            return TOutcome::Failed()
                   << "expected the client area " << size << "; saw " << (now ? *now : TPoint{});
        });
    }
    void ClickClient(TPoint place) override {
        m_desktop.Pointer().MoveTo(Display().OnScreen(m_window) + place);
        m_desktop.Pointer().Click();
    }

    std::optional<TErrorBoxFacts> ErrorBox() override {
        const auto box = Box();
        if (!box)
            return std::nullopt;
        return TErrorBoxFacts{
            .Caption = Display().Text(*box, "_NET_WM_NAME"),
            .OverToyWindow =
                Display().Numbers(*box, "WM_TRANSIENT_FOR") == std::vector<unsigned long>{m_window},
        };
    }
    TOutcome ErrorBoxFocused() override {
        return WaitFor(kShowDeadline, [&] {
            const auto box = Box();
            if (box && Display().Focus() == *box)
                return TOutcome::Passed();
            return TOutcome::Failed() << "expected the focus on the error box";
        });
    }
    TOutcome FocusToy() override {
        Display().Activate(m_window);
        return WaitFor(kShowDeadline, [&] {
            // The window manager acts on the window it takes for the active one, Alt+F4 for one.
            if (Display().Focus() == m_window && Display().ActiveWindow() == m_window)
                return TOutcome::Passed();
            return TOutcome::Failed()
                   << "expected the focus on the window " << Hex(m_window)
                   << ", and it the active one; the focus is on " << Hex(Display().Focus())
                   << ", the active window " << Hex(Display().ActiveWindow());
        });
    }

    TOutcome Close() override {
        const TKey altF4[] = {TKey::Alt, TKey::F4};
        Chord(altF4);
        return TOutcome::Passed();
    }
    bool DestroyWindow() override {
        Display().Destroy(m_window);
        return true;
    }
    void KillDisplayServer() override {
        m_watch.reset();
        m_desktop.KillServer();
    }
    std::vector<std::string> UnheldDisplay() const override {
        // A display number that no X server here holds: neither its lock file nor its socket.
        const auto held = [](const std::string& name) {
            const auto files = XServerFiles(name);
            return std::filesystem::exists(files[0]) || std::filesystem::exists(files[1]);
        };
        int number = 517;
        while (held(":" + std::to_string(number)))
            ++number;
        return {"DISPLAY=:" + std::to_string(number)};
    }

private:
    const TDisplay& Display() const { return m_desktop.Display(); }

    // Waits until the program has its window, named Form1, and holds on to it.
    TOutcome WaitForWindow() {
        return WaitFor(kStartDeadline, [&] {
            if (!m_process->Running())
                return TOutcome::Failed() << "the program ended: " << m_process->Describe();
            std::string seen;
            for (TWindowId window : Display().WindowsOf(m_process->Pid())) {
                const std::string name = Display().Text(window, "_NET_WM_NAME");
                if (name == "Form1") {
                    m_window = window;
                    return TOutcome::Passed();
                }
                seen += " '" + name + "'";
            }
            return TOutcome::Failed()
                   << "expected a window named Form1 of the program's process; saw"
                   << (seen.empty() ? std::string(" none") : seen);
        });
    }

    std::optional<TWindowId> Box() const {
        for (TWindowId window : Display().WindowsOf(m_process->Pid()))
            if (window != m_window)
                return window;
        return std::nullopt;
    }

    TX11Desktop m_desktop;
    std::optional<TChildProcess> m_process;
    TWindowId m_window{0};
    std::optional<TKeyWatch> m_watch;
};

} // namespace

std::unique_ptr<TToyDriver> MakeDriver() {
    return std::make_unique<TX11Driver>();
}
