// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/documentwriter.h"
#include "engine/headinglist.h"

#include <QByteArray>
#include <QString>

#include <memory>

namespace quillmar {

enum class ProgressMode { Start, Step, Finish };

// Everything the conversion needs from outside. The main window, the headless
// batch and the tests each provide their own. Calls come from the run's thread.
class ConversionHost {
public:
    virtual ~ConversionHost() = default;

    // The text to convert and the title box.
    virtual QString PreviewText() const = 0;
    virtual QString TitleText() const = 0;

    // The main window's caption, which also shows the status of long steps.
    virtual QString Caption() const = 0;
    virtual void SetCaption(const QString &caption) = 0;

    // The paragraph analysis chose a rule: show it, without a user-change refresh.
    virtual void ParagraphTypeChosen(int parType) { (void)parType; }

    // Shows the found headings for confirmation; true when the user pressed OK.
    virtual bool ConfirmHeadings(HeadingList &headings) = 0;

    virtual void ShowRunProgress(ProgressMode mode, int value) = 0;
    // Lets the user interface handle pending input (Escape sets CancelRequested).
    virtual void ProcessPendingEvents() = 0;
    // Milliseconds on a monotonic clock, which paces ProcessPendingEvents.
    virtual qint64 ClockMs() const;

    // An information message with one OK button.
    virtual void ShowMessage(const QString &text) = 0;
    // Opens the Options dialog on a page; called after a template without marker.
    virtual void ShowOptionsPage(int page) = 0;

    // Delivery targets.
    virtual void SetClipboardText(const QString &text) = 0;
    virtual void ReplacePreviewText(const QString &text) = 0;
    virtual QString OutputFileName() const = 0;
    // Where a document for the file goes; the default replaces the file
    // atomically when the run commits it. Throws FileError when it cannot.
    virtual std::unique_ptr<DocumentSink> OpenDocument(const QString &path);
    // Hands a written file to the desktop's default application.
    virtual void OpenWithShell(const QString &path) = 0;
    // After a document was written to a file while the library is on.
    virtual void AddLibraryRow(const QString &outputPath) = 0;

    // Statistics: one document of `lines` counted lines, and characters added
    // to the lifetime total at the end of a run.
    virtual void CountDocument(int lines) = 0;
    virtual void AddCharactersToTotal(qint64 characters) = 0;

    // True while the command-line batch runs; the run then never ends the program.
    virtual bool BatchConversion() const = 0;
    // Ends the program without closing the main window (no settings save).
    virtual void QuitApplication() = 0;
};

} // namespace quillmar
