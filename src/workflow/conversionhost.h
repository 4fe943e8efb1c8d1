// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/documentwriter.h"
#include "engine/runobserver.h"

#include <QString>

#include <memory>

namespace quillmar {

enum class ProgressMode { Start, Step, Finish };

// Where a run's document comes from and its page goes: the main window, the
// headless batch and the tests each provide their own. It hears the run as
// its observer; the step captions are composed here, so that every host
// shows them alike. Calls come from the run's thread.
class ConversionHost : public RunObserver {
public:
    // The text to convert and the title box.
    virtual QString PreviewText() const = 0;
    virtual QString TitleText() const = 0;

    // The main window's caption, which also shows the status of long steps.
    virtual QString Caption() const = 0;
    virtual void SetCaption(const QString &caption) = 0;

    virtual void ShowRunProgress(ProgressMode mode, int value) = 0;

    // Delivery targets.
    virtual void SetClipboardText(const QString &text) = 0;
    virtual void ReplacePreviewText(const QString &text) = 0;
    virtual QString OutputFileName() const = 0;
    // Where a document for the file goes; the default replaces the file
    // atomically when the run commits it. Throws FileError when it cannot.
    virtual std::unique_ptr<DocumentSink> OpenDocument(const QString &path);
    // A run stopped by Escape left a partial page for `path`, where a page is
    // already: true when the partial page replaces it. The default replaces,
    // as the command line always has.
    virtual bool ReplacesWithPartialPage(const QString &path) {
        (void)path;
        return true;
    }
    // Hands a written file to the desktop's default application.
    virtual void OpenWithShell(const QString &path) = 0;
    // After a document was written to a file while the library is on: the
    // row shows the run's title and the sample of its text
    // (LibrarySampleOfText), both as the run took them when it began.
    virtual void AddLibraryRow(const QString &outputPath, const QString &title,
                               const QString &sample) = 0;

    // Statistics: one document of `lines` counted lines, and characters added
    // to the lifetime total at the end of a run.
    virtual void CountDocument(int lines) = 0;
    virtual void AddCharactersToTotal(qint64 characters) = 0;

    void StepStarted(RunStep step) override;
    void StepProgress(RunStep step, int percent) override;
    void StepFinished(RunStep step) override;

private:
    QString m_captionBeforeStep;
};

} // namespace quillmar
