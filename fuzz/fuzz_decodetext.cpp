// SPDX-License-Identifier: GPL-3.0-or-later
// The text decoder and the line splitter on any bytes. Valid UTF-8 (after a
// mark or without one) must come back byte for byte, UTF-16 and single-byte
// code pages must lose no character, and the lines must tile the text exactly,
// separated by one break each.
#include "fuzzbytes.h"
#include "platform/linesplit.h"
#include "platform/textcodec.h"

#include <QStringDecoder>

#include <cstdlib>

using namespace quillmar;
using namespace quillmar::fuzzing;

namespace {

void Require(bool condition, const char *what) {
    if (condition)
        return;
    fprintf(stderr, "broken promise: %s\n", what);
    std::abort();
}

// Length of the line break at `pos`, 0 when there is none.
qsizetype BreakLength(QStringView text, qsizetype pos) {
    if (pos >= text.size())
        return 0;
    if (text[pos] == u'\r')
        return pos + 1 < text.size() && text[pos + 1] == u'\n' ? 2 : 1;
    return text[pos] == u'\n' ? 1 : 0;
}

void CheckLines(QStringView text) {
    const QList<QStringView> lines = SplitLineViews(text);
    qsizetype pos = 0;
    for (QStringView line : lines) {
        Require(line.data() == text.data() + pos || line.isEmpty(), "lines follow each other");
        for (QChar c : line)
            Require(c != u'\r' && c != u'\n', "a line holds no break");
        pos += line.size();
        const qsizetype breakLength = BreakLength(text, pos);
        Require(breakLength > 0 || pos == text.size(), "a break follows every line but the last");
        pos += breakLength;
    }
    Require(pos == text.size(), "the lines cover the whole text");
    Require(SplitLines(text).size() == lines.size(), "owned lines match the views");
}

bool IsValidUtf8(QByteArrayView bytes) {
    // Stateless: a sequence cut off at the end is an error, not a wait for more.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless |
                                                     QStringDecoder::Flag::ConvertInitialBom);
    // decode() converts only when its result is taken as a string.
    const QString text = decoder.decode(bytes);
    return !decoder.hasError();
}

void CheckDecoded(const QByteArray &input, const DecodedText &decoded) {
    switch (decoded.encoding) {
    case TextEncoding::Utf8:
        Require(decoded.text.toUtf8() == input, "valid UTF-8 comes back unchanged");
        break;
    case TextEncoding::Utf8Bom:
        Require(!IsValidUtf8(input.sliced(3)) || decoded.text.toUtf8() == input.sliced(3),
                "valid UTF-8 after the mark comes back unchanged");
        break;
    case TextEncoding::Utf16LE:
    case TextEncoding::Utf16BE:
        Require(decoded.text.size() >= (input.size() - 2) / 2,
                "UTF-16 gives a character for every two bytes after the mark");
        break;
    case TextEncoding::Dos866:
    case TextEncoding::Legacy:
        Require(decoded.text.size() == input.size(), "a code page gives a character per byte");
        break;
    default:
        break;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const QByteArray input(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    LooksLikeDosBytes(input);
    for (TextKind kind : {TextKind::Document, TextKind::OwnFile}) {
        const DecodedText decoded = DecodeText(input, kind);
        CheckDecoded(input, decoded);
        CheckLines(decoded.text);
    }
    CheckLines(QString::fromLatin1(input));
    return 0;
}
