// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/textcodec.h"

#include "platform/codepagedetection.h"
#include "platform/legacycodepage.h"
#include "platform/utf8.h"

#include <QLocale>
#include <QStringDecoder>

#include <algorithm>
#include <array>

namespace quillmar {

namespace {

// Code page 866 letters в п м з ж д Р П Н К к: frequent in Russian DOS text and
// rare in windows-1251 text.
constexpr std::array<unsigned char, 11> DosMarkers = {0xA2, 0xAF, 0xAC, 0xA7, 0xA6, 0xA4,
                                                      0x90, 0x8F, 0x8D, 0x8A, 0xAA};
constexpr int DosLinesExamined = 21;
constexpr int DosHitsNeeded = 11;

int CountMarkersInLine(QByteArrayView line) {
    std::array<bool, 256> present{};
    for (char c : line)
        present[static_cast<unsigned char>(c)] = true;
    int hits = 0;
    for (unsigned char marker : DosMarkers)
        hits += present[marker] ? 1 : 0;
    return hits;
}

} // namespace

QByteArray LegacyCodePageName() {
    return LegacyCodePageFor(QLocale::system());
}

bool LooksLikeDosBytes(QByteArrayView bytes) {
    int hits = 0;
    int lines = 0;
    qsizetype start = 0;
    const qsizetype size = bytes.size();
    while (start < size && lines < DosLinesExamined) {
        qsizetype end = start;
        while (end < size && bytes[end] != '\n' && bytes[end] != '\r')
            ++end;
        hits += CountMarkersInLine(bytes.sliced(start, end - start));
        ++lines;
        if (end + 1 < size && bytes[end] == '\r' && bytes[end + 1] == '\n')
            ++end;
        start = end + 1;
    }
    return hits >= DosHitsNeeded;
}

QString DecodeWithCodePage(QByteArrayView bytes, const char *codePage) {
    QStringDecoder decoder(codePage, QStringDecoder::Flag::Stateless);
    if (!decoder.isValid()) // Qt built without ICU: fall back to Latin-1, losing nothing.
        return QString::fromLatin1(bytes);
    return decoder.decode(bytes);
}

std::optional<TextEncoding> Utf16WithoutMark(QByteArrayView head, qint64 fileSize) {
    // Text of mostly ASCII characters (and Cyrillic text's blanks, digits and
    // punctuation) has a NUL in every UTF-16 unit of U+0001..U+00FF: at the
    // odd positions in little-endian order, the even ones in big-endian.
    // Other files with NUL bytes have them at both positions or in pairs.
    if (fileSize < 2 || fileSize % 2 != 0)
        return std::nullopt;
    const qsizetype size = std::min(head.size(), Utf16SampleBytes) & ~qsizetype(1);
    qsizetype units = 0, evenNuls = 0, oddNuls = 0;
    for (qsizetype i = 0; i < size; i += 2, ++units) {
        const bool evenNul = head[i] == 0;
        const bool oddNul = head[i + 1] == 0;
        if (evenNul && oddNul)
            return std::nullopt; // U+0000 is no character of a text
        evenNuls += evenNul ? 1 : 0;
        oddNuls += oddNul ? 1 : 0;
    }
    // At least one unit in 16 holds a NUL on one side, and for each NUL on
    // the other side (a rare U+0100, U+0400 ...) there are 16 on the first.
    const auto clearlyMore = [units](qsizetype many, qsizetype few) {
        return many * 16 >= units && few * 16 <= many && many > 0;
    };
    if (clearlyMore(oddNuls, evenNuls))
        return TextEncoding::Utf16LE;
    if (clearlyMore(evenNuls, oddNuls))
        return TextEncoding::Utf16BE;
    return std::nullopt;
}

void KeepStrayBytes(const AlmostUtf8Decoder &decoder, DecodedText &decoded) {
    decoded.encoding = TextEncoding::AlmostUtf8;
    decoded.strayBytes = decoder.FirstStrayBytes();
    decoded.strayByteCount = decoder.StrayByteCount();
}

std::optional<DecodedText> DecodeAlmostUtf8(QByteArrayView bytes) {
    AlmostUtf8Decoder decoder(LegacyCodePageName(), bytes.size());
    DecodedText result;
    result.text.reserve(bytes.size());
    decoder.Append(bytes, result.text);
    decoder.Finish(result.text);
    if (!decoder.LooksLikeUtf8())
        return std::nullopt;
    KeepStrayBytes(decoder, result);
    return result;
}

DecodedText DecodeText(const QByteArray &bytes, TextKind kind,
                       const std::function<void()> &beforeDosConversion) {
    DecodedText result;
    // Only the one mark is taken off: a U+FEFF after it is a character of the
    // text (left to itself, the decoder would drop it as a second mark, and
    // every load and save of the file would lose one more).
    constexpr auto AfterTheMark =
        QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom;
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        result.encoding = TextEncoding::Utf8Bom;
        QStringDecoder decoder(QStringDecoder::Utf8, AfterTheMark);
        result.text = decoder.decode(QByteArrayView(bytes).sliced(3));
        return result;
    }
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        const bool little = bytes.startsWith("\xFF\xFE");
        result.encoding = little ? TextEncoding::Utf16LE : TextEncoding::Utf16BE;
        QStringDecoder decoder(little ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE,
                               AfterTheMark);
        result.text = decoder.decode(QByteArrayView(bytes).sliced(2));
        return result;
    }
    if (const auto utf16 = Utf16WithoutMark(bytes, bytes.size())) {
        result.encoding = *utf16;
        QStringDecoder decoder(*utf16 == TextEncoding::Utf16LE ? QStringDecoder::Utf16LE
                                                               : QStringDecoder::Utf16BE,
                               QStringDecoder::Flag::Stateless);
        result.text = decoder.decode(bytes);
        return result;
    }
    if (DecodeUtf8Strict(bytes, result.text)) {
        result.encoding = TextEncoding::Utf8;
        return result;
    }
    result.text.clear();
    if (auto almost = DecodeAlmostUtf8(bytes))
        return std::move(*almost);
    return DecodeEightBitText(bytes, kind, beforeDosConversion);
}

QByteArray EncodingName(const DecodedText &decoded) {
    switch (decoded.encoding) {
    case TextEncoding::Utf8Bom:
    case TextEncoding::Utf8:
    case TextEncoding::AlmostUtf8:
        return QByteArrayLiteral("UTF-8");
    case TextEncoding::Utf16LE:
        return QByteArrayLiteral("UTF-16LE");
    case TextEncoding::Utf16BE:
        return QByteArrayLiteral("UTF-16BE");
    case TextEncoding::Dos866:
    case TextEncoding::Legacy:
        break;
    }
    return decoded.codePage;
}

EightBitCodePage ChooseEightBitCodePage(QByteArrayView bytes, TextKind kind) {
    if (kind == TextKind::Document && LooksLikeDosBytes(bytes))
        return {TextEncoding::Dos866, QByteArrayLiteral("IBM866")};
    return {TextEncoding::Legacy,
            kind == TextKind::Document ? LegacyCodePageForDocument(bytes) : LegacyCodePageName()};
}

DecodedText DecodeEightBitText(const QByteArray &bytes, TextKind kind,
                               const std::function<void()> &beforeDosConversion) {
    const EightBitCodePage chosen = ChooseEightBitCodePage(bytes, kind);
    DecodedText result;
    result.encoding = chosen.encoding;
    result.codePage = chosen.codePage;
    if (chosen.encoding == TextEncoding::Dos866 && beforeDosConversion)
        beforeDosConversion();
    result.text = DecodeWithCodePage(bytes, chosen.codePage.constData());
    return result;
}

} // namespace quillmar
