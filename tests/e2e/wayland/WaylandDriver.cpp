// The Wayland shell's driver: Qt's Wayland plugin, on a weston of the test's own (on its X11
// backend in an Xvfb, so that real keys and clicks reach it). The program sees only Wayland;
// its window is found in weston's scene graph and read from weston's output.
#include "KeySyms.h"
#include "ProgramCopy.h"
#include "ProgramEnvironment.h"
#include "ToyDriver.h"
#include "Waiting.h"
#include "WaylandDesktop.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

namespace {

using namespace kit;

// Weston keeps what it has yet to send a client in the client's socket and a few kilobytes of
// its own, and disconnects a client that falls further behind ("error in client communication"):
// a program held still is dropped between 200 and 250 taps. No keyboard types that fast, but keys
// sent through XTEST all at once do come that fast, and a busy machine may leave the program
// unscheduled meanwhile. So a longer burst goes in parts of this many taps, each once the program
// has caught up with the one before.
constexpr std::size_t kTapsAhead = 100;

// "top-level window 'Form1' of tanktoy": the title and the app id.
std::pair<std::string, std::string> TitleAndAppId(const std::string& label) {
    const auto open = label.find('\'');
    const auto close = label.rfind("' of ");
    if (open == std::string::npos || close == std::string::npos || close <= open)
        return {};
    return {label.substr(open + 1, close - open - 1), label.substr(close + 5)};
}

class TWaylandDriver final : public TToyDriver {
public:
    void BindKeys(std::span<const TKey> keys) override {
        // Weston takes its keys from the X server's keyboard as it starts.
        m_desktop.emplace(KeySymsOf(keys));
    }

    TOutcome Start(const TStartOptions& options) override {
        if (!m_desktop)
            m_desktop.emplace();
        const std::filesystem::path program = ProgramToStart(options, Scratch());
        TChildProcess::TStart start{
            .Arguments = {program.string()},
            .Environment = ProgramEnvironment(Scratch(), m_desktop->ProgramSettings()),
            .Output = Scratch() / (program.filename().string() + ".out"),
            .Errors = Scratch() / (program.filename().string() + ".err"),
            .Descriptor3 = std::nullopt,
        };
        start.Arguments.insert(start.Arguments.end(), options.Arguments.begin(),
                               options.Arguments.end());
        m_process.emplace(start);
        // Weston gives a window the keyboard as it maps it.
        return WaitFor(kStartDeadline, [&] {
            if (!m_process->Running())
                return TOutcome::Failed() << "the program ended: " << m_process->Describe();
            if (ReadToyView())
                return TOutcome::Passed();
            return TOutcome::Failed() << "expected weston to map a top-level window 'Form1' of "
                                         "the program's process, with its client area";
        });
    }

    TChildProcess& Process() override { return *m_process; }
    const std::filesystem::path& Scratch() const override { return m_desktop->Scratch(); }

    void Tap(std::span<const TKey> keys) override {
        for (std::size_t sent = 0; sent < keys.size(); sent += kTapsAhead) {
            if (sent > 0)
                if (const TOutcome caughtUp = Settled(); !caughtUp)
                    throw std::runtime_error(
                        "the program did not catch up with the first " + std::to_string(sent) +
                        " of " + std::to_string(keys.size()) + " keys: " + caughtUp.Message());
            Keyboard().Tap(KeySymsOf(keys.subspan(sent, std::min(kTapsAhead, keys.size() - sent))));
        }
    }
    void Chord(std::span<const TKey> keys) override { Keyboard().Chord(KeySymsOf(keys)); }
    void Hold(TKey key) override { Keyboard().Down(KeySymOf(key)); }
    void Release(TKey key) override { Keyboard().Up(KeySymOf(key)); }
    std::optional<int> KeyDownsDelivered() override {
        // Weston tells the program how fast to repeat, and the program repeats the key itself.
        return std::nullopt;
    }

    std::optional<TWindowFacts> Window() override {
        if (!ReadToyView())
            return std::nullopt;
        const auto [title, appId] = TitleAndAppId(m_view->Label);
        return TWindowFacts{.Count = static_cast<int>(ToyToplevels().size()),
                            .Title = title,
                            .Names = {appId},
                            .OuterSize = m_view->Size(),
                            // Task bars name a Wayland window by its app id.
                            .TaskBarName = std::nullopt};
    }
    std::optional<TPixels> Client() override {
        if (!m_view)
            return std::nullopt;
        return m_desktop->Grab(*m_view->OpaquePlace, ClientSize());
    }
    std::optional<TPixels> ClientPart(TPoint place, TPoint size) override {
        if (!m_view)
            return std::nullopt;
        const TPoint client = ClientSize();
        const TPoint end = place + size;
        if (place.X < 0 || place.Y < 0 || end.X > client.X || end.Y > client.Y)
            return std::nullopt;
        return m_desktop->Grab(*m_view->OpaquePlace + place, size);
    }
    std::optional<TPixels> Screenshot() override {
        if (!m_view)
            return std::nullopt;
        return m_desktop->Grab(m_view->Place, m_view->Size());
    }

    const char* LooksMayLag() const override {
        return "a look shows weston's output, and weston shows a window's picture when it comes "
               "round to it, which on a busy machine may be long after the program drew it";
    }

    TOutcome Settled() override {
        // Wayland has no expose, but a window resized is painted afresh at its new size, once
        // the program has handled what came before: shrunk by a pixel and sized back, which
        // leaves the scroll bars and their positions as they were. Then weston shows it.
        if (!ReadToyView())
            return TOutcome::Failed() << "no window to settle";
        const TPoint size = ClientSize();
        for (const TPoint step : {size - TPoint{1, 1}, size})
            if (TOutcome resized = ResizeClient(step); !resized)
                return resized;
        return WaitFor(kShowDeadline, [&] {
            if (m_desktop->OutputRepainted())
                return TOutcome::Passed();
            return TOutcome::Failed() << "expected weston to have shown everything on its output";
        });
    }
    TOutcome ResizeClient(TPoint size) override {
        // Weston sizes a window as its user drags the frame: Qt draws the frame, and its bottom
        // right corner is the last of the window's pixels. The window grows by what the pointer
        // moves.
        if (!ReadToyView())
            return TOutcome::Failed() << "no window to resize";
        const TPoint from = m_view->End - TPoint{1, 1};
        if (TOutcome pointed = PointAtToy(from); !pointed)
            return pointed;
        // The toy asks weston to resize on the press; weston takes the pointer for its resizing
        // only while the button is still down, and then shows its desktop shell's cursor.
        m_desktop->Press();
        TOutcome grabbed = WaitFor(kShowDeadline, [&] {
            const auto owner = CursorOwner();
            if (owner && *owner != m_process->Pid())
                return TOutcome::Passed();
            return TOutcome::Failed() << "expected weston to take the pointer to resize the window";
        });
        m_desktop->Release(size - ClientSize());
        if (!grabbed)
            return grabbed;
        return WaitFor(kShowDeadline, [&] {
            if (ReadToyView() && ClientSize() == size)
                return TOutcome::Passed();
            return TOutcome::Failed() << "expected the client area " << size << "; saw "
                                      << (m_view ? ClientSize() : TPoint{});
        });
    }
    void ClickClient(TPoint place) override {
        // Where the pointer stands only once the toy has taken it.
        PointAtToy(*m_view->OpaquePlace + place);
        m_desktop->Click();
    }
    void TurnWheel(TPoint place, TWheel wheel, bool shift) override {
        // Weston makes a notch of the wheel of each of its X window's wheel buttons.
        PointAtToy(*m_view->OpaquePlace + place);
        if (shift)
            Hold(TKey::Shift);
        m_desktop->Click(static_cast<unsigned>(WheelButtonOf(wheel)));
        if (shift)
            Release(TKey::Shift);
    }

    std::optional<TErrorBoxFacts> ErrorBox() override {
        for (const TSceneView& view : ToyToplevels())
            if (TitleAndAppId(view.Label).first != "Form1")
                return TErrorBoxFacts{.Caption = TitleAndAppId(view.Label).first,
                                      // Weston's scene graph does not tell a window's parent.
                                      .OverToyWindow = std::nullopt};
        return std::nullopt;
    }
    TOutcome ErrorBoxFocused() override {
        // Weston gives a window the keyboard as it maps it, before it shows in the scene.
        return WaitFor(kShowDeadline, [&] {
            if (ErrorBox())
                return TOutcome::Passed();
            return TOutcome::Failed() << "expected the error box mapped";
        });
    }
    TOutcome FocusToy() override {
        // A click gives a window the keyboard, ahead of any key sent after it; the toy takes no
        // notice of the click itself. It goes beside the panel, which the tests look at.
        if (!ReadToyView())
            return TOutcome::Failed() << "no window of the toy's to click";
        if (TOutcome pointed = PointAtToy(*m_view->OpaquePlace + TPoint{4, 4}); !pointed)
            return pointed;
        m_desktop->Click();
        return TOutcome::Passed();
    }

    TOutcome Close() override {
        // Weston binds no key to closing a window; Qt draws the title bar's buttons itself, the
        // close button at its right end, as high as the bar.
        if (!ReadToyView())
            return TOutcome::Failed() << "no window to close";
        const int bar = m_view->OpaquePlace->Y - m_view->Place.Y;
        if (TOutcome pointed =
                PointAtToy({m_view->OpaqueEnd->X - bar / 2, m_view->Place.Y + bar / 2});
            !pointed)
            return pointed;
        m_desktop->Click();
        return TOutcome::Passed();
    }
    void KillDisplayServer() override { m_desktop->KillCompositor(); }
    const char* Lacks(TAbility ability) const override {
        switch (ability) {
        case TAbility::PlacingItsWindow:
            return "Wayland leaves the place of every window to the compositor: a program cannot "
                   "place its own";
        case TAbility::DestroyingTheWindowFromOutside:
            return "a Wayland window is its own client's: no other client can destroy it";
        case TAbility::LosingItsDisplayServer:
        case TAbility::TurningAWheel:
            return nullptr;
        }
        return nullptr;
    }

private:
    TKeyboard& Keyboard() { return m_desktop->Keyboard(); }
    TPoint ClientSize() const { return *m_view->OpaqueEnd - *m_view->OpaquePlace; }

    std::vector<TSceneView> ToyToplevels() {
        std::vector<TSceneView> own;
        for (const TSceneView& view : m_desktop->Scene())
            if (view.Role == "xdg_toplevel" && view.Pid == m_process->Pid())
                own.push_back(view);
        return own;
    }

    // Finds the toy's window in the scene and holds on to where it stands.
    bool ReadToyView() {
        for (const TSceneView& view : ToyToplevels()) {
            if (TitleAndAppId(view.Label).first == "Form1" && view.OpaquePlace) {
                m_view = view;
                return true;
            }
        }
        return false;
    }

    // The process whose cursor weston shows; nothing while it shows none.
    std::optional<pid_t> CursorOwner() {
        for (const TSceneView& view : m_desktop->Scene())
            if (view.Role == "wl_pointer-cursor")
                return view.Pid;
        return std::nullopt;
    }

    // Moves the pointer to a place on the output over the toy's window, and waits until the toy
    // shows its cursor there: weston has given the toy the pointer.
    TOutcome PointAtToy(TPoint place) {
        return WaitFor(kShowDeadline, [&] {
            m_desktop->PointAt(place);
            for (const TSceneView& view : m_desktop->Scene())
                if (view.Role == "wl_pointer-cursor" && view.Pid == m_process->Pid() &&
                    place.X >= view.Place.X - 32 && place.X < view.End.X + 32 &&
                    place.Y >= view.Place.Y - 32 && place.Y < view.End.Y + 32)
                    return TOutcome::Passed();
            return TOutcome::Failed() << "expected the toy's cursor at " << place;
        });
    }

    std::optional<TWaylandDesktop> m_desktop;
    std::optional<TChildProcess> m_process;
    std::optional<TSceneView> m_view;
};

} // namespace

std::unique_ptr<TToyDriver> MakeDriver() {
    return std::make_unique<TWaylandDriver>();
}
