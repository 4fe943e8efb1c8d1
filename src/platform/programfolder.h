// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace quillmar {

// The folder of the files the program keeps (settings, side files, library
// page), with a trailing "/": the given folder when not empty; for an installed
// copy (share/quillmar beside its bin folder) the per-user configuration folder
// $XDG_CONFIG_HOME/quillmar (~/.config/quillmar when it is unset or, see
// IgnoreRelativeBaseDirectories, not absolute), created when missing;
// otherwise the executable's own. A relative given folder stays relative.
QString ResolveProgramFolder(const QString &settingsDir);

// Where the language modules and the help page are looked up: beside the
// executable first, then in the installed data folder.
QStringList ResourceFolders();

// The data folder of an installed copy whose executable is in this folder
// (share/quillmar beside the bin folder), or empty when there is none.
QString InstalledDataFolderOf(const QString &executableFolder);

// The folder of the program's own companion files, such as the library
// manager: the installed data folder, or for a build folder or portable copy
// the executable's own folder. Never a folder shared with other programs.
QString ProgramDataFolderOf(const QString &executableFolder);

// The same for the running program.
QString ProgramDataFolder();

} // namespace quillmar
