// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/conversionhost.h"

#include <QElapsedTimer>

namespace quillmar {

// Lets the host handle pending input at the first line and then at most every
// 50 ms, so that a large text converts at full speed while Escape and repaints
// still come through promptly, and a key pressed just before a short run counts.
class TEventThrottle {
public:
    explicit TEventThrottle(TConversionHost &host) : m_host(host) { m_timer.start(); }

    void Tick() {
        if (m_started && m_timer.elapsed() < IntervalMs)
            return;
        m_started = true;
        m_host.ProcessPendingEvents();
        m_timer.restart();
    }

    static constexpr qint64 IntervalMs = 50;

private:
    TConversionHost &m_host;
    QElapsedTimer m_timer;
    bool m_started = false;
};

} // namespace quillmar
