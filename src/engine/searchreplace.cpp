#include "engine/linerules.h"

#include "engine/tablerow.h"

namespace quillmar {

namespace {

QString ReplaceAllPairs(const QList<TReplacePair> &pairs, QString text) {
    for (const TReplacePair &pair : pairs) {
        if (!pair.search.isEmpty())
            text.replace(pair.search, pair.replacement, Qt::CaseInsensitive);
    }
    return text;
}

} // namespace

// Every pair in table order, case-insensitive search, replacement as typed. A
// table row is rebuilt from its replaced cells so the row tags stay intact.
void ApplySearchAndReplace(const TRunContext &ctx, LineWork &work) {
    const QList<TReplacePair> &pairs = ctx.Options.ReplacePairs;
    if (work.IsTableRow) {
        work.Line =
            BuildTableRow(work.TableRowSource, SeparatorText(ctx.Options.SepType),
                          [&pairs](const QString &cell) { return ReplaceAllPairs(pairs, cell); });
        return;
    }
    work.Line = ReplaceAllPairs(pairs, std::move(work.Line));
}

} // namespace quillmar
