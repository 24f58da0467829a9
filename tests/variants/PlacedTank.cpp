#include "PlacedTank.h"

#include "Unit1.h"

#include <charconv>
#include <cstring>

namespace {

std::optional<Integer> Parse(const char* text) {
    Integer value = 0;
    const char* end = text + std::strlen(text);
    const auto [stop, error] = std::from_chars(text, end, value);
    if (error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

} // namespace

void TPlacedTank::Run(TForm& mainForm) {
    // The toy's main form is its Form1.
    auto& form = static_cast<TForm1&>(mainForm);
    form.gt1->SetLeft(m_left);
    form.gt1->SetTop(m_top);
    TWindowSystemDecorator::Run(mainForm);
}

std::optional<std::pair<Integer, Integer>> PlaceFromArguments(int argc, const char* const argv[]) {
    if (argc != 3)
        return std::nullopt;
    const auto left = Parse(argv[1]);
    const auto top = Parse(argv[2]);
    if (!left || !top)
        return std::nullopt;
    return std::pair{*left, *top};
}
