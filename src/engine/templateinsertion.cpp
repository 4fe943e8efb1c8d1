// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/templateinsertion.h"

namespace quillmar {

namespace {

// With 1 the marker line is written before the body, with any other value after it.
bool AddsToTheBeginning(const ConversionOptions &o) {
    return o.UpdateMethod == 1;
}

} // namespace

bool TemplateHead(RunContext &ctx) {
    RunState &run = ctx.Run;
    ctx.Renderer->BeginTemplate(PageHead{run.Title, run.Caption, run.SourceText});
    for (int i = 0; i < run.TemplateLines.size(); ++i) {
        const QString &line = run.TemplateLines.at(i);
        if (line.contains(TemplateMarker)) {
            if (AddsToTheBeginning(ctx.Options))
                ctx.Renderer->TemplateLine(line);
            // TemplateTail resumes from this index, so the template lines must stay unchanged
            // until it runs.
            run.TemplateCursor = i;
            return true;
        }
        ctx.Renderer->TemplateLine(line);
    }
    run.TemplateLines.clear();
    return false;
}

void TemplateTail(RunContext &ctx) {
    RunState &run = ctx.Run;
    ctx.Renderer->EndTemplateBody();
    // TemplateHead has already written the marker line here: with the marker at index 3 the tail
    // starts at 4, under other methods at 3.
    if (AddsToTheBeginning(ctx.Options))
        ++run.TemplateCursor;
    for (int i = run.TemplateCursor; i < run.TemplateLines.size(); ++i)
        ctx.Renderer->TemplateLine(run.TemplateLines.at(i));
    run.TemplateLines.clear();
}

} // namespace quillmar
