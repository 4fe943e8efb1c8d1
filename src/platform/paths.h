// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace quillmar {

// The folder with exactly one trailing "/"; an empty folder gives "/".
QString WithTrailingSeparator(const QString &folder);

// Everything up to and including the last "/", or empty when there is none.
QString FolderPart(const QString &path);

// The last component of a path.
QString FileNamePart(const QString &path);

// The path with the extension of its file name replaced (or added when the
// name has none). A full stop in a folder name is never taken for one.
QString ChangeFileExtension(const QString &path, const QString &extension);

// The extension of the file name, with its full stop, or empty.
QString FileExtension(const QString &path);

} // namespace quillmar
