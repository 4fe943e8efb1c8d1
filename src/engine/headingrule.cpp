// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/headingdetector.h"
#include "engine/linerules.h"

namespace quillmar {

namespace {

void MarkHeading(const TRunContext &ctx, LineWork &work, const QString &anchor) {
    if (ctx.Options.ConvertToUpperCase)
        work.Line = work.Line.toUpper();
    work.OpenMark = anchor + QStringLiteral("<H2>");
    work.CloseMark = QStringLiteral("</H2>") + SmartSearchTail(ctx);
}

// With a confirmation list only the line equal to the entry under the cursor can
// be a heading; the cursor moves on past it, ticked or not, and stays on the last.
void ApplyConfirmedHeading(TRunContext &ctx, LineWork &work) {
    int &cursor = ctx.Run.HeadingCursor;
    const THeadingEntry &entry = ctx.Headings.at(cursor);
    if (work.Line != entry.text)
        return;
    if (entry.confirmed) {
        const QString anchor =
            ctx.Options.AddTOC
                ? QStringLiteral("<a name=\"") + QString::number(cursor) + QStringLiteral("\">")
                : QString();
        MarkHeading(ctx, work, anchor);
    }
    if (cursor < ctx.Headings.size() - 1)
        ++cursor;
}

} // namespace

void ApplyHeadingRule(TRunContext &ctx, LineWork &work) {
    if (ctx.Options.ConfirmHeading && !ctx.Headings.isEmpty()) {
        ApplyConfirmedHeading(ctx, work);
        return;
    }
    if (IsHeadingLine(ctx, work.Line, ctx.Run.LineIndex))
        MarkHeading(ctx, work, QString());
}

} // namespace quillmar
