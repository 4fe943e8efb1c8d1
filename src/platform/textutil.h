// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>

#include <cstring>

namespace quillmar {

// Blanks of the conversion rules: tab, space and the no-break space.
inline bool IsBlank(QChar c) {
    return c == u' ' || c == u'\t' || c == QChar(0x00A0);
}

// Without the characters of code 32 or less at both ends; the no-break space stays.
QStringView TrimControl(QStringView text);
inline QString TrimmedText(QStringView text) {
    return TrimControl(text).toString();
}

// The text with every tab, no-break space and space removed.
QString StripBlanks(QStringView text);

// The index of the first unit at or after `from` that is no blank (IsBlank),
// or the size; eight units at a time, as lines often start with many blanks.
qsizetype SkipBlankUnits(QStringView text, qsizetype from = 0);

// True when StripBlanks(text) would be empty, without building it.
inline bool IsAllBlanks(QStringView text) {
    // Most lines start with a character that is no blank: decided without a scan.
    if (!text.isEmpty() && !IsBlank(text.front()))
        return false;
    return SkipBlankUnits(text) == text.size();
}

// Without leading spaces and tabs, but never shorter than one character: a text
// of blanks keeps its last blank, an empty text becomes one space.
QString TrimLeadingBlanks(QStringView text);

// Width of the leading blanks: tab 8, space and no-break space 1. The last
// character is never looked at, so one character has width 0.
int IndentWidth(QStringView text);

// Every occurrence of `before` replaced by `after`, left to right without
// overlapping, in time linear in the text (QString::replace moves the tail of a
// long text again for every batch of matches).
QString ReplaceAll(const QString &text, const QString &before, const QString &after,
                   Qt::CaseSensitivity cs = Qt::CaseSensitive);

// The first character of StripBlanks(text), or a null QChar when there is none.
QChar FirstNonBlank(QStringView text);

// Appends `text` to `out`. When out's buffer is its own and has room, as a
// buffer reused line after line has, the units are copied in place, without
// Qt's general path and its checks for sharing, overlap and growth.
inline void AppendInPlace(QString &out, QStringView text) {
    const qsizetype n = text.size();
    if (n == 0) // a null view has no units to copy, not even from nowhere
        return;
    QString::DataPointer &d = out.data_ptr();
    // One unit beyond the text stays for the terminating null.
    if (d.needsDetach() || d.freeSpaceAtEnd() <= n) {
        out.append(text);
        return;
    }
    std::memcpy(d.data() + d.size, text.utf16(), n * sizeof(char16_t));
    d.size += n;
    d.data()[d.size] = u'\0';
}

} // namespace quillmar
