#include "workflow/fileloading.h"

#include "platform/fileerror.h"
#include "platform/paths.h"
#include "platform/textcodec.h"
#include "platform/textfile.h"
#include "workflow/rtfreader.h"

namespace quillmar {

bool LooksLikeDosText(const QString &path) {
    return LooksLikeDosBytes(ReadFileBytes(path));
}

QString LoadDosFile(const QString &path) {
    return DecodeWithCodePage(ReadFileBytes(path), "IBM866");
}

QString LoadDocumentFile(const QString &path) {
    const QByteArray bytes = ReadFileBytes(path);
    const bool plainFirst =
        FileExtension(path).compare(QLatin1String(".txt"), Qt::CaseInsensitive) == 0;
    // Rich text is tried only on what opens like an RTF document; the plain
    // reading of anything else always succeeds.
    if (!plainFirst && LooksLikeRtf(bytes)) {
        try {
            return RtfToPlainText(bytes);
        } catch (const TRtfFormatError &error) {
            throw TFileError(path,
                             QStringLiteral("malformed RTF: ") + QString::fromUtf8(error.what()));
        }
    }
    return DecodeText(bytes, TTextKind::Document).text;
}

} // namespace quillmar
