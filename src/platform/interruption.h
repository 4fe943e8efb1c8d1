// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <exception>

namespace quillmar {

// Makes SIGINT, SIGTERM and SIGHUP (a closed terminal) ask the program to
// stop at its next safe point instead of ending it where it stands: the
// handler only records the signal, which the work polls (StopSignal,
// StopIfInterrupted) between files and between the writes of a page. A
// second such signal ends the program at once, as in
// EndOnSignalsWithoutTemporaries. A signal the caller ignores (nohup, a
// background job) stays ignored. Call it once, before any other thread starts.
void StopAtSafePointsOnSignals();

// Makes SIGINT, SIGTERM and SIGHUP end the program as their default does,
// but only after a thread of its own has removed the named temporary files
// of the writers (namedtemporaries.h); for the window, which has nothing
// else to save. Call it once, before any other thread starts.
void EndOnSignalsWithoutTemporaries();

// Starts the thread that removes the named temporary files when a signal
// ends the program (once; nothing without one of the two calls above).
// NamedTemporaries::Make calls it before the first such file exists.
void StartTemporaryRemover();

// A descriptor that becomes readable once a stop was asked for, to wait on
// together with input (poll); -1 without StopAtSafePointsOnSignals.
int StopNotice();

// The signal that asked to stop; 0 while none did.
int StopSignal();

// Thrown at a safe point once a stop was asked for: what was begun is
// dropped (a page not yet committed stays as it was).
class Interrupted : public std::exception {
public:
    const char *what() const noexcept override { return "interrupted"; }
};

// Throws Interrupted when a stop was asked for.
void StopIfInterrupted();

// "SIGINT", "SIGTERM", "SIGHUP"; "signal N" for another number.
QString SignalName(int signal);

} // namespace quillmar
