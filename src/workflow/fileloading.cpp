#include "workflow/fileloading.h"

#include "platform/fileerror.h"
#include "platform/paths.h"
#include "platform/textcodec.h"
#include "platform/textfile.h"

#include <QCoreApplication>

namespace quillmar {

bool LooksLikeDosText(const QString &path) {
    return LooksLikeDosBytes(ReadFileBytes(path));
}

QString LoadDosFile(const QString &path) {
    return DecodeWithCodePage(ReadFileBytes(path), "IBM866");
}

TLoadedDocument LoadDocument(const QString &path, TDosTest dosTest,
                             const std::function<void()> &beforeDosConversion) {
    const bool plainOnly =
        FileExtension(path).compare(QLatin1String(".txt"), Qt::CaseInsensitive) == 0;
    // Rich text is tried only on what opens like an RTF document; the plain
    // reading of anything else always succeeds.
    if (!plainOnly && LooksLikeRtf(ReadFileHead(path, 5))) {
        const QByteArray bytes = ReadFileBytes(path);
        try {
            TRtfDocument document = ReadRtfDocument(bytes);
            return {std::move(document.text), std::move(document.runs)};
        } catch (const TRtfFormatError &error) {
            throw TFileError(path, QCoreApplication::translate("TRtfErrors", "malformed RTF: %1")
                                       .arg(QString::fromUtf8(error.what())));
        }
    }
    const TTextKind kind = dosTest == TDosTest::On ? TTextKind::Document : TTextKind::OwnFile;
    return {ReadTextFile(path, kind, beforeDosConversion).text, {}};
}

QString LoadDocumentFile(const QString &path) {
    return LoadDocument(path, TDosTest::On).text;
}

} // namespace quillmar
