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
    return (last == u':' && text[text.size() - 2] != u':') || last == u'.' || last == u'?' ||
           last == u'!';
}

} // namespace

int LeadInEnd(const AnalysedLines &text, int first, int stop) {
    const int indent = text.facts[first].indent;
    int words = 0;
    for (int k = first; k < stop; ++k) {
        const LineFacts facts = text.facts[k];
        if (facts.indent >= indent + 3) {
            const bool ended = k > first && EndsLeadIn(text.Text(k - 1));
            return ended && words >= 3 ? k : 0;
        }
        const QStringView t = text.Text(k);
        if (facts.indent != indent || IsCodeLike(t, facts) || IsPromptLine(t) ||
            (k == first && !IsProseLine(facts)))
            return 0;
        words += facts.words;
    }
    return 0;
}

} // namespace quillmar
