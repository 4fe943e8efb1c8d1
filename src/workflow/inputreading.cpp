// SPDX-License-Identifier: GPL-3.0-or-later
#include "workflow/inputreading.h"

#include "platform/fileerror.h"
#include "platform/paths.h"
#include "platform/stoppableread.h"
#include "platform/textcodec.h"
#include "platform/textfile.h"
#include "workflow/rtfreader.h"

#include <QStringDecoder>

#include <unistd.h>

namespace quillmar {

namespace {

// Rich text is taken only from what opens like it and reads as it; anything
// else, and rich text that does not read, is plain text.
bool ReadAsRichText(const QByteArray &bytes, QString &text) {
    // The head may not be longer than the input: two bytes give a head of two, empty input an
    // empty one.
    if (!LooksLikeRtf(QByteArrayView(bytes).first(std::min<qsizetype>(5, bytes.size()))))
        return false;
    try {
        // The assignment happens only after the reader has returned, so text is unchanged when the
        // result is false and the caller can decode the same bytes as plain text.
        text = ReadRtfDocument(bytes).text;
        return true;
    } catch (const RtfFormatError &) {
        return false;
    }
}

} // namespace

QString StandardInputName() {
    return QStringLiteral("standard input");
}

QString ReadStandardInputText() {
    // A stop signal ends a wait for a terminal or a slow pipe.
    const QByteArray bytes = ReadToEndUnlessStopped(STDIN_FILENO, StandardInputName());
    QString text;
    if (ReadAsRichText(bytes, text))
        return text;
    return DecodeText(bytes, TextKind::Document).text;
}

QString LoadDocumentInEncoding(const QString &path, const QByteArray &encoding) {
    const QByteArray bytes = ReadFileBytes(path);
    const bool plainOnly =
        FileExtension(path).compare(QLatin1String(".txt"), Qt::CaseInsensitive) == 0;
    QString text;
    if (!plainOnly && ReadAsRichText(bytes, text))
        return text;
    QStringDecoder decoder(encoding.constData());
    text = decoder.decode(bytes);
    return text;
}

} // namespace quillmar
