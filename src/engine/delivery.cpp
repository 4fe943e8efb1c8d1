// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/delivery.h"

#include "engine/messages.h"
#include "platform/textfile.h"

#include <utility>

namespace quillmar {

namespace {

void DeliverToFile(RunContext &ctx, const QString &path) {
    RunState &run = ctx.Run;
    // A run that began for a file has opened it and written most of the page.
    std::unique_ptr<DocumentSink> writer = std::move(run.DocumentWriter);
    if (!writer) {
        writer = ctx.Host.OpenDocument(path);
        run.OutputLines.StreamTo(writer.get());
    }
    run.OutputLines.WriteRest();
    writer->Commit();
    if (ctx.Options.ViewResults)
        ctx.Host.OpenWithShell(path);
    if (ctx.Options.Library)
        ctx.Host.AddLibraryRow(path);
}

// A page the run began writing to a file goes there, whatever the target
// is now; any other page goes to the target as it is at the end.
void DeliverToTarget(RunContext &ctx) {
    RunState &run = ctx.Run;
    if (run.DocumentWriter) {
        DeliverToFile(ctx, run.DocumentPath);
        return;
    }
    switch (ctx.Options.Output) {
    case OutputClipboard:
        ctx.Host.SetClipboardText(run.OutputLines.ToText());
        break;
    case OutputPreview:
        ctx.Host.ReplacePreviewText(run.OutputLines.ToText());
        break;
    case OutputFile:
        DeliverToFile(ctx, ctx.Host.OutputFileName());
        break;
    default:
        break;
    }
}

} // namespace

void DeliverDocument(RunContext &ctx) {
    RunState &run = ctx.Run;
    if (run.DocumentOpenError)
        std::rethrow_exception(std::exchange(run.DocumentOpenError, nullptr));
    DeliverToTarget(ctx);
    run.OutputLines.Clear();
}

void EndRun(RunContext &ctx) {
    // A run stopped by Escape says its page is partial, even where a
    // finished one would end the program.
    if (ctx.Run.Cancelled)
        ctx.Host.ShowMessage(Messages::CancelledPartialPage());
    else if (ctx.Options.ExitWhenDone && !ctx.Host.BatchConversion())
        ctx.Host.QuitApplication();
    else
        ctx.Host.ShowMessage(Messages::Complete());
}

} // namespace quillmar
