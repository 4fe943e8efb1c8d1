// SPDX-License-Identifier: GPL-3.0-or-later
#include "workflow/orderedparallelfor.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace quillmar {

namespace {

// Which indices are done and how many are finished, shared by the workers
// and the finishing thread.
class DoneIndices {
public:
    DoneIndices(int count, int ahead) : m_ahead(ahead), m_done(static_cast<size_t>(count), false) {}

    // The flag is set under the mutex so that WaitFor cannot test it, find it false and then sleep
    // through the notification. The lock also guards neighbouring flags: vector<bool> packs them
    // into shared words, so two workers marking different indices could otherwise lose a mark.
    void MarkDone(int index) {
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_done[static_cast<size_t>(index)] = true;
        }
        m_changed.notify_all();
    }

    void WaitFor(int index) {
        std::unique_lock<std::mutex> lock(m_mutex);
        // Workers finish in any order, so a wake-up may be for another index; the condition is
        // tested again each time, and an index already done returns at once.
        m_changed.wait(lock, [&] { return m_done[static_cast<size_t>(index)]; });
    }

    void MarkFinished() {
        const std::lock_guard<std::mutex> lock(m_mutex);
        ++m_finished;
        for (const Waiter &waiter : m_waiters) {
            if (waiter.resumeAt == m_finished)
                waiter.room->notify_one();
        }
    }

    // Waits until the work of the index may begin; false when the work stops.
    // A worker out of room waits until half of it is free again, and only it
    // is woken then, so that workers wake now and then rather than at every
    // finish.
    bool WaitForRoom(int index) {
        std::unique_lock<std::mutex> lock(m_mutex);
        if (index - m_finished < m_ahead)
            return !m_stopped;
        std::condition_variable room;
        const int resumeAt = index - std::max(m_ahead / 2, 1) + 1; // finished indices
        m_waiters.push_back({resumeAt, &room});
        room.wait(lock, [&] { return m_stopped || m_finished >= resumeAt; });
        std::erase_if(m_waiters, [&](const Waiter &waiter) { return waiter.room == &room; });
        return !m_stopped;
    }

    void Stop() {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_stopped = true;
        for (const Waiter &waiter : m_waiters)
            waiter.room->notify_one();
    }

private:
    const int m_ahead;
    std::mutex m_mutex;
    struct Waiter {
        int resumeAt; // the finished count it waits for
        std::condition_variable *room;
    };
    std::condition_variable m_changed;
    std::vector<bool> m_done;
    std::vector<Waiter> m_waiters; // one per worker at most
    int m_finished = 0;
    bool m_stopped = false;
};

// Stops the workers and waits for them however the finishing ends.
class WorkerThreads {
public:
    WorkerThreads(int workers, std::atomic<int> &next, int count, DoneIndices &done,
                  const std::function<void(int, int)> &work)
        : m_next(next), m_count(count), m_done(done) {
        for (int worker = 0; worker < workers; ++worker) {
            m_threads.emplace_back([this, worker, &done, &work] {
                for (int index = m_next++; index < m_count; index = m_next++) {
                    if (!done.WaitForRoom(index))
                        return;
                    work(index, worker);
                    done.MarkDone(index);
                }
            });
        }
    }
    ~WorkerThreads() {
        m_next = m_count; // no further index is taken
        m_done.Stop();
        for (std::thread &thread : m_threads)
            thread.join();
    }
    WorkerThreads(const WorkerThreads &) = delete;
    WorkerThreads &operator=(const WorkerThreads &) = delete;

private:
    std::atomic<int> &m_next;
    const int m_count;
    DoneIndices &m_done;
    std::vector<std::thread> m_threads;
};

} // namespace

void OrderedParallelFor(int count, int workers, const std::function<void(int, int)> &work,
                        const std::function<void(int)> &finish, int ahead) {
    workers = std::clamp(workers, 1, std::max(count, 1));
    if (workers == 1) {
        for (int index = 0; index < count; ++index) {
            work(index, 0);
            finish(index);
        }
        return;
    }
    DoneIndices done(count, std::max(ahead, 1));
    std::atomic<int> next = 0;
    WorkerThreads threads(workers, next, count, done, work);
    for (int index = 0; index < count; ++index) {
        done.WaitFor(index);
        finish(index);
        done.MarkFinished();
    }
}

} // namespace quillmar
