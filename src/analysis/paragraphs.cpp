// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/paragraphs.h"

#include "analysis/announcement.h"

#include "analysis/listitems.h"
#include "analysis/underlines.h"

namespace quillmar {

namespace {

// Whether line `k` stands deeper under the short line before it: a term's
// description, or what a lead-in leads to.
bool StandsUnder(const AnalysedLines &text, int k) {
    const LineFacts &before = text.facts[k - 1];
    const bool shortBefore = before.length < 40 || text.Text(k - 1).endsWith(u':');
    return text.facts[k].indent >= before.indent + 3 && shortBefore;
}

// Whether line `k`, inside a run of text, begins a block of its own.
bool EndsParagraphBefore(const AnalysedLines &text, const TextConventions &conventions, int k) {
    const QStringView t = text.Text(k);
    if (OpensWithBullet(t) && !IsSceneBreak(t) && ListMarkerOf(t).found)
        return true;
    const bool tableBorder = (t.startsWith(u'+') && t.endsWith(u'+')) || t.startsWith(u'\u250c') ||
                             t.startsWith(u'\u2554');
    if (!RepeatedCharacter(t).isNull() || tableBorder)
        return true;
    if (OpensWith(t, u"File: ") && t.contains(u"Node: "))
        return true;
    const LineFacts &f = text.facts[k];
    const LineFacts &before = text.facts[k - 1];
    if (StandsUnder(text, k))
        return true;
    switch (conventions.separation) {
    case ParagraphSeparation::LinePerParagraph:
        return true;
    case ParagraphSeparation::IndentedFirstLine:
        return f.indent > conventions.bodyIndent && f.indent <= conventions.bodyIndent + 8 &&
               before.indent <= conventions.bodyIndent;
    case ParagraphSeparation::BlankLines:
        break;
    }
    return false;
}

bool IsTermText(const AnalysedLines &text, int first, int end) {
    for (int k = first; k < end; ++k) {
        const QStringView t = text.Text(k);
        if (text.facts[k].length >= 60 || t.endsWith(u'.') || t.endsWith(u':') || t.endsWith(u','))
            return false;
    }
    return true;
}

} // namespace

BlockMatch ParagraphAt(const AnalysedLines &text, const TextConventions &conventions, int i) {
    int end = i + 1;
    while (end < text.Count() && !text.IsBlankAt(end) &&
           !EndsParagraphBefore(text, conventions, end))
        ++end;
    BlockMatch match;
    match.block.kind = BlockKind::Paragraph;
    match.block.firstLine = i;
    match.block.lastLine = end - 1;
    match.block.textInLines = true;
    match.next = end;
    // Short lines, none ending a sentence or leading in, with the next block
    // standing under them: a term (a definition list's, a macro's header).
    if (end < text.Count() && !text.IsBlankAt(end) && StandsUnder(text, end) &&
        IsTermText(text, i, end))
        match.block.kind = BlockKind::Term;
    if (const int chop = AnnouncementChop(text, i, end)) {
        match.announcesPreformatted = true;
        match.block.chopped = quint8(chop);
    }
    return match;
}

} // namespace quillmar
