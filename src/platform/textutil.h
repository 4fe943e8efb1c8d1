// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>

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

// True when StripBlanks(text) would be empty, without building it.
// The index of the first unit at or after `from` that is no blank (IsBlank),
// or the size; eight units at a time, as lines often start with many blanks.
qsizetype SkipBlankUnits(QStringView text, qsizetype from = 0);
bool IsAllBlanks(QStringView text);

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

} // namespace quillmar
