// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QList>
#include <QString>

#include <stdexcept>

namespace quillmar {

// RTF that cannot be read; what() says why.
class RtfFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// True when the bytes open an RTF document ("{\rtf").
bool LooksLikeRtf(QByteArrayView bytes);

// The character formatting an RTF document gives a stretch of its text.
struct RtfCharFormat {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int halfPoints = 0; // font size from \fsN; 0 when the document gives none

    bool IsPlain() const { return *this == RtfCharFormat{}; }
    friend bool operator==(const RtfCharFormat &, const RtfCharFormat &) = default;
};

// A stretch of the text with formatting other than plain.
struct RtfFormatRun {
    qsizetype start = 0;
    qsizetype length = 0;
    RtfCharFormat format;
};

// The text of an RTF document, as RtfToPlainText gives it, with its formatted
// stretches in text order (neighbouring stretches of one format are merged).
struct RtfDocument {
    QString text;
    QList<RtfFormatRun> runs;
};

// Reads text and formatting; throws RtfFormatError on malformed input.
RtfDocument ReadRtfDocument(QByteArrayView bytes);

// The plain text of an RTF document: paragraphs and line breaks as "\r\n",
// tabs, \'hh escapes in the document's code page, \uN characters; destinations
// that hold no text are skipped. Throws RtfFormatError on malformed input.
QString RtfToPlainText(QByteArrayView bytes);

} // namespace quillmar
