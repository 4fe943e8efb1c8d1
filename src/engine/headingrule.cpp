// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/headingdetector.h"
#include "engine/linerules.h"

namespace quillmar {

namespace {

void MarkHeading(const RunContext &ctx, LineWork &work, int anchor) {
    if (ctx.Options.ConvertToUpperCase)
        work.Line = work.Line.toUpper();
    work.Start = BlockStart::Heading;
    work.Anchor = anchor;
    work.End = BlockEnd::Heading;
    work.ParagraphAfterBlock = ParagraphEndsWithBlock(ctx);
}

// With a confirmation list only the line equal to the entry under the cursor can
// be a heading; the cursor moves on past it, ticked or not, and stays on the last.
void ApplyConfirmedHeading(RunContext &ctx, LineWork &work) {
    int &cursor = ctx.Run.HeadingCursor;
    const HeadingEntry entry = ctx.Headings.at(cursor);
    // The lengths first: most lines are not the entry's, and are told by them.
    if (work.Line.size() != entry.text.size() || work.Line != entry.text)
        return;
    if (entry.confirmed)
        MarkHeading(ctx, work, ctx.Options.AddTOC ? cursor : -1);
    if (cursor < ctx.Headings.size() - 1)
        ++cursor;
}

} // namespace

void ApplyHeadingRule(RunContext &ctx, LineWork &work) {
    if (ctx.Options.ConfirmHeading && !ctx.Headings.isEmpty()) {
        ApplyConfirmedHeading(ctx, work);
        return;
    }
    // A rule before this one may have changed the line; the search judged the source line.
    const bool sourceLine = work.Line.constData() == work.Window.line.data() &&
                            work.Line.size() == work.Window.line.size();
    if (ctx.Run.NoLineIsAHeading && sourceLine)
        return;
    LineWindow window = work.Window;
    window.line = work.Line;
    if (IsHeadingLine(ctx.Options, window))
        MarkHeading(ctx, work, -1);
}

} // namespace quillmar
