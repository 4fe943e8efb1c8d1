// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/linefacts.h"

namespace quillmar {

LineFacts FactsOf(QStringView line) {
    LineFacts facts;
    const char16_t *data = line.utf16();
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
    // One table look-up per unit and no branch: a word starts where a unit
    // that is not blank follows a blank (or the start).
    const quint8 *classes = UnitClassTable();
    int blankBefore = 1;
    int words = 0;
    int letters = 0;
    int uppers = 0;
    for (int k = i; k < last; ++k) {
        const quint8 unit = classes[data[k]];
        const int blank = unit & BlankUnit;
        letters += (unit & LetterUnit) >> 1;
        uppers += (unit & UpperUnit) >> 2;
        words += blankBefore & (blank ^ 1);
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
