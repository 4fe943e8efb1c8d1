// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace quillmar {

// A colour value laid out 0x00BBGGRR to the six digits RRGGBB of an HTML colour.
// Only the low 24 bits count, so a system colour is not resolved: 0x80000008
// gives "080000".
QString ColorToHtmlHex(qint32 color);

// RRGGBB to BBGGRR (characters 5-6, 3-4, 1-2; a missing part is empty).
QString HtmlHexToColorHex(const QString &html);

// The colour value of an HTML colour text, or false when it is not hexadecimal.
bool HtmlHexToColor(const QString &html, qint32 &color);

} // namespace quillmar
