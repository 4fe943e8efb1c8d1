// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace quillmar {

// The names in a folder except "." and "..", of every kind, hidden ones too,
// each taken from its bytes (see PathFromBytes), in no particular order.
// Throws FileError naming the folder when it cannot be listed.
QStringList FolderEntryNames(const QString &folder);

} // namespace quillmar
