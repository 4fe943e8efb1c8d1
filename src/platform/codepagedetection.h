// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QLocale>

namespace quillmar {

// The code page of a legacy 8-bit (or East Asian multi-byte) document. The
// locale's language decides (LegacyCodePageFor); only where it gives no answer
// (the C locale, English) a character-set detector looks at the text, and its
// choice counts only when it plainly names a script other than Western
// European, mapped to that script's Windows code page. Anything else keeps
// the locale's choice.
QByteArray LegacyCodePageForDocument(QByteArrayView bytes,
                                     const QLocale &locale = QLocale::system());

} // namespace quillmar
