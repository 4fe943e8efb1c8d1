// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/documentframe.h"

#include "engine/convertline.h"
#include "platform/textutil.h"

#include <algorithm>

namespace quillmar {

namespace {

// Both title parts ask this same question, so the first source line is never written by both.
bool TitleApplied(const RunContext &ctx, const QString &title) {
    return ctx.Options.ApplyTitle && !title.isEmpty();
}

} // namespace

void AppendTitleFirstPart(RunContext &ctx) {
    RunState &run = ctx.Run;
    const QString &title = ctx.Run.Title;
    const QStringView firstLine = run.Line(0);
    if (!TitleApplied(ctx, title)) {
        ctx.Renderer->Line(ConvertLine(ctx, firstLine), true);
        return;
    }
    ctx.Renderer->Title(title);
    // The first line is the title: its heading is not expected again and is
    // left out of the table of contents.
    if (ctx.Options.ConfirmHeading && !ctx.Headings.isEmpty() &&
        firstLine == ctx.Headings.at(run.HeadingCursor).text) {
        // On the last heading the cursor stays put, so it remains a valid index into the list, and
        // ContentsFirst steps past instead: with a single heading the cursor stays 0 and
        // ContentsFirst becomes 1.
        if (run.HeadingCursor < ctx.Headings.size() - 1)
            ++run.HeadingCursor;
        else
            run.ContentsFirst = run.HeadingCursor + 1;
    }
}

void AppendTitleSecondPart(RunContext &ctx) {
    const QString &title = ctx.Run.Title;
    const QStringView firstLine = ctx.Run.Line(0);
    // A first line whose trimmed text equals the title already stands on the page as the title, so
    // it is not written again.
    if (TitleApplied(ctx, title) && title != TrimControl(firstLine))
        ctx.Renderer->Line(ConvertLine(ctx, firstLine), true);
}

void AppendTableOfContents(RunContext &ctx) {
    const ConversionOptions &o = ctx.Options;
    if (!o.AutoTit || !o.ConfirmHeading || !o.AddTOC || ctx.Headings.isEmpty())
        return;
    // ContentsFirst exceeds the cursor only when the title line was the last heading; otherwise
    // the cursor decides where the links begin.
    ctx.Renderer->TableOfContents(
        ContentsEntries(ctx.Headings, std::max(ctx.Run.HeadingCursor, ctx.Run.ContentsFirst)));
}

} // namespace quillmar
