// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/runobserver.h"

#include <QtGlobal>

namespace quillmar {

// Lets the caller handle pending input at the first line and then at most every
// 50 ms, so that a large text converts at full speed while Escape and repaints
// still come through promptly, and a key pressed just before a short run counts.
// Another of the host's handlers can be paced the same way; a handler that is
// not due at once first runs 50 ms after the throttle was made.
class EventThrottle {
public:
    using Handler = void (RunObserver::*)();

    explicit EventThrottle(RunObserver &host, Handler handler = &RunObserver::ProcessPendingEvents,
                           bool dueAtOnce = true)
        : m_host(host), m_handler(handler), m_lastMs(dueAtOnce ? 0 : host.ClockMs()),
          m_started(!dueAtOnce) {}

    void Tick() {
        if (m_started && m_host.ClockMs() - m_lastMs < IntervalMs)
            return;
        m_started = true;
        (m_host.*m_handler)();
        m_lastMs = m_host.ClockMs();
    }

    static constexpr qint64 IntervalMs = 50;

private:
    RunObserver &m_host;
    Handler m_handler;
    qint64 m_lastMs = 0;
    bool m_started = false;
};

} // namespace quillmar
