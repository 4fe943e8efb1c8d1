// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/colorhex.h"

namespace quillmar {

// Converts between the stored colour number, whose lowest byte is red, and hexadecimal text that
// starts with red. Parsing first swaps the pairs, so that the number read from the text already
// has red in its low byte.
QString ColorToHtmlHex(qint32 color) {
    const auto digits = [](int part) {
        return QString::number(part, 16).toUpper().rightJustified(2, u'0');
    };
    return digits(RedOf(color)) + digits(GreenOf(color)) + digits(BlueOf(color));
}

QString HtmlHexToColorHex(const QString &html) {
    return html.mid(4, 2) + html.mid(2, 2) + html.mid(0, 2);
}

bool HtmlHexToColor(const QString &html, qint32 &color) {
    bool ok = false;
    const QString hex = HtmlHexToColorHex(html);
    // "FF8000" has become "0080FF" here, which reads as 0x0080FF: red 255, green 128, blue 0.
    const qint64 value = hex.toLongLong(&ok, 16);
    if (!ok || hex.isEmpty() || value < 0 || value > 0xFFFFFFFFLL)
        return false;
    // Reached only after every check, so a rejected text leaves the caller's colour unchanged.
    color = static_cast<qint32>(static_cast<quint32>(value));
    return true;
}

} // namespace quillmar
