// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/linesplit.h"

namespace quillmar {

// Cuts a text at its line breaks in one pass that copies no characters. SplitLines builds on that
// pass and then copies each view, so both agree on what a line is, while FirstLineOf scans by
// itself and stops at the first break.
QList<QStringView> SplitLineViews(QStringView text) {
    QList<QStringView> lines;
    const qsizetype size = text.size();
    const QChar *data = text.data();
    qsizetype start = 0;
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = data[i].unicode();
        if (c != u'\r' && c != u'\n')
            continue;
        lines.append(text.mid(start, i - start));
        // CR LF is one break: "a\r\nb" gives "a" and "b" with no empty line between.
        if (c == u'\r' && i + 1 < size && data[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    // After "a\n" start is 2, the size, so nothing is added; "a\nb" still adds "b".
    if (start < size)
        lines.append(text.mid(start));
    return lines;
}

QStringView FirstLineOf(QStringView text) {
    qsizetype end = 0;
    while (end < text.size() && text[end] != u'\r' && text[end] != u'\n')
        ++end;
    return text.first(end);
}

QStringList SplitLines(QStringView text) {
    QStringList lines;
    const QList<QStringView> views = SplitLineViews(text);
    lines.reserve(views.size());
    for (QStringView v : views)
        lines.append(v.toString());
    return lines;
}

} // namespace quillmar
