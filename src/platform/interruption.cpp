// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/interruption.h"

#include <atomic>
#include <csignal>

namespace quillmar {

namespace {

// Written by the handler, read by every thread of the work; a lock-free
// atomic is safe in a handler.
std::atomic<int> stopSignal{0};
static_assert(std::atomic<int>::is_always_lock_free);

constexpr int StopSignals[] = {SIGINT, SIGTERM, SIGHUP};

extern "C" void RecordStopSignal(int signal) {
    if (stopSignal.exchange(signal) != 0) {
        // Asked twice: end now, as the signal's default would have.
        std::signal(signal, SIG_DFL);
        std::raise(signal);
    }
}

} // namespace

void StopAtSafePointsOnSignals() {
    struct sigaction action {};
    action.sa_handler = RecordStopSignal;
    sigemptyset(&action.sa_mask);
    for (const int signal : StopSignals)
        sigaddset(&action.sa_mask, signal);
    action.sa_flags = SA_RESTART; // the work goes on to its next safe point
    for (const int signal : StopSignals) {
        // A signal the caller ignores (nohup, a background job) stays ignored.
        struct sigaction before {};
        if (sigaction(signal, nullptr, &before) == 0 && before.sa_handler == SIG_IGN)
            continue;
        sigaction(signal, &action, nullptr);
    }
}

int StopSignal() {
    return stopSignal.load(std::memory_order_relaxed);
}

void StopIfInterrupted() {
    if (StopSignal() != 0)
        throw Interrupted();
}

QString SignalName(int signal) {
    switch (signal) {
    case SIGINT:
        return QStringLiteral("SIGINT");
    case SIGTERM:
        return QStringLiteral("SIGTERM");
    case SIGHUP:
        return QStringLiteral("SIGHUP");
    default:
        return QStringLiteral("signal %1").arg(signal);
    }
}

} // namespace quillmar
