// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace quillmar {

// File names on this system are bytes, usually but not always UTF-8. A name is
// carried as a QString in which every byte that is not part of valid UTF-8 is
// kept as the unpaired surrogate U+DC80..U+DCFF, so that any name survives the
// round trip from the file system and back.
QString PathFromBytes(QByteArrayView bytes);

// The bytes of a name made by PathFromBytes (or any ordinary text).
QByteArray PathToBytes(const QString &path);

// The name as a person can read it: each byte that is not UTF-8 as "\xE9".
QString DisplayPath(const QString &path);

// The name with each byte that is not UTF-8 as U+FFFD: valid text for
// matching and sorting.
QString PathForMatching(const QString &path);

} // namespace quillmar
