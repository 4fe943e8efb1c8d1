// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/conversionhost.h"

#include <chrono>

namespace quillmar {

qint64 ConversionHost::ClockMs() const {
    using namespace std::chrono;
    // The steady clock never goes back when the system time is changed; its starting point is
    // arbitrary, so only differences count.
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

std::unique_ptr<DocumentSink> ConversionHost::OpenDocument(const QString &path) {
    return std::make_unique<FileDocumentWriter>(path);
}

} // namespace quillmar
