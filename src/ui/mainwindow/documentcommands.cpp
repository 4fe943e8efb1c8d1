// SPDX-License-Identifier: GPL-3.0-or-later
// The commands that put a new document into the preview and the naming of
// its output file: New, Open, Paste file, a dropped file, Generate file name
// and Save to file.

#include "ui/common/clicklabel.h"
#include "ui/common/desktop.h"
#include "ui/common/filedialogs.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/mainwindow/statuspanels.h"
#include "ui/preview/previewedit.h"
#include "ui/preview/previewloading.h"

#include "platform/binarydetection.h"
#include "platform/linesplit.h"
#include "platform/pathbytes.h"
#include "platform/paths.h"
#include "platform/textfile.h"
#include "settings/recentfiles.h"
#include "workflow/fileloading.h"
#include "workflow/inputreading.h"
#include "workflow/messages.h"
#include "workflow/outputnames.h"
#include "workflow/workflowstate.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QScopeGuard>
#include <QTextDocument>
#include <QThread>

#include <exception>
#include <utility>

namespace quillmar {

namespace {

// The busy pointer while a file is read and put into the preview, whatever
// way the load ends.
class BusyPointer {
public:
    BusyPointer() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyPointer() { QApplication::restoreOverrideCursor(); }
    BusyPointer(const BusyPointer &) = delete;
    BusyPointer &operator=(const BusyPointer &) = delete;
};

// Each step of putting a loaded text into the preview adds one part that
// takes about this long before the window handles its events again: short
// enough for the window to answer at once, long enough for the text to go in
// quickly. The part's size follows the measured speed: each part also costs
// the preview a new scroll range, so fewer, larger parts are cheaper.
constexpr qint64 LoadingStepNs = 25'000'000;
constexpr qsizetype FirstLoadingPartSize = 64 * 1024;
constexpr qsizetype SmallestLoadingPartSize = 16 * 1024;

bool ClipboardHoldsText() {
    const QMimeData *data = QApplication::clipboard()->mimeData();
    if (!data)
        return false;
    return (data->hasText() && !data->text().isEmpty()) ||
           (data->hasHtml() && !data->html().isEmpty());
}

} // namespace

std::optional<QStringList>
MainWindow::LoadShowingProgress(const std::function<LoadedDocument()> &read) {
    QStringList warnings;
    QByteArray encoding;
    const bool filled = FillShowingProgress(tr(": Loading the file... %1%"), [&] {
        LoadedDocument document = read();
        warnings = document.warnings;
        encoding = document.encoding;
        return PrepareForPreview(WithEmptyLineAppended(std::move(document.text)), document.formats);
    });
    if (!filled)
        return std::nullopt;
    m_loadedEncoding = encoding;
    return warnings;
}

// Prepares a text away from the window's thread and puts it into the preview
// in steps, with the progress in the caption and the status bar and a Cancel
// button; false when the user cancelled (the previous document stays).
bool MainWindow::FillShowingProgress(const QString &status,
                                     const std::function<PreparedPreviewText()> &prepare) {
    m_loadingStatus = status;
    m_loading = true;
    m_loadCancelRequested = false;
    m_captionBeforeLoading = Caption();
    const BusyPointer busy;
    // The commands and controls that would change the document, its name or
    // the settings, or start a run, are off (the command-state table).
    const ActivityScope loading = Busy(WindowActivity::Loading);
    const auto restore = qScopeGuard([&] {
        if (Preview()->IsLoading()) // stopped by an error half way
            Preview()->CancelLoading();
        StatusPanels()->FinishProgress();
        SetCaption(m_captionBeforeLoading);
        m_loading = false;
        RefreshUndoCaptions();
    });
    StatusPanels()->StartProgress(0);
    connect(StatusPanels()->ShowCancelButton(tr("Cancel")), &QPushButton::clicked, this,
            &MainWindow::CancelLoading);
    ShowLoadingProgress(0);

    const PreparedPreviewText text = ReadAwayFromWindow(prepare);
    return !m_loadCancelRequested && FillPreviewInSteps(text);
}

// The window's events go on while the file is read and decoded; a failure of
// the read is thrown here, on the window's thread.
PreparedPreviewText
MainWindow::ReadAwayFromWindow(const std::function<PreparedPreviewText()> &read) {
    PreparedPreviewText text;
    std::exception_ptr failure;
    std::unique_ptr<QThread> reader(QThread::create([&] {
        try {
            text = read();
        } catch (...) {
            failure = std::current_exception();
        }
    }));
    QEventLoop waiting;
    connect(reader.get(), &QThread::finished, &waiting, &QEventLoop::quit);
    reader->start();
    waiting.exec();
    reader->wait(); // the loop may also end because the program does
    if (failure)
        std::rethrow_exception(failure);
    return text;
}

bool MainWindow::FillPreviewInSteps(const PreparedPreviewText &text) {
    const QStringView all(text.shown);
    Preview()->BeginLoading();
    QElapsedTimer step;
    qsizetype done = 0;
    qsizetype partSize = FirstLoadingPartSize;
    while (done < all.size()) {
        step.start();
        const QStringView part = NextLoadingPart(all, done, partSize);
        Preview()->AppendLoadedText(part);
        done += part.size();
        partSize = NextLoadingPartSize(part.size(), step.nsecsElapsed(), LoadingStepNs,
                                       SmallestLoadingPartSize);
        ShowLoadingProgress(static_cast<int>(done * 100 / all.size()));
        QCoreApplication::processEvents();
        if (m_loadCancelRequested) {
            Preview()->CancelLoading();
            return false;
        }
    }
    Preview()->FinishLoading(text);
    return true;
}

void MainWindow::ShowLoadingProgress(int percent) {
    const QString status = m_loadingStatus.contains(QLatin1String("%1"))
                               ? m_loadingStatus.arg(percent)
                               : m_loadingStatus;
    SetCaption(m_captionBeforeLoading + status);
    StatusPanels()->StepProgress(percent);
    emit LoadingProgress(percent);
}

void MainWindow::CancelLoading() {
    if (m_loading)
        m_loadCancelRequested = true;
}

// The preview shows the loaded text: the title follows its first line.
void MainWindow::LoadedIntoPreview() {
    PreviewChanged();
}

bool MainWindow::MayLoadAsText(const QString &path) {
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

bool MainWindow::MayDiscardText() {
    // The document counts as modified from the first edit after a load or a
    // finished conversion until it is undone back to that state.
    if (!Preview()->document()->isModified())
        return true;
    switch (m_desktop.AskSaveDiscardCancel(
        this, tr("The text has changed since it was loaded or converted. Convert it first?"))) {
    case QMessageBox::Save:
        Convert();
        // A conversion that did not finish keeps the text.
        return !Preview()->document()->isModified();
    case QMessageBox::Discard:
        return true;
    default:
        return false;
    }
}

LoadedDocument MainWindow::LoadDocumentPostingDosCaption(const QString &path, DosTest dosTest) {
    const QString caption = m_captionBeforeLoading;
    return LoadDocument(path, dosTest, [this, caption] {
        QMetaObject::invokeMethod(
            this, [this, caption] { SetCaption(caption + Messages::LoadingDosText()); },
            Qt::QueuedConnection);
    });
}

LoadedDocument MainWindow::LoadDocumentShowingDosCaption(const QString &path) {
    const QString caption = Caption();
    // The caption is the status line of long operations; it comes back
    // whether or not the load succeeds.
    const auto restoreCaption = qScopeGuard([&] { SetCaption(caption); });
    return LoadDocument(path, DosTest::On,
                        [&] { SetCaption(caption + Messages::LoadingDosText()); });
}

// Bytes that were read by a guess are shown once the document is in place.
void MainWindow::ShowReadingWarnings(const QStringList &warnings) {
    if (!warnings.isEmpty())
        ShowMessage(warnings.join(u'\r'));
}

void MainWindow::NewFile() {
    if (!MayUse(CommandId::NewFile))
        return;
    if (!MayDiscardText())
        return;
    SetLoadedFile(QString());
    Preview()->SetPreviewText(QString());
    TitleEdit()->setFocus();
    SetOutputFileName(OutputNameForNewText(m_app.Options, NameSources(), false));
}

void MainWindow::OpenFile() {
    if (!MayUse(CommandId::OpenFile))
        return;
    if (!MayDiscardText())
        return;
    const QString folder = m_app.Options.SavePaths ? m_app.Options.OpenPath : QString();
    TitleEdit()->setFocus();
    const QStringList chosen = m_desktop.ChooseDocumentsToOpen(this, folder);
    if (chosen.isEmpty())
        return;
    OpenNamedFile(chosen.first()); // further files of the selection are ignored
}

void MainWindow::OpenNamedFile(const QString &source) {
    if (!MayLoadAsText(source))
        return;
    try {
        // The document is read whole before anything of the window changes: a
        // file that cannot be opened, read or decoded, or a load the user
        // cancels, leaves the preview, its undo history, the title and the
        // output name as they were.
        const std::optional<QStringList> warnings = LoadShowingProgress([&] {
            return m_chosenEncodings.contains(source)
                       ? LoadedInChosenEncoding(source)
                       : LoadDocumentPostingDosCaption(source, DosTest::On);
        });
        if (!warnings)
            return;
        LoadedIntoPreview();
        SetOutputFileName(OutputNameForFile(m_app.Options, NameSources(), source));
        m_app.Options.OpenPath = WithTrailingSeparator(QFileInfo(source).absolutePath());
        m_lastOpenedFile = source;
        SetLoadedFile(source);
        ShowCaretPosition();
        ShowReadingWarnings(*warnings);
    } catch (const std::exception &error) {
        m_desktop.ShowError(this, error);
    }
}

void MainWindow::PasteFile() {
    if (!MayUse(CommandId::PasteFile))
        return;
    if (!ClipboardHoldsText()) {
        ShowMessage(Messages::NoTextInClipboard());
        ShowCaretPosition();
        return;
    }
    if (!MayDiscardText())
        return;
    SetLoadedFile(QString());
    Preview()->SetPreviewText(QString());
    TitleEdit()->setFocus();
    Preview()->PasteClipboardAsDocument();
    Preview()->document()->setModified(false);
    // The pasted text is shown from its start, as an opened file is.
    Preview()->moveCursor(QTextCursor::Start);
    Preview()->ensureCursorVisible();
    SetOutputFileName(OutputNameForNewText(m_app.Options, NameSources(), true));
    ShowCaretPosition();
}

void MainWindow::SetLoadedFile(const QString &path) {
    m_loadedFile = path;
    if (path.isEmpty())
        m_loadedEncoding.clear();
    m_reopenMenu->setEnabled(!path.isEmpty());
    ShowLoadedEncoding();
    if (!path.isEmpty()) {
        AddRecentFile(m_app.State.Recent, QFileInfo(path).absoluteFilePath());
        RefreshRecentMenu();
    }
    RefreshTitleBar();
}

void MainWindow::ShowLoadedEncoding() {
    for (QAction *item : m_reopenMenu->actions())
        item->setChecked(
            !m_loadedEncoding.isEmpty() &&
            item->data().toByteArray().compare(m_loadedEncoding, Qt::CaseInsensitive) == 0);
    StatusPanels()->SetEncodingText(QString::fromLatin1(m_loadedEncoding));
}

void MainWindow::SetCaption(const QString &caption) {
    m_caption = caption;
    RefreshTitleBar();
}

// "book.txt[*] - Quillmar v..." for a loaded file, "[*]Quillmar v..." for a
// typed or pasted text: Qt shows the mark where [*] stands once it is edited.
void MainWindow::RefreshTitleBar() {
    const QString name = DisplayPath(FileNamePart(m_loadedFile));
    // A literal [*] in a file name would be taken for the mark.
    QString shownName = name;
    shownName.replace(QLatin1String("[*]"), QLatin1String("[**]"));
    setWindowTitle(name.isEmpty() ? QStringLiteral("[*]") + m_caption
                                  : shownName + QStringLiteral("[*] \u2013 ") + m_caption);
    setWindowModified(m_preview && m_preview->document()->isModified());
}

void MainWindow::RefreshRecentMenu() {
    m_recentMenu->clear();
    const QStringList files = RecentFileList(m_app.State.Recent);
    for (qsizetype i = 0; i < files.size(); ++i) {
        const QString &path = files[i];
        // The first nine and the tenth get the keys 1 to 9 and 0.
        QString shown = DisplayPath(QDir::toNativeSeparators(path));
        shown.replace(u'&', QLatin1String("&&"));
        const QString number = i < 9 ? QString::number(i + 1) : QStringLiteral("0");
        QAction *item = m_recentMenu->addAction(u'&' + number + u' ' + shown);
        connect(item, &QAction::triggered, this, [this, path] { OpenRecentFile(path); });
    }
    m_recentMenu->setEnabled(IsIdle() && !files.isEmpty());
}

void MainWindow::OpenRecentFile(const QString &path) {
    if (!IsIdle())
        return;
    if (!QFileInfo(path).isFile()) {
        ShowMessage(tr("%1 is no longer there: it leaves the recent files.")
                        .arg(DisplayPath(QDir::toNativeSeparators(path))));
        RemoveRecentFile(m_app.State.Recent, path);
        RefreshRecentMenu();
        return;
    }
    if (!MayDiscardText())
        return;
    TitleEdit()->setFocus();
    OpenNamedFile(path);
}

LoadedDocument MainWindow::LoadedInChosenEncoding(const QString &path) const {
    const QByteArray encoding = m_chosenEncodings.value(path);
    return LoadedDocument{LoadDocumentInEncoding(path, encoding), {}, {}, encoding};
}

void MainWindow::ReopenWithEncoding(const QByteArray &encoding) {
    if (!MayUse(CommandId::OpenFile))
        return;
    if (m_loadedFile.isEmpty() || !MayDiscardText())
        return;
    try {
        const QString path = m_loadedFile;
        const std::optional<QStringList> warnings = LoadShowingProgress([&] {
            return LoadedDocument{LoadDocumentInEncoding(path, encoding), {}, {}, encoding};
        });
        if (!warnings)
            return;
        LoadedIntoPreview();
        m_chosenEncodings.insert(m_loadedFile, encoding);
        ShowLoadedEncoding();
        ShowCaretPosition();
    } catch (const std::exception &error) {
        m_desktop.ShowError(this, error);
    }
}

void MainWindow::OpenDroppedFile(const QString &path) {
    if (!MayUse(CommandId::OpenFile))
        return;
    if (!MayDiscardText() || !MayLoadAsText(path))
        return;
    try {
        const std::optional<QStringList> warnings = LoadShowingProgress([&] {
            return m_chosenEncodings.contains(path) ? LoadedInChosenEncoding(path)
                                                    : LoadDocument(path, DosTest::Off);
        });
        if (!warnings)
            return;
        TitleEdit()->setFocus();
        LoadedIntoPreview();
        SetOutputFileName(OutputNameForFile(m_app.Options, NameSources(), path));
        SetLoadedFile(path);
        ShowReadingWarnings(*warnings);
    } catch (const std::exception &error) {
        m_desktop.ShowError(this, error);
    }
}

void MainWindow::GenerateOutputName() {
    if (!MayUse(CommandId::GenerateFileName))
        return;
    SetOutputFileName(GenerateFileName(m_app.Options, NameSources(), OutputFileName()));
}

void MainWindow::SaveTextToFile() {
    if (!MayUse(CommandId::SaveToFile))
        return;
    const QString path = m_desktop.ChooseHtmlFileName(this, QString(), OutputFileName());
    if (path.isEmpty())
        return;
    try {
        WriteTextLines(path, SplitLines(Preview()->PreviewText()), ByteOrderMark::Without);
    } catch (const std::exception &error) {
        m_desktop.ShowError(this, error);
    }
    // The output file name stays what it was; the save dialog only borrowed it.
}

} // namespace quillmar
