// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/shell.h"

#include <QString>

namespace quillmar {

// The library manager, a separate program that may stand beside this one.
QString LibraryManagerPath(const QString &executableFolder);

// True when the library manager stands in the executable's folder; only then
// does the main window offer its command.
bool LibraryManagerPresent(const QString &executableFolder);

// The "Library" command: the library page goes to the desktop's default
// application (normally the browser). A failure is not reported.
void ShowLibrary(TShell &shell, const QString &programFolder);

// The "Library manager" command: starts the manager. A failure is not reported.
void StartLibraryManager(TShell &shell, const QString &executableFolder);

} // namespace quillmar
