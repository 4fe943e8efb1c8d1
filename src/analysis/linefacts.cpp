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
    bool inWord = false;
    for (int k = i; k < last; ++k) {
        const QChar c = line[k];
        if (IsBlank(c)) {
            inWord = false;
            continue;
        }
        if (!inWord)
            ++facts.words;
        inWord = true;
        const char16_t u = c.unicode();
        if (u < 0x80) {
            const bool upper = u >= u'A' && u <= u'Z';
            const bool lower = u >= u'a' && u <= u'z';
            facts.letters += upper || lower ? 1 : 0;
            facts.uppers += upper ? 1 : 0;
        } else if (c.isLetter()) {
            ++facts.letters;
            facts.uppers += c.isUpper() ? 1 : 0;
        }
    }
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
