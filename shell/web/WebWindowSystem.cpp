#include "WebWindowSystem.h"

#include "BrowserDefaults.h"
#include "Page.h"
#include "TForm.h"
#include "TShiftState.h"
#include "TTimer.h"
#include "VirtualKeyFromCode.h"

#include <cmath>
#include <emscripten/emscripten.h>
#include <emscripten/eventloop.h>
#include <emscripten/html5.h>
#include <string_view>
#include <utility>

namespace {

constexpr const char* ClientCanvas = "#client";
constexpr const char* ErrorBoxButton = "#error-box button";

TWebWindowSystem& Self(void* self) {
    return *static_cast<TWebWindowSystem*>(self);
}

} // namespace

TWebWindowSystem::TWebWindowSystem() : m_clock(TTimer::MinimumInterval) {}

TWebWindowSystem::~TWebWindowSystem() {
    if (m_interval != 0)
        emscripten_clear_interval(m_interval);
    emscripten_html5_remove_all_event_listeners();
}

std::optional<TTimerId> TWebWindowSystem::StartTimer(Cardinal interval,
                                                     std::function<void()> tick) {
    const std::optional<TTimerId> timer = m_timers.Start(interval, std::move(tick));
    if (timer && m_interval == 0) {
        m_clock.Start(emscripten_get_now());
        m_interval =
            emscripten_set_interval(&TWebWindowSystem::OnInterval, TTimer::MinimumInterval, this);
    }
    return timer;
}

void TWebWindowSystem::StopTimer(TTimerId timer) {
    m_timers.Stop(timer);
    StopIntervalWhenIdle();
}

void TWebWindowSystem::StopIntervalWhenIdle() {
    if (m_timers.Running() == 0 && m_interval != 0) {
        emscripten_clear_interval(m_interval);
        m_interval = 0;
    }
}

void TWebWindowSystem::OnInterval(void* self) {
    TWebWindowSystem& system = Self(self);
    system.m_timers.Advance(system.m_clock.Callback(emscripten_get_now()));
    system.m_timers.DeliverTicks();
    system.StopIntervalWhenIdle();
    system.Repaint();
}

void TWebWindowSystem::ShowError(const std::string& caption, const std::string& text) {
    // A box raised while another is up waits for it, as a second box would stand over the first.
    m_errors.emplace_back(caption, text);
    if (m_errors.size() == 1)
        page::ShowErrorBox(caption, text);
}

void TWebWindowSystem::CloseErrorBox() {
    if (m_errors.empty())
        return;
    m_errors.erase(m_errors.begin());
    if (m_errors.empty())
        page::CloseErrorBox();
    else
        page::ShowErrorBox(m_errors.front().first, m_errors.front().second);
}

void TWebWindowSystem::Run(TForm& mainForm) {
    OpenWindow(std::make_unique<TPageWindow>(mainForm, m_canvas, page::ButtonColours()));
    // The caption before the measuring, so that one layout of the page serves both: written
    // after, its text (in a bold face of its own to look up) had the page laid out again before
    // the first frame. The caption's line has a fixed height: its text cannot move the room.
    page::SetCaption(mainForm.Caption());
    FitToPage();
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, true,
                                    &TWebWindowSystem::OnKeyDown);
    emscripten_set_resize_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, false,
                                   &TWebWindowSystem::OnResize);
    emscripten_set_mousedown_callback(ClientCanvas, this, false, &TWebWindowSystem::OnMouseDown);
    // Moving and letting go count wherever the mouse is by then, as with a captured mouse.
    emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, false,
                                      &TWebWindowSystem::OnMouseMove);
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, false,
                                    &TWebWindowSystem::OnMouseUp);
    emscripten_set_wheel_callback(ClientCanvas, this, false, &TWebWindowSystem::OnWheel);
    // A finger works the scroll bars as the mouse does, and where it lifts counts too.
    emscripten_set_touchstart_callback(ClientCanvas, this, false, &TWebWindowSystem::OnTouch);
    emscripten_set_touchmove_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, false,
                                      &TWebWindowSystem::OnTouch);
    emscripten_set_touchend_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, false,
                                     &TWebWindowSystem::OnTouch);
    emscripten_set_touchcancel_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, this, false,
                                        &TWebWindowSystem::OnTouch);
    emscripten_set_click_callback(ErrorBoxButton, this, false, &TWebWindowSystem::OnErrorBoxOk);
    Repaint();
    page::MarkReady();
}

void TWebWindowSystem::FitToPage() {
    const page::TRoom room = page::MeasureRoom();
    m_room = room.Box;
    m_canvas.Place(PlaceCanvas(room.Box, room.Ratio));
    Window()->Resize(m_canvas.Placement().Pixels);
}

TClientPoint TWebWindowSystem::ClientPoint(double pageX, double pageY) const {
    const TCanvasPlacement& placement = m_canvas.Placement();
    return ClientPointAt(placement, pageX - m_room.Left - placement.Left,
                         pageY - m_room.Top - placement.Top);
}

void TWebWindowSystem::Repaint() {
    if (TPageWindow* window = Window())
        window->Flush();
}

int TWebWindowSystem::OnKeyDown(int, const EmscriptenKeyboardEvent* event, void* self) {
    return Self(self).KeyDown(*event) ? EM_TRUE : EM_FALSE;
}

bool TWebWindowSystem::KeyDown(const EmscriptenKeyboardEvent& event) {
    const Word key = VirtualKeyFromCode(event.code, event.key);
    if (!m_errors.empty()) {
        // The box takes the keys: Return and Space press its button, Escape closes it.
        if (std::string_view(event.code) != "Escape")
            return false;
        CloseErrorBox();
        return true;
    }
    TPageWindow* window = Window();
    if (!window)
        return false;
    window->Form().DispatchKeyDown(key, KeyShiftState(event.shiftKey, event.altKey, event.ctrlKey));
    Repaint();
    return CancelsBrowserDefault(key, event.ctrlKey, event.altKey, event.metaKey);
}

int TWebWindowSystem::OnResize(int, const EmscriptenUiEvent*, void* self) {
    TWebWindowSystem& system = Self(self);
    if (system.Window()) {
        system.FitToPage();
        system.Repaint();
    }
    return EM_FALSE;
}

int TWebWindowSystem::OnMouseDown(int, const EmscriptenMouseEvent* event, void* self) {
    TWebWindowSystem& system = Self(self);
    // Only the main button works the scroll bars.
    TPageWindow* window = system.Window();
    if (!window || !system.m_errors.empty() || event->button != 0)
        return EM_FALSE;
    const TClientPoint point = system.ClientPoint(event->clientX, event->clientY);
    window->MouseDown(point.X, point.Y);
    system.Repaint();
    return EM_TRUE;
}

int TWebWindowSystem::OnMouseMove(int, const EmscriptenMouseEvent* event, void* self) {
    TWebWindowSystem& system = Self(self);
    TPageWindow* window = system.Window();
    if (!window)
        return EM_FALSE;
    const TClientPoint point = system.ClientPoint(event->clientX, event->clientY);
    window->MouseMove(point.X, point.Y);
    system.Repaint();
    return EM_FALSE;
}

int TWebWindowSystem::OnMouseUp(int, const EmscriptenMouseEvent* event, void* self) {
    TWebWindowSystem& system = Self(self);
    TPageWindow* window = system.Window();
    if (!window || event->button != 0)
        return EM_FALSE;
    const TClientPoint point = system.ClientPoint(event->clientX, event->clientY);
    window->MouseUp(point.X, point.Y);
    system.Repaint();
    return EM_FALSE;
}

int TWebWindowSystem::OnWheel(int, const EmscriptenWheelEvent* event, void* self) {
    return Self(self).Wheel(*event) ? EM_TRUE : EM_FALSE;
}

// The browser's own use of the wheel is cancelled only where it scrolled the form, so that a
// page of other content around it still scrolls past the client area.
bool TWebWindowSystem::Wheel(const EmscriptenWheelEvent& event) {
    TPageWindow* window = Window();
    if (!window || !m_errors.empty())
        return false;
    // Pixels are the page's CSS pixels, which the canvas's own pixels may not be.
    const TCanvasPlacement& placement = m_canvas.Placement();
    const bool pixels = event.deltaMode == DOM_DELTA_PIXEL;
    const double perUnit = pixels ? placement.Ratio / static_cast<double>(placement.Scale) : 1;
    const TWheelTurn::TUnit unit = pixels                              ? TWheelTurn::TUnit::Pixels
                                   : event.deltaMode == DOM_DELTA_LINE ? TWheelTurn::TUnit::Lines
                                                                       : TWheelTurn::TUnit::Pages;
    const bool shift = event.mouse.shiftKey;
    bool scrolled = false;
    for (const auto& [axis, delta] : {std::pair{TScrollAxis::Vertical, event.deltaY},
                                      std::pair{TScrollAxis::Horizontal, event.deltaX}}) {
        const auto amount = static_cast<std::int64_t>(std::lround(delta * perUnit));
        scrolled = window->Wheel({axis, amount, unit, shift}) || scrolled;
    }
    Repaint();
    return scrolled;
}

int TWebWindowSystem::OnTouch(int type, const EmscriptenTouchEvent* event, void* self) {
    return Self(self).Touched(type, *event) ? EM_TRUE : EM_FALSE;
}

// The first finger on the client area is its mouse's main button: down where it touches, moved
// and let go with it. Further fingers meanwhile are not the mouse. Each touch handled here is
// cancelled, so that the browser makes no mouse events of its own of it.
bool TWebWindowSystem::Touched(int type, const EmscriptenTouchEvent& event) {
    TPageWindow* window = Window();
    if (!window || !m_errors.empty())
        return false;
    const auto changed =
        [&event](const std::optional<long>& finger) -> const EmscriptenTouchPoint* {
        for (int i = 0; i < event.numTouches; ++i) {
            const EmscriptenTouchPoint& touch = event.touches[i];
            if (touch.isChanged && (!finger || touch.identifier == *finger))
                return &touch;
        }
        return nullptr;
    };
    if (type == EMSCRIPTEN_EVENT_TOUCHSTART) {
        const EmscriptenTouchPoint* touch = m_finger ? nullptr : changed(std::nullopt);
        if (!touch)
            return true;
        m_finger = touch->identifier;
        const TClientPoint point = ClientPoint(touch->clientX, touch->clientY);
        window->MouseDown(point.X, point.Y);
    } else {
        const EmscriptenTouchPoint* touch = m_finger ? changed(m_finger) : nullptr;
        if (!touch)
            return false;
        const TClientPoint point = ClientPoint(touch->clientX, touch->clientY);
        if (type == EMSCRIPTEN_EVENT_TOUCHMOVE) {
            window->MouseMove(point.X, point.Y);
        } else {
            m_finger.reset();
            window->MouseUp(point.X, point.Y);
        }
    }
    Repaint();
    return true;
}

int TWebWindowSystem::OnErrorBoxOk(int, const EmscriptenMouseEvent*, void* self) {
    Self(self).CloseErrorBox();
    return EM_TRUE;
}
