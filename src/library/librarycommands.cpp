// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/librarycommands.h"

#include "library/librarypage.h"
#include "platform/paths.h"

#include <QFileInfo>

namespace quillmar {

namespace {

#ifdef Q_OS_WIN
// Builds the paths of the library page and of the manager program and hands them to the Shell. The
// presence test and the start share LibraryManagerPath, so both mean the same file.
const QString LibraryManagerName = QStringLiteral("library.exe");
#else
const QString LibraryManagerName = QStringLiteral("library");
#endif

} // namespace

QString LibraryManagerPath(const QString &dataFolder) {
    return WithTrailingSeparator(dataFolder) + LibraryManagerName;
}

bool LibraryManagerPresent(const QString &dataFolder) {
    return QFileInfo(LibraryManagerPath(dataFolder)).isFile();
}

void ShowLibrary(Shell &shell, const QString &programFolder) {
    // No separator is added on this path, so programFolder must already end in one.
    shell.OpenPath(LibraryPagePath(programFolder));
}

void StartLibraryManager(Shell &shell, const QString &dataFolder) {
    shell.StartProgram(LibraryManagerPath(dataFolder));
}

} // namespace quillmar
