// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/prosechunk.h"

#include "analysis/listitems.h"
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
           before == u')' || before == u'\u201d' || before == u':';
}

// A capitalised word first ("Same as", "Don't"): a sentence starts, whatever
// names of code it goes on to quote.
bool OpensSentence(QStringView text) {
    if (text.size() < 3 || !text[0].isUpper() || !text[1].isLower())
        return false;
    qsizetype k = 2;
    while (k < text.size() && (text[k].isLower() || text[k] == u'\u2019' || text[k] == u'\''))
        ++k;
    return k < text.size() && text[k] == u' ';
}

// Whether line `k` keeps the indent of the sentence's lines: that of the
// line before it, or, under the first line, any one when the first is a
// term (a name over its description, not a lead-in ending in ":").
bool KeepsIndent(const AnalysedLines &text, int first, int k) {
    if (text.facts[k].indent == text.facts[k - 1].indent)
        return true;
    return k == first + 1 && !text.Text(first).endsWith(u':');
}

} // namespace

bool EndsLikeProse(const AnalysedLines &text, int first, int end) {
    // The cheap test first: most listings do not end a sentence.
    int lastLine = end - 1;
    while (lastLine > first && text.IsBlankAt(lastLine))
        --lastLine;
    if (!EndsSentence(text.Text(lastLine)))
        return false;
    int words = 0;
    int last = -1;
    int lines = 0;
    int digits = 0; // lines opening with a digit
    bool code = false;
    for (int k = first; k < end; ++k) {
        if (text.IsBlankAt(k))
            continue;
        const QStringView t = text.Text(k);
        if (IsPromptLine(t))
            return false;
        // A sentence flows over the lines: one that ends before the last is
        // a list of lines (names, copyrights, a change log's entries).
        if (last >= 0 &&
            (EndsSentence(text.Text(last)) || OpensWithBullet(t) || !KeepsIndent(text, first, k)))
            return false;
        digits += t.front().isDigit() ? 1 : 0;
        code = code || IsCodeLike(t, text.facts[k]);
        words += text.facts[k].words;
        last = k;
        ++lines;
    }
    if (lines > 1 && digits == lines)
        return false;
    if (last < 0 || words < 5 || !EndsSentence(text.Text(last)))
        return false;
    return !code || OpensSentence(text.Text(first));
}

} // namespace quillmar
