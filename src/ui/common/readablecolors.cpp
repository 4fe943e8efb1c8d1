// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/readablecolors.h"

#include <cmath>

namespace quillmar {

namespace {

// Chooses colours by contrast: linear channels are weighted into a luminance, and two luminances
// give the ratio compared with ReadableContrast. A preferred colour that passes is kept. The link
// choice otherwise hands a blue to ReadableTextColor, which has black or white as its last resort.
double LinearChannel(int channel) {
    const double value = channel / 255.0;
    return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
}

bool IsReadableOn(const QColor &color, const QColor &background) {
    return ContrastRatio(color, background) >= ReadableContrast;
}

} // namespace

double RelativeLuminance(const QColor &color) {
    const QColor rgb = color.toRgb();
    return 0.2126 * LinearChannel(rgb.red()) + 0.7152 * LinearChannel(rgb.green()) +
           0.0722 * LinearChannel(rgb.blue());
}

double ContrastRatio(const QColor &first, const QColor &second) {
    const double a = RelativeLuminance(first);
    const double b = RelativeLuminance(second);
    // Taking the larger on top makes the argument order irrelevant, and 0.05 keeps the divisor
    // above zero: black and white give 1.05 / 0.05 = 21.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QColor ReadableTextColor(const QColor &preferred, const QColor &background) {
    if (preferred.isValid() && IsReadableOn(preferred, background))
        return preferred;
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    return ContrastRatio(black, background) >= ContrastRatio(white, background) ? black : white;
}

QColor ReadableLinkColor(const QColor &preferred, const QColor &background) {
    if (preferred.isValid() && IsReadableOn(preferred, background))
        return preferred;
    // A link should still look like one: a deep blue on light backgrounds,
    // a pale blue on dark ones.
    const bool darkBackground = RelativeLuminance(background) < 0.18;
    const QColor blue = darkBackground ? QColor(0x8A, 0xB4, 0xF8) : QColor(0x00, 0x00, 0xEE);
    // The blue is tested as well: on mid grey (128, 128, 128) the deep blue reaches only about
    // 2.4, so black is returned.
    return ReadableTextColor(blue, background);
}

} // namespace quillmar
