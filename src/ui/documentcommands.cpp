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
#include "platform/binarydetection.h"
#include "platform/linesplit.h"
#include "platform/paths.h"
#include "platform/textfile.h"
#include "workflow/fileloading.h"
#include "workflow/inputreading.h"
#include "workflow/outputnames.h"
#include "workflow/workflowstate.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QScopeGuard>
#include <QTextDocument>

namespace quillmar {

namespace {

// The busy pointer while a file is read and put into the preview, whatever
// way the load ends.
class TBusyPointer {
public:
    TBusyPointer() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TBusyPointer() { QApplication::restoreOverrideCursor(); }
    TBusyPointer(const TBusyPointer &) = delete;
    TBusyPointer &operator=(const TBusyPointer &) = delete;
};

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
    RichEdit1()->document()->setModified(false);
}

bool TForm1::MayLoadAsText(const QString &path) {
    // Only a regular file is looked into: reading a pipe or a device could
    // block, and the loading refuses those with its own message.
    if (!QFileInfo(path).isFile())
        return true;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return true; // the loading reports why
    if (!LooksLikeBinary(file.read(BinaryTestLength)))
        return true;
    return m_desktop.AskYesNo(
        this,
        tr("%1 looks like a binary file. Load it as text?").arg(QDir::toNativeSeparators(path)));
}

bool TForm1::MayDiscardText() {
    // The document counts as modified from the first edit after a load or a
    // finished conversion until it is undone back to that state.
    if (!RichEdit1()->document()->isModified())
        return true;
    switch (m_desktop.AskSaveDiscardCancel(
        this, tr("The text has changed since it was loaded or converted. Convert it first?"))) {
    case QMessageBox::Save:
        ToolButton7Click();
        // A conversion that did not finish keeps the text.
        return !RichEdit1()->document()->isModified();
    case QMessageBox::Discard:
        return true;
    default:
        return false;
    }
}

TLoadedDocument TForm1::LoadDocumentShowingDosCaption(const QString &path) {
    const QString caption = windowTitle();
    // The caption is the status line of long operations; it comes back
    // whether or not the load succeeds.
    const auto restoreCaption = qScopeGuard([&] { setWindowTitle(caption); });
    return LoadDocument(path, TDosTest::On,
                        [&] { setWindowTitle(caption + Messages::LoadingDosText()); });
}

// Bytes that were read by a guess are shown once the document is in place.
void TForm1::ShowReadingWarnings(const QStringList &warnings) {
    if (!warnings.isEmpty())
        ShowMessage(warnings.join(u'\r'));
}

void TForm1::CreateClick() {
    if (!MayDiscardText())
        return;
    SetLoadedFile(QString());
    RichEdit1()->SetPreviewText(QString());
    Edit3()->setFocus();
    SetOutputFileName(OutputNameForNewText(m_app.Options, NameSources(), false));
}

void TForm1::ToolButton2Click() {
    if (!MayDiscardText())
        return;
    const QString folder = m_app.Options.SavePaths ? m_app.Options.OpenPath : QString();
    Edit3()->setFocus();
    const QStringList chosen = m_desktop.ChooseDocumentsToOpen(this, folder);
    if (chosen.isEmpty())
        return;
    const QString source = chosen.first(); // further files of the selection are ignored
    if (!MayLoadAsText(source))
        return;
    try {
        // The document is read whole before anything of the window changes: a
        // file that cannot be opened, read or decoded leaves the preview, its
        // undo history, the title and the output name as they were.
        const TBusyPointer busy;
        const TLoadedDocument document = m_chosenEncodings.contains(source)
                                             ? LoadedInChosenEncoding(source)
                                             : LoadDocumentShowingDosCaption(source);
        LoadDocumentIntoPreview(document);
        SetOutputFileName(OutputNameForFile(m_app.Options, NameSources(), source));
        m_app.Options.OpenPath = WithTrailingBackslash(QFileInfo(source).absolutePath());
        m_lastOpenedFile = source;
        SetLoadedFile(source);
        ShowCaretPosition();
        ShowReadingWarnings(document.warnings);
    } catch (const std::exception &error) {
        m_desktop.ShowError(this, error);
    }
}

void TForm1::ToolButton3Click() {
    if (!ClipboardHoldsText()) {
        ShowMessage(Messages::NoTextInClipboard());
        ShowCaretPosition();
        return;
    }
    if (!MayDiscardText())
        return;
    SetLoadedFile(QString());
    RichEdit1()->SetPreviewText(QString());
    Edit3()->setFocus();
    RichEdit1()->PasteClipboardAsDocument();
    RichEdit1()->document()->setModified(false);
    SetOutputFileName(OutputNameForNewText(m_app.Options, NameSources(), true));
    ShowCaretPosition();
}

void TForm1::SetLoadedFile(const QString &path) {
    m_loadedFile = path;
    m_reopenMenu->setEnabled(!path.isEmpty());
}

TLoadedDocument TForm1::LoadedInChosenEncoding(const QString &path) const {
    return TLoadedDocument{LoadDocumentInEncoding(path, m_chosenEncodings.value(path)), {}, {}};
}

void TForm1::ReopenWithEncoding(const QByteArray &encoding) {
    if (m_loadedFile.isEmpty() || !MayDiscardText())
        return;
    try {
        const TBusyPointer busy;
        const QString text = LoadDocumentInEncoding(m_loadedFile, encoding);
        LoadDocumentIntoPreview(TLoadedDocument{text, {}, {}});
        m_chosenEncodings.insert(m_loadedFile, encoding);
        ShowCaretPosition();
    } catch (const std::exception &error) {
        m_desktop.ShowError(this, error);
    }
}

void TForm1::OpenDroppedFile(const QString &path) {
    if (!MayDiscardText() || !MayLoadAsText(path))
        return;
    try {
        const TBusyPointer busy;
        const TLoadedDocument document = m_chosenEncodings.contains(path)
                                             ? LoadedInChosenEncoding(path)
                                             : LoadDocument(path, TDosTest::Off);
        Edit3()->setFocus();
        LoadDocumentIntoPreview(document);
        SetOutputFileName(OutputNameForFile(m_app.Options, NameSources(), path));
        SetLoadedFile(path);
        ShowReadingWarnings(document.warnings);
    } catch (const std::exception &error) {
        m_desktop.ShowError(this, error);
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
        m_desktop.ShowError(this, error);
    }
    // The output file name stays what it was; the save dialog only borrowed it.
}

} // namespace quillmar
