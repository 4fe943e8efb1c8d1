// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/textconventions.h"

#include <QHash>

#include <algorithm>
#include <climits>

namespace quillmar {

namespace {

// The smallest indent that a third as many prose lines share as the most
// common one: the body's, even where longer passages stand deeper (a manual's
// descriptions under their terms outnumber its running text).
int BodyIndentOf(const QHash<int, int> &counts) {
    int most = 0;
    // Iterating a QHash by range yields its values, so these are the line counts, not the indents.
    for (int count : counts)
        most = std::max(most, count);
    int body = INT_MAX;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        // With 25 prose lines at indent 4 and 10 at indent 0, 10 * 3 reaches 25 and the body is 0;
        // with only 8 lines there, 24 falls short and it is 4.
        if (it.value() * 3 >= most)
            body = std::min(body, it.key());
    }
    // No prose line was counted, so the body is taken to start at the left edge.
    return body == INT_MAX ? 0 : body;
}

// The value that most lines share; ties to the smaller one.
int MostCommon(const QHash<int, int> &counts, int fallback) {
    int best = fallback;
    int bestCount = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        // Preferring the smaller key on a tie keeps the result independent of QHash's unordered
        // iteration.
        if (it.value() > bestCount || (it.value() == bestCount && it.key() < best)) {
            best = it.key();
            bestCount = it.value();
        }
    }
    return best;
}

// The column that 95 % of the body's lines end before.
int WidthOf(QList<int> ends) {
    if (ends.isEmpty())
        return 72;
    const qsizetype at = (ends.size() * 95) / 100;
    // Only the element at this index has to be in its sorted place, so a full sort is not needed.
    // With 40 ends the index is 38: one overlong line does not widen the body.
    std::nth_element(ends.begin(), ends.begin() + std::min(at, ends.size() - 1), ends.end());
    return ends[std::min(at, ends.size() - 1)];
}

struct Counts {
    int paragraphsAfterBlank = 0;
    int indentedFirstLines = 0;
    QHash<int, int> firstLineIndents;
    int outdentedAlone = 0;
    int longLines = 0;
    int textLines = 0;
};

Counts CountSeparators(const AnalysedLines &text, int bodyIndent) {
    Counts counts;
    for (int i = 0; i < text.Count(); ++i) {
        const LineFacts &f = text.facts[i];
        if (f.IsBlank())
            continue;
        ++counts.textLines;
        counts.longLines += f.length > 160 ? 1 : 0;
        // The first line of the text follows no blank line, so it is left out.
        if (text.IsBlankAt(i - 1) && i > 0)
            ++counts.paragraphsAfterBlank;
        const LineFacts before = i > 0 ? text.facts[i - 1] : LineFacts();
        // Only the step from a prose line at the body's indent to one 1 to 8 columns deeper
        // counts. Further lines of a deeper passage do not, since the line before them is already
        // deep.
        if (i > 0 && !before.IsBlank() && before.indent == bodyIndent && IsProseLine(before) &&
            f.indent > bodyIndent && f.indent <= bodyIndent + 8 && IsProseLine(f)) {
            ++counts.indentedFirstLines;
            ++counts.firstLineIndents[f.indent];
        }
        if (f.indent < bodyIndent && f.words <= 12 && text.IsBlankAt(i - 1) &&
            text.IsBlankAt(i + 1))
            ++counts.outdentedAlone;
    }
    return counts;
}

} // namespace

bool IsProseLine(const LineFacts &facts) {
    // Six tenths in whole numbers: a line of 60 characters needs 36 letters.
    return facts.words >= 4 && facts.letters * 10 >= facts.length * 6;
}

// Compares the free space on both sides. With body indent 0 and width 72, a line from column 20 to
// 46 has 20 and 26 free; the difference of 6 is within the tolerance of 9. Lines less than 4
// columns in, or ending past the width, are refused.
bool IsCentred(const LineFacts &facts, const TextConventions &conventions) {
    const int left = facts.indent - conventions.bodyIndent;
    const int right = conventions.textWidth - facts.End();
    if (left < 4 || right < 0)
        return false;
    return std::abs(left - right) <= std::max(4, conventions.textWidth / 8);
}

TextConventions MeasureConventions(const AnalysedLines &text) {
    QHash<int, int> indents;
    QList<int> ends;
    for (int i = 0; i < text.Count(); ++i) {
        const LineFacts f = text.facts[i];
        if (IsProseLine(f)) {
            ++indents[f.indent];
            ends.append(f.End());
        }
    }
    TextConventions conventions;
    conventions.bodyIndent = BodyIndentOf(indents);
    conventions.textWidth = WidthOf(ends);
    // The second pass compares each line with the body's indent, so that must be measured first.
    const Counts counts = CountSeparators(text, conventions.bodyIndent);
    // Three indented first lines at least, and more than half as many as the lines after a blank:
    // 10 against 15 is enough, 10 against 20 is not.
    if (counts.indentedFirstLines >= 3 &&
        counts.indentedFirstLines * 2 > counts.paragraphsAfterBlank) {
        conventions.separation = ParagraphSeparation::IndentedFirstLine;
        conventions.paragraphIndent =
            MostCommon(counts.firstLineIndents, conventions.bodyIndent + 1);
    } else if (counts.paragraphsAfterBlank * 20 < counts.textLines &&
               counts.longLines * 2 > counts.textLines)
        conventions.separation = ParagraphSeparation::LinePerParagraph;
    conventions.outdentedHeadings = conventions.bodyIndent >= 2 && counts.outdentedAlone >= 3;
    return conventions;
}

} // namespace quillmar
