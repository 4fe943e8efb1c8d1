// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/convertline.h"

#include "engine/linerules.h"
#include "platform/characters.h"
#include "platform/textutil.h"

namespace quillmar {

namespace {

LineWork SetUpLineWork(const RunState &run, QStringView line) {
    LineWork work;
    work.Line = line.toString();
    work.Window = WindowAt(run.SourceLines, run.LineIndex);
    work.Window.line = line;
    return work;
}

void SetTrimmed(LineWork &work) {
    // Most lines have nothing to trim: the line is then shared, not copied.
    const QStringView trimmed = TrimControl(work.Line);
    work.Trimmed = trimmed.size() == work.Line.size() ? work.Line : trimmed.toString();
    work.StartsWithBlank = !work.Trimmed.isEmpty() && !work.Line.isEmpty() &&
                           (work.Line[0] == u' ' || work.Line[0] == u'\t');
}

LineEvent LineEventOf(const RunContext &ctx, LineWork &work) {
    LineEvent event;
    event.start = work.Start;
    event.anchor = work.Anchor;
    event.end = work.End;
    event.paragraphAfterBlock = work.ParagraphAfterBlock;
    event.paragraph = ApplyParagraphMode(ctx, work);
    event.nextLineHasText = !IsAllBlanks(work.Window.next);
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
    if (options.ProcessTables && !work.Trimmed.isEmpty() &&
        options.SepType != ColumnSeparator::None)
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
