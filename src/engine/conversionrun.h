// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/headinglist.h"
#include "engine/linewindow.h"
#include "engine/outputlines.h"
#include "engine/pagerenderer.h"
#include "engine/runobserver.h"
#include "platform/lineindex.h"
#include "settings/conversionoptions.h"

#include <QString>
#include <QStringList>
#include <QStringView>

namespace quillmar {

// What one run converts. Everything is a value of this run: the options are a
// copy, the template was read by the caller. The run changes its options in
// place (the rule the paragraph analysis chose, the settings changed while
// the headings are confirmed), so that whoever delivers its page afterwards
// reads the same options the page was written with.
struct RunInput {
    ConversionOptions Options;
    QString Text;         // the document's lines
    QString Title;        // the title box
    QString Caption;      // the program's caption, which the page head names
    QStringList Template; // the template's lines when EnableExternal is on
};

// The working state of one run, created and dropped by it.
struct RunState {
    QString SourceText;     // the text the lines point into
    LineStarts SourceLines; // SourceText split into lines
    QString Title;
    QString Caption;
    int LineIndex = 0;
    int HeadingCursor = 0;
    // The heading search found no line of the source text to be a heading,
    // under the options the run still converts with: an unchanged source line
    // need not be asked again.
    bool NoLineIsAHeading = false;
    // The first heading the table of contents lists: past the title line's
    // when that is the last heading, which no anchor marks.
    int ContentsFirst = 0;
    QString ListMarkers;
    QString RuleMarkers;
    int MinEpigraphIndent = 35;
    QStringList TemplateLines;
    int TemplateCursor = 0;
    // The content list of the line the renderer last wrote, handed on to the
    // next line so that its storage is reused instead of allocated again.
    InlineText SpareContent;
    LineWindow Window;    // the window WindowAround last gave,
    int WindowIndex = -1; // the line it surrounds; -1 none

    int LineCount() const { return static_cast<int>(SourceLines.size()); }
    // The window around line `index`. Read in order, each window slides on
    // from the one before, so that every line is looked up in the index once.
    const LineWindow &WindowAround(int index) {
        if (index == WindowIndex)
            return Window;
        Window = WindowIndex >= 0 && index == WindowIndex + 1
                     ? NextWindow(SourceLines, Window, index)
                     : WindowAt(SourceLines, index);
        WindowIndex = index;
        return Window;
    }
    QStringView Line(int index) const { return SourceLines[index]; }
    // Takes the text to convert; an empty one converts as one empty line.
    // `pace` is called now and then while a long text is split.
    void SetSourceText(const QString &text, const std::function<void()> &pace = {}) {
        SourceText = text;
        SourceLines = LineStarts(SourceText, pace);
        SourceLines.AddEmptyLineIfNone();
        WindowIndex = -1;
    }
};

// The parts of one run as its steps see them; all of them belong to the run
// (the observer and the cancel flag to its caller) and outlive its steps.
struct RunContext {
    ConversionOptions &Options;
    RunState &Run;
    HeadingList &Headings;
    RunObserver &Observer;
    CancelFlag &Cancel;
    PageRenderer *Renderer = nullptr;
    OutputBuffer *Page = nullptr; // where the analysed page goes
};

enum class RunOutcome {
    Completed,             // the page is whole, or shortened by Escape (Cancelled)
    HeadingsNotConfirmed,  // the heading dialog was closed without OK: no page
    TemplateWithoutMarker, // the template has no marker line: no page
};

// The document's size for the statistics: lines after the first, characters
// with every line break counted as CR LF.
struct DocumentCount {
    int Lines = 0;
    qint64 Characters = 0;
};

struct RunResult {
    RunOutcome Outcome = RunOutcome::Completed;
    bool Cancelled = false; // Escape stopped it: the page holds only a part
    // Cancelled, and the caller kept the page already at the target instead.
    bool PreviousPageKept = false;
    bool Counted = false; // the statistics are on and Count holds the document
    DocumentCount Count;
};

// Converts the input into one HTML page, written line by line into `page`
// (which the caller may stream to a file), changing input.Options as the run
// goes (see RunInput). The page is written through `renderer`, or through the
// page style's renderer when none is given. Two runs share nothing but the
// observer and flag their callers give them.
RunResult ConvertDocument(RunInput &input, OutputBuffer &page, RunObserver &observer,
                          CancelFlag &cancel, PageRenderer *renderer = nullptr);

// Rounds numerator / denominator to the nearest integer, halves to even.
int RoundedPercent(qint64 numerator, qint64 denominator);
// The first step after `step` whose rounded percentage of `last` differs from
// that of `step`, or last + 1: a loop over many lines works the percentage out
// about a hundred times instead of once a line.
qint64 NextPercentChange(qint64 step, qint64 last);

} // namespace quillmar
