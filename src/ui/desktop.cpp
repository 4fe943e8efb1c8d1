// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/desktop.h"

#include "ui/filedialogs.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QFontDialog>
#include <QMessageBox>
#include <QProcess>

namespace quillmar {

void TDesktop::ShowMessage(QWidget *parent, const QString &text) {
    QString shown = text;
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
    if (chosen)
        font = picked;
    return chosen;
}

void TDesktop::OpenUrl(const QUrl &url) {
    QDesktopServices::openUrl(url);
}

void TDesktop::OpenPath(const QString &path) {
    OpenUrl(QUrl::fromLocalFile(path));
}

void TDesktop::StartProgram(const QString &path) {
    QProcess::startDetached(path, {});
}

void TDesktop::QuitApplication() {
    QCoreApplication::quit();
}

} // namespace quillmar
