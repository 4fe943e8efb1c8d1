// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/convertline.h"

#include "engine/linerules.h"
#include "platform/characters.h"
#include "platform/textutil.h"

namespace quillmar {

namespace {

LineWork SetUpLineWork(RunState &run, QStringView line) {
    LineWork work;
    // The line is read where it stands in the source text; the rules that
    // change it (few lines need any) detach a copy of their own.
    work.Line = QString::fromRawData(line.data(), line.size());
    work.Window = run.WindowAround(run.LineIndex);
    work.Window.line = line;
    work.Content = std::move(run.SpareContent);
    return work;
}

// Whether the working line is still the source line, read in place.
bool IsSourceLine(const LineWork &work) {
    return work.Line.constData() == work.Window.line.data();
}

void SetTrimmed(LineWork &work) {
    // Most lines have nothing to trim: the line is then shared, not copied.
    // A source line's trimmed text is read in place as well, as the source
    // text outlives the line; a changed line's own buffer does not.
    const QStringView trimmed = TrimControl(work.Line);
    if (trimmed.size() == work.Line.size())
        work.Trimmed = work.Line;
    else if (IsSourceLine(work))
        work.Trimmed = QString::fromRawData(trimmed.data(), trimmed.size());
    else
        work.Trimmed = trimmed.toString();
    // Read through a view: QString's non-const [] would detach the line.
    const QStringView line = work.Line;
    work.StartsWithBlank =
        !work.Trimmed.isEmpty() && !line.isEmpty() && (line[0] == u' ' || line[0] == u'\t');
}

LineEvent LineEventOf(const RunContext &ctx, LineWork &work) {
    LineEvent event;
    event.start = work.Start;
    event.anchor = work.Anchor;
    event.end = work.End;
    event.paragraphAfterBlock = work.ParagraphAfterBlock;
    event.paragraph = ApplyParagraphMode(ctx, work);
    event.nextLineHasText = !IsAllBlanks(work.Window.next);
    event.tableBorder = work.IsTableBorder;
    event.plainText = work.PlainText;
    if (work.IsTableRow)
        event.row = TableRowOf(ctx, work);
    else
        event.text = std::move(work.Content);
    return event;
}

} // namespace

LineEvent ConvertLine(RunContext &ctx, QStringView line) {
    const ConversionOptions &options = ctx.Options;
    LineWork work = SetUpLineWork(ctx.Run, line);

    if (options.AutoEp)
        ApplyEpigraphRule(ctx, work);
    if (options.AutoTit)
        ApplyHeadingRule(ctx, work);
    SetTrimmed(work);
    if (options.ProcessHR)
        ApplyHorizontalLineRule(ctx, work);
    // A heading with a contents entry keeps its line, which the entry links to.
    if (options.ProcessTables && !work.Trimmed.isEmpty() &&
        options.SepType != ColumnSeparator::None &&
        !(work.Start == BlockStart::Heading && work.Anchor >= 0))
        ApplyTableRule(ctx, work);
    // A table row is no list item, whatever its first character.
    if (options.ProcessLists && HasMoreCharactersThan(work.Trimmed, 2) &&
        work.Start == BlockStart::None && !work.IsTableRow)
        ApplyListRule(ctx, work);
    if (options.CompressHTML)
        work.Line = work.Trimmed;
    ApplyTextRules(ctx, work);
    return LineEventOf(ctx, work);
}

} // namespace quillmar
