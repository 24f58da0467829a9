// A test build of the program whose tank starts at the place its command line gives:
//   tanktoy-far-places LEFT TOP
#include "ShellEntry.h"
#include "Unit1.h"
#include "WindowSystemDecorator.h"

#include <charconv>
#include <cstdio>
#include <cstring>
#include <optional>

namespace {

class TPlacedTank final : public TWindowSystemDecorator {
public:
    TPlacedTank(std::unique_ptr<TWindowSystem> shells, Integer left, Integer top)
        : TWindowSystemDecorator(std::move(shells)), m_left(left), m_top(top) {}

    void Run(TForm& mainForm) override {
        // The cast to a reference throws std::bad_cast if the shell runs a form of another type.
        // The tank is placed before the wrapped window system's Run gets the form.
        auto& form = dynamic_cast<TForm1&>(mainForm);
        form.gt1->SetLeft(m_left);
        form.gt1->SetTop(m_top);
        TWindowSystemDecorator::Run(mainForm);
    }

private:
    Integer m_left;
    Integer m_top;
};

std::optional<Integer> Parse(const char* text) {
    Integer value = 0;
    const char* end = text + std::strlen(text);
    const auto [stop, error] = std::from_chars(text, end, value);
    // The number must fill the whole text: "12x" stops at the x and gives nothing, as do "", "+5"
    // and a value too large for Integer. "-40" gives -40.
    if (error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

} // namespace

int main(int argc, char* argv[]) {
    // The count is checked before argv is read; a wrong count leaves both empty and ends in the
    // usage message.
    const auto left = argc == 3 ? Parse(argv[1]) : std::nullopt;
    const auto top = argc == 3 ? Parse(argv[2]) : std::nullopt;
    if (!left || !top) {
        std::fputs("usage: tanktoy-far-places LEFT TOP (32-bit integers)\n", stderr);
        return 2;
    }
    return RunShell(argc, argv, [&](std::unique_ptr<TWindowSystem> shells) {
        return std::make_unique<TPlacedTank>(std::move(shells), *left, *top);
    });
}
