// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cmath>

namespace quillmar {

// x rounded to two decimal places the way the shown figures are: the number of
// hundredths computed as x / 0.01 in floating point, halves to the even
// neighbour (the default rounding mode), then scaled back.
inline double RoundToHundredths(double x) {
    return std::nearbyint(x / 0.01) * 0.01;
}

} // namespace quillmar
