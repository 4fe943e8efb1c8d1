// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/linerules.h"

#include "engine/inlinetext.h"
#include "engine/moderntext.h"
#include "platform/textutil.h"

namespace quillmar {

namespace {

bool HasCase(const QString &text) {
    for (QChar c : text) {
        if (c.toUpper() != c || c.toLower() != c)
            return true;
    }
    return false;
}

QString ReplaceAllPairs(const QList<TReplacePair> &pairs, QString text) {
    for (const TReplacePair &pair : pairs) {
        // Case folding costs; a search text without letters does not need it.
        if (!pair.search.isEmpty())
            text = ReplaceAll(text, pair.search, pair.replacement,
                              HasCase(pair.search) ? Qt::CaseInsensitive : Qt::CaseSensitive);
    }
    return text;
}

// Search and replace (every pair in table order, case-insensitive search,
// replacement as typed), then the links, then the compression of blanks, on
// one piece of text.
InlineText ApplyTextRules(const TConversionOptions &o, QString text) {
    if (o.PageStyle == PageStyleModern) {
        // The modern page escapes the words, so the replacements stay apart.
        InlineText content = ModernInline(o, text);
        if (o.CompressHTML)
            CompressBlanks(content);
        return content;
    }
    if (o.ProcessTags)
        text = ReplaceAllPairs(o.ReplacePairs, std::move(text));
    InlineText content = o.ConvertLinks ? InlineWithLinks(text) : PlainInline(std::move(text));
    if (o.CompressHTML)
        CompressBlanks(content);
    return content;
}

} // namespace

// A table row's cells each become content on their own, so that neither the
// pairs nor an address running up to the next space reach past a cell.
void ApplyTextRules(const TRunContext &ctx, LineWork &work) {
    const TConversionOptions &o = ctx.Options;
    if (work.IsTableRow)
        return;
    work.Content = ApplyTextRules(o, std::move(work.Line));
}

TableRow TableRowOf(const TRunContext &ctx, const LineWork &work) {
    const QString separator = SeparatorText(ctx.Options.SepType);
    const QString row = TrimLeadingBlanks(work.TableRowSource);
    // The renderer turns the cells into content while the run is under way.
    return TableRow{row.split(separator, Qt::KeepEmptyParts, Qt::CaseSensitive),
                    [&o = ctx.Options](const QString &cell) { return ApplyTextRules(o, cell); }};
}

} // namespace quillmar
