// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/fileopener.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>

namespace quillmar {

// Hands files and addresses to the desktop without waiting for the outcome. The opener runs as a
// separate process and the file manager is asked over the session bus; both report back through
// callbacks run from Qt signals, so the caller needs a running event loop. Objects captured by a
// callback must still exist when it runs. On the fallback to Qt the return value is the only
// result, and the callback is not used.
bool OpenWithDesktopOpener(const QUrl &url, const std::function<void(bool opened)> &ended) {
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty())
        return QDesktopServices::openUrl(url);
    // No parent: the process object outlives the window and is deleted once
    // the opener ends, so the program's end never kills what it started.
    auto *process = new QProcess;
    // A crash leaves no meaningful exit code, so the status is tested too: a normal end with code
    // 0 gives true, one with code 3 false.
    QObject::connect(process, &QProcess::finished, process,
                     [process, ended](int exitCode, QProcess::ExitStatus status) {
                         ended(status == QProcess::NormalExit && exitCode == 0);
                         // The process is still emitting this signal, so it is deleted only after
                         // control returns to the event loop.
                         process->deleteLater();
                     });
    QObject::connect(process, &QProcess::errorOccurred, process,
                     [process, ended](QProcess::ProcessError error) {
                         // A crash also emits finished, which reports it. Only a failed start has
                         // no finished signal; handling other errors here would call `ended`
                         // twice.
                         if (error != QProcess::FailedToStart)
                             return;
                         ended(false);
                         process->deleteLater();
                     });
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // The address is one argument and passes no shell, so an "&" in it needs no quoting.
    process->start(opener, {url.toString(QUrl::FullyEncoded)});
    return true;
}

void ShowItemInFileManager(const QString &path, const std::function<void()> &failed) {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        // Here `failed` runs before this function returns, otherwise later from the event loop.
        failed();
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.FileManager1"),
        QStringLiteral("/org/freedesktop/FileManager1"),
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItems"));
    call << QStringList{QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded)} << QString();
    // The window stays responsive meanwhile; no answer within 5000 ms counts as an error and also
    // leads to `failed`.
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, 5000));
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher,
                     [failed](QDBusPendingCallWatcher *done) {
                         if (QDBusPendingReply<>(*done).isError())
                             failed();
                         done->deleteLater();
                     });
}

} // namespace quillmar
