#include "ui/previewloading.h"

#include "platform/fileerror.h"
#include "platform/paths.h"
#include "platform/textcodec.h"
#include "platform/textfile.h"
#include "workflow/rtfreader.h"

namespace quillmar {

QString LoadFileWithoutDosTest(const QString &path) {
    const QByteArray bytes = ReadFileBytes(path);
    const bool plainOnly =
        FileExtension(path).compare(QLatin1String(".txt"), Qt::CaseInsensitive) == 0;
    if (!plainOnly && LooksLikeRtf(bytes)) {
        try {
            return RtfToPlainText(bytes);
        } catch (const TRtfFormatError &error) {
            throw TFileError(path,
                             QStringLiteral("malformed RTF: ") + QString::fromUtf8(error.what()));
        }
    }
    // The program's own files are read without the DOS test; so is a drop.
    return DecodeText(bytes, TTextKind::OwnFile).text;
}

QString WithEmptyLineAppended(const QString &text) {
    if (text.isEmpty() || text.endsWith(u'\n') || text.endsWith(u'\r'))
        return text + u'\n';
    return text + QStringLiteral("\n\n");
}

} // namespace quillmar
