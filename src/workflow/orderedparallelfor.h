// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <limits>

namespace quillmar {

// Runs work(index, worker) for every index in [0, count) on `workers` threads
// (worker numbers 0 .. workers - 1; each worker does one index at a time, so
// state kept per worker number is used by one thread at a time), and
// finish(index) on the calling thread in index order, each as soon as its
// work and every earlier finish are done. With one worker, or one index,
// everything runs on the calling thread, work and finish taking turns.
// work must not throw; finish may, which stops the remaining work.
// The work of an index begins only when fewer than `ahead` indices before it
// are still unfinished, so that at most that many results wait for their
// finish at a time.
void OrderedParallelFor(int count, int workers, const std::function<void(int, int)> &work,
                        const std::function<void(int)> &finish,
                        int ahead = std::numeric_limits<int>::max());

} // namespace quillmar
