// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/desktop.h"

#include "platform/fileerror.h"
#include "ui/common/filedialogs.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QFontDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QProcess>
#include <QTextStream>

namespace quillmar {

void Desktop::ShowError(QWidget *parent, const std::exception &error) {
    ShowMessage(parent, ErrorMessage(error));
}

namespace {

QString WithNewLines(const QString &text) {
    QString shown = text;
    return shown.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(u'\r', u'\n');
}

void WriteToStandardError(const QString &text) {
    QTextStream(stderr) << text << Qt::endl;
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
    return QMessageBox::question(parent, QCoreApplication::applicationName(), text,
                                 QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::No) == QMessageBox::Yes;
}

void Desktop::OpenUrl(const QUrl &url) {
    if (HandOverUrl(url))
        return;
    const QString name = url.isLocalFile() ? url.toLocalFile() : url.toString();
    ShowMessage(
        QApplication::activeWindow(),
        QCoreApplication::translate("Desktop", "%1: no browser or viewer could be started for it")
            .arg(name));
}

bool Desktop::HandOverUrl(const QUrl &url) {
    return QDesktopServices::openUrl(url);
}

void Desktop::OpenPath(const QString &path) {
    OpenUrl(QUrl::fromLocalFile(path));
}

void Desktop::StartProgram(const QString &path) {
    QProcess::startDetached(path, {});
}

void Desktop::QuitApplication() {
    QCoreApplication::quit();
}

} // namespace quillmar
