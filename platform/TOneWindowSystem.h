#pragma once

#include "TWindowSystem.h"

#include <memory>
#include <utility>

class TForm;

// What every shell's window system shares: the one window it opens, the main form's, which the
// shell's TWindow class is (with Form() and InvalidateArea(area)). Repaints are the window's when
// they are its form's; the window goes when its form is freed. The shell supplies the rest.
template <class TWindow> class TOneWindowSystem : public TWindowSystem {
public:
    TOneWindowSystem() = default;
    TOneWindowSystem(const TOneWindowSystem&) = delete;
    TOneWindowSystem& operator=(const TOneWindowSystem&) = delete;

    void Invalidate(const TForm& form, const TRect& area) final {
        if (TWindow* window = WindowOf(form))
            window->InvalidateArea(area);
    }
    void FormDestroyed(const TForm& form) final {
        if (WindowOf(form))
            CloseWindow();
    }

protected:
    // The window, while one is open.
    TWindow* Window() const { return m_window.get(); }
    TWindow& OpenWindow(std::unique_ptr<TWindow> window) {
        m_window = std::move(window);
        return *m_window;
    }
    // A shell that keeps more for the window lets go of that first, then calls this.
    virtual void CloseWindow() { m_window.reset(); }

private:
    TWindow* WindowOf(const TForm& form) const {
        return m_window && &m_window->Form() == &form ? m_window.get() : nullptr;
    }

    std::unique_ptr<TWindow> m_window;
};
