// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/librarycommands.h"

#include "library/librarypage.h"
#include "platform/paths.h"

#include <QFileInfo>

namespace quillmar {

namespace {

#ifdef Q_OS_WIN
const QString LibraryManagerName = QStringLiteral("library.exe");
#else
const QString LibraryManagerName = QStringLiteral("library");
#endif

} // namespace

QString LibraryManagerPath(const QString &executableFolder) {
    return WithTrailingBackslash(executableFolder) + LibraryManagerName;
}

bool LibraryManagerPresent(const QString &executableFolder) {
    return QFileInfo(LibraryManagerPath(executableFolder)).isFile();
}

void ShowLibrary(TShell &shell, const QString &programFolder) {
    shell.OpenPath(LibraryPagePath(programFolder));
}

void StartLibraryManager(TShell &shell, const QString &executableFolder) {
    shell.StartProgram(LibraryManagerPath(executableFolder));
}

} // namespace quillmar
