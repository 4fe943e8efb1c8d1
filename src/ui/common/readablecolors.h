// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>

namespace quillmar {

// The contrast that text needs against its background to stay readable.
inline constexpr double ReadableContrast = 4.5;

// The relative luminance of a colour on the sRGB scale, 0 (black) to 1 (white).
double RelativeLuminance(const QColor &color);
// The contrast ratio of two colours, 1 (the same) to 21 (black on white).
double ContrastRatio(const QColor &first, const QColor &second);
// The preferred text colour when it is readable on the background, otherwise
// black or white, whichever stands out more.
QColor ReadableTextColor(const QColor &preferred, const QColor &background);
// A link colour readable on the background: the preferred one when it is,
// then a blue of the background's lightness, then black or white.
QColor ReadableLinkColor(const QColor &preferred, const QColor &background);

} // namespace quillmar
