// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/mainwindow/windowhost.h"

#include "engine/structurechoice.h"
#include "ui/common/desktop.h"
#include "ui/common/settingswiring.h"
#include "ui/dialogs/headingdialog.h"
#include "ui/mainwindow/backgroundcommit.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/mainwindow/statuspanels.h"
#include "ui/preview/previewedit.h"
#include "workflow/workflowstate.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>

namespace quillmar {

// Carries out the conversion's requests on the main window, the shared application state and the
// desktop. Text is read straight from the widgets at each call, and progress is passed on to the
// status bar panels. Options and statistics are written to the application state, so they outlast
// a single run. The three references are not owned and must outlive the host.
WindowHost::WindowHost(MainWindow &window, ApplicationState &app, Desktop &desktop)
    : m_window(window), m_app(app), m_desktop(desktop) {}

QString WindowHost::PreviewText() const {
    return m_window.Preview()->PreviewText();
}

QString WindowHost::TitleText() const {
    return m_window.TitleEdit()->text();
}

QString WindowHost::Caption() const {
    return m_window.Caption();
}

void WindowHost::SetCaption(const QString &caption) {
    m_window.SetCaption(caption);
}

void WindowHost::ParagraphRuleChosen(ParagraphRule parType) {
    // The paragraph analysis's choice stays the program's rule; the document
    // analysis's is only shown, the classic rules keep the user's. The
    // preview is not refreshed.
    if (!UsesDocumentAnalysis(m_app.Options))
        m_app.Options.ParType = parType;
    m_window.ParagraphRuleBox()->setCurrentIndex(static_cast<int>(parType));
}

void WindowHost::EnterPhase(RunPhase phase) {
    if (phase == m_phase)
        return;
    m_phase = phase;
    m_window.NoteRunPhase(phase);
}

namespace {

RunPhase PhaseOf(RunStep step) {
    switch (step) {
    case RunStep::AnalysingText:
        return RunPhase::Analysis;
    case RunStep::SearchingHeadings:
        return RunPhase::HeadingSearch;
    case RunStep::Converting:
        return RunPhase::Converting;
    case RunStep::CountingText:
        return RunPhase::Statistics;
    }
    return RunPhase::Converting;
}

} // namespace

void WindowHost::StepStarted(RunStep step) {
    EnterPhase(PhaseOf(step));
    ConversionHost::StepStarted(step);
}

// What follows the conversion's lines is the page's end and its delivery.
void WindowHost::StepFinished(RunStep step) {
    ConversionHost::StepFinished(step);
    if (step == RunStep::CountingText)
        EnterPhase(RunPhase::Converting);
    else if (step == RunStep::Converting)
        EnterPhase(RunPhase::Delivery);
}

bool WindowHost::ConfirmHeadings(HeadingList &headings, ConversionOptions &options) {
    // Where no one can answer the dialog, the headings stand as found, as
    // the command line takes them.
    if (!m_desktop.CanAskUser())
        return true;
    EnterPhase(RunPhase::HeadingDialog);
    const bool confirmed = m_window.HeadingWindow()->Confirm(headings);
    // The dialog's "Change settings" changes the program's options; the run's
    // copy takes them, and its page and delivery follow them.
    options = m_app.Options;
    return confirmed;
}

void WindowHost::ShowRunProgress(ProgressMode mode, int value) {
    StatusBarPanels &panels = *m_window.StatusPanels();
    switch (mode) {
    case ProgressMode::Start:
        panels.StartProgress(value);
        break;
    case ProgressMode::Step:
        panels.StepProgress(value);
        break;
    case ProgressMode::Finish:
        panels.FinishProgress();
        break;
    }
}

// User input is handled here too, so a click, such as one on a cancel button, can run its handler
// in the middle of a conversion.
void WindowHost::ProcessPendingEvents() {
    QCoreApplication::processEvents();
}

void WindowHost::Repaint() {
    // Input events stay queued for a later pass, so the window redraws without a click or key
    // press re-entering the conversion.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// The page's commit waits for the disk, which a large page makes long.
std::unique_ptr<DocumentSink> WindowHost::OpenDocument(const QString &path) {
    return std::make_unique<BackgroundCommitWriter>(ConversionHost::OpenDocument(path),
                                                    [] { QCoreApplication::processEvents(); });
}

void WindowHost::SetClipboardText(const QString &text) {
    QApplication::clipboard()->setText(text);
}

void WindowHost::ReplacePreviewText(const QString &text) {
    m_window.Preview()->SetPreviewText(text);
}

QString WindowHost::OutputFileName() const {
    return m_app.Document.OutputFileName;
}

void WindowHost::OpenWithShell(const QString &path) {
    // fromLocalFile builds a file URL, so characters such as # in a path are not read as URL
    // syntax.
    m_desktop.OpenUrl(QUrl::fromLocalFile(path));
}

bool WindowHost::ReplacesWithPartialPage(const QString &path) {
    // Where no one can answer, the question's default holds: the page stays.
    if (!m_desktop.CanAskUser())
        return false;
    return m_desktop.AskReplaceWithPartialPage(&m_window, path);
}

// The run's own title and sample: the window may show another text by now.
void WindowHost::AddLibraryRow(const QString &outputPath, const QString &title,
                               const QString &sample) {
    EnterPhase(RunPhase::LibraryRow);
    quillmar::AddLibraryRow(m_app, outputPath, title, sample,
                            [] { QCoreApplication::processEvents(); });
    EnterPhase(RunPhase::Delivery);
}

void WindowHost::CountDocument(int lines) {
    m_app.State.Statistics.FilesProcessed += 1;
    m_app.State.Statistics.LinesProcessed += lines;
}

void WindowHost::AddCharactersToTotal(qint64 characters) {
    // A double holds whole numbers exactly up to 2^53.
    m_app.State.Statistics.CharactersProcessed += static_cast<double>(characters);
}

} // namespace quillmar
