#pragma once

#include "TRect.h"
#include "Types.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

class TForm;

using TTimerId = std::uint64_t;

// Everything the layer needs of a window system, and all it may ask of one. The program's
// shell implements it on a real toolkit; tests implement it on a manual clock.
class TWindowSystem {
public:
    virtual ~TWindowSystem() = default;

    // Starts a timer that calls tick every interval milliseconds, on the UI thread and only
    // between other events. A tick that falls due while the previous one still waits is merged
    // into it. Returns nothing when no timer can be had.
    virtual std::optional<TTimerId> StartTimer(Cardinal interval, std::function<void()> tick) = 0;
    virtual void StopTimer(TTimerId timer) = 0;

    // Marks an area of the form's client area (unscrolled) for repainting once the current
    // event has been handled.
    virtual void Invalidate(const TForm& form, const TRect& area) = 0;

    // Shows an error box with one OK button over the form's window; while it is up, no key
    // reaches the form. Whether this waits for the box to close is the shell's: a web page's
    // loop cannot wait, and its box is only queued behind any box already up.
    virtual void ShowError(const std::string& caption, const std::string& text) = 0;

    // Shows the main form's window and runs the message loop until that window closes or is gone.
    virtual void Run(TForm& mainForm) = 0;

    // The form is being freed: nothing of the window system may refer to it any longer.
    virtual void FormDestroyed(const TForm& form) = 0;
};
