// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/runobserver.h"

#include <QtGlobal>

#include <algorithm>

namespace quillmar {

// Lets the caller handle pending input at the first line and then at most every
// 50 ms, so that a large text converts at full speed while Escape and repaints
// still come through promptly, and a key pressed just before a short run counts.
// Another of the host's handlers can be paced the same way; a handler that is
// not due at once first runs 50 ms after the throttle was made.
//
// Reading the clock costs more than many a short line: while the clock shows
// hardly any time passing between reads, it is read only every few ticks (up
// to MaxStride), and again at every tick as soon as it shows the ticks taking
// longer.
class EventThrottle {
public:
    using Handler = void (RunObserver::*)();

    explicit EventThrottle(RunObserver &host, Handler handler = &RunObserver::ProcessPendingEvents,
                           bool dueAtOnce = true)
        : m_host(host), m_handler(handler), m_lastMs(dueAtOnce ? 0 : host.ClockMs()),
          m_readMs(m_lastMs), m_started(!dueAtOnce) {}

    void Tick() {
        if (m_started) {
            if (--m_ticksToRead > 0)
                return;
            const qint64 now = m_host.ClockMs();
            AdaptStride(now);
            if (now - m_lastMs < IntervalMs)
                return;
        }
        m_started = true;
        (m_host.*m_handler)();
        m_lastMs = m_host.ClockMs();
        m_readMs = m_lastMs;
    }

    static constexpr qint64 IntervalMs = 50;
    static constexpr int MaxStride = 32;

private:
    // Ticks that took less than an eighth of the interval between two reads
    // double the stride; longer ones bring it back to every tick.
    void AdaptStride(qint64 now) {
        const qint64 elapsed = now - m_readMs;
        m_readMs = now;
        m_stride = elapsed * 8 < IntervalMs ? std::min(2 * m_stride, MaxStride) : 1;
        m_ticksToRead = m_stride;
    }

    RunObserver &m_host;
    Handler m_handler;
    qint64 m_lastMs = 0;
    qint64 m_readMs = 0; // the clock at its last read
    int m_stride = 1;
    int m_ticksToRead = 1;
    bool m_started = false;
};

} // namespace quillmar
