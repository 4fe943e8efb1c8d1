// SPDX-License-Identifier: GPL-3.0-or-later
// The pacing of pending input during a run, tick by tick over a scripted
// clock: how long each tick takes decides how often the clock is read and
// when the handler runs.
#include "engine/eventthrottle.h"

#include <QList>
#include <QTest>

#include <algorithm>

using namespace quillmar;

namespace {

// A host whose clock shows the time the ticks have taken, as the test moves it
// on, and which notes each read and each handler call.
class ScriptedClockHost : public RunObserver {
public:
    qint64 nowMs = 1000;
    mutable int reads = 0;
    QList<qint64> handledAtMs;
    QList<int> handledAtTick;
    int tick = 0;

    qint64 ClockMs() const override {
        ++reads;
        return nowMs;
    }
    void ProcessPendingEvents() override {
        handledAtMs.append(nowMs);
        handledAtTick.append(tick);
    }
};

// A stretch of ticks that each take the same time.
struct Stretch {
    int ticks = 0;
    qint64 tickMs = 0;
};

} // namespace

Q_DECLARE_METATYPE(Stretch)

class TestEventThrottle : public QObject {
    Q_OBJECT

private slots:
    void pacesTheHandler_data();
    void pacesTheHandler();
    void stillClockIsReadRarely();
    void handlerNotDueAtOnceWaitsAnInterval();
};

void TestEventThrottle::pacesTheHandler_data() {
    QTest::addColumn<QList<Stretch>>("stretches");
    // From which tick on the gaps between handler calls are held to the interval.
    QTest::addColumn<int>("settledFromTick");

    QTest::newRow("ticks of 10 ms") << QList<Stretch>{{1000, 10}} << 0;
    QTest::newRow("ticks of 1 ms") << QList<Stretch>{{5000, 1}} << 0;
    QTest::newRow("ticks of 60 ms, each one due") << QList<Stretch>{{100, 60}} << 0;
    // After many quick ticks the clock is read every MaxStride ticks: the
    // slow ticks are noticed at the next read, and from then on read at each.
    QTest::newRow("quick ticks, then ticks of 20 ms")
        << QList<Stretch>{{2000, 0}, {500, 20}} << 2000 + EventThrottle::MaxStride;
    QTest::newRow("quick ticks, then ticks of 5 ms, then quick again")
        << QList<Stretch>{{3000, 0}, {300, 5}, {3000, 0}} << 3000 + EventThrottle::MaxStride;
}

// Once settled, no gap between two handler calls is much longer than the
// interval, and the handler runs at the first tick.
void TestEventThrottle::pacesTheHandler() {
    QFETCH(QList<Stretch>, stretches);
    QFETCH(int, settledFromTick);
    ScriptedClockHost host;
    EventThrottle throttle(host);
    qint64 longestTickMs = 0;
    for (const Stretch &stretch : stretches) {
        longestTickMs = std::max(longestTickMs, stretch.tickMs);
        for (int i = 0; i < stretch.ticks; ++i, ++host.tick) {
            throttle.Tick();
            host.nowMs += stretch.tickMs;
        }
    }
    QVERIFY(!host.handledAtTick.isEmpty());
    QCOMPARE(host.handledAtTick.first(), 0);
    // Ticks that took time at all gave the handler its turns.
    const qint64 timeTaken = host.nowMs - 1000;
    QVERIFY2(host.handledAtMs.size() >= timeTaken / (2 * EventThrottle::IntervalMs),
             qPrintable(QString::number(host.handledAtMs.size())));
    // The quick ticks before a read take at most an eighth of the interval,
    // the tick that shows the clock moving on its own time.
    const qint64 allowedGap =
        EventThrottle::IntervalMs + 2 * EventThrottle::IntervalMs / 8 + longestTickMs;
    qint64 previousMs = -1;
    for (qsizetype k = 0; k < host.handledAtMs.size(); ++k) {
        if (host.handledAtTick[k] < settledFromTick) {
            previousMs = host.handledAtMs[k];
            continue;
        }
        if (previousMs >= 0)
            QVERIFY2(host.handledAtMs[k] - previousMs <= allowedGap,
                     qPrintable(QStringLiteral("gap of %1 ms before tick %2")
                                    .arg(host.handledAtMs[k] - previousMs)
                                    .arg(host.handledAtTick[k])));
        previousMs = host.handledAtMs[k];
    }
    // Nor does the last stretch end long after a due handler call.
    QVERIFY(host.nowMs - previousMs <= allowedGap + longestTickMs);
}

// A clock that shows no time passing is read every MaxStride ticks at most,
// not at every tick; the handler runs once, at the start.
void TestEventThrottle::stillClockIsReadRarely() {
    ScriptedClockHost host;
    EventThrottle throttle(host);
    constexpr int Ticks = 10000;
    for (int i = 0; i < Ticks; ++i)
        throttle.Tick();
    QCOMPARE(host.handledAtMs.size(), 1);
    QVERIFY2(host.reads <= Ticks / EventThrottle::MaxStride + 16,
             qPrintable(QString::number(host.reads)));
}

// A handler that is not due at once first runs an interval after the
// throttle was made, however the ticks fall.
void TestEventThrottle::handlerNotDueAtOnceWaitsAnInterval() {
    ScriptedClockHost host;
    EventThrottle throttle(host, &RunObserver::ProcessPendingEvents, false);
    for (int i = 0; i < 49; ++i, host.nowMs += 1)
        throttle.Tick();
    QVERIFY(host.handledAtMs.isEmpty());
    for (int i = 0; i < 40; ++i, host.nowMs += 1)
        throttle.Tick();
    QCOMPARE(host.handledAtMs.size(), 1);
    QVERIFY(host.handledAtMs.first() >= 1000 + EventThrottle::IntervalMs);
}

QTEST_GUILESS_MAIN(TestEventThrottle)
#include "test_eventthrottle.moc"
