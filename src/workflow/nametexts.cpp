// SPDX-License-Identifier: GPL-3.0-or-later
#include "workflow/nametexts.h"

namespace quillmar {

namespace {

bool IsLineBreak(QChar c) {
    return c == u'\r' || c == u'\n';
}

struct LineSpan {
    qsizetype End;  // index of the break, or the text's size
    qsizetype Next; // where the following line starts
};

LineSpan LineStartingAt(QStringView text, qsizetype start) {
    qsizetype end = start;
    while (end < text.size() && !IsLineBreak(text[end]))
        ++end;
    qsizetype next = end;
    if (next < text.size())
        next += text.sliced(next).startsWith(u"\r\n") ? 2 : 1;
    return {end, next};
}

// Blanks that only separated the removed zone from the time are dropped with it.
void DropTrailingSpaces(QString &text) {
    while (text.endsWith(u' '))
        text.chop(1);
}

} // namespace

PreviewHead ReadPreviewHead(QStringView text) {
    PreviewHead head;
    const LineSpan first = LineStartingAt(text, 0);
    head.FirstLine = text.first(first.End);
    // A break that ends the text starts no further line.
    if (first.Next >= text.size())
        return head;
    const LineSpan second = LineStartingAt(text, first.Next);
    head.SecondLine = text.sliced(first.Next, second.End - first.Next);
    head.MoreThanTwoLines = second.Next < text.size();
    return head;
}

// Qt's long time format carries the time zone ("13:05:09 CET"). The long time
// of a desktop's regional settings, which names are made from, never shows one,
// and a zone name would only clutter every generated file name.
QString TimeFormatWithoutZone(const QString &format) {
    QString result;
    bool quoted = false;
    for (qsizetype i = 0; i < format.size(); ++i) {
        const QChar c = format[i];
        if (c == u'\'')
            quoted = !quoted;
        if (quoted || c != u't') {
            if (!(result.isEmpty() && c == u' '))
                result.append(c);
            continue;
        }
        while (i + 1 < format.size() && format[i + 1] == u't')
            ++i;
        if (result.endsWith(u'(') && i + 1 < format.size() && format[i + 1] == u')') {
            result.chop(1);
            ++i;
        }
        DropTrailingSpaces(result);
    }
    DropTrailingSpaces(result);
    return result;
}

QString DateText(const NameInputs &sources) {
    return sources.Locale.toString(sources.Now.date(), QLocale::ShortFormat);
}

QString TimeText(const NameInputs &sources) {
    const QString format = TimeFormatWithoutZone(sources.Locale.timeFormat(QLocale::LongFormat));
    return sources.Locale.toString(sources.Now.time(), format);
}

} // namespace quillmar
