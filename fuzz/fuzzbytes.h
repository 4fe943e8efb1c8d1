// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringDecoder>

#include <algorithm>

#include <cstddef>
#include <cstdint>

namespace quillmar::fuzzing {

// UTF-8 to text, broken sequences as replacement characters. Unlike
// QString::fromUtf8 it keeps a U+FEFF at the start, so that the text holds
// every character the bytes spell.
inline QString Utf8Text(QByteArrayView bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    return decoder.decode(bytes);
}

// The text as UTF-8 can keep it: a lone surrogate becomes a replacement character.
inline QString AsKeptInUtf8(const QString &text) {
    return Utf8Text(text.toUtf8());
}

// Reads a fuzzer input from the front: single bits for switches, bytes for
// small numbers and lengths, and whatever is left as the text. Reading past
// the end gives zeros, so every input, however short, is a valid one.
class FuzzBytes {
public:
    FuzzBytes(const std::uint8_t *data, std::size_t size) : m_data(data), m_size(size) {}

    bool Bit() {
        if (m_bitsLeft == 0) {
            m_bits = Byte();
            m_bitsLeft = 8;
        }
        const bool bit = (m_bits & 1u) != 0;
        m_bits >>= 1;
        --m_bitsLeft;
        return bit;
    }

    std::uint8_t Byte() { return m_pos < m_size ? m_data[m_pos++] : 0; }

    // A number in [low, high], from two bytes when the range needs more than one;
    // ranges wider than 65536 values are not needed.
    int IntIn(int low, int high) {
        const unsigned span = static_cast<unsigned>(high - low) + 1u;
        unsigned raw = Byte();
        if (span > 256u)
            raw = raw << 8 | Byte();
        return low + static_cast<int>(raw % span);
    }

    // Up to maxLength Latin-1 characters, the length taken from one byte.
    QString ShortText(int maxLength) {
        const int length = IntIn(0, maxLength);
        QString text;
        for (int i = 0; i < length && m_pos < m_size; ++i)
            text.append(QChar(Byte()));
        return text;
    }

    // Up to maxLength bytes, the length taken from two bytes.
    QByteArray Chunk(int maxLength) {
        const int wanted = IntIn(0, maxLength);
        const int length = static_cast<int>(std::min<std::size_t>(wanted, m_size - m_pos));
        QByteArray chunk(reinterpret_cast<const char *>(m_data + m_pos), length);
        m_pos += static_cast<std::size_t>(length);
        return chunk;
    }

    // The bytes not read yet.
    const std::uint8_t *RestData() const { return m_data + m_pos; }
    std::size_t RestSize() const { return m_size - m_pos; }

    // The rest as text: UTF-8 (broken sequences become replacement characters),
    // or raw UTF-16 code units when `utf16` is set, which lets lone surrogates
    // and any other code unit through.
    QString RestAsText(bool utf16) const {
        if (!utf16)
            return Utf8Text(QByteArrayView(RestData(), static_cast<qsizetype>(RestSize())));
        QString text;
        text.reserve(static_cast<qsizetype>(RestSize() / 2));
        for (std::size_t i = 0; i + 1 < RestSize(); i += 2)
            text.append(QChar(static_cast<char16_t>(RestData()[i] | RestData()[i + 1] << 8)));
        return text;
    }

private:
    const std::uint8_t *m_data;
    std::size_t m_size;
    std::size_t m_pos = 0;
    unsigned m_bits = 0;
    int m_bitsLeft = 0;
};

} // namespace quillmar::fuzzing
