// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/linefacts.h"

namespace quillmar {

bool IsWideBlank(QChar c) {
    return c.isSpace() || c.category() == QChar::Other_Control || c.unicode() == 0xFEFF;
}

LineFacts FactsOf(QStringView line) {
    LineFacts facts;
    const int size = static_cast<int>(line.size());
    int column = 0;
    int i = 0;
    for (; i < size && IsBlank(line[i]); ++i)
        column = line[i] == u'\t' ? (column / 8 + 1) * 8 : column + 1;
    int last = size;
    while (last > i && IsBlank(line[last - 1]))
        --last;
    facts.start = i;
    facts.length = last - i;
    facts.indent = facts.length > 0 ? column : 0;
    // Counted without a branch for each ASCII character: a word starts where
    // a character that is not blank follows a blank (or the start).
    const char16_t *data = line.utf16();
    bool blankBefore = true;
    int words = 0;
    int letters = 0;
    int uppers = 0;
    for (int k = i; k < last; ++k) {
        const char16_t u = data[k];
        bool blank;
        if (u < 0x80) {
            blank = u <= u' ' || u == 0x7F;
            const char16_t folded = u | 0x20;
            letters += folded >= u'a' && folded <= u'z';
            uppers += u >= u'A' && u <= u'Z';
        } else {
            const QChar c(u);
            blank = IsWideBlank(c);
            if (!blank && c.isLetter()) {
                ++letters;
                uppers += c.isUpper() ? 1 : 0;
            }
        }
        words += blankBefore && !blank;
        blankBefore = blank;
    }
    facts.words = words;
    facts.letters = letters;
    facts.uppers = uppers;
    return facts;
}

AnalysedLines MeasureLines(const QList<QStringView> &lines) {
    AnalysedLines measured{lines, {}};
    measured.facts.reserve(lines.size());
    for (QStringView line : lines)
        measured.facts.append(FactsOf(line));
    return measured;
}

} // namespace quillmar
