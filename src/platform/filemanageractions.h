// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace quillmar {

// The "Convert to html" action in the formats file managers read from the
// user's data folder. None of them is an application entry with a MIME type,
// so none can become the default application of the files it converts.
// Each is kept per extension (".txt"), never per MIME type: two extensions of
// one type are ticked and unticked apart, and an action is shown on the files
// of its extensions only, not on every file of the type or of its subclasses.
// Each names the executable as the file managers' test for an installed
// program, so the actions vanish with the program.

// One file to write: where, what, and whether it must be executable.
struct ActionFile {
    QString Path;
    QByteArray Text;
    bool Executable = false;
};

// The extension as the files name it: lower case, without the dot ("txt").
QString ExtensionWord(const QString &extension);

// The files of one extension: a Nemo action (nemo/actions, matched by
// Extensions) and a FileManager-Actions entry, which Caja and PCManFM read
// (file-manager/actions, matched by Basenames). Each runs the executable
// with the clicked file.
QList<ActionFile> ExtensionActionFiles(const QString &dataHome, const QString &executablePath,
                                       const QString &extension);

// The paths of those files alone, for looking and removing.
QStringList ExtensionActionPaths(const QString &dataHome, const QString &extension);

// Dolphin matches service menus by MIME type and its subclasses only. So
// there is one service menu for every ticked extension: it lists their
// types, excludes the subclasses of those types that are not among them, and
// its command converts only files of the ticked extensions, refusing others
// with a message. One menu entry, whatever the number of extensions.
QString DolphinServiceMenuPath(const QString &dataHome);
QByteArray DolphinServiceMenuText(const QString &executablePath, const QStringList &extensions);

// The extensions a service menu written by DolphinServiceMenuText names;
// empty for any other text.
QStringList DolphinServiceMenuExtensions(const QByteArray &text);

// The files older versions wrote per MIME type: the application entry
// (applications/quillmar-convert-<type>.desktop) and the Dolphin, Nemo and
// FileManager-Actions files of the type. They count as the verb of every
// extension of the type and are removed when one of them is saved.
QStringList LegacyTypeActionPaths(const QString &dataHome, const QString &mimeType);

} // namespace quillmar
