// SPDX-License-Identifier: GPL-3.0-or-later
// The line converter alone, line by line over any text with any options, with
// the run state set up as the run sets it (headings searched and answered).
// ConvertLine may only move the heading cursor, forward and within the list.
#include "engine/convertline.h"
#include "engine/headingdetector.h"
#include "fuzzhost.h"
#include "fuzzoptions.h"
#include "platform/linesplit.h"

#include <cstdlib>

using namespace quillmar;
using namespace quillmar::fuzzing;

namespace {

void Require(bool condition, const char *what) {
    if (condition)
        return;
    fprintf(stderr, "broken promise: %s\n", what);
    std::abort();
}

void SetUpRun(RunContext &ctx, const QString &text) {
    RunState &run = ctx.Run;
    run.SetSourceText(text);
    run.MinEpigraphIndent = ctx.Options.MinEpSpace;
    run.HeadingCursor = 0;
    if (ctx.Options.ConfirmHeading && ctx.Options.AutoTit) {
        SearchHeadings(ctx);
        ctx.Observer.ConfirmHeadings(ctx.Headings, ctx.Options);
    }
    run.ListMarkers = ctx.Options.FirstList;
    run.RuleMarkers = ctx.Options.FirstHR;
}

void ConvertEveryLine(RunContext &ctx) {
    RunState &run = ctx.Run;
    const qsizetype lineCount = run.SourceLines.size();
    for (run.LineIndex = 0; run.LineIndex < run.LineCount(); ++run.LineIndex) {
        const int index = run.LineIndex;
        const int cursorBefore = run.HeadingCursor;
        ConvertLine(ctx, run.Line(index));
        Require(run.LineIndex == index, "ConvertLine leaves the line index alone");
        Require(run.SourceLines.size() == lineCount, "ConvertLine leaves the source lines alone");
        Require(run.HeadingCursor >= cursorBefore, "the heading cursor never moves back");
        Require(ctx.Headings.isEmpty() ? run.HeadingCursor == 0
                                       : run.HeadingCursor < ctx.Headings.size(),
                "the heading cursor stays on the list");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    FuzzBytes bytes(data, size);
    ConversionOptions options = OptionsFromBytes(bytes);
    FuzzHost host;
    host.ReadAnswers(bytes);
    const QString text = bytes.RestAsText(bytes.Bit());

    RunState run;
    HeadingList headings;
    RunContext ctx{options, run, headings, host, host.cancel};
    SetUpRun(ctx, text);
    ConvertEveryLine(ctx);
    return 0;
}
