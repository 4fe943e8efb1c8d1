// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/runobserver.h"

#include <chrono>

#include <time.h>

namespace quillmar {

// The clock is read once a line, and a precise clock costs a notable part of a
// line's time on some machines (a virtual one reads it through its host). The
// pacing needs milliseconds only, which the coarse clock gives for a fraction.
qint64 RunObserver::ClockMs() const {
#if defined(CLOCK_MONOTONIC_COARSE)
    timespec now{};
    if (clock_gettime(CLOCK_MONOTONIC_COARSE, &now) == 0)
        return qint64(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
#endif
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

} // namespace quillmar
