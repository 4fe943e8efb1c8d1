// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "analysis/linefacts.h"

#include <QString>
#include <QStringView>

namespace quillmar {

// A section number at the start of a line.
struct Numbering {
    enum class Kind {
        None,
        Decimal,  // 1, 1.2, 1.2.3 (a dot after it or not)
        Appendix, // A.1, B.2.3, "Appendix C"
        Chapter,  // "Chapter 2", "CHAPTER IV."
        Part,     // "Part I", "BOOK TWO"
        Roman,    // IV or IV. standing alone
        Caption,  // "Figure 2.1.", "Table 3": a caption, never a heading
    };
    Kind kind = Kind::None;
    int depth = 0;      // numbers in a decimal or appendix number
    int length = 0;     // characters of the number and what follows it up to the title
    bool alone = false; // nothing but the number on the line
};

Numbering NumberingOf(QStringView text);

// Why a line standing alone is no heading; None when nothing vetoes it.
enum class HeadingVeto {
    None,
    FewLetters,       // fewer than two letters
    EndsLikeSentence, // ends in . , ; : (a lead-in, a sentence)
    Quote,            // opens with a quotation mark or a dialogue dash
    Lowercase,        // starts with a small letter
    CodeLike,         // reads as code or a command
    TooLong,          // more words than a title has
};

// The vetoes of a heading that only its standing alone suggests. A numbered
// line is judged on the text after its number.
HeadingVeto HeadingVetoOf(QStringView text, const LineFacts &facts);

// Nearly all of its letters are capitals (three letters at least).
bool IsCapitals(const LineFacts &facts);

// Most of its words start with a capital (small words aside).
bool IsTitleCase(QStringView text);

// The text a heading shows: trailing dot leaders and page numbers dropped.
QString HeadingText(QStringView text);
// The same, as a part of `text`.
QStringView HeadingTextView(QStringView text);

} // namespace quillmar
