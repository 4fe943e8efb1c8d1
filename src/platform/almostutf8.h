// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>

#include <array>

namespace quillmar {

// A byte that is not part of any UTF-8 character of a text read as UTF-8.
struct StrayByte {
    qsizetype line = 0; // counted from 1
    uchar byte = 0;
    QString readAs; // the byte's character in the legacy code page
};

// Decodes UTF-8 that may hold stray bytes, piece by piece: each byte that
// starts no well-formed sequence is read on its own through a legacy 8-bit
// code page, so that nothing is dropped or replaced. It also counts what it
// met, so that the caller can tell whether the text was UTF-8 at all.
class AlmostUtf8Decoder {
public:
    // totalBytes, when known (above 0), lets the decoder give up as soon as
    // the rest of the text could no longer make it look like UTF-8.
    AlmostUtf8Decoder(const QByteArray &legacyCodePage, qint64 totalBytes);

    void Append(QByteArrayView piece, QString &out);
    // The bytes of a sequence cut off by the end of the text are stray too.
    void Finish(QString &out);

    // The rule that tells text that is almost UTF-8 from text in a legacy code
    // page: there are well-formed multi-byte sequences and at least
    // ValidSequencesPerStrayByte of them for every stray byte. A legacy text
    // forms such sequences only by chance (a high byte followed by exactly the
    // right number of bytes 0x80..0xBF): even code page 866 Russian, whose
    // letters р..я followed by а..п happen to form three-byte sequences, has
    // about four stray bytes to each such sequence, and windows-1251/-1252
    // text has almost none.
    bool LooksLikeUtf8() const;
    // False once even a rest of nothing but two-byte sequences would leave
    // too many stray bytes; Append and Finish then do nothing more.
    bool MayLookLikeUtf8() const { return !m_hopeless; }

    qsizetype StrayByteCount() const { return m_strayCount; }
    // The first RecordedStrayBytes stray bytes, in text order.
    const QList<StrayByte> &FirstStrayBytes() const { return m_firstStrays; }

    static constexpr qsizetype ValidSequencesPerStrayByte = 4;
    static constexpr qsizetype RecordedStrayBytes = 5;

private:
    void DecodeAvailable(QByteArrayView bytes, bool atEnd, QString &out);
    void AppendStrayByte(uchar byte, QString &out);
    qsizetype LineAtEnd(const QString &out);
    bool CannotLookLikeUtf8(qsizetype bytesLeft) const;

    std::array<QChar, 128> m_highBytes; // the code page's characters of 0x80..0xFF
    QByteArray m_carry;                 // the last bytes of a piece, which may start a sequence
    qint64 m_totalBytes = 0;
    qint64 m_bytesTaken = 0; // the bytes of all pieces appended so far
    bool m_hopeless = false;
    qsizetype m_sequences = 0;
    qsizetype m_strayCount = 0;
    QList<StrayByte> m_firstStrays;
    qsizetype m_linesCountedTo = 0; // how much of the text has been searched for line breaks
    qsizetype m_lineBreaks = 0;
};

} // namespace quillmar
