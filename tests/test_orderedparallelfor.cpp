// SPDX-License-Identifier: GPL-3.0-or-later
// The worker pool of parallel batches: work on several threads, finishing on
// the calling thread in index order, a worker number never shared.
#include "workflow/orderedparallelfor.h"

#include <QTest>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

using quillmar::OrderedParallelFor;

// The work lambdas run on several threads at once and write only to atomics, while the finish
// lambdas fill plain vectors and flags. That is sound only because finishing stays on the calling
// thread; if it moved to the workers, those plain locals would race.
class TestOrderedParallelFor : public QObject {
    Q_OBJECT

private slots:
    void finishesInIndexOrder_data();
    void finishesInIndexOrder();
    void failingFinishStopsTheRest();
    void workWaitsForRoomAhead_data();
    void workWaitsForRoomAhead();
    void failingFinishReleasesWaitingWorkers();
};

void TestOrderedParallelFor::finishesInIndexOrder_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("workers");
    QTest::newRow("nothing to do") << 0 << 4;
    QTest::newRow("one index") << 1 << 4;
    QTest::newRow("one worker") << 7 << 1;
    QTest::newRow("more indices than workers") << 60 << 3;
    QTest::newRow("more workers than indices") << 5 << 40;
    QTest::newRow("no workers asked for") << 6 << 0;
}

void TestOrderedParallelFor::finishesInIndexOrder() {
    QFETCH(int, count);
    QFETCH(int, workers);
    // Asking for zero workers must still get the indices done, so the test then expects one
    // worker, with number 0, and gives `busy` one slot.
    const int workerCount = std::max(workers, 1);
    std::vector<std::atomic<int>> done(static_cast<size_t>(count));
    std::unique_ptr<std::atomic<bool>[]> busy(
        new std::atomic<bool>[static_cast<size_t>(workerCount)]);
    // Before C++20, `new` leaves these atomics without a value, so they are set before a worker
    // can read them.
    for (int w = 0; w < workerCount; ++w)
        busy[w] = false;
    std::atomic<bool> shared = false;
    std::atomic<bool> outOfRange = false;
    const std::thread::id caller = std::this_thread::get_id();
    std::vector<int> finished;
    bool finishedElsewhere = false;
    bool finishedBeforeWork = false;
    OrderedParallelFor(
        count, workers,
        [&](int index, int worker) {
            // The return comes before `busy` is indexed, since a bad number would write outside
            // the array. The flag is checked later, because a QVERIFY in here would only leave the
            // lambda, not the test.
            if (worker < 0 || worker >= workerCount) {
                outOfRange = true;
                return;
            }
            // `exchange` returns the old value: true means that another call is still working
            // under the same number. The slot is given back last, so the sleep widens the span in
            // which an overlap shows.
            if (busy[worker].exchange(true))
                shared = true;
            // Later indices are quicker, so that they are often done first.
            std::this_thread::sleep_for(std::chrono::milliseconds((count - index) % 4));
            ++done[static_cast<size_t>(index)];
            busy[worker] = false;
        },
        [&](int index) {
            finishedElsewhere = finishedElsewhere || std::this_thread::get_id() != caller;
            // Comparing with 1 catches both an index finished before its work and one worked on
            // twice.
            finishedBeforeWork = finishedBeforeWork || done[static_cast<size_t>(index)] != 1;
            finished.push_back(index);
        });
    QVERIFY(!outOfRange);
    QVERIFY(!shared);
    QVERIFY(!finishedElsewhere);
    QVERIFY(!finishedBeforeWork);
    // Comparing whole lists catches missing, repeated and misplaced indices at once; for a count
    // of 0 both lists are empty.
    std::vector<int> expected(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        expected[static_cast<size_t>(i)] = i;
    QVERIFY(finished == expected);
    for (const std::atomic<int> &times : done)
        QCOMPARE(times.load(), 1);
}

// The error of a finish ends the loop: no later index is finished, and the
// workers have stopped when it arrives.
void TestOrderedParallelFor::failingFinishStopsTheRest() {
    // Counts the calls now inside the work. Zero after the catch shows that no worker still uses
    // these locals, which the lambdas hold by reference.
    std::atomic<int> working = 0;
    std::vector<int> finished;
    bool thrown = false;
    try {
        OrderedParallelFor(
            200, 3,
            [&](int, int) {
                ++working;
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                --working;
            },
            [&](int index) {
                finished.push_back(index);
                if (index == 3)
                    throw std::runtime_error("disk full");
            });
    } catch (const std::runtime_error &) {
        thrown = true;
    }
    QVERIFY(thrown);
    QVERIFY(finished == std::vector<int>({0, 1, 2, 3}));
    QCOMPARE(working.load(), 0);
}

void TestOrderedParallelFor::workWaitsForRoomAhead_data() {
    QTest::addColumn<int>("workers");
    QTest::addColumn<int>("ahead");
    QTest::newRow("one result may wait") << 4 << 1;
    QTest::newRow("fewer waiting results than workers") << 8 << 3;
    QTest::newRow("more waiting results than workers") << 3 << 10;
}

// A slow finish holds the workers back: no work begins while `ahead`
// indices before it are unfinished, and every index is still done.
void TestOrderedParallelFor::workWaitsForRoomAhead() {
    QFETCH(int, workers);
    QFETCH(int, ahead);
    constexpr int Count = 120;
    std::atomic<int> finishedCount = 0;
    std::atomic<int> furthest = 0; // the most unfinished indices before a work began
    std::vector<int> finished;
    OrderedParallelFor(
        Count, workers,
        [&](int index, int) {
            // With `ahead` 3, index 5 may begin once indices 0 to 2 are finished: 5 - 3 = 2, which
            // is below 3.
            const int waiting = index - finishedCount;
            // Raises the maximum without a lock. A failed exchange reloads `seen`, and the loop
            // ends once the stored value is at least `waiting`.
            for (int seen = furthest;
                 waiting > seen && !furthest.compare_exchange_weak(seen, waiting);)
                ;
        },
        [&](int index) {
            std::this_thread::sleep_for(std::chrono::microseconds(200));
            finished.push_back(index);
            ++finishedCount;
        },
        ahead);
    // The bound is strict: with `ahead` 1, the largest value allowed is 0, so work and finish take
    // turns.
    QVERIFY2(furthest < ahead, qPrintable(QString::number(furthest)));
    QCOMPARE(static_cast<int>(finished.size()), Count);
    QVERIFY(std::is_sorted(finished.begin(), finished.end()));
}

// Workers waiting for room are let go when a finish fails.
void TestOrderedParallelFor::failingFinishReleasesWaitingWorkers() {
    std::atomic<int> worked = 0;
    bool thrown = false;
    try {
        OrderedParallelFor(
            500, 6, [&](int, int) { ++worked; },
            [&](int index) {
                if (index == 10)
                    throw std::runtime_error("disk full");
            },
            2);
    } catch (const std::runtime_error &) {
        thrown = true;
    }
    QVERIFY(thrown);
    // Indices 0 to 9 are finished when index 10 fails, so with room for 2 the last index that can
    // have begun is 11. That makes 12 calls at most, out of 500.
    QVERIFY(worked <= 10 + 2);
}

QTEST_GUILESS_MAIN(TestOrderedParallelFor)
#include "test_orderedparallelfor.moc"
