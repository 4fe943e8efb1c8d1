// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace quillmar {

// Nautilus offers the scripts of its scripts folder for every file, whatever
// its type. So there is one script, "Convert to html", for all the ticked
// types: it names them in a comment line that is read back when a type is
// added or removed, and converts only the files whose name matches one of
// their patterns (from the shared MIME database), ignoring the others.

// $dataHome/nautilus/scripts/Convert to html
QString NautilusScriptPath(const QString &dataHome);

// The script for these MIME types, running the executable once per file.
QByteArray NautilusScriptText(const QString &executablePath, const QStringList &mimeTypes);

// The MIME types a script names; empty for text not written by
// NautilusScriptText.
QStringList NautilusScriptTypes(const QByteArray &text);

// A quoting of text for a POSIX shell that keeps it one word, unchanged.
QString ShellQuoted(const QString &text);

// A file-name pattern as a case-insensitive pattern of a shell "case"
// (*.txt gives *.[tT][xX][tT]); characters other than letters, digits and
// the wildcards are escaped.
QString CaseInsensitiveShellPattern(const QString &pattern);

} // namespace quillmar
