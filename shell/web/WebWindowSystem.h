#pragma once

#include "CanvasPlacement.h"
#include "IntervalClock.h"
#include "Page.h"
#include "PageWindow.h"
#include "TOneWindowSystem.h"
#include "TimerQueue.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct EmscriptenKeyboardEvent;
struct EmscriptenMouseEvent;
struct EmscriptenTouchEvent;
struct EmscriptenUiEvent;
struct EmscriptenWheelEvent;

// The layer's window system in a web page. The browser runs the loop: Run shows the form's window
// and returns at once, and the page's events call back for as long as the page is open. Timers
// are the layer's timer queue, moved on by one repeating interval while any timer runs. The error
// box is the page's modal dialog; it does not wait, but while it is up no key reaches the form.
class TWebWindowSystem final : public TOneWindowSystem<TPageWindow> {
public:
    TWebWindowSystem();
    ~TWebWindowSystem() override;

    std::optional<TTimerId> StartTimer(Cardinal interval, std::function<void()> tick) override;
    void StopTimer(TTimerId timer) override;
    void ShowError(const std::string& caption, const std::string& text) override;
    void Run(TForm& mainForm) override;

private:
    static int OnKeyDown(int type, const EmscriptenKeyboardEvent* event, void* self);
    static int OnResize(int type, const EmscriptenUiEvent* event, void* self);
    static int OnMouseDown(int type, const EmscriptenMouseEvent* event, void* self);
    static int OnMouseMove(int type, const EmscriptenMouseEvent* event, void* self);
    static int OnMouseUp(int type, const EmscriptenMouseEvent* event, void* self);
    static int OnWheel(int type, const EmscriptenWheelEvent* event, void* self);
    static int OnTouch(int type, const EmscriptenTouchEvent* event, void* self);
    static int OnErrorBoxOk(int type, const EmscriptenMouseEvent* event, void* self);
    static void OnInterval(void* self);

    bool KeyDown(const EmscriptenKeyboardEvent& event);
    bool Wheel(const EmscriptenWheelEvent& event);
    bool Touched(int type, const EmscriptenTouchEvent& event);
    void CloseErrorBox();
    // Paints what the event changed.
    void Repaint();
    void StopIntervalWhenIdle();
    void FitToPage();
    // A point of the page's viewport, in CSS pixels, as a pixel of the client area.
    TClientPoint ClientPoint(double pageX, double pageY) const;

    TTimerQueue m_timers;
    TIntervalClock m_clock;
    long m_interval{0};
    page::TCanvasSurface m_canvas;
    // The room the client area's canvas is placed in, as of the last resize.
    TCssBox m_room;
    // The finger that works the scroll bars, from its touch on the client area until it lifts.
    std::optional<long> m_finger;
    // The boxes still to show, the one showing first: seldom more than one, so a vector, whose
    // code is a kilobyte smaller than a deque's.
    std::vector<std::pair<std::string, std::string>> m_errors;
};
