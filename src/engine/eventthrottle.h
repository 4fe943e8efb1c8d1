// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/runobserver.h"

#include <QtGlobal>

namespace quillmar {

// Lets the caller handle pending input at the first line and then at most every
// 50 ms, so that a large text converts at full speed while Escape and repaints
// still come through promptly, and a key pressed just before a short run counts.
class EventThrottle {
public:
    explicit EventThrottle(RunObserver &host) : m_host(host) {}

    void Tick() {
        if (m_started && m_host.ClockMs() - m_lastMs < IntervalMs)
            return;
        m_started = true;
        m_host.ProcessPendingEvents();
        m_lastMs = m_host.ClockMs();
    }

    static constexpr qint64 IntervalMs = 50;

private:
    RunObserver &m_host;
    qint64 m_lastMs = 0;
    bool m_started = false;
};

} // namespace quillmar
