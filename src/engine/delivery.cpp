#include "engine/delivery.h"

#include "engine/messages.h"
#include "platform/textfile.h"

namespace quillmar {

namespace {

void DeliverToFile(TRunContext &ctx) {
    const QString path = ctx.Host.OutputFileName();
    // The run opened the writer when it began; most of the page is written already.
    std::unique_ptr<TDocumentWriter> writer = std::move(ctx.Run.DocumentWriter);
    if (!writer) {
        writer = ctx.Host.OpenDocument(path);
        ctx.Run.OutputLines.StreamTo(writer.get());
    }
    ctx.Run.OutputLines.WriteRest();
    writer->Commit();
    if (ctx.Options.ViewResults)
        ctx.Host.OpenWithShell(path);
    if (ctx.Options.Library)
        ctx.Host.AddLibraryRow(path);
}

} // namespace

void DeliverDocument(TRunContext &ctx) {
    switch (ctx.Options.Output) {
    case OutputClipboard:
        ctx.Host.SetClipboardText(ctx.Run.OutputLines.ToText());
        break;
    case OutputPreview:
        ctx.Host.ReplacePreviewText(ctx.Run.OutputLines.ToText());
        break;
    case OutputFile:
        DeliverToFile(ctx);
        break;
    default:
        break;
    }
    ctx.Run.OutputLines.Clear();
}

void EndRun(TRunContext &ctx) {
    if (ctx.Options.ExitWhenDone && !ctx.Host.BatchConversion())
        ctx.Host.QuitApplication();
    else
        ctx.Host.ShowMessage(Messages::Complete());
}

} // namespace quillmar
