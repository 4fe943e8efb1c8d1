// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/leadin.h"

#include "analysis/preformatted.h"
#include "analysis/textconventions.h"

namespace quillmar {

namespace {

bool EndsLeadIn(QStringView text) {
    if (text.size() < 2)
        return false;
    const QChar last = text.back();
    // A closing double colon does not count, so "Example::" ends no lead-in.
    return (last == u':' && text[text.size() - 2] != u':') || last == u'.' || last == u'?' ||
           last == u'!';
}

} // namespace

int LeadInEnd(const AnalysedLines &text, int first, int stop) {
    const int indent = text.facts[first].indent;
    if (!IsProseLine(text.facts[first]))
        return 0;
    // Where the deeper lines start, by the indents alone; then the lines above
    // them are read.
    int deeper = first + 1;
    while (deeper < stop && text.facts[deeper].indent == indent)
        ++deeper;
    // With the opening lines at column 2, the next must start at column 5 or deeper; a shallower
    // one, or none before `stop`, gives 0.
    if (deeper >= stop || text.facts[deeper].indent < indent + 3 ||
        !EndsLeadIn(text.Text(deeper - 1)))
        return 0;
    int words = 0;
    for (int k = first; k < deeper; ++k) {
        const QStringView t = text.Text(k);
        if (IsCodeLike(t, text.facts[k]) || IsPromptLine(t))
            return 0;
        words += text.facts[k].words;
    }
    // The words of all the lines count together, so "For example:" alone falls short; `deeper` is
    // past `first`, which leaves 0 to mean none.
    return words >= 3 ? deeper : 0;
}

} // namespace quillmar
