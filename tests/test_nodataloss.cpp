// SPDX-License-Identifier: GPL-3.0-or-later
// The command line never loses a byte: writes that fail leave the old files
// as they were and are reported, files that are not plain files are neither
// read nor replaced, and a page never replaces its own source (processes that
// share one settings folder: test_settingsfolder).
#include "support/quillmarprocess.h"

#include <QDirIterator>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace quillmar::testing;

namespace {

// How the child process is started beyond its arguments.
struct ChildSetup {
    rlim_t fileSizeLimit = RLIM_INFINITY; // a "full disk" without a small file system
    rlim_t addressSpaceLimit = RLIM_INFINITY;
    QString standardOutputFile; // e.g. /dev/full
    bool closeStandardOutput = false;
};

// Turns a ChildSetup into the ProcessSetup that RunQuillmar takes. The limits and the close go
// into the inChild hook instead of being applied here, where they would hit the test program
// itself. The hook holds its own copy of child, so it does not depend on the caller's object.
ProcessResult RunWith(const QStringList &arguments, const ChildSetup &child) {
    ProcessSetup setup;
    setup.standardOutputFile = child.standardOutputFile;
    setup.inChild = [child] {
        // Soft and hard limit get the same value, so a child without privileges cannot raise the
        // limit again.
        if (child.addressSpaceLimit != RLIM_INFINITY) {
            const rlimit addressSpace{child.addressSpaceLimit, child.addressSpaceLimit};
            setrlimit(RLIMIT_AS, &addressSpace);
        }
        // By default SIGXFSZ ends the process, and the tests would see a killed child instead of
        // an error message. An ignored signal stays ignored across exec, so it can be set before
        // the program starts.
        if (child.fileSizeLimit != RLIM_INFINITY) {
            std::signal(SIGXFSZ, SIG_IGN); // a write past the limit fails with EFBIG instead
            const rlimit fileSize{child.fileSizeLimit, child.fileSizeLimit};
            setrlimit(RLIMIT_FSIZE, &fileSize);
        }
        // With descriptor 1 closed, a write to standard output fails with EBADF, the "Bad file
        // descriptor" of the closed output row.
        if (child.closeStandardOutput)
            ::close(STDOUT_FILENO);
    };
    return RunQuillmar(arguments, setup);
}

// Every file below the folder (hidden ones too), relative, sorted.
QStringList FilesBelow(const QString &folder) {
    QStringList files;
    // On Unix, QDir::System adds FIFOs, devices and broken links, which QDir::Files alone leaves
    // out. Without Hidden, a leftover temporary file with a leading dot would go unnoticed.
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(QDir(folder).relativeFilePath(it.next()));
    files.sort();
    return files;
}

// Counts the rows by the exact markup each one starts with, so a change to the library's row
// markup has to be made here as well.
qsizetype LibraryRows(const QString &page) {
    return QString::fromUtf8(ReadBytes(page)).count(QStringLiteral("<tr><td><a href="));
}

bool IsFifo(const QString &path) {
    // lstat does not follow links, so a link that leads to a FIFO does not count as one. The word
    // struct is needed because stat is also the name of a function.
    struct stat status {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 && S_ISFIFO(status.st_mode);
}

// Adds whole lines until the size is reached, so the text can be up to 52 bytes longer than asked:
// for 2000 bytes, the 14 bytes of the title and 38 lines of 53 bytes make 2028.
QByteArray TextOfSize(int bytes) {
    QByteArray text = "A title line\r\n";
    while (text.size() < bytes)
        text += "Some words of a paragraph that goes on for a while.\r\n";
    return text;
}

} // namespace

// Runs the program as a separate process and judges it from outside: by its exit code, by the text
// of its two output streams and by the files left on disk. init() gives each test row a work
// folder and a settings folder of its own, Convert() builds the arguments that point the program
// at them, and RunWith() adds limits or a broken standard output where a test needs a failure.
class TestNoDataLoss : public QObject {
    Q_OBJECT

private:
    // One folder for the whole run, deleted together with the test object. The folders of earlier
    // rows stay in it until then, so a listing of m_dir also holds their files.
    QTemporaryDir m_dir;
    QString m_work;
    QString m_settings;

    QString Path(const QString &name) const { return m_work + u'/' + name; }
    QString Settings(const QString &name) const { return m_settings + u'/' + name; }
    // The settings folder is passed on each run, so side files such as library.html land in the
    // test's folder. Options and file names follow in the order given.
    QStringList Convert(const QStringList &rest) const {
        return QStringList{QStringLiteral("--convert"), QStringLiteral("--settings-dir"),
                           m_settings} +
               rest;
    }
    // The side files a first run creates, so that later runs only update.
    void PrepareSettings() {
        WriteBytes(Path(QStringLiteral("prepare.txt")), "Prepared\n");
        // A failed QCOMPARE leaves just this helper. The calling test is then marked as failed but
        // goes on. The run also leaves prepare.txt and prepare.html in the work folder, which a
        // pattern such as *.txt will match.
        QCOMPARE(RunQuillmar(Convert({Path(QStringLiteral("prepare.txt"))})).exitCode, 0);
    }

private slots:
    void init();
    void failedWritesLeaveOldFilesAndSayWhy_data();
    void failedWritesLeaveOldFilesAndSayWhy();
    void sideFilesAreNeverCreatedEmpty();
    void libraryFailureStillReportsTheWrittenPage();
    void outputThatIsNoPlainFileIsWrittenInPlace();
    void inputsThatAreNoPlainFilesAreRefused_data();
    void inputsThatAreNoPlainFilesAreRefused();
    void pageNeverReplacesItsSource_data();
    void pageNeverReplacesItsSource();
    void secondSourceOfOnePageIsRefused();
    void standardOutputFailuresAreReported_data();
    void standardOutputFailuresAreReported();
    void fileNamesThatAreNotUtf8AreConverted();
    void unlistableFolderNamesTheReason();
    void fileTooLargeForMemoryIsReportedAndTheBatchGoesOn();
};

void TestNoDataLoss::init() {
    QVERIFY(m_dir.isValid());
    // Function name and row name together make the folder unique, for example
    // work-inputsThatAreNoPlainFilesAreRefusedlink_to_a_device. A test without rows has a null
    // data tag, which fromLatin1 turns into an empty string.
    const QString tag = QString::fromLatin1(QTest::currentTestFunction()) +
                        QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'_');
    m_work = m_dir.filePath(QStringLiteral("work-") + tag);
    m_settings = m_dir.filePath(QStringLiteral("settings-") + tag);
    QVERIFY(QDir().mkpath(m_work));
    QVERIFY(QDir().mkpath(m_settings));
}

// Each case writes more than the file size limit allows into one file; the
// previous content of every file stays byte for byte and no temporary file
// is left behind.
void TestNoDataLoss::failedWritesLeaveOldFilesAndSayWhy_data() {
    QTest::addColumn<int>("documentBytes");
    QTest::addColumn<int>("limit");
    // The source has 2028 bytes and fits under the limit of 3000, so this row relies on the markup
    // that the page adds. A page that fits into one buffer may fail first when the buffer is
    // flushed, not at the write call.
    QTest::newRow("small page under a write buffer") << 2000 << 3000;
    QTest::newRow("page of several buffers") << 200000 << 60000;
}

void TestNoDataLoss::failedWritesLeaveOldFilesAndSayWhy() {
    QFETCH(int, documentBytes);
    QFETCH(int, limit);
    // Must come before the limited run: otherwise default.css and the library page would have to
    // be created under the limit too, and their errors would join the one message expected below.
    PrepareSettings();
    const QString source = Path(QStringLiteral("doc.txt"));
    const QString page = Path(QStringLiteral("doc.html"));
    WriteBytes(source, TextOfSize(documentBytes));
    WriteBytes(page, "the old page\r\n");
    // Taken after the source and the old page are written and before the run, so the comparison at
    // the end shows any file the failed run added or removed.
    const QStringList before = FilesBelow(m_dir.path());
    const QByteArray library = ReadBytes(Settings(QStringLiteral("library.html")));

    ChildSetup setup;
    setup.fileSizeLimit = static_cast<rlim_t>(limit);
    const ProcessResult r = RunWith(Convert({source}), setup);
    QCOMPARE(r.exitCode, 1);
    // Compares the whole error output, so a second message, for instance about the library page,
    // fails the test as well.
    QCOMPARE(r.err.trimmed(),
             QStringLiteral("quillmar: ") + page + QStringLiteral(": File too large"));
    // The arrow belongs to the report line of a page that was written, so it must not appear for a
    // page that failed.
    QVERIFY(!r.out.contains(QStringLiteral("->")));
    QCOMPARE(ReadBytes(page), QByteArray("the old page\r\n"));
    QCOMPARE(ReadBytes(Settings(QStringLiteral("library.html"))), library);
    QCOMPARE(FilesBelow(m_dir.path()), before);
}

void TestNoDataLoss::sideFilesAreNeverCreatedEmpty() {
    WriteBytes(Path(QStringLiteral("a.txt")), "Text\n");
    ChildSetup setup;
    // Ten bytes are too few for the style sheet, so the run has to fail on it and leave no file
    // rather than an empty one, which a later run could take for a finished file.
    setup.fileSizeLimit = 10;
    const ProcessResult r = RunWith(Convert({Path(QStringLiteral("a.txt"))}), setup);
    QCOMPARE(r.exitCode, 1);
    QVERIFY2(r.err.contains(Settings(QStringLiteral("default.css")) +
                            QStringLiteral(": File too large")),
             qPrintable(r.err));
    // Only the page's lock file, which holds no data and always stays.
    QCOMPARE(FilesBelow(m_settings), QStringList{QStringLiteral("library.html.lock")});
    // This is Qt's text for a device that has no error recorded. Seeing it would mean that the
    // real reason was lost on the way to the message.
    QVERIFY(!r.err.contains(QStringLiteral("Unknown error")));

    // Once there is room, the side files are created whole.
    QCOMPARE(RunQuillmar(Convert({Path(QStringLiteral("a.txt"))})).exitCode, 0);
    QVERIFY(QFileInfo(Settings(QStringLiteral("default.css"))).size() > 0);
    // One row, for the successful run; the failed run before it has left none.
    QCOMPARE(LibraryRows(Settings(QStringLiteral("library.html"))), 1);
}

void TestNoDataLoss::libraryFailureStillReportsTheWrittenPage() {
    PrepareSettings();
    const QString library = Settings(QStringLiteral("library.html"));
    QByteArray big = ReadBytes(library);
    // The spaces go in front of the marker, so the marker stays in the page while the file grows
    // past the 40000 bytes allowed below.
    big.insert(big.indexOf("<!--Here!-->"), QByteArray(50000, ' ') + "\r\n");
    WriteBytes(library, big);
    const QString source = Path(QStringLiteral("short.txt"));
    WriteBytes(source, "Short\n");

    ChildSetup setup;
    setup.fileSizeLimit = 40000; // the page fits, the library page does not
    const ProcessResult r = RunWith(Convert({source}), setup);
    QCOMPARE(r.exitCode, 1);
    // The page was complete before the library failed, so its report line still appears on
    // standard output although the exit code is 1.
    QCOMPARE(r.out.trimmed(), source + QStringLiteral(" -> ") + Path(QStringLiteral("short.html")));
    QCOMPARE(r.err.trimmed(),
             QStringLiteral("quillmar: ") + library + QStringLiteral(": File too large"));
    QVERIFY(ReadBytes(Path(QStringLiteral("short.html"))).contains("Short"));
    QCOMPARE(ReadBytes(library), big);
}

void TestNoDataLoss::outputThatIsNoPlainFileIsWrittenInPlace() {
    const QString source = Path(QStringLiteral("doc.txt"));
    WriteBytes(source, "Through the pipe\n");
    const QString fifo = Path(QStringLiteral("pipe"));
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QByteArray received;
    // Opening a FIFO blocks until the other end is opened too, so the reader needs a thread of its
    // own beside the program that writes.
    std::thread reader([&] {
        QFile file(fifo);
        if (file.open(QIODevice::ReadOnly))
            received = file.readAll();
    });
    const ProcessResult r = RunQuillmar(Convert({QStringLiteral("-o"), fifo, source}));
    // The thread writes to received, so the variable may be read after this join and not before.
    reader.join();
    QCOMPARE(r.exitCode, 0);
    // Writing to a temporary file and renaming it over the target would have left a plain file in
    // place of the FIFO.
    QVERIFY(IsFifo(fifo));
    QVERIFY(received.contains("Through the pipe"));
    QVERIFY(received.trimmed().endsWith("</html>"));

    const ProcessResult null = RunQuillmar(Convert({QStringLiteral("-o"), "/dev/null", source}));
    QCOMPARE(null.exitCode, 0);
    // isFile() would turn true if the page had taken the place of the device.
    QVERIFY(QFileInfo(QStringLiteral("/dev/null")).isFile() == false);
}

void TestNoDataLoss::inputsThatAreNoPlainFilesAreRefused_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("FIFO") << "fifo";
    QTest::newRow("link to a device") << "device";
    QTest::newRow("link loop") << "loop";
}

// The other matches are still converted and nothing waits or reads forever.
void TestNoDataLoss::inputsThatAreNoPlainFilesAreRefused() {
    QFETCH(QString, kind);
    // In name order b.txt lies between a.txt and c.txt, so the test shows that the batch gets past
    // a refused file and not just up to it.
    const QString odd = Path(QStringLiteral("b.txt"));
    const QByteArray oddBytes = QFile::encodeName(odd);
    QString reason = QStringLiteral("not a regular file");
    if (kind == QLatin1String("fifo")) {
        QCOMPARE(::mkfifo(oddBytes.constData(), 0600), 0);
    } else if (kind == QLatin1String("device")) {
        // Reading /dev/zero never reaches an end, so the program has to refuse the file by its
        // kind, before it reads the content.
        QCOMPARE(::symlink("/dev/zero", oddBytes.constData()), 0);
    } else {
        // The link points to itself, so resolving it fails with ELOOP. The reason reported is then
        // the system's text and not "not a regular file".
        QCOMPARE(::symlink(oddBytes.constData(), oddBytes.constData()), 0);
        reason = QStringLiteral("Too many levels of symbolic links");
    }
    WriteBytes(Path(QStringLiteral("a.txt")), "First\n");
    WriteBytes(Path(QStringLiteral("c.txt")), "Third\n");
    const ProcessResult r = RunQuillmar(Convert({Path(QStringLiteral("*.txt"))}));
    QCOMPARE(r.exitCode, 1);
    QCOMPARE(r.err.trimmed(), QStringLiteral("quillmar: ") + odd + QStringLiteral(": ") + reason);
    QVERIFY(QFileInfo::exists(Path(QStringLiteral("a.html"))));
    QVERIFY(QFileInfo::exists(Path(QStringLiteral("c.html"))));
    QVERIFY(!QFileInfo::exists(Path(QStringLiteral("b.html"))));
}

void TestNoDataLoss::pageNeverReplacesItsSource_data() {
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("outputOption"); // empty: the page beside the source
    QTest::addColumn<QString>("link");         // "hard" or "soft": output is a link to the source
    QTest::newRow("output is the input") << "doc.txt"
                                         << "doc.txt"
                                         << "";
    // Without -o the page gets the source's name with the ending .html, which for page.html is the
    // source itself.
    QTest::newRow("an html source") << "page.html"
                                    << ""
                                    << "";
    // Both names lead to the same file here, so comparing the paths as text would not notice that
    // the output is the source.
    QTest::newRow("hard link") << "doc.txt"
                               << "other.html"
                               << "hard";
    QTest::newRow("symbolic link") << "doc.txt"
                                   << "other.html"
                                   << "soft";
}

void TestNoDataLoss::pageNeverReplacesItsSource() {
    QFETCH(QString, source);
    QFETCH(QString, outputOption);
    QFETCH(QString, link);
    const QByteArray content = "My words, not to be lost\n";
    WriteBytes(Path(source), content);
    const QByteArray sourceBytes = QFile::encodeName(Path(source));
    // For an empty outputOption this is just the work folder's path. It goes unused then, because
    // that row asks for no link.
    const QByteArray outputBytes = QFile::encodeName(Path(outputOption));
    if (link == QLatin1String("hard"))
        QCOMPARE(::link(sourceBytes.constData(), outputBytes.constData()), 0);
    if (link == QLatin1String("soft"))
        QCOMPARE(::symlink(sourceBytes.constData(), outputBytes.constData()), 0);
    QStringList arguments;
    if (!outputOption.isEmpty())
        arguments << QStringLiteral("-o") << Path(outputOption);
    const ProcessResult r = RunQuillmar(Convert(arguments << Path(source)));
    QCOMPARE(r.exitCode, 1);
    QVERIFY2(r.err.startsWith(QStringLiteral("quillmar: ") + Path(source) +
                              QStringLiteral(": the page ")),
             qPrintable(r.err));
    QVERIFY(r.err.contains(QStringLiteral("would replace the file itself")));
    QCOMPARE(ReadBytes(Path(source)), content);
}

void TestNoDataLoss::secondSourceOfOnePageIsRefused() {
    WriteBytes(Path(QStringLiteral("a.txt")), "From the text\n");
    WriteBytes(Path(QStringLiteral("a.rtf")), "{\\rtf1 From the rich text\\par}");
    // When the pattern is expanded, a.html does not exist yet, so a.* matches just the two
    // sources, and both lead to the page a.html.
    const ProcessResult r = RunQuillmar(Convert({Path(QStringLiteral("a.*"))}));
    QCOMPARE(r.exitCode, 1);
    // Name order: a.rtf is converted first, a.txt would overwrite its page.
    QCOMPARE(r.out.trimmed(), Path(QStringLiteral("a.rtf")) + QStringLiteral(" -> ") +
                                  Path(QStringLiteral("a.html")));
    QCOMPARE(r.err.trimmed(), QStringLiteral("quillmar: ") + Path(QStringLiteral("a.txt")) +
                                  QStringLiteral(": its page ") + Path(QStringLiteral("a.html")) +
                                  QStringLiteral(" was already written from ") +
                                  Path(QStringLiteral("a.rtf")) +
                                  QStringLiteral(" in this batch; not replaced"));
    QVERIFY(ReadBytes(Path(QStringLiteral("a.html"))).contains("From the rich text"));
}

void TestNoDataLoss::standardOutputFailuresAreReported_data() {
    QTest::addColumn<bool>("pageToStandardOutput");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("reason");
    QTest::newRow("page to a full disk") << true << "/dev/full"
                                         << "No space left on device";
    QTest::newRow("page to a closed output") << true << ""
                                             << "Bad file descriptor";
    QTest::newRow("report lines to a full disk") << false << "/dev/full"
                                                 << "No space left on device";
}

void TestNoDataLoss::standardOutputFailuresAreReported() {
    QFETCH(bool, pageToStandardOutput);
    QFETCH(QString, target);
    QFETCH(QString, reason);
    const QString source = Path(QStringLiteral("doc.txt"));
    WriteBytes(source, "Some text\n");
    ChildSetup setup;
    setup.standardOutputFile = target;
    // An empty target stands for a closed descriptor, not for a file without a name.
    setup.closeStandardOutput = target.isEmpty();
    QStringList arguments;
    // With "-o -" the page itself goes to standard output. Without it the page goes to a file and
    // just the report line hits the broken output, which must still fail the run.
    if (pageToStandardOutput)
        arguments << QStringLiteral("-o") << QStringLiteral("-");
    const ProcessResult r = RunWith(Convert(arguments << source), setup);
    QCOMPARE(r.exitCode, 1);
    QVERIFY2(r.err.contains(QStringLiteral("standard output: ") + reason), qPrintable(r.err));
}

void TestNoDataLoss::fileNamesThatAreNotUtf8AreConverted() {
    const QByteArray folder = QFile::encodeName(m_work);
    // E9 is é in Latin-1, but as a lone byte it is not valid UTF-8. The name is therefore built as
    // bytes and opened with the system call, without a detour through QString.
    const QByteArray latin1Name = folder + "/caf\xE9.txt";
    const int fd = ::open(latin1Name.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    QVERIFY(fd >= 0);
    QCOMPARE(::write(fd, "Caf\xC3\xA9 text\n", 12), ssize_t(12));
    ::close(fd);
    const ProcessResult r = RunQuillmar(Convert({Path(QStringLiteral("*.txt"))}));
    QCOMPARE(r.exitCode, 0);
    // The output shows the byte as the four characters \xE9, so the line stays valid text. The
    // file on disk keeps the raw byte, which the stat call below checks.
    QCOMPARE(r.out.trimmed(), m_work + QStringLiteral("/caf\\xE9.txt -> ") + m_work +
                                  QStringLiteral("/caf\\xE9.html"));
    struct stat status {};
    QCOMPARE(::stat((folder + "/caf\xE9.html").constData(), &status), 0);
    QVERIFY(status.st_size > 100);
    const QString library = QString::fromUtf8(ReadBytes(Settings(QStringLiteral("library.html"))));
    // The link carries the byte percent-encoded as %E9, so it leads to the real file, while the
    // visible text uses the \xE9 form.
    QVERIFY2(library.contains(QStringLiteral("caf%E9.html\">caf\\xE9.html</a>")),
             qPrintable(library));
}

void TestNoDataLoss::unlistableFolderNamesTheReason() {
    // Root may list a folder whatever its permissions are, so the failure cannot be provoked as
    // root unless the program is run with fewer rights.
    if (geteuid() == 0 && ::access("/usr/bin/setpriv", X_OK) != 0)
        QSKIP("needs setpriv to run unprivileged");
    // QTemporaryDir creates its folder for the owner alone. A program running as another user
    // could not even reach the closed folder, and the error would name the wrong place.
    OpenToEveryone(m_dir.path());
    OpenToEveryone(m_work);
    OpenToEveryone(m_settings);
    const QString closed = Path(QStringLiteral("closed"));
    QVERIFY(QDir().mkpath(closed));
    // Execute without read permission lets a process pass through the folder but not list its
    // names, which is just what the pattern needs.
    QVERIFY(QFile::setPermissions(closed, QFileDevice::ExeOwner | QFileDevice::ExeOther |
                                              QFileDevice::ExeGroup));
    const ProcessResult r = RunQuillmar(Convert({closed + QStringLiteral("/*.txt")}), true);
    // Restored before the checks, because a failed check returns at once and QTemporaryDir could
    // then not clean up the folder.
    QFile::setPermissions(closed,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // Code 2 here, unlike the 1 that the tests of failed conversions expect.
    QCOMPARE(r.exitCode, 2);
    QCOMPARE(r.err.trimmed(),
             QStringLiteral("quillmar: ") + closed + QStringLiteral("/: Permission denied"));
}

void TestNoDataLoss::fileTooLargeForMemoryIsReportedAndTheBatchGoesOn() {
#if defined(__SANITIZE_ADDRESS__)
    QSKIP("the address sanitizer reserves more address space than the limit allows");
#endif
    const QString big = Path(QStringLiteral("a-big.txt"));
    {
        QFile file(big);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // A line has 101 bytes and a block 16384 lines, or 1654784 bytes. 96 blocks are needed to
        // pass 150 MB, which gives a file of 158859264 bytes. The enclosing braces close the file,
        // so everything is on disk before the program reads it.
        const QByteArray line = QByteArray("word ").repeated(20) + '\n';
        const QByteArray block = line.repeated(1 << 14);
        while (file.size() < 150 << 20)
            QCOMPARE(file.write(block), block.size());
    }
    WriteBytes(Path(QStringLiteral("b-small.txt")), "Small\n");
    // Leaves prepare.txt in the work folder, so the pattern below matches three files. The side
    // files exist before memory is limited.
    PrepareSettings();
    ChildSetup setup;
    setup.addressSpaceLimit = 250 << 20; // less than the text of the big file needs
    const ProcessResult r = RunWith(Convert({Path(QStringLiteral("*.txt"))}), setup);
    // Rounds up to whole megabytes, as the message does: 158859264 bytes are about 151.5 MB and
    // give 152. The size has to be read before the file is removed.
    const qint64 megabytes = (QFileInfo(big).size() + (1 << 20) - 1) >> 20;
    // Removed ahead of the checks, so that a failing one does not leave the big file on disk for
    // the rest of the run.
    QFile::remove(big);
    QCOMPARE(r.exitCode, 1);
    QCOMPARE(r.err.trimmed(), QStringLiteral("quillmar: not enough memory to convert %1 (%2 MB)")
                                  .arg(big)
                                  .arg(megabytes));
    QVERIFY(r.out.contains(Path(QStringLiteral("b-small.txt")) + QStringLiteral(" -> ")));
}

// Creates a QCoreApplication without any GUI, so no display is needed.
QTEST_GUILESS_MAIN(TestNoDataLoss)
#include "test_nodataloss.moc"
