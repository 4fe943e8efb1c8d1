// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/linerules.h"

#include "platform/textutil.h"

namespace quillmar {

namespace {

bool EndsSentence(QChar c) {
    return c == u'.' || c == QChar(0x2026) || c == u':' || c == u';' || c == u'?' || c == u'!';
}

QChar LastNonBlank(QStringView text) {
    for (qsizetype i = text.size() - 1; i >= 0; --i) {
        if (!IsBlank(text[i]))
            return text[i];
    }
    return QChar();
}

// The first three characters of the text with its blanks removed, as code
// points, so that a character outside the basic plane counts as one.
struct TNextStart {
    char32_t chars[3] = {};
    int count = 0;
};

TNextStart NextStart(QStringView text) {
    TNextStart start;
    for (qsizetype i = 0; i < text.size() && start.count < 3; ++i) {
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
QString SmartSearch(const TRunContext &ctx, const LineWork &work) {
    const QChar last = LastNonBlank(work.Line);
    if (last.isNull())
        return work.Line;
    const TNextStart next = NextStart(work.Next);
    const bool nextEmpty = next.count == 0;
    const bool nextIsNotLower = nextEmpty || next.chars[0] == QChar::toUpper(next.chars[0]);
    const bool nextIsNumbered =
        !nextEmpty && next.chars[0] >= u'0' && next.chars[0] <= u'9' &&
        ((next.count > 1 && next.chars[1] == u'.') || (next.count > 2 && next.chars[2] == u'.'));
    if ((EndsSentence(last) || nextEmpty || nextIsNumbered) && nextIsNotLower)
        return work.Line + ctx.Run.ParagraphTag;
    return work.Line;
}

} // namespace

QString ApplyParagraphMode(const TRunContext &ctx, const LineWork &work) {
    const QString &tag = ctx.Run.ParagraphTag;
    switch (ctx.Options.ParType) {
    case ParSpaceTab:
        return work.StartsWithBlank ? tag + work.Line : work.Line;
    case ParEmptyString:
        return !IsAllBlanks(work.Line) && IsAllBlanks(work.Previous) ? tag + work.Line : work.Line;
    case ParEnter:
        return tag + work.Line;
    case ParSmartSearch:
        return SmartSearch(ctx, work);
    case ParLeaveAsIs:
    default:
        return work.Line;
    }
}

QString SmartSearchTail(const TRunContext &ctx) {
    return ctx.Options.ParType == ParSmartSearch ? ctx.Run.ParagraphTag : QString();
}

} // namespace quillmar
