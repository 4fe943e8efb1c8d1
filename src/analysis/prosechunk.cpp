// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/prosechunk.h"

#include "analysis/preformatted.h"

namespace quillmar {

namespace {

// A full stop, question or exclamation mark after a letter, a closing quote
// or bracket.
bool EndsSentence(QStringView text) {
    if (text.size() < 2)
        return false;
    const QChar stop = text.back();
    const QChar before = text[text.size() - 2];
    if (stop != u'.' && stop != u'?' && stop != u'!')
        return false;
    return before.isLetter() || before == u'\u2019' || before == u'\'' || before == u'"' ||
           before == u')' || before == u'\u201d';
}

} // namespace

bool EndsLikeProse(const AnalysedLines &text, int first, int end) {
    int words = 0;
    int last = -1;
    for (int k = first; k < end; ++k) {
        if (text.IsBlankAt(k))
            continue;
        const QStringView t = text.Text(k);
        if (IsCodeLike(t, text.facts[k]) || IsPromptLine(t))
            return false;
        words += text.facts[k].words;
        last = k;
    }
    return last >= 0 && words >= 5 && EndsSentence(text.Text(last));
}

} // namespace quillmar
