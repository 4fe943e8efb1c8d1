// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/textcodec.h"

#include <QString>
#include <QStringList>

namespace quillmar {

// What the reader of a file should know about how its bytes were understood:
// one line for each of the first stray bytes of a text read as UTF-8,
//   PATH:LINE: byte 0xE9 is not UTF-8, read as "é"
// and one line with the count of the rest. Empty for every other text.
QStringList ReadingWarnings(const QString &path, const DecodedText &decoded);

} // namespace quillmar
