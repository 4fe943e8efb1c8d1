// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace quillmar {

// The stored colour value is laid out 0x00BBGGRR; a set top bit marks a
// system colour. These three give and take its parts.
constexpr int RedOf(qint32 color) {
    return color & 0xFF;
}
constexpr int GreenOf(qint32 color) {
    return (color >> 8) & 0xFF;
}
constexpr int BlueOf(qint32 color) {
    return (color >> 16) & 0xFF;
}
constexpr qint32 ColorValueOf(int red, int green, int blue) {
    return red | (green << 8) | (blue << 16);
}

// A colour value to the six digits RRGGBB of an HTML colour.
// Only the low 24 bits count, so a system colour is not resolved: 0x80000008
// gives "080000".
QString ColorToHtmlHex(qint32 color);

// RRGGBB to BBGGRR (characters 5-6, 3-4, 1-2; a missing part is empty).
QString HtmlHexToColorHex(const QString &html);

// The colour value of an HTML colour text, or false when it is not hexadecimal.
bool HtmlHexToColor(const QString &html, qint32 &color);

} // namespace quillmar
