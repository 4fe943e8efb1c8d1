// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/mainwindow/runphase.h"
#include "workflow/conversionhost.h"

namespace quillmar {

class MainWindow;
class Desktop;
struct ApplicationState;

// The conversion's view of the main window: the preview and title box as the
// source, the caption and status bar for progress, the heading dialog for the
// confirmation, and the desktop for the clipboard and the browser.
class WindowHost : public ConversionHost {
public:
    WindowHost(MainWindow &window, ApplicationState &app, Desktop &desktop);

    QString PreviewText() const override;
    QString TitleText() const override;
    QString Caption() const override;
    void SetCaption(const QString &caption) override;
    void ParagraphRuleChosen(ParagraphRule parType) override;
    bool ConfirmHeadings(HeadingList &headings, ConversionOptions &options) override;
    void ShowRunProgress(ProgressMode mode, int value) override;
    void ProcessPendingEvents() override;
    void Repaint() override;
    void SetClipboardText(const QString &text) override;
    void ReplacePreviewText(const QString &text) override;
    std::unique_ptr<DocumentSink> OpenDocument(const QString &path) override;
    QString OutputFileName() const override;
    void OpenWithShell(const QString &path) override;
    bool ReplacesWithPartialPage(const QString &path) override;
    void AddLibraryRow(const QString &outputPath, const QString &title,
                       const QString &sample) override;
    void CountDocument(int lines) override;
    void AddCharactersToTotal(qint64 characters) override;
    void StepStarted(RunStep step) override;
    void StepFinished(RunStep step) override;

    // The phase the run is in (Idle between runs); the window is told of each change.
    RunPhase Phase() const { return m_phase; }
    void EnterPhase(RunPhase phase);

private:
    MainWindow &m_window;
    ApplicationState &m_app;
    Desktop &m_desktop;
    RunPhase m_phase = RunPhase::Idle;
};

} // namespace quillmar
