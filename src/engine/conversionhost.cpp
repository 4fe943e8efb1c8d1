// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/conversionhost.h"

#include <chrono>

namespace quillmar {

qint64 TConversionHost::ClockMs() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

std::unique_ptr<TDocumentWriter> TConversionHost::OpenDocument(const QString &path) {
    return std::make_unique<TFileDocumentWriter>(path);
}

} // namespace quillmar
