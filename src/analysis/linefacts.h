// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "analysis/unitclasses.h"

#include <QString>
#include <QStringView>

namespace quillmar {

// Blanks of every kind: spaces, tabs, no-break and the other Unicode spaces,
// and the control characters a text uses as separators (form feed, the info
// file's node mark), which show nothing. (Named apart from the conversion
// rules' IsBlank, which counts three: two inline functions of one name would
// be one function to the linker.)
inline bool IsAnyBlank(QChar c) {
    return IsBlankUnit(c.unicode());
}

// What the analysis reads of one line again and again, measured once.
struct LineFacts {
    int start = 0;   // index of the first character that is not blank
    int length = 0;  // from there to the last one; 0 for a blank line
    int indent = 0;  // columns before the text, a tab to the next multiple of 8
    int letters = 0; // letters of the text
    int uppers = 0;  // upper-case letters
    int words = 0;   // runs of characters that are not blank
    bool IsBlank() const { return length == 0; }
    int End() const { return indent + length; } // the column after the text
};

LineFacts FactsOf(QStringView line);

// Whether `text` starts with `prefix` (not empty), its first unit compared
// before the library compares the rest: most lines differ there.
inline bool OpensWith(QStringView text, QStringView prefix) {
    return !text.isEmpty() && text.front() == prefix.front() && text.startsWith(prefix);
}

// The text of the line without its leading and trailing blanks.
inline QStringView TextOf(QStringView line, const LineFacts &facts) {
    return line.mid(facts.start, facts.length);
}

// A string of `text` that shares its characters instead of copying them:
// the lines given to the analysis outlive the blocks it returns, and a
// change to the string copies it first.
inline QString SharedText(QStringView text) {
    return QString::fromRawData(text.data(), text.size());
}

} // namespace quillmar
