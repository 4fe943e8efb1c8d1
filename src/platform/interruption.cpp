// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/interruption.h"

#include "platform/namedtemporaries.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <mutex>
#include <thread>
#include <unistd.h>

namespace quillmar {

namespace {

// Written by the handler, read by every thread of the work; lock-free
// atomics and write() are safe in a handler.
std::atomic<int> stopSignal{0};
std::atomic<bool> stopsAtSafePoints{false};
std::atomic<int> wakeEnding{-1};  // the self-pipe's end the handler writes
std::atomic<int> wakeWaiting{-1}; // its read end, for the remover when it starts
std::atomic<bool> removerRunning{false};
std::atomic<int> stopNoticeWrite{-1};
std::atomic<int> stopNoticeRead{-1};
static_assert(std::atomic<int>::is_always_lock_free);
static_assert(std::atomic<bool>::is_always_lock_free);

constexpr int HandledSignals[] = {SIGINT, SIGTERM, SIGHUP};

extern "C" void OnSignal(int signal) {
    const int savedErrno = errno;
    const auto byte = static_cast<unsigned char>(signal);
    // The first one is polled, and wakes a wait for input; a second one ends.
    const bool first = stopsAtSafePoints.load() && stopSignal.exchange(signal) == 0;
    // Until a named temporary file was made there is nothing to remove, and
    // no thread waits to remove it: the signal's default ends the program.
    // Raised here, it waits until the handler returns, where it is unblocked.
    if (!first && !removerRunning.load()) {
        std::signal(signal, SIG_DFL);
        std::raise(signal);
        errno = savedErrno;
        return;
    }
    [[maybe_unused]] const ssize_t written =
        ::write(first ? stopNoticeWrite.load() : wakeEnding.load(), &byte, 1);
    errno = savedErrno;
}

// Waits for the handler's word, removes the temporary files, and ends the
// program by the signal itself, so the caller sees how it ended.
[[noreturn]] void EndWhenWoken(int readEnd) {
    unsigned char signal = 0;
    while (::read(readEnd, &signal, 1) != 1) {
        if (errno != EINTR)
            std::_Exit(EXIT_FAILURE); // cannot happen: the write end is never closed
    }
    NamedTemporaries::RemoveAllAndHold();
    std::signal(signal, SIG_DFL);
    std::raise(signal);
    std::_Exit(128 + signal);
}

void Install(bool atSafePoints) {
    static std::atomic<bool> installed{false};
    int pipeEnds[2];
    int noticeEnds[2];
    if (installed.exchange(true) || ::pipe2(pipeEnds, O_CLOEXEC) != 0)
        return; // without the pipe, the signals keep their default
    if (::pipe2(noticeEnds, O_CLOEXEC | O_NONBLOCK) == 0) {
        stopNoticeRead = noticeEnds[0];
        stopNoticeWrite = noticeEnds[1];
    }
    wakeEnding = pipeEnds[1];
    wakeWaiting = pipeEnds[0];
    stopsAtSafePoints = atSafePoints;

    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    for (const int signal : HandledSignals)
        sigaddset(&action.sa_mask, signal);
    action.sa_flags = SA_RESTART; // the work goes on to its next safe point
    for (const int signal : HandledSignals) {
        // A signal the caller ignores (nohup, a background job) stays ignored.
        struct sigaction before {};
        if (sigaction(signal, nullptr, &before) == 0 && before.sa_handler == SIG_IGN)
            continue;
        sigaction(signal, &action, nullptr);
    }
}

} // namespace

void StartTemporaryRemover() {
    // Started on first need: a thread costs a conversion of a small file a
    // good part of its start-up, and most runs make no named temporary file.
    static std::once_flag started;
    std::call_once(started, [] {
        const int readEnd = wakeWaiting.load();
        if (readEnd < 0)
            return; // no handler installed: the signals keep their default
        std::thread(EndWhenWoken, readEnd).detach();
        removerRunning = true;
    });
}

void StopAtSafePointsOnSignals() {
    Install(true);
}

void EndOnSignalsWithoutTemporaries() {
    Install(false);
}

int StopNotice() {
    return stopNoticeRead.load();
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
