// SPDX-License-Identifier: GPL-3.0-or-later
// How the main window copes with a large text: the time to load it into the
// preview, the time of a conversion to a file from the window, the longest
// stretch during the load and during that run in which the window handled no
// input and did not repaint, the time a wider window takes to lay the text
// out again, how soon an Escape pressed during a second run is
// noticed, and the peak memory of the process.
//
//   quillmar_bench_window TEXT WORK_FOLDER [FONT]
//
// FONT is the preview's font family (the settings' default otherwise), so that
// the same text can be measured with the monospace fonts a desktop may have.
// Runs under any Qt platform (the benchmark uses offscreen). Message boxes are
// answered by a desktop that only counts them; the heading dialog is not used.

#include "ui/common/desktop.h"
#include "ui/common/settingswiring.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/preview/previewedit.h"
#include "workflow/workflowstate.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFontInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

#include <sys/resource.h>

#include <algorithm>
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
};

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
        m_timer.start();
    }
    qint64 StopAndLongestGapMs() {
        m_timer.stop();
        Note();
        return m_longest;
    }

private:
    void Note() {
        const qint64 now = m_clock.elapsed();
        if (now - m_last > m_longest) {
            m_longest = now - m_last;
            m_longestEnd = now;
        }
        m_last = now;
    }

public:
    qint64 m_longestEnd = 0; // when the longest gap ended, from the start

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_last = 0;
    qint64 m_longest = 0;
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
    app.Options.ConfirmHeading = false;
    app.Options.ViewResults = false;
    app.Options.Library = false;
    app.Options.Output = OutputTarget::File;
    if (argc == 4)
        app.Options.Font.Name = QString::fromLocal8Bit(argv[3]);
    QuietDesktop desktop;
    MainWindow window(app, desktop);
    window.resize(900, 700);
    window.show();
    QApplication::processEvents();

    PumpWatch pumps;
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
    std::printf("Escape noticed after %lld ms\n", static_cast<long long>(noticedMs));
    std::printf("peak memory %ld MB\n", PeakMegabytes());
    if (desktop.messages != 2)
        std::fprintf(stderr, "expected one message per run, got %d\n", desktop.messages);
    return 0;
}
