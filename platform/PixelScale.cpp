#include "PixelScale.h"

#include <algorithm>
#include <cmath>

std::int64_t WholePixelScale(double ratio) {
    // A ratio a hair below a whole number, as a division of whole numbers may give, is that
    // number.
    constexpr double slack = 1e-9;
    if (!(ratio >= 1))
        return 1;
    return std::max<std::int64_t>(1, static_cast<std::int64_t>(std::floor(ratio + slack)));
}
