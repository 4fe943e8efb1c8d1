// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace quillmar {

// What the file manager's "Convert to html" actions share: the file type of
// an extension, the user's data folder, the quoting of the command.

// The MIME type the shared MIME database gives for files with this extension
// (".txt"), or empty when it knows none. The generic fallback type of unknown
// files is never returned: it would hang the verb on every file.
QString MimeTypeOfExtension(const QString &extension);

// $XDG_DATA_HOME, or ~/.local/share when it is unset or not an absolute path.
QString UserDataHome();

// The folder of the user's desktop entries below a data-home folder.
QString ApplicationsFolder(const QString &dataHome);

// The Exec argument that passes the path through the desktop entry's quoting
// and escaping unchanged (blanks, quotes, "$", "%" and backslashes included).
QString QuotedExecArgument(const QString &path);

// The value of an Exec key that runs the executable with one field code
// ("%f"): the quoted path, escaped as every string value of a key file is.
QString ExecKeyValue(const QString &executablePath, const QString &fieldCode);

// The same for a program with fixed arguments before the field code: each
// word quoted, the whole escaped.
QString ExecKeyValue(const QStringList &command, const QString &fieldCode);

// The escaping every string value of a key file goes through (backslash,
// newline, tab, carriage return).
QString EscapedStringValue(const QString &text);

// Lets the desktop see added or removed application entries at once: runs
// update-desktop-database on the folder when that tool is installed. Started
// directly, never through a shell; a failure or a missing tool is ignored.
void RefreshDesktopDatabase(const QString &applicationsFolder);

} // namespace quillmar
