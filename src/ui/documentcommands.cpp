// SPDX-License-Identifier: GPL-3.0-or-later
// The commands that put a new document into the preview and the naming of
// its output file: New, Open, Paste file, a dropped file, Generate file name
// and Save to file.

#include "ui/desktop.h"
#include "ui/filedialogs.h"
#include "ui/mainwindow.h"
#include "ui/previewedit.h"
#include "ui/previewloading.h"

#include "engine/messages.h"
#include "platform/linesplit.h"
#include "platform/paths.h"
#include "platform/textfile.h"
#include "workflow/fileloading.h"
#include "workflow/outputnames.h"
#include "workflow/workflowstate.h"

#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QLineEdit>
#include <QMimeData>
#include <QScopeGuard>

namespace quillmar {

namespace {

bool ClipboardHoldsText() {
    const QMimeData *data = QApplication::clipboard()->mimeData();
    if (!data)
        return false;
    return (data->hasText() && !data->text().isEmpty()) ||
           (data->hasHtml() && !data->html().isEmpty());
}

} // namespace

void TForm1::LoadDocumentIntoPreview(const TLoadedDocument &document) {
    RichEdit1()->SetPreviewDocument(WithEmptyLineAppended(document.text), document.formats);
}

TLoadedDocument TForm1::LoadDocumentShowingDosCaption(const QString &path) {
    const QString caption = windowTitle();
    // The caption is the status line of long operations; it comes back
    // whether or not the load succeeds.
    const auto restoreCaption = qScopeGuard([&] { setWindowTitle(caption); });
    return LoadDocument(path, TDosTest::On,
                        [&] { setWindowTitle(caption + Messages::LoadingDosText()); });
}

void TForm1::CreateClick() {
    RichEdit1()->SetPreviewText(QString());
    Edit3()->setFocus();
    SetOutputFileName(OutputNameForNewText(m_app.Options, NameSources(), false));
}

void TForm1::ToolButton2Click() {
    const QString folder = m_app.Options.SavePaths ? m_app.Options.OpenPath : QString();
    Edit3()->setFocus();
    const QStringList chosen = m_desktop.ChooseDocumentsToOpen(this, folder);
    if (chosen.isEmpty())
        return;
    const QString source = chosen.first(); // further files of the selection are ignored
    try {
        RichEdit1()->SetPreviewText(QString());
        LoadDocumentIntoPreview(LoadDocumentShowingDosCaption(source));
        SetOutputFileName(OutputNameForFile(m_app.Options, NameSources(), source));
        m_app.Options.OpenPath = WithTrailingBackslash(QFileInfo(source).absolutePath());
        m_lastOpenedFile = source;
        ShowCaretPosition();
    } catch (const std::exception &error) {
        ShowError(error);
    }
}

void TForm1::ToolButton3Click() {
    if (!ClipboardHoldsText()) {
        ShowMessage(Messages::NoTextInClipboard());
        ShowCaretPosition();
        return;
    }
    RichEdit1()->SetPreviewText(QString());
    Edit3()->setFocus();
    RichEdit1()->PasteClipboardAsDocument();
    SetOutputFileName(OutputNameForNewText(m_app.Options, NameSources(), true));
    ShowCaretPosition();
}

void TForm1::OpenDroppedFile(const QString &path) {
    try {
        RichEdit1()->SetPreviewText(QString());
        Edit3()->setFocus();
        LoadDocumentIntoPreview(LoadDocument(path, TDosTest::Off));
        SetOutputFileName(OutputNameForFile(m_app.Options, NameSources(), path));
    } catch (const std::exception &error) {
        ShowError(error);
    }
}

void TForm1::ToolButton6Click() {
    SetOutputFileName(GenerateFileName(m_app.Options, NameSources(), OutputFileName()));
}

void TForm1::Savetofile1Click() {
    const QString path = m_desktop.ChooseHtmlFileName(this, QString(), OutputFileName());
    if (path.isEmpty())
        return;
    try {
        WriteTextLines(path, SplitLines(RichEdit1()->PreviewText()), TByteOrderMark::Without);
    } catch (const std::exception &error) {
        ShowError(error);
    }
    // The output file name stays what it was; the save dialog only borrowed it.
}

} // namespace quillmar
