// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/shell.h"

#include <QString>

namespace quillmar {

// The library manager, a separate program that may stand in the program's
// own data folder (platform/programfolder.h: ProgramDataFolder). Never looked
// for on the PATH or in a shared folder such as /usr/bin, where another
// package's "library" could stand.
QString LibraryManagerPath(const QString &dataFolder);

// True when the library manager stands in that folder; only then does the
// main window offer its command.
bool LibraryManagerPresent(const QString &dataFolder);

// The "Library" command: the library page goes to the desktop's default
// application (normally the browser). A failure is not reported.
void ShowLibrary(Shell &shell, const QString &programFolder);

// The "Library manager" command: starts the manager. A failure is not reported.
void StartLibraryManager(Shell &shell, const QString &dataFolder);

} // namespace quillmar
