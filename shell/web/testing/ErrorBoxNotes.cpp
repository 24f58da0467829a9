// The error box notes of the web test page, read from the page's dialog once it shows.
#include "ErrorBoxNotes.h"

#include "WindowSystemDecorator.h"

#include <cstdio>
#include <emscripten.h>
#include <string>
#include <utility>

namespace {

// clang-format off
EM_JS(int, JsErrorBoxNote, (char* note, int size), {
    var box = document.getElementById("error-box");
    if (!box || !box.open)
        return -1;
    var buttons = Array.from(box.querySelectorAll("button"), function(b) { return b.textContent; });
    var icon = box.querySelector('[aria-label="Error"]') ? "error" : "other";
    var text = 'error box "' + box.querySelector(".caption").textContent + '": "' +
               box.querySelector(".text").textContent + '", ' + icon + " icon, buttons: " +
               buttons.join(", ");
    return stringToUTF8(text, note, size);
});
// clang-format on

class TErrorBoxNotes final : public TWindowSystemDecorator {
public:
    using TWindowSystemDecorator::TWindowSystemDecorator;

    // The note is read from the dialog on the page, not from the arguments, so the wrapped system
    // must show its box first. If that box waits behind another, the note describes the one
    // showing.
    void ShowError(const std::string& caption, const std::string& text) override {
        TWindowSystemDecorator::ShowError(caption, text);
        // A longer note is cut to fit, with its closing zero.
        char note[512];
        // Negative means that no box is open, and nothing is printed.
        if (JsErrorBoxNote(note, sizeof note) >= 0) {
            std::printf("%s\n", note);
            std::fflush(stdout);
        }
    }
};

} // namespace

// Takes over the given window system; the decorator returned stands in its place.
std::unique_ptr<TWindowSystem> WithErrorBoxNotes(std::unique_ptr<TWindowSystem> shells) {
    return std::make_unique<TErrorBoxNotes>(std::move(shells));
}
