// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/desktop.h"

#include "platform/fileerror.h"
#include "ui/filedialogs.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QFontDialog>
#include <QMessageBox>
#include <QProcess>

namespace quillmar {

// Gathers the program's contacts with the user's desktop: message boxes, questions, file, colour
// and font choosers, and the opening of links, files and programs. The choosers for files and
// colours pass straight on to the Ask functions, while fonts and questions use Qt's own dialogs.
// Errors are turned into text and shown by ShowMessage, which OpenUrl also uses when no
// application takes a link. OpenPath is OpenUrl for a local file.
void TDesktop::ShowError(QWidget *parent, const std::exception &error) {
    ShowMessage(parent, ErrorMessage(error));
}

void TDesktop::ShowMessage(QWidget *parent, const QString &text) {
    QString shown = text;
    // The pairs go first; otherwise each "\r\n" would end up as two line breaks. "a\r\nb\rc"
    // becomes "a\nb\nc".
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(u'\r', u'\n');
    QMessageBox::information(parent, QCoreApplication::applicationName(), shown);
}

QString TDesktop::ChooseFileToOpen(QWidget *parent, const QString &filter) {
    return AskOpenFileName(parent, filter);
}

QString TDesktop::ChooseFileToSave(QWidget *parent, const QString &filter,
                                   const QString &proposed) {
    return AskSaveFileName(parent, filter, proposed);
}

bool TDesktop::ChooseColor(QWidget *parent, QColor &color) {
    return AskColorChoice(parent, color);
}

QStringList TDesktop::ChooseDocumentsToOpen(QWidget *parent, const QString &folder) {
    return AskDocumentsToOpen(parent, folder);
}

QString TDesktop::ChooseHtmlFileName(QWidget *parent, const QString &folder,
                                     const QString &fileName) {
    return AskHtmlFileName(parent, folder, fileName);
}

bool TDesktop::ChooseFont(QWidget *parent, QFont &font) {
    bool chosen = false;
    const QFont picked = QFontDialog::getFont(&chosen, font, parent);
    // On Cancel the caller's font is left untouched.
    if (chosen)
        font = picked;
    return chosen;
}

QMessageBox::StandardButton TDesktop::AskSaveDiscardCancel(QWidget *parent, const QString &text) {
    // Save is the default button, so Enter keeps the user's work.
    return QMessageBox::question(parent, QCoreApplication::applicationName(), text,
                                 QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel,
                                 QMessageBox::Save);
}

bool TDesktop::AskYesNo(QWidget *parent, const QString &text) {
    // No is the default button, so only a deliberate Yes gives true.
    return QMessageBox::question(parent, QCoreApplication::applicationName(), text,
                                 QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::No) == QMessageBox::Yes;
}

void TDesktop::OpenUrl(const QUrl &url) {
    if (HandOverUrl(url))
        return;
    // A local file is named by its plain path, other links by their full address.
    const QString name = url.isLocalFile() ? url.toLocalFile() : url.toString();
    // With no active window the parent is null and the message stands on its own.
    ShowMessage(
        QApplication::activeWindow(),
        QCoreApplication::translate("TDesktop", "%1: no browser or viewer could be started for it")
            .arg(name));
}

bool TDesktop::HandOverUrl(const QUrl &url) {
    return QDesktopServices::openUrl(url);
}

void TDesktop::OpenPath(const QString &path) {
    OpenUrl(QUrl::fromLocalFile(path));
}

void TDesktop::StartProgram(const QString &path) {
    // The path is passed as the program itself with an empty argument list, so spaces in it do not
    // split it. The started program outlives this one.
    QProcess::startDetached(path, {});
}

void TDesktop::QuitApplication() {
    // Only asks the event loop to end; the code after the call still runs.
    QCoreApplication::quit();
}

} // namespace quillmar
