// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QLocale>

namespace quillmar {

// The Windows code page that legacy 8-bit texts of the locale's language are
// usually written in: 1250 Central European, 1251 Cyrillic, 1253 Greek, 1254
// Turkish, 1255 Hebrew, 1256 Arabic, 1257 Baltic, 874 Thai, 1258 Vietnamese,
// 1252 for every other language. As an ICU name ("windows-1250").
QByteArray LegacyCodePageFor(const QLocale &locale);

} // namespace quillmar
