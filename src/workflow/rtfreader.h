#pragma once

#include <QByteArrayView>
#include <QString>

#include <stdexcept>

namespace quillmar {

// RTF that cannot be read; what() says why.
class TRtfFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// True when the bytes open an RTF document ("{\rtf").
bool LooksLikeRtf(QByteArrayView bytes);

// The plain text of an RTF document: paragraphs and line breaks as "\r\n",
// tabs, \'hh escapes in the document's code page, \uN characters; destinations
// that hold no text are skipped. Throws TRtfFormatError on malformed input.
QString RtfToPlainText(QByteArrayView bytes);

} // namespace quillmar
