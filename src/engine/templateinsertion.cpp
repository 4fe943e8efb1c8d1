// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/templateinsertion.h"

#include "engine/messages.h"
#include "platform/textfile.h"

namespace quillmar {

namespace {

constexpr int AdvancedOptionsPage = 5;

bool AddsToTheBeginning(const ConversionOptions &o) {
    return o.UpdateMethod == 1;
}

} // namespace

bool TemplateHead(RunContext &ctx) {
    RunState &run = ctx.Run;
    run.TemplateLines = ReadTextLines(ctx.Options.ExtName);
    for (int i = 0; i < run.TemplateLines.size(); ++i) {
        const QString &line = run.TemplateLines.at(i);
        if (line.contains(TemplateMarker)) {
            if (AddsToTheBeginning(ctx.Options))
                ctx.Renderer->TemplateLine(line);
            run.TemplateCursor = i;
            return true;
        }
        ctx.Renderer->TemplateLine(line);
    }
    run.OutputLines.Clear();
    run.TemplateLines.clear();
    ctx.Host.ShowMessage(Messages::TemplateMarkerMissing());
    ctx.Host.ShowOptionsPage(AdvancedOptionsPage);
    return false;
}

void TemplateTail(RunContext &ctx) {
    RunState &run = ctx.Run;
    ctx.Renderer->EndTemplateBody();
    if (AddsToTheBeginning(ctx.Options))
        ++run.TemplateCursor;
    for (int i = run.TemplateCursor; i < run.TemplateLines.size(); ++i)
        ctx.Renderer->TemplateLine(run.TemplateLines.at(i));
    run.TemplateLines.clear();
}

} // namespace quillmar
