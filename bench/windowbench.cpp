// SPDX-License-Identifier: GPL-3.0-or-later
// How the main window copes with a large text: the time to load it into the
// preview, the time of a conversion to a file from the window with the
// paragraph analysis, headings searched and confirmed, a table of contents, the statistics and the
// library on, the longest stretch during the load and during each phase of that run in which the
// window handled no input and did not repaint, the time a wider window takes to lay the text out
// again, how soon an Escape pressed during a second run is noticed, and the peak memory of the
// process.
//
//   quillmar_bench_window TEXT WORK_FOLDER [FONT]
//
// FONT is the preview's font family (the settings' default otherwise), so that
// the same text can be measured with the monospace fonts a desktop may have.
// Runs under any Qt platform (the benchmark uses offscreen). Message boxes are
// answered by a desktop that only counts them; the heading dialog is closed
// with OK as soon as it shows.

#include "ui/common/desktop.h"
#include "ui/common/settingswiring.h"
#include "ui/dialogs/headingdialog.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/preview/previewedit.h"
#include "workflow/workflowstate.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFontInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QTimer>

#include <sys/resource.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <thread>

using namespace quillmar;

namespace {

class QuietDesktop : public Desktop {
public:
    int messages = 0;
    void ShowMessage(QWidget *, const QString &) override { ++messages; }
    QString ChooseFileToOpen(QWidget *, const QString &) override { return {}; }
    QString ChooseFileToSave(QWidget *, const QString &, const QString &) override { return {}; }
    bool ChooseColor(QWidget *, QColor &) override { return false; }
    void OpenUrl(const QUrl &) override {}
    void QuitApplication() override {}
    CompletedPageChoice AskAfterCompletedPage(QWidget *, const QString &) override {
        ++messages;
        return CompletedPageChoice::Close;
    }
    bool AskReplaceWithPartialPage(QWidget *, const QString &) override {
        ++messages;
        return false;
    }
};

constexpr int PhaseCount = int(RunPhase::LibraryRow) + 1;

// Notes every moment the event loop gets control during a run, through a
// timer that wants to fire every millisecond.
class PumpWatch {
public:
    PumpWatch() {
        m_timer.setInterval(1);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { Note(); });
    }
    void Start() {
        m_clock.start();
        m_last = 0;
        m_longest = 0;
        m_longestInPhase.fill(-1);
        m_pieceStart = 0;
        m_timer.start();
    }
    // The run entered `phase`: the stretch under way is cut there, its part
    // so far counting for the phase it leaves.
    void EnterPhase(RunPhase phase) {
        NotePhasePart(m_clock.elapsed());
        m_phase = phase;
    }
    qint64 LongestInPhaseMs(RunPhase phase) const { return m_longestInPhase[int(phase)]; }
    qint64 StopAndLongestGapMs() {
        m_timer.stop();
        Note();
        return m_longest;
    }

private:
    void Note() {
        const qint64 now = m_clock.elapsed();
        const qint64 gap = now - m_last;
        if (gap > m_longest) {
            m_longest = gap;
            m_longestEnd = now;
        }
        NotePhasePart(now);
        m_last = now;
    }
    void NotePhasePart(qint64 now) {
        qint64 &longest = m_longestInPhase[int(m_phase)];
        longest = std::max(longest, now - m_pieceStart);
        m_pieceStart = now;
    }

public:
    qint64 m_longestEnd = 0; // when the longest gap ended, from the start

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_last = 0;
    qint64 m_longest = 0;
    RunPhase m_phase = RunPhase::Idle;
    qint64 m_pieceStart = 0; // the last input handling or phase change
    std::array<qint64, PhaseCount> m_longestInPhase{};
};

// Closes the heading dialog with OK as soon as it shows, as a user who
// accepts the found headings would.
class HeadingDialogAnswer {
public:
    explicit HeadingDialogAnswer(HeadingDialog *dialog) {
        m_timer.setInterval(5);
        QObject::connect(&m_timer, &QTimer::timeout, [this, dialog] {
            if (!dialog->isVisible())
                return;
            shownRows = dialog->FoundHeadingsList()->model()->rowCount();
            dialog->accept();
        });
        m_timer.start();
    }
    int shownRows = -1; // the rows of the last dialog answered

private:
    QTimer m_timer;
};

// Records when an Escape reaches the title box.
class EscapeWatch : public QObject {
public:
    QElapsedTimer clock;
    qint64 arrivedMs = -1;

protected:
    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape && arrivedMs < 0)
            arrivedMs = clock.elapsed();
        return false;
    }
};

double Seconds(const QElapsedTimer &timer) {
    return timer.nsecsElapsed() / 1e9;
}

// Processor time of the whole process (user + system), all threads: on a busy
// machine a steadier figure than the wall time.
double ProcessorSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval &t) { return t.tv_sec + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

long PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1000; // kilobytes on Linux
}

} // namespace

int main(int argc, char **argv) {
    QApplication application(argc, argv);
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: quillmar_bench_window TEXT WORK_FOLDER [FONT]\n");
        return 2;
    }
    const QString text = QString::fromLocal8Bit(argv[1]);
    const QString work = QString::fromLocal8Bit(argv[2]) + u'/';

    ApplicationState app;
    app.ProgramFolder = work;
    LoadSettingsAtStartUp(app);
    // The paragraph analysis, and every heading criterion on: the most
    // headings a user can ask for.
    app.Options.AutoPar = true;
    app.Options.AutoTit = true;
    app.Options.ByLength = true;
    app.Options.FirstNum = true;
    app.Options.Propis = true;
    app.Options.EmpStr = true;
    app.Options.ConfirmHeading = true;
    app.Options.AddTOC = true;
    app.Options.Stats = true;
    app.Options.ViewResults = false;
    app.Options.Library = true;
    // The page view converts on a thread of its own and skips texts this long
    // unless asked; hidden, its engine stays out of the figures.
    app.State.Window.PageView = 0;
    app.Options.Output = OutputTarget::File;
    if (argc == 4)
        app.Options.Font.Name = QString::fromLocal8Bit(argv[3]);
    QuietDesktop desktop;
    MainWindow window(app, desktop);
    window.resize(900, 700);
    window.show();
    QApplication::processEvents();

    PumpWatch pumps;
    QObject::connect(&window, &MainWindow::RunPhaseEntered,
                     [&pumps](RunPhase phase) { pumps.EnterPhase(phase); });
    HeadingDialogAnswer answer(window.HeadingWindow());
    QElapsedTimer load;
    const double loadStartCpu = ProcessorSeconds();
    load.start();
    pumps.Start();
    window.OpenDroppedFile(text);
    QApplication::processEvents(); // the first screen of the text is laid out and painted
    const double loadSeconds = Seconds(load);
    const double loadCpuSeconds = ProcessorSeconds() - loadStartCpu;
    const qint64 longestLoadGapMs = pumps.StopAndLongestGapMs();
    const qint64 longestLoadGapEnd = pumps.m_longestEnd;

    // A wider window lays the preview's text out anew.
    QElapsedTimer resize;
    resize.start();
    window.resize(1000, 700);
    QApplication::processEvents();
    const qint64 resizeMs = resize.elapsed();

    window.SetOutputFileName(work + QStringLiteral("window.html"));
    QElapsedTimer run;
    const double runStartCpu = ProcessorSeconds();
    run.start();
    pumps.Start();
    window.Convert();
    const qint64 longestGapMs = pumps.StopAndLongestGapMs();
    const double runSeconds = Seconds(run);
    const double runCpuSeconds = ProcessorSeconds() - runStartCpu;
    std::array<qint64, PhaseCount> longestInPhase{};
    for (int phase = 0; phase < PhaseCount; ++phase)
        longestInPhase[phase] = pumps.LongestInPhaseMs(RunPhase(phase));

    // The second run converts at once, so that the Escape meets the lines; its
    // partial page does not replace the first run's.
    window.State().Options.ConfirmHeading = false;

    // A user presses Escape a quarter of a second into a second run.
    EscapeWatch escape;
    window.TitleEdit()->installEventFilter(&escape);
    window.TitleEdit()->setFocus();
    escape.clock.start();
    qint64 pressedMs = -1;
    // The event is made here: making it looks up the keyboard, a main-thread object.
    auto *key = new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    std::thread user([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
        pressedMs = escape.clock.elapsed();
        QCoreApplication::postEvent(window.TitleEdit(), key);
    });
    window.Convert();
    user.join();
    QApplication::processEvents();
    const qint64 noticedMs = escape.arrivedMs < 0 ? -1 : escape.arrivedMs - pressedMs;

    std::printf("preview font %s\n", qPrintable(QFontInfo(window.Preview()->font()).family()));
    std::printf("load into the preview %.3f s (processor %.3f s)\n", loadSeconds, loadCpuSeconds);
    std::printf("longest time without handling input or repainting during the load %lld ms "
                "(ending %lld ms into the load)\n",
                static_cast<long long>(longestLoadGapMs),
                static_cast<long long>(longestLoadGapEnd));
    std::printf("wider window laid out in %lld ms\n", static_cast<long long>(resizeMs));
    std::printf("conversion from the window %.3f s (processor %.3f s)\n", runSeconds,
                runCpuSeconds);
    std::printf("longest time without handling input or repainting during the run %lld ms "
                "(ending %lld ms into the run)\n",
                static_cast<long long>(longestGapMs), static_cast<long long>(pumps.m_longestEnd));
    std::printf("headings confirmed %d\n", answer.shownRows);
    for (int phase = int(RunPhase::Analysis); phase < PhaseCount; ++phase) {
        if (longestInPhase[phase] >= 0)
            std::printf("longest stretch in the %s %lld ms\n", RunPhaseName(RunPhase(phase)),
                        static_cast<long long>(longestInPhase[phase]));
    }
    std::printf("Escape noticed after %lld ms\n", static_cast<long long>(noticedMs));
    std::printf("peak memory %ld MB\n", PeakMegabytes());
    if (desktop.messages != 2)
        std::fprintf(stderr, "expected one message per run, got %d\n", desktop.messages);
    return 0;
}
