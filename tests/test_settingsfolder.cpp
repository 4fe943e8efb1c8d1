// SPDX-License-Identifier: GPL-3.0-or-later
// Real quillmar processes on one settings folder: any number of them keep
// every library row, waiting in the kernel's lock for the one ahead; a lock
// whose holder died or that an older version left never blocks; a library
// page without its marker line is reported and a blank one made anew; side
// files that cannot be created fail the run with the first reason alone.
#include "support/quillmarprocess.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <memory>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

using namespace quillmar::testing;

namespace {

const QByteArray Bom = QByteArrayLiteral("\xEF\xBB\xBF");
const QString Marker = QStringLiteral("<!--Here!-->");

// The lines of a page as written: byte-order mark removed, split at CR LF.
QStringList PageLines(const QString &path) {
    QByteArray bytes = ReadBytes(path);
    if (bytes.startsWith(Bom))
        bytes.remove(0, 3);
    QStringList lines = QString::fromUtf8(bytes).split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// The file names the rows of a page link to, in page order.
QStringList RowNames(const QString &page) {
    static const QRegularExpression row(
        QStringLiteral("^<tr><td><a href=\"[^\"]*\">(.*)</a></td>$"));
    QStringList names;
    for (const QString &line : PageLines(page)) {
        const QRegularExpressionMatch match = row.match(line);
        if (match.hasMatch())
            names.append(match.captured(1));
    }
    return names;
}

// A page as Quillmar writes it: the byte-order mark, the lines of a new page
// above the rows and from the marker line on, and in between nothing but the
// given number of rows.
void VerifyWellFormed(const QString &page, qsizetype rows) {
    static const QStringList newPage =
        PageLines(QStringLiteral(QUILLMAR_TEST_DATA "/settings/library-new.html"));
    QVERIFY(ReadBytes(page).startsWith(Bom));
    const QStringList lines = PageLines(page);
    const qsizetype marker = lines.indexOf(Marker);
    QVERIFY(marker >= 15);
    QCOMPARE(lines.mid(0, 15), newPage.mid(0, 15));
    QCOMPARE(lines.mid(marker), newPage.mid(15));
    const QStringList between = lines.mid(15, marker - 15);
    QCOMPARE(between.filter(QRegularExpression(QStringLiteral("^<tr><td><a href="))).size(), rows);
    QVERIFY(between.isEmpty() || between.first().startsWith(QStringLiteral("<tr><td>")));
    QVERIFY(between.isEmpty() || between.last().endsWith(QStringLiteral("</td></tr>")));
}

// The lock lines of /proc/locks for one file, e.g. "1: FLOCK ADVISORY WRITE
// 4242 00:2a:1234 0 EOF" for a holder, "1: -> FLOCK ..." for a waiter.
QStringList KernelLocksOf(const QString &path) {
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return {};
    const QString inode = QStringLiteral(":%1 ").arg(status.st_ino);
    QStringList locks;
    for (const QString &line : QString::fromLatin1(ReadBytes(QStringLiteral("/proc/locks")))
                                   .split(u'\n', Qt::SkipEmptyParts)) {
        if (line.contains(inode))
            locks.append(line.simplified());
    }
    return locks;
}

bool WaitsForLock(const QString &path, qint64 pid) {
    const QString waiter = QStringLiteral("-> FLOCK ADVISORY WRITE %1 ").arg(pid);
    const QStringList locks = KernelLocksOf(path);
    return std::any_of(locks.begin(), locks.end(),
                       [&](const QString &line) { return line.contains(waiter); });
}

bool HoldsLock(const QString &path, qint64 pid) {
    const QString holder = QStringLiteral(": FLOCK ADVISORY WRITE %1 ").arg(pid);
    const QStringList locks = KernelLocksOf(path);
    return std::any_of(locks.begin(), locks.end(),
                       [&](const QString &line) { return line.contains(holder); });
}

bool Mount(const QStringList &arguments) {
    return RunProcess(QStringLiteral("mount"), arguments, {}).exitCode == 0;
}

// A small file system mounted over a folder while it lives, holding the
// given files and then remounted read-only; unmounted at its end.
class ReadOnlyFolder {
public:
    ReadOnlyFolder(const QString &folder, const QMap<QString, QByteArray> &files)
        : m_folder(folder) {
        m_mounted = Mount({QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                           QStringLiteral("size=1m"), QStringLiteral("tmpfs"), folder});
        if (!m_mounted)
            return;
        for (auto file = files.cbegin(); file != files.cend(); ++file)
            WriteBytes(folder + u'/' + file.key(), file.value());
        m_readOnly = Mount({QStringLiteral("-o"), QStringLiteral("remount,ro"), folder});
    }
    ~ReadOnlyFolder() {
        if (m_mounted)
            RunProcess(QStringLiteral("umount"), {m_folder}, {});
    }
    ReadOnlyFolder(const ReadOnlyFolder &) = delete;
    ReadOnlyFolder &operator=(const ReadOnlyFolder &) = delete;
    bool ready() const { return m_mounted && m_readOnly; }

private:
    QString m_folder;
    bool m_mounted = false;
    bool m_readOnly = false;
};

// The files of a folder by name, to put back on a read-only copy of it.
QMap<QString, QByteArray> FilesOf(const QString &folder) {
    QMap<QString, QByteArray> files;
    for (const QString &name : QDir(folder).entryList(QDir::Files))
        files[name] = ReadBytes(folder + u'/' + name);
    return files;
}

} // namespace

class TestSettingsFolder : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString m_work;
    QString m_settings;

    QString Path(const QString &name) const { return m_work + u'/' + name; }
    QString Settings(const QString &name) const { return m_settings + u'/' + name; }
    QString Page() const { return Settings(QStringLiteral("library.html")); }
    QStringList Convert(const QStringList &rest) const {
        return QStringList{QStringLiteral("--convert"), QStringLiteral("--settings-dir"),
                           m_settings} +
               rest;
    }
    QString Source(const QString &name, const QByteArray &text) const {
        WriteBytes(Path(name), text);
        return Path(name);
    }
    // The settings folder as a first run leaves it: side files and the page
    // with the row of that run.
    void PrepareSettings() {
        const ProcessResult r = RunQuillmar(Convert({Source("prepare.txt", "Prepared\n")}));
        QCOMPARE(r.err, QString());
        QCOMPARE(r.exitCode, 0);
    }
    QStringList AddOldRows(int rows);
    void ManyProcessesAddOneRowEach(int processes);
    void FinishesWithItsRow(QProcess &process, const QString &rowName);

private slots:
    void init();
    void manyProcessesKeepEveryRow_data();
    void manyProcessesKeepEveryRow();
    void processWaitsForTheLockHolderThenAddsItsRow();
    void lockOfAKilledHolderIsFreeAtOnce();
    void lockFilesLeftBehindDoNotBlock_data();
    void lockFilesLeftBehindDoNotBlock();
    void lockFailureNamesTheLockFileAndItsReason_data();
    void lockFailureNamesTheLockFileAndItsReason();
    void pageWithoutMarkerLineIsReported_data();
    void pageWithoutMarkerLineIsReported();
    void blankPageIsMadeAnewWithTheRow_data();
    void blankPageIsMadeAnewWithTheRow();
    void uncreatableSideFilesFailTheRunWithTheFirstReason_data();
    void uncreatableSideFilesFailTheRunWithTheFirstReason();
    void unreadableSettingsFilesFailTheRunOnce_data();
    void unreadableSettingsFilesFailTheRunOnce();
};

void TestSettingsFolder::init() {
    QVERIFY(m_dir.isValid());
    const QString tag = QString::fromLatin1(QTest::currentTestFunction()) +
                        QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'_');
    m_work = m_dir.filePath(QStringLiteral("work-") + tag);
    m_settings = m_dir.filePath(QStringLiteral("settings-") + tag);
    QVERIFY(QDir().mkpath(m_work));
    QVERIFY(QDir().mkpath(m_settings));
}

// The rows of a library kept for years, put in above the marker: each update
// of the page then takes a while, long enough for the processes to meet.
QStringList TestSettingsFolder::AddOldRows(int rows) {
    QByteArray page = ReadBytes(Page());
    QByteArray old;
    QStringList names;
    for (int i = 0; i < rows; ++i) {
        const QByteArray name = "old" + QByteArray::number(i) + ".html";
        names.append(QString::fromLatin1(name));
        old += "<tr><td><a href=\"file:///books/" + name + "\">" + name +
               "</a></td>\r\n<td>1.5 kb</td>\r\n<td>An old document</td>\r\n"
               "<td><div align=\"justify\">" +
               QByteArray("Some words of its beginning. ").repeated(10) + "</td></tr>\r\n";
    }
    page.insert(page.indexOf(Marker.toLatin1()), old);
    WriteBytes(Page(), page);
    return names;
}

// Every process is started at once; each waits its turn for the lock.
void TestSettingsFolder::ManyProcessesAddOneRowEach(int processes) {
    PrepareSettings();
    const QStringList oldRows = AddOldRows(6000);
    std::vector<std::unique_ptr<QProcess>> running;
    QStringList added;
    for (int i = 0; i < processes; ++i) {
        const QString name = QStringLiteral("doc%1").arg(i, 2, 10, QLatin1Char('0'));
        const QString source =
            Source(name + QStringLiteral(".txt"), "Document " + name.toUtf8() + "\nits text\n");
        added.append(name + QStringLiteral(".html"));
        running.push_back(std::make_unique<QProcess>());
        running.back()->start(QStringLiteral(QUILLMAR_EXECUTABLE), Convert({source}));
    }
    // The bound is far above the work of all of them (a second or two), far
    // below the minute a process once spent retrying.
    for (const std::unique_ptr<QProcess> &process : running) {
        QVERIFY(process->waitForFinished(30000));
        QCOMPARE(QString::fromUtf8(process->readAllStandardError()), QString());
        QCOMPARE(process->exitCode(), 0);
    }
    const QStringList names = RowNames(Page());
    // Rows are only ever added below the ones there.
    QCOMPARE(names.mid(0, oldRows.size() + 1), QStringList{"prepare.html"} + oldRows);
    QStringList newRows = names.mid(oldRows.size() + 1);
    newRows.sort();
    QCOMPARE(newRows, added); // each exactly once
    VerifyWellFormed(Page(), names.size());
}

void TestSettingsFolder::manyProcessesKeepEveryRow_data() {
    QTest::addColumn<int>("processes");
    for (const int processes : {64, 32}) {
        for (int trial = 1; trial <= 3; ++trial)
            QTest::addRow("%d processes, trial %d", processes, trial) << processes;
    }
}

void TestSettingsFolder::manyProcessesKeepEveryRow() {
    QFETCH(int, processes);
    ManyProcessesAddOneRowEach(processes);
}

void TestSettingsFolder::FinishesWithItsRow(QProcess &process, const QString &rowName) {
    QVERIFY(process.waitForFinished(30000));
    QCOMPARE(QString::fromUtf8(process.readAllStandardError()), QString());
    QCOMPARE(process.exitCode(), 0);
    QCOMPARE(RowNames(Page()).last(), rowName);
}

// The test holds the lock itself; the process waits in the kernel (a waiter
// in /proc/locks) and adds its row once the lock is released.
void TestSettingsFolder::processWaitsForTheLockHolderThenAddsItsRow() {
    PrepareSettings();
    const QString lockPath = Page() + QStringLiteral(".lock");
    const int lock =
        ::open(QFile::encodeName(lockPath).constData(), O_RDONLY | O_CREAT | O_CLOEXEC, 0644);
    QVERIFY(lock >= 0);
    QCOMPARE(::flock(lock, LOCK_EX), 0);
    QProcess process;
    process.start(QStringLiteral(QUILLMAR_EXECUTABLE), Convert({Source("a.txt", "A\ntext\n")}));
    QVERIFY(process.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(WaitsForLock(lockPath, process.processId()), 20000);
    QCOMPARE(RowNames(Page()), QStringList{QStringLiteral("prepare.html")});
    ::close(lock);
    FinishesWithItsRow(process, QStringLiteral("a.html"));
}

// A holder killed with SIGKILL (no chance to clean up) releases the lock
// with its death: the waiting process goes on at once.
void TestSettingsFolder::lockOfAKilledHolderIsFreeAtOnce() {
    PrepareSettings();
    const QString lockPath = Page() + QStringLiteral(".lock");
    QProcess holder; // flock(1) without a child: the killed process is the holder
    holder.start(QStringLiteral("flock"), {QStringLiteral("--no-fork"), lockPath,
                                           QStringLiteral("sleep"), QStringLiteral("600")});
    QVERIFY(holder.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(HoldsLock(lockPath, holder.processId()), 20000);
    QProcess process;
    process.start(QStringLiteral(QUILLMAR_EXECUTABLE), Convert({Source("a.txt", "A\ntext\n")}));
    QVERIFY(process.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(WaitsForLock(lockPath, process.processId()), 20000);
    holder.kill();
    QVERIFY(holder.waitForFinished());
    FinishesWithItsRow(process, QStringLiteral("a.html"));
}

// What a run killed between creating its lock file and writing it, or an
// older version, left behind: none of it holds the kernel's lock.
void TestSettingsFolder::lockFilesLeftBehindDoNotBlock_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("readOnly");
    QTest::newRow("empty, just created") << QByteArray() << false;
    QTest::newRow("process id of a process that is gone")
        << QByteArray("999999999\nquillmar\nsomehost\n") << false;
    QTest::newRow("read-only, of another user") << QByteArray("1\nquillmar\nsomehost\n") << true;
}

void TestSettingsFolder::lockFilesLeftBehindDoNotBlock() {
    QFETCH(QByteArray, content);
    QFETCH(bool, readOnly);
    PrepareSettings();
    const QString lockPath = Page() + QStringLiteral(".lock");
    WriteBytes(lockPath, content);
    const QString source = Source("a.txt", "A\ntext\n");
    QProcess process;
    if (readOnly) {
        if (geteuid() != 0)
            QSKIP("running a process as another user needs root");
        // Root's lock file, mode 0444, and a process of user nobody.
        QVERIFY(QFile::setPermissions(lockPath, QFileDevice::ReadOwner | QFileDevice::ReadGroup |
                                                    QFileDevice::ReadOther));
        for (const QString &path : {m_work, m_settings, Page(), source})
            OpenToEveryone(path);
        OpenToEveryone(m_dir.path());
        process.start(QStringLiteral("setpriv"),
                      QStringList{QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                                  QStringLiteral("--clear-groups"),
                                  QStringLiteral(QUILLMAR_EXECUTABLE)} +
                          Convert({source}));
    } else {
        process.start(QStringLiteral(QUILLMAR_EXECUTABLE), Convert({source}));
    }
    // An old lock of unknown age used to be waited out for half a minute.
    QVERIFY(process.waitForFinished(15000));
    QCOMPARE(QString::fromUtf8(process.readAllStandardError()), QString());
    QCOMPARE(process.exitCode(), 0);
    QCOMPARE(RowNames(Page()), (QStringList{"prepare.html", "a.html"}));
}

// Messages give the lock file and the system's own reason for it.
void TestSettingsFolder::lockFailureNamesTheLockFileAndItsReason_data() {
    QTest::addColumn<QString>("reason");
    QTest::newRow("a folder in the lock file's place") << QStringLiteral("Is a directory");
    QTest::newRow("a read-only file system") << QStringLiteral("Read-only file system");
}

void TestSettingsFolder::lockFailureNamesTheLockFileAndItsReason() {
    QFETCH(QString, reason);
    PrepareSettings();
    const QString lockPath = Page() + QStringLiteral(".lock");
    QVERIFY(QFile::remove(lockPath));
    std::unique_ptr<ReadOnlyFolder> readOnly;
    if (reason == QLatin1String("Is a directory")) {
        QVERIFY(QDir().mkdir(lockPath));
    } else {
        // The folder as the first run left it, but for the lock file.
        readOnly = std::make_unique<ReadOnlyFolder>(m_settings, FilesOf(m_settings));
        if (!readOnly->ready())
            QSKIP("mounting a file system needs root and a mount namespace that allows it");
    }
    const QString source = Source("a.txt", "A\ntext\n");
    const ProcessResult r = RunQuillmar(Convert({source}));
    QCOMPARE(r.err,
             QStringLiteral("quillmar: ") + lockPath + QStringLiteral(": ") + reason + u'\n');
    QCOMPARE(r.exitCode, 1);
    QCOMPARE(r.out, source + QStringLiteral(" -> ") + Path(QStringLiteral("a.html")) + u'\n');
}

void TestSettingsFolder::pageWithoutMarkerLineIsReported_data() {
    QTest::addColumn<QByteArray>("page");
    QTest::newRow("text without a marker") << QByteArray("<html><body>my list</body></html>\r\n");
    QTest::newRow("indented marker") << QByteArray("<table>\r\n <!--Here!-->\r\n</table>\r\n");
    QTest::newRow("marker with text after it") << QByteArray("<table>\r\n<!--Here!--></table>\r\n");
    QTest::newRow("a line break alone") << QByteArray("\r\n");
}

// The page stays as it was, the document is written, the run fails.
void TestSettingsFolder::pageWithoutMarkerLineIsReported() {
    QFETCH(QByteArray, page);
    WriteBytes(Page(), page);
    const QString source = Source("a.txt", "A title\ntext\n");
    for (int run = 1; run <= 2; ++run) {
        const ProcessResult r = RunQuillmar(Convert({source}));
        QCOMPARE(r.err, QStringLiteral("quillmar: ") + Page() +
                            QStringLiteral(": no <!--Here!--> line; the row was not added\n"));
        QCOMPARE(r.exitCode, 1);
        QCOMPARE(r.out, source + QStringLiteral(" -> ") + Path(QStringLiteral("a.html")) + u'\n');
        QVERIFY(ReadBytes(Path(QStringLiteral("a.html"))).contains("<H1>A title</H1>"));
        QCOMPARE(ReadBytes(Page()), page);
    }
}

void TestSettingsFolder::blankPageIsMadeAnewWithTheRow_data() {
    QTest::addColumn<QByteArray>("page");
    QTest::newRow("no bytes") << QByteArray();
    QTest::newRow("byte-order mark alone") << Bom;
}

// Made as at first start, then kept: each later run adds its row.
void TestSettingsFolder::blankPageIsMadeAnewWithTheRow() {
    QFETCH(QByteArray, page);
    WriteBytes(Page(), page);
    const QStringList names{QStringLiteral("a.html"), QStringLiteral("b.html")};
    for (const QString &name : names) {
        const QString source = Source(QFileInfo(name).baseName() + ".txt", "Title\ntext\n");
        const ProcessResult r = RunQuillmar(Convert({source}));
        QCOMPARE(r.err, QString());
        QCOMPARE(r.exitCode, 0);
    }
    QCOMPARE(RowNames(Page()), names);
    VerifyWellFormed(Page(), names.size());
}

void TestSettingsFolder::uncreatableSideFilesFailTheRunWithTheFirstReason_data() {
    QTest::addColumn<QString>("reason");
    QTest::addColumn<bool>("library");
    QTest::newRow("folder under a regular file") << QStringLiteral("Not a directory") << true;
    QTest::newRow("read-only file system") << QStringLiteral("Read-only file system") << true;
    QTest::newRow("read-only file system, library off")
        << QStringLiteral("Read-only file system") << false;
}

// One line per side file, the reason its creation failed, nothing after it
// (no "No such file or directory" when it is read, no second failure of the
// library page for the row); the document is converted all the same.
void TestSettingsFolder::uncreatableSideFilesFailTheRunWithTheFirstReason() {
    QFETCH(QString, reason);
    QFETCH(bool, library);
    const QString source = Source("a.txt", "A title\ntext\n");
    QString folder = m_settings;
    std::unique_ptr<ReadOnlyFolder> readOnly;
    if (reason == QLatin1String("Not a directory")) {
        WriteBytes(Path(QStringLiteral("plain-file")), "not a folder\n");
        folder = Path(QStringLiteral("plain-file/settings"));
    } else {
        QMap<QString, QByteArray> files;
        if (!library)
            files[QStringLiteral("quillmar.ini")] = "[Main]\r\nLibrary=0\r\n";
        readOnly = std::make_unique<ReadOnlyFolder>(folder, files);
        if (!readOnly->ready())
            QSKIP("mounting a file system needs root and a mount namespace that allows it");
    }
    const ProcessResult r = RunQuillmar(
        {QStringLiteral("--convert"), QStringLiteral("--settings-dir"), folder, source});
    QString expected;
    for (const char *name : {"default.css", "change.ini", "library.html.lock"})
        expected += QStringLiteral("quillmar: ") + folder + u'/' + QString::fromLatin1(name) +
                    QStringLiteral(": ") + reason + u'\n';
    QCOMPARE(r.err, expected);
    QCOMPARE(r.exitCode, 1);
    QCOMPARE(r.out, source + QStringLiteral(" -> ") + Path(QStringLiteral("a.html")) + u'\n');
    QVERIFY(ReadBytes(Path(QStringLiteral("a.html"))).contains("<H1>A title</H1>"));
}

void TestSettingsFolder::unreadableSettingsFilesFailTheRunOnce_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("a folder in place of default.css") << QStringLiteral("default.css");
    QTest::newRow("a folder in place of change.ini") << QStringLiteral("change.ini");
    QTest::newRow("a folder in place of quillmar.ini, which two loads read")
        << QStringLiteral("quillmar.ini");
}

// The page is converted with the built-in contents, the file named once.
void TestSettingsFolder::unreadableSettingsFilesFailTheRunOnce() {
    QFETCH(QString, name);
    QVERIFY(QDir().mkpath(Settings(name)));
    const QString source = Source("a.txt", "A title\ntext\n");
    const ProcessResult r = RunQuillmar(Convert({source}));
    QCOMPARE(r.err,
             QStringLiteral("quillmar: ") + Settings(name) + QStringLiteral(": Is a directory\n"));
    QCOMPARE(r.exitCode, 1);
    QCOMPARE(r.out, source + QStringLiteral(" -> ") + Path(QStringLiteral("a.html")) + u'\n');
    QCOMPARE(RowNames(Page()), QStringList{QStringLiteral("a.html")});
}

QTEST_GUILESS_MAIN(TestSettingsFolder)
#include "test_settingsfolder.moc"
