// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/conversionrun.h"

#include "analysis/documentanalysis.h"
#include "engine/analysedheadings.h"
#include "engine/analysedpage.h"
#include "engine/analysedparagraphrule.h"
#include "engine/convertline.h"
#include "engine/documentframe.h"
#include "engine/eventthrottle.h"
#include "engine/headingdetector.h"
#include "engine/pagestylerenderers.h"
#include "engine/paragraphanalysis.h"
#include "engine/structurechoice.h"
#include "engine/templateinsertion.h"
#include "engine/textcharacters.h"

namespace quillmar {

namespace {

// Characters of the text, every line break counted as CR LF. A large text
// takes a while, so the caller's input is still handled meanwhile.
qint64 TextCharacterCount(const RunState &run, RunObserver &observer) {
    EventThrottle throttle(observer);
    const QString &text = run.SourceText;
    const qint64 characters = CharactersOutsideLineBreaks(text, [&throttle] { throttle.Tick(); });
    const bool endsWithBreak = text.endsWith(u'\n') || text.endsWith(u'\r');
    const qint64 breaks = run.LineCount() - 1 + (endsWithBreak ? 1 : 0);
    return characters + 2 * breaks;
}

// A run that ends without a page.
RunResult PageDropped(RunOutcome outcome) {
    RunResult result;
    result.Outcome = outcome;
    return result;
}

void ConvertRemainingLines(RunContext &ctx) {
    RunState &run = ctx.Run;
    const int count = run.LineCount();
    EventThrottle throttle(ctx.Observer);
    int shownPercent = 0;
    qint64 percentChange = 0;
    for (run.LineIndex = 1; run.LineIndex < count; ++run.LineIndex) {
        LineEvent event = ConvertLine(ctx, run.WindowAround(run.LineIndex).line);
        ctx.Renderer->Line(event, false);
        run.SpareContent = std::move(event.text);
        throttle.Tick();
        if (ctx.Cancel.IsRequested())
            break;
        if (run.LineIndex < percentChange)
            continue;
        percentChange = NextPercentChange(run.LineIndex, count - 1);
        const int percent = RoundedPercent(qint64(run.LineIndex) * 100, count - 1);
        if (percent != shownPercent) {
            shownPercent = percent;
            ctx.Observer.StepProgress(RunStep::Converting, percent);
        }
    }
}

// The analysis and the heading search with its confirmation; false when the
// user did not confirm.
bool PrepareLines(RunContext &ctx) {
    const ConversionOptions &o = ctx.Options;
    if (o.AutoPar && !ctx.Run.SourceText.isEmpty())
        AnalyseParagraphs(ctx);
    if (!o.ConfirmHeading || !o.AutoTit)
        return true;
    SearchHeadings(ctx);
    const bool noneFound = ctx.Headings.isEmpty();
    const ConversionOptions searchedWith = ctx.Options;
    const bool confirmed = ctx.Observer.ConfirmHeadings(ctx.Headings, ctx.Options);
    // The confirmation may change the options the lines are judged by.
    ctx.Run.NoLineIsAHeading = noneFound && ctx.Options == searchedWith;
    return confirmed;
}

void BeginPage(RunContext &ctx) {
    ctx.Renderer->BeginPage(PageHead{ctx.Run.Title, ctx.Run.Caption, ctx.Run.SourceText});
}

void EndPage(RunContext &ctx) {
    if (ctx.Options.SignText)
        ctx.Renderer->Signature(ctx.Options.Signature);
    ctx.Renderer->EndPage();
}

// The rules read the lines in place from the run's copy of the text, so the
// page's last line, which is kept as text, may still point into it; it gets a
// copy of its own before the run lets go of the text.
void DetachLastLine(OutputBuffer &page) {
    if (page.IsEmpty())
        return;
    QString last = page.Last();
    last.detach();
    page.SetLast(last);
}

// The page from its head to its end, once the lines are prepared.
RunResult WritePage(RunContext &ctx) {
    const ConversionOptions &o = ctx.Options;
    RunState &run = ctx.Run;
    if (o.EnableExternal) {
        if (!TemplateHead(ctx))
            return PageDropped(RunOutcome::TemplateWithoutMarker);
    } else {
        BeginPage(ctx);
    }
    ctx.Observer.StepStarted(RunStep::Converting);
    if (o.ParType == ParagraphRule::LeaveAsIs)
        ctx.Renderer->BeginPreformatted();
    AppendTitleFirstPart(ctx);
    AppendTableOfContents(ctx);
    AppendTitleSecondPart(ctx);

    // Escape before this point ended the heading search at most.
    ctx.Cancel.Clear();
    ConvertRemainingLines(ctx);
    RunResult result;
    result.Cancelled = ctx.Cancel.IsRequested();
    ctx.Cancel.Clear();
    if (o.Stats) {
        ctx.Observer.StepStarted(RunStep::CountingText);
        result.Counted = true;
        result.Count = DocumentCount{run.LineCount() - 1, TextCharacterCount(run, ctx.Observer)};
        ctx.Observer.StepFinished(RunStep::CountingText);
    }
    ctx.Observer.StepFinished(RunStep::Converting);

    if (o.ParType == ParagraphRule::LeaveAsIs)
        ctx.Renderer->EndPreformatted();
    if (o.EnableExternal)
        TemplateTail(ctx);
    else
        EndPage(ctx);
    return result;
}

// The analysis's headings for the user to tick and give levels, when the
// options ask for the confirmation; false when the user did not confirm.
bool ConfirmAnalysedHeadings(RunContext &ctx, QList<DocumentBlock> &blocks) {
    if (!ctx.Options.ConfirmHeading)
        return true;
    HeadingList headings = AnalysedHeadingList(blocks);
    if (headings.isEmpty())
        return true;
    if (!ctx.Observer.ConfirmHeadings(headings, ctx.Options))
        return false;
    ApplyConfirmedHeadings(headings, blocks);
    return true;
}

// The page of the document analysis: the whole text analysed into blocks,
// then written as a modern page. Not for a template, whose page keeps the
// classic rules.
RunResult WriteAnalysedDocument(RunContext &ctx) {
    RunState &run = ctx.Run;
    ctx.Observer.StepStarted(RunStep::AnalysingText);
    ParagraphSeparation separation{};
    QList<DocumentBlock> blocks = AnalyseDocument(
        run.LineCount(), [&run](int i) { return run.Line(i); }, separation);
    ctx.Options.ParType = ParagraphRuleOf(separation);
    ctx.Observer.ParagraphRuleChosen(ctx.Options.ParType);
    ctx.Observer.StepFinished(RunStep::AnalysingText);
    if (!ConfirmAnalysedHeadings(ctx, blocks))
        return PageDropped(RunOutcome::HeadingsNotConfirmed);
    ctx.Observer.StepStarted(RunStep::Converting);
    EventThrottle throttle(ctx.Observer);
    OutputBuffer &page = *ctx.Page;
    WriteAnalysedPage(blocks, run.SourceLines, ctx.Options,
                      AnalysedPageFacts{run.Title, run.Caption}, page, [&ctx, &throttle] {
                          throttle.Tick();
                          return ctx.Cancel.IsRequested();
                      });
    RunResult result;
    result.Cancelled = ctx.Cancel.IsRequested();
    ctx.Cancel.Clear();
    if (ctx.Options.Stats) {
        result.Counted = true;
        result.Count = DocumentCount{run.LineCount() - 1, TextCharacterCount(run, ctx.Observer)};
    }
    ctx.Observer.StepFinished(RunStep::Converting);
    return result;
}

} // namespace

int RoundedPercent(qint64 numerator, qint64 denominator) {
    qint64 quotient = numerator / denominator;
    const qint64 twiceRemainder = 2 * (numerator % denominator);
    if (twiceRemainder > denominator || (twiceRemainder == denominator && quotient % 2 != 0))
        ++quotient;
    return static_cast<int>(quotient);
}

qint64 NextPercentChange(qint64 step, qint64 last) {
    const int percent = RoundedPercent(step * 100, last);
    if (percent >= 100)
        return last + 1;
    // The percentage never falls as the step grows: the first step above it
    // lies in (step, last], where it is 100.
    qint64 below = step;
    qint64 above = last;
    while (above - below > 1) {
        const qint64 middle = below + (above - below) / 2;
        if (RoundedPercent(middle * 100, last) > percent)
            above = middle;
        else
            below = middle;
    }
    return above;
}

RunResult ConvertDocument(RunInput &input, OutputBuffer &page, RunObserver &observer,
                          CancelFlag &cancel, PageRenderer *renderer) {
    ConversionOptions &options = input.Options;
    RunState run;
    EventThrottle repaints(observer, &RunObserver::Repaint, false);
    run.SetSourceText(input.Text, [&repaints] { repaints.Tick(); });
    run.Title = input.Title;
    run.Caption = input.Caption;
    run.TemplateLines = input.Template;
    run.MinEpigraphIndent = options.MinEpSpace;
    HeadingList headings;
    RunContext ctx{options, run, headings, observer, cancel, renderer};
    if (UsesDocumentAnalysis(options) && !renderer) {
        ctx.Page = &page;
        const RunResult result = WriteAnalysedDocument(ctx);
        DetachLastLine(page);
        return result;
    }
    if (!PrepareLines(ctx))
        return PageDropped(RunOutcome::HeadingsNotConfirmed);

    run.ListMarkers = options.FirstList;
    run.RuleMarkers = options.FirstHR;
    // The renderer is made after the confirmation, which may change the
    // run's options, and reads them as the lines are written.
    std::unique_ptr<PageRenderer> styleRenderer;
    if (!ctx.Renderer) {
        styleRenderer = MakePageRenderer(options, page);
        ctx.Renderer = styleRenderer.get();
    }
    const RunResult result = WritePage(ctx);
    DetachLastLine(page);
    return result;
}

} // namespace quillmar
