// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace quillmar {

// Nautilus offers the scripts of its scripts folder for every file, whatever
// its type. So there is one script, "Convert to html", for all the ticked
// extensions: it names them in a comment line that is read back when one is
// added or removed, and converts only the files whose name ends in one of
// them (in any case), ignoring the others.

// $dataHome/nautilus/scripts/Convert to html
QString NautilusScriptPath(const QString &dataHome);

// The script for these extensions (".txt"), running the executable once per
// file.
QByteArray NautilusScriptText(const QString &executablePath, const QStringList &extensions);

// The extensions a script names; empty for text not written by
// NautilusScriptText.
QStringList NautilusScriptExtensions(const QByteArray &text);

// The MIME types an older version's script names (it was kept per type);
// empty for any other text.
QStringList LegacyNautilusScriptTypes(const QByteArray &text);

// A quoting of text for a POSIX shell that keeps it one word, unchanged.
QString ShellQuoted(const QString &text);

// A file-name pattern as a case-insensitive pattern of a shell "case"
// (*.txt gives *.[tT][xX][tT]); characters other than letters, digits and
// the wildcards are escaped.
QString CaseInsensitiveShellPattern(const QString &pattern);

} // namespace quillmar
