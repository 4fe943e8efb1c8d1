// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/textcodec.h"

#include "platform/utf8.h"

#include <QLocale>
#include <QStringDecoder>

#include <array>

namespace quillmar {

namespace {

// Code page 866 letters в п м з ж д Р П Н К к: frequent in Russian DOS text and
// rare in windows-1251 text.
constexpr std::array<unsigned char, 11> DosMarkers = {0xA2, 0xAF, 0xAC, 0xA7, 0xA6, 0xA4,
                                                      0x90, 0x8F, 0x8D, 0x8A, 0xAA};
constexpr int DosLinesExamined = 21;
constexpr int DosHitsNeeded = 11;

bool IsCyrillicLocale(const QLocale &locale) {
    return locale.script() == QLocale::CyrillicScript;
}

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
    return IsCyrillicLocale(QLocale::system()) ? QByteArrayLiteral("windows-1251")
                                               : QByteArrayLiteral("windows-1252");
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

TDecodedText DecodeText(const QByteArray &bytes, TTextKind kind,
                        const std::function<void()> &beforeDosConversion) {
    TDecodedText result;
    // Only the one mark is taken off: a U+FEFF after it is a character of the
    // text (left to itself, the decoder would drop it as a second mark, and
    // every load and save of the file would lose one more).
    constexpr auto AfterTheMark =
        QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom;
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        result.encoding = TTextEncoding::Utf8Bom;
        QStringDecoder decoder(QStringDecoder::Utf8, AfterTheMark);
        result.text = decoder.decode(QByteArrayView(bytes).sliced(3));
        return result;
    }
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        const bool little = bytes.startsWith("\xFF\xFE");
        result.encoding = little ? TTextEncoding::Utf16LE : TTextEncoding::Utf16BE;
        QStringDecoder decoder(little ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE,
                               AfterTheMark);
        result.text = decoder.decode(QByteArrayView(bytes).sliced(2));
        return result;
    }
    if (DecodeUtf8Strict(bytes, result.text)) {
        result.encoding = TTextEncoding::Utf8;
        return result;
    }
    if (kind == TTextKind::Document && LooksLikeDosBytes(bytes)) {
        result.encoding = TTextEncoding::Dos866;
        if (beforeDosConversion)
            beforeDosConversion();
        result.text = DecodeWithCodePage(bytes, "IBM866");
        return result;
    }
    result.encoding = TTextEncoding::Legacy;
    result.text = DecodeWithCodePage(bytes, LegacyCodePageName().constData());
    return result;
}

} // namespace quillmar
