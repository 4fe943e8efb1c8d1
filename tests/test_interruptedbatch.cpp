// SPDX-License-Identifier: GPL-3.0-or-later
// A run stopped from outside: a signal (SIGINT, SIGTERM, SIGHUP) during a
// batch leaves no temporary file, keeps a library row for every page it
// wrote and says so in one line; a kill -9 leaves no named temporary file;
// the window killed while its heading dialog waits leaves no file at all.
#include "support/namedonlymount.h"
#include "support/quillmarprocess.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <csignal>
#include <memory>
#include <sys/types.h>
#include <unistd.h>

using namespace quillmar::testing;

namespace {

constexpr int RunLimitMs = 60000;

QByteArray TextOfSize(qsizetype bytes) {
    const QByteArray line = "Some words of a paragraph that goes on for a while, and on.\r\n";
    QByteArray text = "A title line\r\n";
    text.reserve(bytes + line.size());
    while (text.size() < bytes)
        text += line;
    return text;
}

// Waits, handling events (which keep the process's state current), until the
// condition holds or the time is up.
template <typename Condition> bool WaitUntil(Condition condition, int milliseconds) {
    const QDeadlineTimer deadline(milliseconds);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QTest::qWait(2);
    }
    return true;
}

QString SignalName(int signal) {
    switch (signal) {
    case SIGINT:
        return QStringLiteral("SIGINT");
    case SIGTERM:
        return QStringLiteral("SIGTERM");
    default:
        return QStringLiteral("SIGHUP");
    }
}

// The files the process has open in the folder (not the folder itself).
QStringList OpenFilesIn(qint64 processId, const QString &folder) {
    QStringList files;
    const QDir descriptors(QStringLiteral("/proc/%1/fd").arg(processId));
    for (const QString &fd :
         descriptors.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        char target[4096];
        const ssize_t size = ::readlink(QFile::encodeName(descriptors.filePath(fd)).constData(),
                                        target, sizeof target);
        const QString file = QFile::decodeName(QByteArray(target, size > 0 ? size : 0));
        if (file.startsWith(folder + u'/'))
            files.append(file);
    }
    return files;
}

} // namespace

class TestInterruptedBatch : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString m_text; // one large text, linked under every input name
    QString m_work;
    QString m_settings;
    std::unique_ptr<NamedOnlyMount> m_mount;

    QString Path(const QString &name) const { return m_work + u'/' + name; }
    QStringList Pages() const {
        return QDir(m_work).entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name);
    }
    // Every hidden file: what a writer names its temporary files.
    QStringList HiddenFiles(const QString &folder) const {
        return QDir(folder).entryList({QStringLiteral(".*")}, QDir::Files | QDir::Hidden);
    }
    // Inputs of one text under many names: large enough that the batch is
    // still under way when its first page appears, at no cost of disk.
    void MakeInputs(int count) const {
        for (int i = 0; i < count; ++i) {
            const QString input = Path(QStringLiteral("f%1.txt").arg(i, 3, 10, QLatin1Char('0')));
            QCOMPARE(
                ::link(QFile::encodeName(m_text).constData(), QFile::encodeName(input).constData()),
                0);
        }
    }
    void PrepareSettings() const {
        WriteBytes(m_dir.filePath(QStringLiteral("prepare.txt")), "Prepared\n");
        QCOMPARE(RunQuillmar({QStringLiteral("--convert"), QStringLiteral("--settings-dir"),
                              m_settings, m_dir.filePath(QStringLiteral("prepare.txt"))})
                     .exitCode,
                 0);
    }
    // From here on the work folder is seen through a file system that makes
    // no unnamed files, so writers name their temporary files.
    // Returns why it cannot be, empty when it is.
    QString SeeWorkWithoutUnnamedFiles() {
        const QString backing = m_work;
        m_work += QStringLiteral("-named-only");
        if (!QDir().mkpath(m_work))
            return QStringLiteral("cannot make ") + m_work;
        m_mount = std::make_unique<NamedOnlyMount>(backing, m_work);
        return m_mount->Problem();
    }
    // Many small inputs of one short text: their pages are made durable in
    // groups of many.
    void MakeSmallInputs(int count) const {
        const QString text = m_dir.filePath(QStringLiteral("small.txt"));
        if (!QFile::exists(text))
            WriteBytes(text, "A short title\r\nA line of a short text.\r\n");
        for (int i = 0; i < count; ++i) {
            const QString input = Path(QStringLiteral("s%1.txt").arg(i, 5, 10, QLatin1Char('0')));
            QCOMPARE(
                ::link(QFile::encodeName(text).constData(), QFile::encodeName(input).constData()),
                0);
        }
    }
    // Starts the batch and waits for its first page.
    void StartBatch(QProcess &process, int jobs, bool quiet = true) const {
        QStringList arguments{QStringLiteral("--convert"),
                              QStringLiteral("--settings-dir"),
                              m_settings,
                              QStringLiteral("-j"),
                              QString::number(jobs),
                              Path(QStringLiteral("*.txt"))};
        if (quiet)
            arguments.prepend(QStringLiteral("-q"));
        process.start(QStringLiteral(QUILLMAR_EXECUTABLE), arguments);
        QVERIFY(process.waitForStarted());
        QVERIFY(
            WaitUntil([&] { return !Pages().isEmpty() || process.state() == QProcess::NotRunning; },
                      RunLimitMs));
        QVERIFY2(process.state() == QProcess::Running,
                 "the batch ended before the signal; the inputs are too small");
    }

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void signalStopsBatchWithRowsOfItsPages_data();
    void signalStopsBatchWithRowsOfItsPages();
    void signalInTheMiddleOfAGroupKeepsEveryReportedPage_data();
    void signalInTheMiddleOfAGroupKeepsEveryReportedPage();
    void signalEndsWaitForStandardInput();
    void killLeavesNoNamedTemporaryFile();
    void windowKilledAtHeadingDialogLeavesNoFile_data();
    void windowKilledAtHeadingDialogLeavesNoFile();
};

void TestInterruptedBatch::initTestCase() {
    QVERIFY(m_dir.isValid());
    m_text = m_dir.filePath(QStringLiteral("text.txt"));
    WriteBytes(m_text, TextOfSize(6 << 20));
}

void TestInterruptedBatch::init() {
    const QString tag = QString::fromLatin1(QTest::currentTestFunction()) +
                        QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'_');
    m_work = m_dir.filePath(QStringLiteral("work-") + tag);
    m_settings = m_dir.filePath(QStringLiteral("settings-") + tag);
    QVERIFY(QDir().mkpath(m_work));
    QVERIFY(QDir().mkpath(m_settings));
}

void TestInterruptedBatch::cleanup() {
    m_mount.reset();
}

void TestInterruptedBatch::signalStopsBatchWithRowsOfItsPages_data() {
    QTest::addColumn<int>("signal");
    QTest::addColumn<int>("jobs");
    QTest::addColumn<bool>("namedOnly");
    QTest::newRow("SIGINT, one file at a time") << int(SIGINT) << 1 << false;
    QTest::newRow("SIGINT, sixteen at once") << int(SIGINT) << 16 << false;
    QTest::newRow("SIGTERM, one file at a time") << int(SIGTERM) << 1 << false;
    QTest::newRow("SIGTERM, sixteen at once") << int(SIGTERM) << 16 << false;
    QTest::newRow("SIGHUP (terminal closed), one file at a time") << int(SIGHUP) << 1 << false;
    QTest::newRow("SIGHUP (terminal closed), sixteen at once") << int(SIGHUP) << 16 << false;
    QTest::newRow("SIGTERM, sixteen at once, named temporary files") << int(SIGTERM) << 16 << true;
}

void TestInterruptedBatch::signalStopsBatchWithRowsOfItsPages() {
    QFETCH(int, signal);
    QFETCH(int, jobs);
    QFETCH(bool, namedOnly);
    PrepareSettings();
    const int inputs = jobs == 1 ? 24 : 96;
    MakeInputs(inputs);
    if (const QString problem = namedOnly ? SeeWorkWithoutUnnamedFiles() : QString();
        !problem.isEmpty())
        QSKIP(qPrintable(problem));
    QProcess process;
    StartBatch(process, jobs);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(::kill(static_cast<pid_t>(process.processId()), signal), 0);
    QVERIFY(process.waitForFinished(RunLimitMs));

    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 128 + signal);
    const QStringList pages = Pages();
    QVERIFY2(pages.size() < inputs, "the batch went on after the signal");
    QCOMPARE(HiddenFiles(m_work), QStringList());
    QCOMPARE(HiddenFiles(m_settings), QStringList());
    const auto count = static_cast<int>(pages.size());
    QCOMPARE(QString::fromUtf8(process.readAllStandardError()),
             QStringLiteral("quillmar: interrupted by %1; %2 %3 written\n")
                 .arg(SignalName(signal))
                 .arg(count)
                 .arg(count == 1 ? QStringLiteral("page") : QStringLiteral("pages")));
    const QString library =
        QString::fromUtf8(ReadBytes(m_settings + QStringLiteral("/library.html")));
    QCOMPARE(library.count(QStringLiteral("<tr><td><a href=")), count + 1);
    for (const QString &page : pages) {
        QVERIFY2(library.contains(u'>' + page + u'<'), qPrintable(page));
        QVERIFY(ReadBytes(Path(page)).endsWith("</html>\r\n"));
    }
}

void TestInterruptedBatch::signalInTheMiddleOfAGroupKeepsEveryReportedPage_data() {
    QTest::addColumn<int>("signal");
    QTest::addColumn<int>("jobs");
    QTest::newRow("SIGINT, one file at a time") << int(SIGINT) << 1;
    QTest::newRow("SIGTERM, four at once") << int(SIGTERM) << 4;
    QTest::newRow("SIGHUP (terminal closed), sixteen at once") << int(SIGHUP) << 16;
}

// Small pages wait for their group to be made durable before they are said:
// a stop while groups are gathered and committed says every page that is on
// disk, no other, and gives each its row, in name order.
void TestInterruptedBatch::signalInTheMiddleOfAGroupKeepsEveryReportedPage() {
    QFETCH(int, signal);
    QFETCH(int, jobs);
    PrepareSettings();
    constexpr int Inputs = 20000;
    MakeSmallInputs(Inputs);
    QProcess process;
    StartBatch(process, jobs, false);
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(::kill(static_cast<pid_t>(process.processId()), signal), 0);
    QVERIFY(process.waitForFinished(RunLimitMs));

    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 128 + signal);
    const QStringList pages = Pages();
    QVERIFY2(pages.size() < Inputs, "the batch went on after the signal");
    QStringList reported;
    for (const QString &line :
         QString::fromUtf8(process.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts)) {
        const qsizetype arrow = line.indexOf(QStringLiteral(" -> "));
        QVERIFY2(arrow > 0, qPrintable(line));
        reported.append(QFileInfo(line.sliced(arrow + 4)).fileName());
    }
    QCOMPARE(reported, pages); // in name order, every page on disk and no other
    QCOMPARE(HiddenFiles(m_work), QStringList());
    const auto count = static_cast<int>(pages.size());
    QCOMPARE(QString::fromUtf8(process.readAllStandardError()),
             QStringLiteral("quillmar: interrupted by %1; %2 %3 written\n")
                 .arg(SignalName(signal))
                 .arg(count)
                 .arg(count == 1 ? QStringLiteral("page") : QStringLiteral("pages")));
    const QString library =
        QString::fromUtf8(ReadBytes(m_settings + QStringLiteral("/library.html")));
    QCOMPARE(library.count(QStringLiteral("<tr><td><a href=")), count + 1);
    qsizetype previous = library.indexOf(QStringLiteral(">prepare.html<"));
    QVERIFY(previous >= 0);
    for (const QString &page : pages) {
        const qsizetype row = library.indexOf(u'>' + page + u'<');
        QVERIFY2(row > previous, qPrintable(page)); // each row after the one before
        previous = row;
        QVERIFY2(ReadBytes(Path(page)).endsWith("</html>\r\n"), qPrintable(page));
    }
}

// Standard input that never ends (a terminal, a pipe nobody writes) is no
// place to wait for ever once a stop was asked for.
void TestInterruptedBatch::signalEndsWaitForStandardInput() {
    PrepareSettings();
    WriteBytes(Path(QStringLiteral("a.txt")), "A short text\n");
    QProcess process;
    process.start(QStringLiteral(QUILLMAR_EXECUTABLE),
                  {QStringLiteral("--convert"), QStringLiteral("-q"),
                   QStringLiteral("--settings-dir"), m_settings, Path(QStringLiteral("a.txt")),
                   QStringLiteral("-")});
    QVERIFY(process.waitForStarted());
    QVERIFY(WaitUntil([&] { return !Pages().isEmpty() || process.state() == QProcess::NotRunning; },
                      RunLimitMs));
    QCOMPARE(process.state(), QProcess::Running); // reading standard input, which stays open
    QCOMPARE(::kill(static_cast<pid_t>(process.processId()), SIGINT), 0);
    QVERIFY(process.waitForFinished(RunLimitMs));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), 128 + SIGINT);
    QCOMPARE(QString::fromUtf8(process.readAllStandardError()),
             QStringLiteral("quillmar: interrupted by SIGINT; 1 page written\n"));
    QCOMPARE(Pages(), QStringList{QStringLiteral("a.html")});
    QVERIFY(ReadBytes(m_settings + QStringLiteral("/library.html")).contains(">a.html<"));
}

void TestInterruptedBatch::killLeavesNoNamedTemporaryFile() {
    PrepareSettings();
    MakeInputs(96);
    QProcess process;
    StartBatch(process, 16);
    if (QTest::currentTestFailed())
        return;
    process.kill();
    QVERIFY(process.waitForFinished(RunLimitMs));
    QCOMPARE(HiddenFiles(m_work), QStringList());
    for (const QString &page : Pages())
        QVERIFY(ReadBytes(Path(page)).endsWith("</html>\r\n"));
}

// The file-manager verb converts with the window's dialogs; while the
// heading dialog waits, the page is open for writing. A copy of the program
// keeps its settings beside itself, away from the build's.
void TestInterruptedBatch::windowKilledAtHeadingDialogLeavesNoFile_data() {
    QTest::addColumn<bool>("namedOnly");
    QTest::newRow("unnamed new file") << false;
    QTest::newRow("named temporary file") << true;
}

void TestInterruptedBatch::windowKilledAtHeadingDialogLeavesNoFile() {
    QFETCH(bool, namedOnly);
    if (const QString problem = namedOnly ? SeeWorkWithoutUnnamedFiles() : QString();
        !problem.isEmpty())
        QSKIP(qPrintable(problem));
    const QString program = m_dir.filePath(QStringLiteral("portable/quillmar"));
    QVERIFY(QDir().mkpath(m_dir.filePath(QStringLiteral("portable"))));
    const QString built = QFileInfo(QStringLiteral(QUILLMAR_EXECUTABLE)).absolutePath();
    QVERIFY(QFile::copy(QStringLiteral(QUILLMAR_EXECUTABLE), program) || QFile::exists(program));
    QVERIFY(QFile::copy(built + QStringLiteral("/quillmar-window.so"),
                        m_dir.filePath(QStringLiteral("portable/quillmar-window.so"))) ||
            QFile::exists(m_dir.filePath(QStringLiteral("portable/quillmar-window.so"))));
    QByteArray text = "The Book\r\n\r\n";
    for (int chapter = 1; chapter <= 5; ++chapter)
        text += "Chapter " + QByteArray::number(chapter) + "\r\n\r\n" +
                TextOfSize(2000).sliced(14) + "\r\n";
    const QString source = Path(QStringLiteral("book.txt"));
    WriteBytes(source, text);

    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(environment);
    process.start(program, {source});
    QVERIFY(process.waitForStarted());
    // The page is open for writing once something but the source is open here.
    QVERIFY(WaitUntil(
        [&] {
            const QStringList open = OpenFilesIn(process.processId(), m_work);
            return std::any_of(open.begin(), open.end(),
                               [&](const QString &file) { return file != source; }) ||
                   process.state() == QProcess::NotRunning;
        },
        RunLimitMs));
    QCOMPARE(process.state(), QProcess::Running);
    process.terminate();
    QVERIFY(process.waitForFinished(RunLimitMs));
    // Ended by the signal itself, as its default would, once nothing is left behind.
    QCOMPARE(process.exitStatus(), QProcess::CrashExit);
    QCOMPARE(QDir(m_work).entryList(QDir::Files | QDir::Hidden), QStringList{"book.txt"});
}

QTEST_GUILESS_MAIN(TestInterruptedBatch)
#include "test_interruptedbatch.moc"
