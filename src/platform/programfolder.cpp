// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/programfolder.h"

#include "platform/paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace quillmar {

namespace {

QString InstalledDataFolder() {
    return InstalledDataFolderOf(QCoreApplication::applicationDirPath());
}

} // namespace

QString InstalledDataFolderOf(const QString &executableFolder) {
    const QString data =
        QDir(executableFolder).absoluteFilePath(QStringLiteral("../share/quillmar"));
    return QDir(data).exists() ? QDir::cleanPath(data) : QString();
}

QString ProgramDataFolderOf(const QString &executableFolder) {
    const QString data = InstalledDataFolderOf(executableFolder);
    return data.isEmpty() ? QDir::cleanPath(executableFolder) : data;
}

QString ProgramDataFolder() {
    return ProgramDataFolderOf(QCoreApplication::applicationDirPath());
}

QString ResolveProgramFolder(const QString &settingsDir) {
    if (!settingsDir.isEmpty()) {
        // A folder named for the settings is made when missing, so that the side
        // files and the library page can be created in it; a failure shows later
        // as the error of the first file that cannot be written.
        // It keeps the name it was given, so that messages name its files as
        // the user named the folder.
        QDir().mkpath(settingsDir);
        return WithTrailingSeparator(settingsDir);
    }
    if (!InstalledDataFolder().isEmpty()) {
        const QString config =
            QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
            QStringLiteral("/quillmar");
        QDir().mkpath(config);
        return WithTrailingSeparator(config);
    }
    return WithTrailingSeparator(QCoreApplication::applicationDirPath());
}

QStringList ResourceFolders() {
    QStringList folders{WithTrailingSeparator(QCoreApplication::applicationDirPath())};
    const QString data = InstalledDataFolder();
    if (!data.isEmpty())
        folders.append(WithTrailingSeparator(data));
    return folders;
}

} // namespace quillmar
