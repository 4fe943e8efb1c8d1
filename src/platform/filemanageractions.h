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

// One file to write: where, what, and whether it must be executable.
struct ActionFile {
    QString Path;
    QByteArray Text;
    bool Executable = false;
};

// The per-type action files of a MIME type below a data-home folder: a
// Dolphin service menu (kio/servicemenus), a Nemo action (nemo/actions) and
// a FileManager-Actions entry, which Caja and PCManFM read
// (file-manager/actions). Each runs the executable with the clicked file.
QList<ActionFile> TypeActionFiles(const QString &dataHome, const QString &executablePath,
                                  const QString &mimeType);

// The paths of those files alone, for looking and removing.
QStringList TypeActionPaths(const QString &dataHome, const QString &mimeType);

// The application entry older versions wrote for a type
// (applications/quillmar-convert-<type>.desktop). It is never written any
// more, but still counts as the type's verb and is removed with it.
QString LegacyVerbEntryPath(const QString &dataHome, const QString &mimeType);

} // namespace quillmar
