#pragma once

#include <algorithm>
#include <stdexcept>
#include <vector>

// The middle value; for an even count, the mean of the two middle ones.
inline double Median(std::vector<double> values) {
    if (values.empty())
        throw std::invalid_argument("the median of no values");
    std::ranges::sort(values);
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}
