// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <functional>

namespace quillmar {

// How the bytes of a text file were understood.
enum class TTextEncoding { Utf8Bom, Utf16LE, Utf16BE, Utf8, Dos866, Legacy };

struct TDecodedText {
    QString text;
    TTextEncoding encoding = TTextEncoding::Utf8;
};

// Documents may be DOS text; the program's own files (settings, side files,
// templates, the library page) never are.
enum class TTextKind { Document, OwnFile };

// The legacy 8-bit code page of this system: windows-1251 when the system
// locale's language is written in Cyrillic, windows-1252 otherwise.
QByteArray LegacyCodePageName();

// True when the first 21 lines of the bytes hold at least 11 hits of the DOS
// marker bytes (each marker counted once per line).
bool LooksLikeDosBytes(QByteArrayView bytes);

// Byte-order mark, then valid UTF-8, then (documents only) the DOS test for
// code page 866, then the legacy code page. beforeDosConversion, when given,
// is called just before DOS text is converted, so that a window can say so.
TDecodedText DecodeText(const QByteArray &bytes, TTextKind kind,
                        const std::function<void()> &beforeDosConversion = {});

// Converts with a code page known to ICU; the code page name must be valid.
QString DecodeWithCodePage(QByteArrayView bytes, const char *codePage);

} // namespace quillmar
