// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/linerules.h"

#include "engine/links.h"
#include "engine/tablerow.h"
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
// replacement as typed), then the links, on one piece of text.
QString ApplyTextRules(const TConversionOptions &o, QString text) {
    if (o.ProcessTags)
        text = ReplaceAllPairs(o.ReplacePairs, std::move(text));
    if (o.ConvertLinks)
        text = InsertLinks(text);
    return text;
}

} // namespace

// A table row is rebuilt from its cells so that neither the pairs nor an
// address running up to the next space can reach the row's own tags.
void ApplyTextRules(const TRunContext &ctx, LineWork &work) {
    const TConversionOptions &o = ctx.Options;
    if (!o.ProcessTags && !o.ConvertLinks)
        return;
    if (work.IsTableRow) {
        work.Line = BuildTableRow(work.TableRowSource, SeparatorText(o.SepType),
                                  [&o](const QString &cell) { return ApplyTextRules(o, cell); });
        return;
    }
    work.Line = ApplyTextRules(o, std::move(work.Line));
}

} // namespace quillmar
