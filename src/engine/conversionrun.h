// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/conversionhost.h"
#include "engine/headinglist.h"
#include "engine/outputlines.h"
#include "engine/pagerenderer.h"
#include "platform/lineindex.h"
#include "settings/conversionoptions.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <exception>
#include <memory>

namespace quillmar {

// The working state of a conversion. One instance for the application; the
// fields keep their values after a run until the next run sets them again.
struct RunState {
    QString SourceText;     // the preview text the lines point into
    LineStarts SourceLines; // SourceText split into lines
    int LineIndex = 0;
    int HeadingCursor = 0;
    bool CancelRequested = false;
    bool Cancelled = false; // the last run stopped at Escape: its page is partial
    QString ListMarkers;
    QString RuleMarkers;
    int MinEpigraphIndent = 35;
    OutputBuffer OutputLines;
    // The page's file while a run delivering to a file is under way, and the
    // path it was opened for: the page goes there even if the options or the
    // output name change during the run.
    std::unique_ptr<DocumentSink> DocumentWriter;
    QString DocumentPath;
    // The file could not be opened when the run began; the run converts all
    // the same and fails at delivery, as a file that cannot be written does.
    std::exception_ptr DocumentOpenError;
    QStringList TemplateLines;
    int TemplateCursor = 0;
    qint64 RunCharacters = 0;
    bool Running = false; // a second run cannot start inside the first

    int LineCount() const { return static_cast<int>(SourceLines.size()); }
    QStringView Line(int index) const { return SourceLines[index]; }
    // Takes the text to convert; an empty one converts as one empty line.
    void SetSourceText(const QString &text) {
        SourceText = text;
        SourceLines = LineStarts(SourceText);
        SourceLines.AddEmptyLineIfNone();
    }
};

// What a run works with. The references outlive the run. The renderer writes
// the page; a run given none writes the classic page.
struct RunContext {
    ConversionOptions &Options;
    RunState &Run;
    HeadingList &Headings;
    ConversionHost &Host;
    PageRenderer *Renderer = nullptr;
};

enum class RunOutcome {
    Completed,            // delivered (possibly shortened by Escape)
    HeadingsNotConfirmed, // the heading dialog was closed without OK
    TemplateWithoutMarker,
    AlreadyRunning,
};

// Converts the host's preview text into one HTML document and delivers it.
// File errors propagate as FileError; work done before them stays done.
RunOutcome ConversionRun(RunContext &ctx);

// Rounds numerator / denominator to the nearest integer, halves to even.
int RoundedPercent(qint64 numerator, qint64 denominator);

} // namespace quillmar
