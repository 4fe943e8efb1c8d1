// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

namespace quillmar {

// The file manager's "Convert to html" verb as the freedesktop desktop entries
// express it: one hidden application entry per MIME type, in the user's
// applications folder, that file managers offer for files of that type.

// The MIME type the shared MIME database gives for files with this extension
// (".txt"), or empty when it knows none. The generic fallback type of unknown
// files is never returned: it would hang the verb on every file.
QString MimeTypeOfExtension(const QString &extension);

// $XDG_DATA_HOME, or ~/.local/share when it is unset or not an absolute path.
QString UserDataHome();

// The folder of the user's desktop entries below a data-home folder.
QString ApplicationsFolder(const QString &dataHome);

// Where the verb of a MIME type lives: quillmar-convert-<type with "/" as
// "-">.desktop in the applications folder of dataHome.
QString VerbEntryPath(const QString &dataHome, const QString &mimeType);

// The Exec argument that passes the path through the desktop entry's quoting
// and escaping unchanged (blanks, quotes, "$", "%" and backslashes included).
QString QuotedExecArgument(const QString &path);

// The whole entry: it runs the executable with the clicked file as its only
// argument.
QByteArray VerbEntryText(const QString &executablePath, const QString &mimeType);

// Lets the desktop see added or removed entries at once: runs
// update-desktop-database on the folder when that tool is installed. Started
// directly, never through a shell; a failure or a missing tool is ignored.
void RefreshDesktopDatabase(const QString &applicationsFolder);

} // namespace quillmar
