// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windowhost.h"

#include "ui/desktop.h"
#include "ui/headingdialog.h"
#include "ui/mainwindow.h"
#include "ui/previewedit.h"
#include "ui/settingswiring.h"
#include "ui/statuspanels.h"
#include "workflow/workflowstate.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>

namespace quillmar {

// Connects the workflow to the window: each call is passed on to a control, the application state
// or the desktop. The host keeps references and owns none of the three, so they have to outlive
// it.
TWindowHost::TWindowHost(TForm1 &window, TApplicationState &app, TDesktop &desktop)
    : m_window(window), m_app(app), m_desktop(desktop) {}

QString TWindowHost::PreviewText() const {
    return m_window.RichEdit1()->PreviewText();
}

QString TWindowHost::TitleText() const {
    return m_window.Edit3()->text();
}

QString TWindowHost::Caption() const {
    return m_window.windowTitle();
}

void TWindowHost::SetCaption(const QString &caption) {
    m_window.setWindowTitle(caption);
}

// Takes the type as an index into the combo box.
void TWindowHost::ParagraphTypeChosen(int parType) {
    // The analysis only shows its choice; the preview is not refreshed.
    m_window.ComboBox2()->setCurrentIndex(parType);
}

bool TWindowHost::ConfirmHeadings(THeadingList &headings) {
    return m_window.HeadingDialog()->Confirm(headings);
}

void TWindowHost::ShowRunProgress(TProgressMode mode, int value) {
    TStatusPanels &panels = *m_window.StatusPanels();
    switch (mode) {
    case TProgressMode::Start:
        panels.StartProgress(value);
        break;
    case TProgressMode::Step:
        panels.StepProgress(value);
        break;
    case TProgressMode::Finish:
        panels.FinishProgress();
        break;
    }
}

void TWindowHost::ProcessPendingEvents() {
    // Handlers of waiting events, clicks included, run before this returns, so the caller must
    // expect changed state afterwards.
    QCoreApplication::processEvents();
}

void TWindowHost::ShowMessage(const QString &text) {
    m_desktop.ShowMessage(&m_window, text);
}

void TWindowHost::ShowOptionsPage(int page) {
    m_window.ShowOptionsPage(page);
}

void TWindowHost::SetClipboardText(const QString &text) {
    QApplication::clipboard()->setText(text);
}

void TWindowHost::ReplacePreviewText(const QString &text) {
    // Loads the text as new content, which also drops the undo history.
    m_window.RichEdit1()->SetPreviewText(text);
}

QString TWindowHost::OutputFileName() const {
    return m_app.Document.OutputFileName;
}

void TWindowHost::OpenWithShell(const QString &path) {
    // Building the URL from a local path escapes characters such as "#" and "%" that would
    // otherwise be read as URL syntax.
    m_desktop.OpenUrl(QUrl::fromLocalFile(path));
}

void TWindowHost::AddLibraryRow(const QString &outputPath) {
    // The qualified name is needed: inside the class, the member of the same name hides the free
    // function. Title and text are read from the window at this moment.
    quillmar::AddLibraryRow(m_app, outputPath, TitleText(), PreviewText());
}

void TWindowHost::CountDocument(int lines) {
    // Each call counts one file, so it belongs once to each document.
    m_app.State.Statistics.FilesProcessed += 1;
    m_app.State.Statistics.LinesProcessed += lines;
}

void TWindowHost::AddCharactersToTotal(qint64 characters) {
    // A double holds whole numbers exactly up to 2^53.
    m_app.State.Statistics.CharactersProcessed += static_cast<double>(characters);
}

bool TWindowHost::BatchConversion() const {
    return m_app.BatchConversion;
}

void TWindowHost::QuitApplication() {
    m_desktop.QuitApplication();
}

} // namespace quillmar
