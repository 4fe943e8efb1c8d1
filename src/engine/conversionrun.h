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
struct TConversionRun {
    QString SourceText;     // the preview text the lines point into
    TLineIndex SourceLines; // SourceText split into lines
    int LineIndex = 0;
    int HeadingCursor = 0;
    bool CancelRequested = false;
    bool Cancelled = false; // the last run stopped at Escape: its page is partial
    QString ListMarkers;
    QString RuleMarkers;
    int MinEpigraphIndent = 35;
    TOutputLines OutputLines;
    // The page's file while a run delivering to a file is under way, and the
    // path it was opened for: the page goes there even if the options or the
    // output name change during the run.
    std::unique_ptr<TDocumentWriter> DocumentWriter;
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
        SourceLines = TLineIndex(SourceText);
        SourceLines.AddEmptyLineIfNone();
    }
};

// What a run works with. The references outlive the run. The renderer writes
// the page; a run given none writes the classic page.
struct TRunContext {
    TConversionOptions &Options;
    TConversionRun &Run;
    THeadingList &Headings;
    TConversionHost &Host;
    PageRenderer *Renderer = nullptr;
};

enum class TRunOutcome {
    Completed,            // delivered (possibly shortened by Escape)
    HeadingsNotConfirmed, // the heading dialog was closed without OK
    TemplateWithoutMarker,
    AlreadyRunning,
};

// Converts the host's preview text into one HTML document and delivers it.
// File errors propagate as TFileError; work done before them stays done.
TRunOutcome ConversionRun(TRunContext &ctx);

// Rounds numerator / denominator to the nearest integer, halves to even.
int RoundedPercent(qint64 numerator, qint64 denominator);

} // namespace quillmar
