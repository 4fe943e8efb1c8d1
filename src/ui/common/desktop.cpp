// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/desktop.h"

#include "platform/fileerror.h"
#include "ui/common/filedialogs.h"
#include "ui/common/fileopener.h"
#include "workflow/commandlinemessage.h"
#include "workflow/messages.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QTextStream>

namespace quillmar {

// Carries out the windows' requests with Qt's message boxes, dialogs and desktop services.
// ShowError and a failed OpenUrl both end in ShowMessage, and OpenPath goes through OpenUrl, so
// overriding ShowMessage and HandOverUrl intercepts these paths too. File and colour choices are
// passed to the functions of filedialogs.h.
void Desktop::ShowError(QWidget *parent, const std::exception &error) {
    ShowMessage(parent, ErrorMessage(error));
}

namespace {

QString WithNewLines(const QString &text) {
    QString shown = text;
    return shown.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(u'\r', u'\n');
}

void WriteToStandardError(const QString &text) {
    QTextStream(stderr) << CommandLineMessage(text) << Qt::endl;
}

} // namespace

bool Desktop::CanAskUser() const {
    const QString platform = QGuiApplication::platformName();
    return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

void Desktop::ShowMessage(QWidget *parent, const QString &text) {
    if (!CanAskUser()) {
        WriteToStandardError(WithNewLines(text));
        return;
    }
    QMessageBox::information(parent, QCoreApplication::applicationName(), WithNewLines(text));
}

void Desktop::ShowFailure(QWidget *parent, const QString &line) {
    WriteToStandardError(line);
    if (CanAskUser())
        ShowMessage(parent, line);
}

QString Desktop::ChooseFileToOpen(QWidget *parent, const QString &filter) {
    return AskOpenFileName(parent, filter);
}

QString Desktop::ChooseFileToSave(QWidget *parent, const QString &filter, const QString &proposed) {
    return AskSaveFileName(parent, filter, proposed);
}

bool Desktop::ChooseColor(QWidget *parent, QColor &color) {
    return AskColorChoice(parent, color);
}

QStringList Desktop::ChooseDocumentsToOpen(QWidget *parent, const QString &folder) {
    return AskDocumentsToOpen(parent, folder);
}

QString Desktop::ChooseHtmlFileName(QWidget *parent, const QString &folder,
                                    const QString &fileName) {
    return AskHtmlFileName(parent, folder, fileName);
}

bool Desktop::ChooseFont(QWidget *parent, QFont &font) {
    bool chosen = false;
    // After a cancel getFont returns the starting font, so only the flag tells a cancel from
    // choosing the same font again.
    const QFont picked = QFontDialog::getFont(&chosen, font, parent);
    if (chosen)
        font = picked;
    return chosen;
}

QMessageBox::StandardButton Desktop::AskSaveDiscardCancel(QWidget *parent, const QString &text) {
    return QMessageBox::question(parent, QCoreApplication::applicationName(), text,
                                 QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel,
                                 QMessageBox::Save);
}

bool Desktop::AskYesNo(QWidget *parent, const QString &text) {
    // Where no one can answer, the question would wait forever: it takes its
    // default answer, and says so.
    if (!CanAskUser()) {
        WriteToStandardError(WithNewLines(text) + u' ' +
                             QCoreApplication::translate("Desktop", "No (no one can answer here)"));
        return false;
    }
    return QMessageBox::question(parent, QCoreApplication::applicationName(), text,
                                 QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::No) == QMessageBox::Yes;
}

bool Desktop::AskReplaceWithPartialPage(QWidget *parent, const QString &path) {
    QMessageBox box(QMessageBox::Question, QCoreApplication::applicationName(),
                    QCoreApplication::translate("Desktop",
                                                "The conversion was stopped before its end.\n"
                                                "%1 holds the page of an earlier run.")
                        .arg(QDir::toNativeSeparators(path)),
                    QMessageBox::NoButton, parent);
    QPushButton *keep = box.addButton(
        QCoreApplication::translate("Desktop", "Keep the previous page"), QMessageBox::RejectRole);
    QPushButton *replace =
        box.addButton(QCoreApplication::translate("Desktop", "Replace it with the partial page"),
                      QMessageBox::DestructiveRole);
    box.setDefaultButton(keep);
    box.setEscapeButton(keep);
    box.exec();
    return box.clickedButton() == replace;
}

CompletedPageChoice Desktop::AskAfterCompletedPage(QWidget *parent, const QString &path) {
    QMessageBox box(QMessageBox::Information, QCoreApplication::applicationName(),
                    Messages::Complete() + u'\n' + QDir::toNativeSeparators(path),
                    QMessageBox::NoButton, parent);
    box.setObjectName(QStringLiteral("completedPageBox"));
    QPushButton *open =
        box.addButton(QCoreApplication::translate("Desktop", "Open page"), QMessageBox::ActionRole);
    open->setObjectName(QStringLiteral("openPageButton"));
    QPushButton *folder = box.addButton(QCoreApplication::translate("Desktop", "Show in folder"),
                                        QMessageBox::ActionRole);
    folder->setObjectName(QStringLiteral("showInFolderButton"));
    QPushButton *close = box.addButton(QMessageBox::Ok);
    box.setDefaultButton(close);
    box.setEscapeButton(close);
    box.exec();
    if (box.clickedButton() == open)
        return CompletedPageChoice::OpenPage;
    if (box.clickedButton() == folder)
        return CompletedPageChoice::ShowInFolder;
    return CompletedPageChoice::Close;
}

void Desktop::OpenUrl(const QUrl &url) {
    if (!HandOverUrl(url))
        ReportUnopenable(url);
}

void Desktop::ReportUnopenable(const QUrl &url) {
    const QString name =
        url.isLocalFile() ? QDir::toNativeSeparators(url.toLocalFile()) : url.toString();
    ShowMessage(
        QApplication::activeWindow(),
        QCoreApplication::translate("Desktop", "%1: no browser or viewer could be started for it")
            .arg(name));
}

bool Desktop::HandOverUrl(const QUrl &url) {
    return OpenWithDesktopOpener(url, [this, url](bool opened) {
        if (!opened)
            ReportUnopenable(url);
    });
}

void Desktop::ShowInFolder(const QString &path) {
    const QString folder = QFileInfo(path).absolutePath();
    AskFileManagerToShow(path, [this, folder] { OpenUrl(QUrl::fromLocalFile(folder)); });
}

void Desktop::AskFileManagerToShow(const QString &path, const std::function<void()> &failed) {
    ShowItemInFileManager(QFileInfo(path).absoluteFilePath(), failed);
}

void Desktop::OpenPath(const QString &path) {
    // fromLocalFile keeps characters such as "#" as part of the file name, where parsing the text
    // as an address would cut it there.
    OpenUrl(QUrl::fromLocalFile(path));
}

void Desktop::StartProgram(const QString &path) {
    // The path is passed whole with an empty argument list, so spaces in it do not split it; the
    // started program can outlive this one.
    QProcess::startDetached(path, {});
}

void Desktop::QuitApplication() {
    QCoreApplication::quit();
}

} // namespace quillmar
