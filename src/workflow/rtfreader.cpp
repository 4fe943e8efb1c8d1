#include "workflow/rtfreader.h"

namespace quillmar {

bool LooksLikeRtf(QByteArrayView bytes) { return bytes.startsWith("{\\rtf"); }

QString RtfToPlainText(QByteArrayView) { throw TRtfFormatError("RTF reading is not built yet"); }

} // namespace quillmar
