// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/almostutf8.h"

#include "platform/utf8.h"

#include <QStringDecoder>

#include <algorithm>
#include <utility>

namespace quillmar {

namespace {

// A well-formed sequence is at most four bytes long, so a failure in the last
// three bytes of a piece may only be the next piece's business.
constexpr qsizetype LongestSequenceTail = 3;

// The code page's character for one byte; Latin-1 where the code page has
// none, so that no byte is ever replaced by U+FFFD.
QChar HighByteCharacter(QStringDecoder &decoder, uchar byte) {
    const char single = static_cast<char>(byte);
    const QString text = decoder.isValid() ? decoder.decode(QByteArrayView(&single, 1)) : QString();
    if (text.size() != 1 || text[0] == QChar::ReplacementCharacter)
        return QChar(byte);
    return text[0];
}

// True when the byte at `at` starts no well-formed sequence, as far as that
// shows from it and the byte after it: a continuation byte or a byte no
// sequence starts with, or a lead byte followed by anything but a
// continuation byte. False leaves the byte to the full decoder.
bool PlainlyStray(QByteArrayView bytes, qsizetype at) {
    const auto byte = static_cast<uchar>(bytes[at]);
    if (byte < 0x80)
        return false;
    if (byte < 0xC2 || byte > 0xF4)
        return true;
    return at + 1 < bytes.size() && (static_cast<uchar>(bytes[at + 1]) & 0xC0) != 0x80;
}

} // namespace

AlmostUtf8Decoder::AlmostUtf8Decoder(const QByteArray &legacyCodePage, qint64 totalBytes)
    : m_totalBytes(totalBytes) {
    QStringDecoder decoder(legacyCodePage.constData(), QStringDecoder::Flag::Stateless);
    for (int i = 0; i < 128; ++i)
        m_highBytes[i] = HighByteCharacter(decoder, static_cast<uchar>(0x80 + i));
}

void AlmostUtf8Decoder::Append(QByteArrayView piece, QString &out) {
    m_bytesTaken += piece.size();
    if (m_carry.isEmpty()) {
        DecodeAvailable(piece, false, out);
        return;
    }
    QByteArray joined = std::exchange(m_carry, QByteArray());
    joined.append(piece);
    DecodeAvailable(joined, false, out);
}

void AlmostUtf8Decoder::Finish(QString &out) {
    const QByteArray rest = std::exchange(m_carry, QByteArray());
    DecodeAvailable(rest, true, out);
}

bool AlmostUtf8Decoder::LooksLikeUtf8() const {
    return !m_hopeless && m_sequences > 0 &&
           m_strayCount * ValidSequencesPerStrayByte <= m_sequences;
}

// A legacy text is given up after a fraction of it instead of decoded whole.
bool AlmostUtf8Decoder::CannotLookLikeUtf8(qsizetype bytesLeft) const {
    if (m_totalBytes <= 0)
        return false;
    const qint64 rest = std::max<qint64>(0, m_totalBytes - m_bytesTaken) + bytesLeft;
    return m_strayCount * ValidSequencesPerStrayByte > m_sequences + rest / 2;
}

void AlmostUtf8Decoder::DecodeAvailable(QByteArrayView bytes, bool atEnd, QString &out) {
    if (m_hopeless)
        return;
    qsizetype i = 0;
    while (i < bytes.size()) {
        i += AppendUtf8Prefix(bytes.sliced(i), out, m_sequences);
        // The byte there starts no well-formed sequence, and in a legacy text
        // the next ones are mostly stray as well: they are taken here, where
        // that is plain from the byte and the one after it.
        for (bool stray = i < bytes.size(); stray;
             stray = i < bytes.size() && PlainlyStray(bytes, i)) {
            if (!atEnd && bytes.size() - i <= LongestSequenceTail) {
                m_carry = bytes.sliced(i).toByteArray();
                return;
            }
            AppendStrayByte(static_cast<uchar>(bytes[i]), out);
            ++i;
            if (CannotLookLikeUtf8(bytes.size() - i)) {
                m_hopeless = true;
                return;
            }
        }
    }
}

void AlmostUtf8Decoder::AppendStrayByte(uchar byte, QString &out) {
    ++m_strayCount;
    if (m_firstStrays.size() < RecordedStrayBytes)
        m_firstStrays.append({LineAtEnd(out), byte, QString(m_highBytes[byte - 0x80])});
    out += m_highBytes[byte - 0x80];
}

// The line on which the next character of the text stands; the search goes
// on from where the last one stopped, so the text is searched once at most.
qsizetype AlmostUtf8Decoder::LineAtEnd(const QString &out) {
    const qsizetype end = out.size();
    for (qsizetype i = m_linesCountedTo; i < end; ++i) {
        if (out[i] == u'\n')
            ++m_lineBreaks;
        else if (out[i] == u'\r' && (i + 1 == end || out[i + 1] != u'\n'))
            ++m_lineBreaks; // a lone CR; one just before the stray byte is lone too
    }
    m_linesCountedTo = end;
    return m_lineBreaks + 1;
}

} // namespace quillmar
