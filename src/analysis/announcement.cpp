// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/announcement.h"

namespace quillmar {

namespace {

// True only for markup whose "::" introduces its own content. One line mentioning code or doctest
// anywhere makes it false, so that block can still announce preformatted text.
bool IsDirective(const AnalysedLines &text, int first, int end) {
    if (!OpensWith(text.Text(first), u".. "))
        return false;
    for (int k = first; k < end; ++k) {
        if (text.Text(k).contains(u"code") || text.Text(k).contains(u"doctest"))
            return false;
    }
    return true;
}

// A directive of code on one line (".. code-block:: python"): it announces
// the code under it, and shows nothing itself.
bool IsCodeDirectiveLine(QStringView t) {
    if (!OpensWith(t, u".. "))
        return false;
    const qsizetype end = t.indexOf(u"::");
    // Covers both a missing "::" (-1) and an empty name, as in ".. ::", where it is found at 3.
    if (end <= 3)
        return false;
    const QStringView name = t.sliced(3, end - 3);
    return !name.contains(u' ') && name.contains(u"code");
}

} // namespace

int AnnouncementChop(const AnalysedLines &text, int first, int end) {
    // The count has to fit the quint8 `chopped` of a block, hence the limit of 255; a longer line
    // falls through to the general test.
    if (end == first + 1 && IsCodeDirectiveLine(text.Text(first)) && text.Text(first).size() <= 255)
        return int(text.Text(first).size());
    const QStringView last = text.Text(end - 1);
    if (!last.endsWith(u"::") || IsDirective(text, first, end))
        return 0;
    // "text ::" loses 3 units and "text::" loses 1, leaving "text:". A lone "::" also gives 3, one
    // more than its length.
    return last.endsWith(u" ::") || (end == first + 1 && last == u"::") ? 3 : 1;
}

bool IsAnnouncementAlone(const DocumentBlock &block, const AnalysedLines &text) {
    // Without the test for `chopped` > 0 an empty line would pass, as 0 >= 0; ">=" lets the 3
    // given for a lone "::" match its 2 units.
    return block.textInLines && block.chopped > 0 && block.firstLine == block.lastLine &&
           block.chopped >= text.Text(block.firstLine).size();
}

} // namespace quillmar
