// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/linerules.h"

#include "platform/textutil.h"

namespace quillmar {

namespace {

bool EndsSentence(QChar c) {
    return c == u'.' || c == QChar(0x2026) || c == u':' || c == u';' || c == u'?' || c == u'!';
}

// How a line's content ends: a table row or an address ends in something that
// is neither blank nor the end of a sentence.
enum class ContentEnd { Empty, Sentence, Other };

ContentEnd EndOfContent(const LineWork &work) {
    if (work.IsTableRow)
        return ContentEnd::Other;
    for (qsizetype p = work.Content.size() - 1; p >= 0; --p) {
        const InlinePiece &piece = work.Content.at(p);
        if (piece.kind == InlinePiece::Kind::Link)
            return ContentEnd::Other;
        for (qsizetype i = piece.text.size() - 1; i >= 0; --i) {
            if (!IsBlank(piece.text[i]))
                return EndsSentence(piece.text[i]) ? ContentEnd::Sentence : ContentEnd::Other;
        }
    }
    return ContentEnd::Empty;
}

bool IsBlankContent(const LineWork &work) {
    return EndOfContent(work) == ContentEnd::Empty;
}

// The first three characters of the text with its blanks removed, as code
// points, so that a character outside the basic plane counts as one.
struct NextLineStart {
    char32_t chars[3] = {};
    int count = 0;
};

NextLineStart NextStart(QStringView text) {
    NextLineStart start;
    // Most lines start with their text or with a run of blanks, skipped at once.
    for (qsizetype i = SkipBlankUnits(text); i < text.size() && start.count < 3; ++i) {
        const QChar c = text[i];
        if (IsBlank(c))
            continue;
        char32_t code = c.unicode();
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            code = QChar::surrogateToUcs4(c, text[++i]);
        start.chars[start.count++] = code;
    }
    return start;
}

// Smart Search: the mark closes a paragraph after the line that ends it.
ParagraphBreak SmartSearch(const LineWork &work) {
    const ContentEnd end = EndOfContent(work);
    if (end == ContentEnd::Empty)
        return ParagraphBreak::None;
    const NextLineStart next = NextStart(work.Window.next);
    const bool nextEmpty = next.count == 0;
    const bool nextIsNotLower = nextEmpty || next.chars[0] == QChar::toUpper(next.chars[0]);
    const bool nextIsNumbered =
        !nextEmpty && next.chars[0] >= u'0' && next.chars[0] <= u'9' &&
        ((next.count > 1 && next.chars[1] == u'.') || (next.count > 2 && next.chars[2] == u'.'));
    if ((end == ContentEnd::Sentence || nextEmpty || nextIsNumbered) && nextIsNotLower)
        return ParagraphBreak::After;
    return ParagraphBreak::None;
}

} // namespace

ParagraphBreak ApplyParagraphMode(const RunContext &ctx, const LineWork &work) {
    switch (ctx.Options.ParType) {
    case ParagraphRule::SpaceTab:
        return work.StartsWithBlank ? ParagraphBreak::Before : ParagraphBreak::None;
    case ParagraphRule::EmptyString:
        return !IsBlankContent(work) && IsAllBlanks(work.Window.previous) ? ParagraphBreak::Before
                                                                          : ParagraphBreak::None;
    case ParagraphRule::Enter:
        return ParagraphBreak::Before;
    case ParagraphRule::SmartSearch:
        return SmartSearch(work);
    case ParagraphRule::LeaveAsIs:
    default:
        return ParagraphBreak::None;
    }
}

bool ParagraphEndsWithBlock(const RunContext &ctx) {
    return ctx.Options.ParType == ParagraphRule::SmartSearch;
}

} // namespace quillmar
