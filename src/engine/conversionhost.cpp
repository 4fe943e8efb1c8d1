#include "engine/conversionhost.h"

#include "platform/textfile.h"

namespace quillmar {

void TConversionHost::WriteDocument(const QString &path, const QByteArray &bytes) {
    WriteFileAtomically(path, bytes);
}

} // namespace quillmar
