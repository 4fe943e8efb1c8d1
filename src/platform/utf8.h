// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace quillmar {

// Strict UTF-8 decoding: false, with `out` unspecified, on any ill-formed
// sequence (stray or missing continuation bytes, overlong forms, surrogates,
// values past U+10FFFF, a sequence cut off at the end). Runs of ASCII, the bulk
// of most texts, are widened many bytes at a time.
bool DecodeUtf8Strict(QByteArrayView in, QString &out);

// The same, appending to `out`.
bool AppendDecodedUtf8(QByteArrayView in, QString &out);

// Appends the longest well-formed start of `in` to `out` and returns how many
// bytes it took; `multiByteSequences` grows by the non-ASCII characters met.
qsizetype AppendUtf8Prefix(QByteArrayView in, QString &out, qsizetype &multiByteSequences);

// Strict decoding of a text that arrives in pieces, which may split a
// sequence; false as soon as the bytes are not UTF-8.
class Utf8StreamDecoder {
public:
    bool Append(QByteArrayView piece, QString &out);
    // False when the text ended inside a sequence.
    bool Finish() const { return m_carry.isEmpty(); }

private:
    QByteArray m_carry; // the start of a sequence split between pieces
};

// Appends the UTF-8 form of the text to `out`; an unpaired surrogate becomes
// "?", as in Qt's own encoder. Grows `out` geometrically, so that many small appends stay linear.
void AppendUtf8(QByteArray &out, QStringView text);

// The same followed by CR LF, the way a page's lines are written, in one step.
void AppendUtf8Line(QByteArray &out, QStringView text);

} // namespace quillmar
