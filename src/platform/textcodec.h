// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/almostutf8.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace quillmar {

// How the bytes of a text file were understood.
// AlmostUtf8 is UTF-8 with a few stray bytes, each read through the legacy
// code page.
enum class TextEncoding { Utf8Bom, Utf16LE, Utf16BE, Utf8, AlmostUtf8, Dos866, Legacy };

struct DecodedText {
    QString text;
    TextEncoding encoding = TextEncoding::Utf8;
    QByteArray codePage; // for Dos866 and Legacy: the code page's ICU name
    // For AlmostUtf8: the first stray bytes and how many there were in all.
    QList<StrayByte> strayBytes;
    qsizetype strayByteCount = 0;
};

// The ICU name of the encoding the text was read in ("UTF-8", "UTF-16LE",
// "windows-1251"...); a text with a few stray bytes counts as UTF-8.
QByteArray EncodingName(const DecodedText &decoded);

// Documents may be DOS text; the program's own files (settings, side files,
// templates, the library page) never are.
enum class TextKind { Document, OwnFile };

// The legacy 8-bit code page of this system, chosen by the system locale's
// language (see LegacyCodePageFor).
QByteArray LegacyCodePageName();

// True when the first 21 lines of the bytes hold at least 11 hits of the DOS
// marker bytes (each marker counted once per line).
bool LooksLikeDosBytes(QByteArrayView bytes);

// How many bytes at the start of a file show whether it is UTF-16 without a mark.
constexpr qsizetype Utf16SampleBytes = 4096;

// UTF-16 without a byte-order mark, told by its NUL bytes from the first
// bytes of a file of fileSize bytes; nothing for any other text.
std::optional<TextEncoding> Utf16WithoutMark(QByteArrayView head, qint64 fileSize);

// Byte-order mark, then UTF-16 by its NUL bytes, then valid UTF-8, then UTF-8
// with a few stray bytes, then DecodeEightBitText. beforeDosConversion, when
// given, is called just before DOS text is converted, so that a window can say so.
DecodedText DecodeText(const QByteArray &bytes, TextKind kind,
                       const std::function<void()> &beforeDosConversion = {});

// The code page of text that is no UTF-8: (documents only) the DOS test for
// code page 866, then the legacy code page. Both look at the first 21 lines
// and the first 64 KB at most.
struct EightBitCodePage {
    TextEncoding encoding; // Dos866 or Legacy
    QByteArray codePage;   // as DecodeWithCodePage takes it
};
EightBitCodePage ChooseEightBitCodePage(QByteArrayView bytes, TextKind kind);

// Text that is no UTF-8, decoded in the code page ChooseEightBitCodePage gives.
DecodedText DecodeEightBitText(const QByteArray &bytes, TextKind kind,
                               const std::function<void()> &beforeDosConversion = {});

// The UTF-8 decoding of the whole bytes with stray bytes read through the
// legacy code page, with the encoding AlmostUtf8; nothing when the bytes do
// not look like UTF-8 (AlmostUtf8Decoder::LooksLikeUtf8).
std::optional<DecodedText> DecodeAlmostUtf8(QByteArrayView bytes);

// Takes the stray bytes the decoder met into the decoded text.
void KeepStrayBytes(const AlmostUtf8Decoder &decoder, DecodedText &decoded);

// Converts with a code page known to ICU; the code page name must be valid.
QString DecodeWithCodePage(QByteArrayView bytes, const char *codePage);

} // namespace quillmar
