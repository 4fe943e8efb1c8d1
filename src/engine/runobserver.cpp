// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/runobserver.h"

#include <chrono>

namespace quillmar {

qint64 RunObserver::ClockMs() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

} // namespace quillmar
