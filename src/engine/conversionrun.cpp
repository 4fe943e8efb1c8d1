// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/conversionrun.h"

#include "engine/classicrenderer.h"
#include "engine/convertline.h"
#include "engine/delivery.h"
#include "engine/documentframe.h"
#include "engine/eventthrottle.h"
#include "engine/headingdetector.h"
#include "engine/modernrenderer.h"
#include "engine/paragraphanalysis.h"
#include "engine/templateinsertion.h"
#include "platform/characters.h"
#include "platform/fileerror.h"

namespace quillmar {

namespace {

// Marks the run as under way for its whole length, errors included.
// A page file still open when the run ends early (an error, a template
// without marker) is dropped, and its old content stays.
class RunningGuard {
public:
    explicit RunningGuard(RunState &run) : m_run(run) { m_run.Running = true; }
    ~RunningGuard() {
        m_run.Running = false;
        // A page that was not delivered (an error) is not kept until the next run.
        m_run.OutputLines.Clear();
        m_run.DocumentWriter.reset();
        m_run.DocumentPath.clear();
        m_run.DocumentOpenError = nullptr;
    }
    RunningGuard(const RunningGuard &) = delete;
    RunningGuard &operator=(const RunningGuard &) = delete;

private:
    RunState &m_run;
};

// Characters of the preview text, every line break counted as CR LF.
qint64 PreviewCharacterCount(const RunState &run) {
    qint64 characters = 0;
    for (int i = 0; i < run.LineCount(); ++i)
        characters += CharacterCount(run.Line(i));
    const QString &text = run.SourceText;
    const bool endsWithBreak = text.endsWith(u'\n') || text.endsWith(u'\r');
    const qint64 breaks = run.LineCount() - 1 + (endsWithBreak ? 1 : 0);
    return characters + 2 * breaks;
}

void ConvertRemainingLines(RunContext &ctx) {
    RunState &run = ctx.Run;
    const int count = run.LineCount();
    EventThrottle throttle(ctx.Host);
    int shownPercent = 0;
    for (run.LineIndex = 1; run.LineIndex < count; ++run.LineIndex) {
        ctx.Renderer->Line(ConvertLine(ctx, run.Line(run.LineIndex)), false);
        throttle.Tick();
        if (run.CancelRequested)
            break;
        const int percent = RoundedPercent(qint64(run.LineIndex) * 100, count - 1);
        if (percent != shownPercent) {
            shownPercent = percent;
            ctx.Host.ShowRunProgress(ProgressMode::Step, percent);
        }
    }
}

// A page for a file goes there while it is assembled; a page for the
// clipboard or the preview is held whole, with room reserved for it (markup
// adds about a fifth to a text; reserved pages never used cost nothing).
void StartDocumentFile(RunContext &ctx) {
    RunState &run = ctx.Run;
    if (ctx.Options.Output != OutputFile) {
        run.OutputLines.Reserve(run.SourceText.size() + run.SourceText.size() / 4 + 65536);
        return;
    }
    run.DocumentPath = ctx.Host.OutputFileName();
    try {
        run.DocumentWriter = ctx.Host.OpenDocument(run.DocumentPath);
    } catch (const FileError &) {
        run.DocumentOpenError = std::current_exception();
        return;
    }
    run.OutputLines.StreamTo(run.DocumentWriter.get());
}

// The run writes through the context's renderer; without one, through the
// classic page's, for this run only.
class RendererScope {
public:
    RendererScope(RunContext &ctx, PageRenderer &fallback)
        : m_ctx(ctx), m_given(ctx.Renderer != nullptr) {
        if (!m_given)
            m_ctx.Renderer = &fallback;
    }
    ~RendererScope() {
        if (!m_given)
            m_ctx.Renderer = nullptr;
    }
    RendererScope(const RendererScope &) = delete;
    RendererScope &operator=(const RendererScope &) = delete;

private:
    RunContext &m_ctx;
    bool m_given;
};

void BeginPage(RunContext &ctx) {
    ctx.Renderer->BeginPage(PageHead{ctx.Host.TitleText(), ctx.Host.Caption()});
}

void EndPage(RunContext &ctx) {
    if (ctx.Options.SignText)
        ctx.Renderer->Signature(ctx.Options.Signature);
    ctx.Renderer->EndPage();
}

void CountStatistics(RunContext &ctx) {
    RunState &run = ctx.Run;
    run.RunCharacters += PreviewCharacterCount(run);
    ctx.Host.CountDocument(run.LineCount() - 1);
}

} // namespace

int RoundedPercent(qint64 numerator, qint64 denominator) {
    qint64 quotient = numerator / denominator;
    const qint64 twiceRemainder = 2 * (numerator % denominator);
    if (twiceRemainder > denominator || (twiceRemainder == denominator && quotient % 2 != 0))
        ++quotient;
    return static_cast<int>(quotient);
}

RunOutcome ConversionRun(RunContext &ctx) {
    RunState &run = ctx.Run;
    ConversionOptions &o = ctx.Options;
    if (run.Running)
        return RunOutcome::AlreadyRunning;
    RunningGuard guard(run);

    run.LineIndex = 0;
    run.Cancelled = false;
    run.SetSourceText(ctx.Host.PreviewText());
    run.RunCharacters = 0;
    run.MinEpigraphIndent = o.MinEpSpace;
    run.HeadingCursor = 0;
    if (o.AutoPar && !run.SourceText.isEmpty())
        AnalyseParagraphs(ctx);
    if (o.ConfirmHeading && o.AutoTit) {
        ctx.Headings.clear();
        SearchHeadings(ctx);
        if (!ctx.Host.ConfirmHeadings(ctx.Headings))
            return RunOutcome::HeadingsNotConfirmed;
    }
    run.ListMarkers = o.FirstList;
    run.RuleMarkers = o.FirstHR;
    ClassicRenderer classic(o, run.OutputLines);
    ModernRenderer modern(o, run.OutputLines);
    PageRenderer &styled =
        o.PageStyle == PageStyleModern ? static_cast<PageRenderer &>(modern) : classic;
    RendererScope rendererScope(ctx, styled);

    run.OutputLines.Clear();
    if (o.EnableExternal) {
        if (!TemplateHead(ctx))
            return RunOutcome::TemplateWithoutMarker;
    } else {
        BeginPage(ctx);
    }
    StartDocumentFile(ctx);
    ctx.Host.ShowRunProgress(ProgressMode::Start, 0);
    if (o.ParType == ParLeaveAsIs)
        ctx.Renderer->BeginPreformatted();
    AppendTitleFirstPart(ctx);
    AppendTableOfContents(ctx);
    AppendTitleSecondPart(ctx);

    run.CancelRequested = false;
    ConvertRemainingLines(ctx);
    run.Cancelled = run.CancelRequested;
    run.CancelRequested = false;
    if (o.Stats)
        CountStatistics(ctx);
    ctx.Host.ShowRunProgress(ProgressMode::Finish, 0);

    if (o.ParType == ParLeaveAsIs)
        ctx.Renderer->EndPreformatted();
    if (o.EnableExternal)
        TemplateTail(ctx);
    else
        EndPage(ctx);
    DeliverDocument(ctx);
    ctx.Host.AddCharactersToTotal(run.RunCharacters);
    run.RunCharacters = 0;
    EndRun(ctx);
    return RunOutcome::Completed;
}

} // namespace quillmar
