#include "X11Driver.h"

#include "CoverWindow.h"
#include "Frozen.h"
#include "Grab.h"
#include "KeySyms.h"
#include "ProgramCopy.h"
#include "ProgramEnvironment.h"
#include "Waiting.h"
#include "XServer.h"

using namespace kit;

void TX11Driver::BindKeys(std::span<const TKey> keys) {
    for (TKey key : keys)
        m_desktop.BindKey(KeySymOf(key));
}

std::vector<std::string> TX11Driver::Settings() const {
    return {"DISPLAY=" + m_desktop.DisplayName()};
}

std::vector<std::string> TX11Driver::Environment() const {
    return ProgramEnvironment(Scratch(), Settings());
}

std::vector<std::string> TX11Driver::Command(const std::filesystem::path& program) const {
    return {program.string()};
}

TOutcome TX11Driver::Launch(const TStartOptions& options) {
    if (TOutcome prepared = Prepare(); !prepared)
        return prepared;
    const std::filesystem::path program = ProgramToStart(options, Scratch());
    TChildProcess::TStart start{
        .Arguments = Command(program),
        .Environment = Environment(),
        .Output = Scratch() / (program.filename().string() + ".out"),
        .Errors = Scratch() / (program.filename().string() + ".err"),
        .Descriptor3 = std::nullopt,
    };
    start.Arguments.insert(start.Arguments.end(), options.Arguments.begin(),
                           options.Arguments.end());
    m_process.emplace(start);
    return WaitForWindow();
}

TOutcome TX11Driver::Start(const TStartOptions& options) {
    if (TOutcome shown = Launch(options); !shown)
        return shown;
    return FocusToy();
}

bool TX11Driver::MayBeProgramsProcess(pid_t pid) const {
    return pid == m_process->Pid();
}

TOutcome TX11Driver::WaitForWindow() {
    return WaitFor(kStartDeadline, [&] {
        if (!m_process->Running())
            return TOutcome::Failed() << "the program ended: " << m_process->Describe();
        std::string seen;
        for (TWindowId window : Display().Numbers(Display().Root(), "_NET_CLIENT_LIST")) {
            const std::string name = Display().Text(window, "_NET_WM_NAME");
            const auto pid = Display().Numbers(window, "_NET_WM_PID");
            const bool programs =
                pid.size() == 1 && MayBeProgramsProcess(static_cast<pid_t>(pid[0]));
            if (programs && name == "Form1") {
                m_window = window;
                m_windowPid = static_cast<pid_t>(pid[0]);
                return TOutcome::Passed();
            }
            seen += " '" + name + "'" + (programs ? "" : " of another process");
        }
        return TOutcome::Failed() << "expected a window named Form1 of the program's process; saw"
                                  << (seen.empty() ? std::string(" none") : seen);
    });
}

void TX11Driver::Tap(std::span<const TKey> keys) {
    m_desktop.Keyboard().Tap(KeySymsOf(keys));
}
void TX11Driver::Chord(std::span<const TKey> keys) {
    m_desktop.Keyboard().Chord(KeySymsOf(keys));
}
void TX11Driver::Hold(TKey key) {
    m_watch.emplace(Display(), m_window, m_desktop.Keyboard().CodeOf(KeySymOf(key)));
    m_desktop.Keyboard().AutoRepeat(200ms, 30ms);
    m_desktop.Keyboard().Down(KeySymOf(key));
}
void TX11Driver::Release(TKey key) {
    m_desktop.Keyboard().Up(KeySymOf(key));
}
std::optional<int> TX11Driver::KeyDownsDelivered() {
    // Counted by a second listener on the window: the server sends key events to every client
    // that asks for them.
    return m_watch ? std::optional(m_watch->KeyDowns()) : std::nullopt;
}

std::optional<TDisplay::TFrame> TX11Driver::Outer() {
    return Display().Frame(m_window);
}

std::optional<std::string> TX11Driver::TaskBarName() const {
    return Display().Text(m_window, "_NET_WM_ICON_NAME");
}

std::optional<TWindowFacts> TX11Driver::Window() {
    if (!Display().Frame(m_window))
        return std::nullopt;
    const auto outer = Outer();
    // WM_CLASS holds two strings, each ending in a null.
    const std::string names = Display().Text(m_window, "WM_CLASS");
    std::vector<std::string> split;
    for (std::size_t at = 0; at < names.size();) {
        const std::size_t end = names.find('\0', at);
        split.push_back(names.substr(at, end - at));
        at = end == std::string::npos ? names.size() : end + 1;
    }
    return TWindowFacts{.Count = static_cast<int>(ProgramWindows().size()),
                        .Title = Display().Text(m_window, "_NET_WM_NAME"),
                        .Names = split,
                        .NamesFromTheProgram = NamesFromTheProgram(),
                        .OuterSize = outer ? outer->Size : TPoint{},
                        .TaskBarName = TaskBarName()};
}

std::vector<unsigned long> TX11Driver::WindowIcons() const {
    return Display().Numbers(m_window, "_NET_WM_ICON");
}

std::optional<TPoint> TX11Driver::WindowPlace() {
    const auto outer = Outer();
    return outer ? std::optional(outer->Place) : std::nullopt;
}

std::optional<TPixels> TX11Driver::Client() {
    const auto size = Display().Size(m_window);
    return size ? ClientPart({0, 0}, *size) : std::nullopt;
}

std::optional<TPixels> TX11Driver::ClientPart(TPoint place, TPoint size) {
    return Grab(Display(), m_window, place, size);
}

std::optional<TPixels> TX11Driver::Screenshot() {
    const auto frame = Display().Frame(m_window);
    if (!frame)
        return std::nullopt;
    return Grab(Display(), Display().Root(), frame->Place, frame->Size);
}

// Covers the client area while the program is held still, uncovers it, and waits until the
// program has painted over the cover's colour.
TOutcome TX11Driver::CoverRound() {
    if (!m_process->Running())
        return TOutcome::Failed() << "the program ended: " << m_process->Describe();
    const auto size = Display().Size(m_window);
    if (!size)
        return TOutcome::Failed() << "the window is gone";
    const int whole = size->X * size->Y;
    {
        const TFrozen frozen(m_windowPid);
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

TOutcome TX11Driver::Settled() {
    for (int round = 0; round < CoverRounds(); ++round)
        if (TOutcome done = CoverRound(); !done)
            return done;
    return TOutcome::Passed();
}

TOutcome TX11Driver::ResizeClient(TPoint size) {
    Display().Resize(m_window, size);
    return WaitFor(kShowDeadline, [&] {
        const auto now = Display().Size(m_window);
        if (now && *now == size)
            return TOutcome::Passed();
        return TOutcome::Failed() << "expected the client area " << size << "; saw "
                                  << (now ? *now : TPoint{});
    });
}

void TX11Driver::ClickClient(TPoint place) {
    m_desktop.Pointer().MoveTo(Display().OnScreen(m_window) + place);
    m_desktop.Pointer().Click();
}

void TX11Driver::TurnWheel(TPoint place, TWheel wheel, bool shift) {
    m_desktop.Pointer().MoveTo(Display().OnScreen(m_window) + place);
    if (shift)
        Hold(TKey::Shift);
    m_desktop.Pointer().Click(WheelButtonOf(wheel));
    if (shift)
        Release(TKey::Shift);
}

std::vector<TWindowId> TX11Driver::ProgramWindows() const {
    return Display().WindowsOf(m_windowPid);
}

std::optional<TWindowId> TX11Driver::Box() const {
    for (TWindowId window : ProgramWindows())
        if (window != m_window)
            return window;
    return std::nullopt;
}

std::optional<TErrorBoxFacts> TX11Driver::ErrorBox() {
    const auto box = Box();
    if (!box)
        return std::nullopt;
    return TErrorBoxFacts{
        .Caption = Display().Text(*box, "_NET_WM_NAME"),
        .OverToyWindow =
            Display().Numbers(*box, "WM_TRANSIENT_FOR") == std::vector<unsigned long>{m_window},
    };
}

TOutcome TX11Driver::ErrorBoxFocused() {
    return WaitFor(kShowDeadline, [&] {
        const auto box = Box();
        if (box && Display().Focus() == *box)
            return TOutcome::Passed();
        return TOutcome::Failed() << "expected the focus on the error box";
    });
}

TOutcome TX11Driver::FocusToy() {
    Display().Activate(m_window);
    return WaitFor(kShowDeadline, [&] {
        // The window manager acts on the window it takes for the active one, Alt+F4 for one.
        if (Display().Focus() == m_window && Display().ActiveWindow() == m_window)
            return TOutcome::Passed();
        return TOutcome::Failed() << "expected the focus on the window " << Hex(m_window)
                                  << ", and it the active one; the focus is on "
                                  << Hex(Display().Focus()) << ", the active window "
                                  << Hex(Display().ActiveWindow());
    });
}

TOutcome TX11Driver::Close() {
    const TKey altF4[] = {TKey::Alt, TKey::F4};
    Chord(altF4);
    return TOutcome::Passed();
}

void TX11Driver::DestroyWindow() {
    Display().Destroy(m_window);
}

void TX11Driver::KillDisplayServer() {
    StopKeyWatch();
    m_desktop.KillServer();
}
