// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/conversionhost.h"

namespace quillmar {

std::unique_ptr<TDocumentWriter> TConversionHost::OpenDocument(const QString &path) {
    return std::make_unique<TFileDocumentWriter>(path);
}

} // namespace quillmar
