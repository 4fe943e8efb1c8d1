// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/linerules.h"

#include "engine/inlinetext.h"
#include "engine/pairreplacer.h"
#include "engine/tablerow.h"
#include "platform/textutil.h"

namespace quillmar {

namespace {

// Search and replace and the links by the page style's rules (AssignInline),
// then the compression of blanks, on one piece of text, into `content`.
void AssignTextRules(const ConversionOptions &o, QString text, InlineText &content,
                     const AddressNeighbours &neighbours = {}) {
    AssignInline(content, InlineRulesOf(o), o, std::move(text), neighbours);
    if (o.CompressHTML)
        CompressBlanks(content);
}

InlineText ApplyTextRules(const ConversionOptions &o, QString text) {
    InlineText content;
    AssignTextRules(o, std::move(text), content);
    return content;
}

} // namespace

// A table row's cells each become content on their own, so that neither the
// pairs nor an address running up to the next space reach past a cell.
void ApplyTextRules(const RunContext &ctx, LineWork &work) {
    const ConversionOptions &o = ctx.Options;
    if (work.IsTableRow)
        return;
    AssignTextRules(o, std::move(work.Line), work.Content,
                    {work.Window.previous, work.Window.next});
}

void AppendReplacedAsLine(const ConversionOptions &options, QStringView text, QString &out) {
    if (!options.ProcessTags) {
        out.append(text);
        return;
    }
    // What the pairs write is a string of its own; a text they leave is still the view.
    out.append(
        PreparedPairs(options.ReplacePairs).Apply(QString::fromRawData(text.data(), text.size())));
}

TableRow TableRowOf(const RunContext &ctx, const LineWork &work) {
    const QString separator = SeparatorText(ctx.Options.SepType);
    const QString row = TrimLeadingBlanks(work.TableRowSource);
    // The renderer turns the cells into content while the run is under way.
    return TableRow{row.split(separator, Qt::KeepEmptyParts, Qt::CaseSensitive),
                    [&o = ctx.Options](const QString &cell) { return ApplyTextRules(o, cell); }};
}

} // namespace quillmar
