// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/pathbytes.h"

#include "platform/utf8.h"

namespace quillmar {

namespace {

constexpr char16_t EscapeBase = 0xDC00; // a stray byte b is kept as U+DC00 + b

// The low half of a surrogate pair may fall in the same range; only an
// unpaired one stands for a byte.
bool IsEscapedByte(QStringView path, qsizetype i) {
    const char16_t unit = path[i].unicode();
    return unit >= EscapeBase + 0x80 && unit <= EscapeBase + 0xFF &&
           !(i > 0 && path[i - 1].isHighSurrogate());
}

// Length of the valid UTF-8 sequence at the start of `bytes`, 0 when there is none.
qsizetype ValidSequenceLength(QByteArrayView bytes) {
    const auto lead = static_cast<unsigned char>(bytes[0]);
    const qsizetype length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    if (length > bytes.size())
        return 0;
    QString unused;
    return DecodeUtf8Strict(bytes.first(length), unused) ? length : 0;
}

} // namespace

QString PathFromBytes(QByteArrayView bytes) {
    QString path;
    if (DecodeUtf8Strict(bytes, path))
        return path;
    path.clear();
    path.reserve(bytes.size());
    while (!bytes.isEmpty()) {
        const qsizetype length = ValidSequenceLength(bytes);
        if (length == 0) {
            path += QChar(char16_t(EscapeBase + static_cast<unsigned char>(bytes[0])));
            bytes = bytes.sliced(1);
            continue;
        }
        AppendDecodedUtf8(bytes.first(length), path);
        bytes = bytes.sliced(length);
    }
    return path;
}

QByteArray PathToBytes(const QString &path) {
    QByteArray bytes;
    bytes.reserve(path.size());
    qsizetype start = 0;
    for (qsizetype i = 0; i <= path.size(); ++i) {
        if (i < path.size() && !IsEscapedByte(path, i))
            continue;
        AppendUtf8(bytes, QStringView(path).sliced(start, i - start));
        if (i < path.size())
            bytes += char(path[i].unicode() - EscapeBase);
        start = i + 1;
    }
    return bytes;
}

QString DisplayPath(const QString &path) {
    QString shown;
    shown.reserve(path.size());
    for (qsizetype i = 0; i < path.size(); ++i) {
        if (IsEscapedByte(path, i))
            shown += QStringLiteral("\\x") +
                     QString::number(path[i].unicode() - EscapeBase, 16).toUpper();
        else
            shown += path[i];
    }
    return shown;
}

QString PathForMatching(const QString &path) {
    QString text = path;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (IsEscapedByte(path, i))
            text[i] = QChar::ReplacementCharacter;
    }
    return text;
}

} // namespace quillmar
