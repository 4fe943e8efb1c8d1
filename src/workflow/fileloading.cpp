// SPDX-License-Identifier: GPL-3.0-or-later
#include "workflow/fileloading.h"

#include "platform/paths.h"
#include "platform/readingwarnings.h"
#include "platform/textcodec.h"
#include "platform/textfile.h"

namespace quillmar {

bool LooksLikeDosText(const QString &path) {
    return LooksLikeDosBytes(ReadFileBytes(path));
}

QString LoadDosFile(const QString &path) {
    return DecodeWithCodePage(ReadFileBytes(path), "IBM866");
}

LoadedDocument LoadDocument(const QString &path, DosTest dosTest,
                            const std::function<void()> &beforeDosConversion) {
    const bool plainOnly =
        FileExtension(path).compare(QLatin1String(".txt"), Qt::CaseInsensitive) == 0;
    // Rich text is tried only on what opens like an RTF document; the plain
    // reading of anything else always succeeds.
    if (!plainOnly && LooksLikeRtf(ReadFileHead(path, 5))) {
        try {
            RtfDocument document = ReadRtfDocument(ReadFileBytes(path));
            return {std::move(document.text), std::move(document.runs), {}, {}};
        } catch (const RtfFormatError &) {
            // Rich text that does not read is read in the other form: the
            // user gets every character of the file, markup included.
        }
    }
    const TextKind kind = dosTest == DosTest::On ? TextKind::Document : TextKind::OwnFile;
    DecodedText decoded = ReadTextFile(path, kind, beforeDosConversion);
    QStringList warnings = ReadingWarnings(path, decoded);
    QByteArray encoding = EncodingName(decoded);
    return {std::move(decoded.text), {}, std::move(warnings), std::move(encoding)};
}

QString LoadDocumentFile(const QString &path) {
    return LoadDocument(path, DosTest::On).text;
}

} // namespace quillmar
