// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/linerules.h"

#include "engine/inlinetext.h"
#include "engine/pairreplacer.h"
#include "engine/tablerow.h"
#include "engine/unitsearch.h"
#include "platform/textutil.h"

namespace quillmar {

namespace {

// Search and replace and the links by the page style's rules (AssignInline),
// then the compression of blanks, on one piece of text, into `content`. True
// when the content is one plain piece (IsPlainText), which the compression
// leaves as it is.
bool AssignTextRules(const ConversionOptions &o, QString text, InlineText &content,
                     const AddressNeighbours &neighbours = {}) {
    const bool plain = AssignInline(content, InlineRulesOf(o), o, std::move(text), neighbours);
    if (o.CompressHTML && !plain)
        CompressBlanks(content);
    return plain;
}

} // namespace

// A table row's cells each become content on their own, so that neither the
// pairs nor an address running up to the next space reach past a cell.
void ApplyTextRules(const RunContext &ctx, LineWork &work) {
    const ConversionOptions &o = ctx.Options;
    if (work.IsTableRow)
        return;
    work.PlainText = AssignTextRules(o, std::move(work.Line), work.Content,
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

namespace {

// The row's text without its leading spaces and tabs (TrimLeadingBlanks, as a view).
QStringView RowText(QStringView source) {
    if (source.isEmpty())
        return u" ";
    qsizetype start = 0;
    while (start < source.size() - 1 && (source[start] == u' ' || source[start] == u'\t'))
        ++start;
    return source.sliced(start);
}

// Whether the text lies in the run's source text, which outlives the line.
bool InSourceText(const RunState &run, QStringView text) {
    const QChar *begin = run.SourceText.constData();
    return text.data() >= begin && text.data() + text.size() <= begin + run.SourceText.size();
}

// The texts between separators, empty ones kept. A row read in place from the
// source text has its cells read in place as well: a cell costs no copy.
QStringList RowCells(QStringView row, QChar separator, bool inPlace) {
    QStringList cells;
    qsizetype start = 0;
    for (;;) {
        const qsizetype end = IndexOfUnit(row, separator.unicode(), start);
        const QStringView cell = row.sliced(start, (end < 0 ? row.size() : end) - start);
        cells.append(inPlace ? QString::fromRawData(cell.data(), cell.size()) : cell.toString());
        if (end < 0)
            return cells;
        start = end + 1;
    }
}

} // namespace

TableRow TableRowOf(const RunContext &ctx, const LineWork &work) {
    const QString separator = SeparatorText(ctx.Options.SepType);
    const QStringView row = RowText(work.TableRowSource);
    // The row rule makes rows only of a separator of one character.
    Q_ASSERT(separator.size() == 1);
    // The renderer turns the cells into content while the run is under way.
    return TableRow{RowCells(row, separator[0], InSourceText(ctx.Run, row)),
                    [&o = ctx.Options](const QString &cell, InlineText &content) {
                        AssignTextRules(o, cell, content);
                    }};
}

} // namespace quillmar
