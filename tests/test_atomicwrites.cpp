// SPDX-License-Identifier: GPL-3.0-or-later
// How every file Quillmar writes is committed: the new file has no name
// before its commit, takes the old one's place in one step with its owner,
// group and mode, and the folder is synced after; a read-only file is never
// replaced, also by root; whether a file is replaced or written in place
// depends on its type, never on its path; stale temporary files of
// Quillmar's naming are removed; a read-only file system is named as such.
#include "platform/atomicfilewriter.h"
#include "platform/durablegroup.h"
#include "platform/fileerror.h"
#include "platform/textfile.h"
#include "support/namedonlymount.h"
#include "support/quillmarprocess.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <memory>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

using namespace quillmar;
using namespace quillmar::testing;

namespace {

QByteArray Bytes(const QString &path) {
    return QFile::encodeName(path);
}

struct stat StatusOf(const QString &path) {
    struct stat status {};
    ::stat(Bytes(path).constData(), &status);
    return status;
}

// Every entry of the folder, hidden ones too, sorted.
QStringList EntriesOf(const QString &folder) {
    return QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

void SetAge(const QString &path, int days) {
    const timespec times[2] = {{std::time(nullptr) - days * 24 * 60 * 60, 0},
                               {std::time(nullptr) - days * 24 * 60 * 60, 0}};
    ::utimensat(AT_FDCWD, Bytes(path).constData(), times, 0);
}

// The reason WriteFileAtomically gives, empty when it succeeds.
QString WriteFailure(const QString &path, const QByteArray &bytes) {
    try {
        WriteFileAtomically(path, bytes);
    } catch (const FileError &error) {
        return error.message();
    }
    return QString();
}

} // namespace

class TestAtomicWrites : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString m_work;
    QString m_mount; // a file system mounted here, unmounted after the test

    QString Path(const QString &name) const { return m_work + u'/' + name; }
    QStringList Convert(const QStringList &rest) const {
        return QStringList{QStringLiteral("--convert"), QStringLiteral("--settings-dir"),
                           Path(QStringLiteral("settings"))} +
               rest;
    }

private slots:
    void init();
    void cleanup();
    void newFileHasNoNameBeforeItsCommit();
    void withoutUnnamedFilesTheTemporaryFileIsNamedAndRemoved();
    void readOnlyModeIsRefusedAlsoForRoot_data();
    void readOnlyModeIsRefusedAlsoForRoot();
    void readOnlyPageIsRefusedOnTheCommandLine();
    void replacedFileKeepsOwnerGroupAndMode_data();
    void replacedFileKeepsOwnerGroupAndMode();
    void libraryPageKeepsItsOwner();
    void memberOfTheGroupKeepsTheGroup();
    void regularFileIsReplacedWhateverItsPath_data();
    void regularFileIsReplacedWhateverItsPath();
    void deviceReachedThroughLinkIsWrittenInPlace();
    void standardOutputThatIsAFileIsReplacedWhole();
    void staleTemporaryFilesAreRemoved();
    void folderMadeAgainIsSweptAgain();
    void folderIsSyncedAfterEveryCommit();
    void groupTakesItsNamesOnlyOnCommit();
    void droppedGroupLeavesEveryOldFile();
    void fileThatCannotBePlacedFailsAloneInItsGroup();
    void batchPagesAreOnDiskBeforeTheirNamesAndTheirNamesBeforeTheirRows();
    void readOnlyFileSystemIsNamed_data();
    void readOnlyFileSystemIsNamed();
};

void TestAtomicWrites::init() {
    QVERIFY(m_dir.isValid());
    const QString tag = QString::fromLatin1(QTest::currentTestFunction()) +
                        QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'_');
    m_work = m_dir.filePath(tag);
    QVERIFY(QDir().mkpath(m_work));
}

void TestAtomicWrites::cleanup() {
    if (!m_mount.isEmpty())
        ::umount2(Bytes(std::exchange(m_mount, QString())).constData(), MNT_DETACH);
}

// Not even a killed process leaves a file behind: until the commit, the
// folder holds nothing new, whether the file is new or replaces one.
void TestAtomicWrites::newFileHasNoNameBeforeItsCommit() {
    const QString path = Path(QStringLiteral("page.html"));
    {
        AtomicFileWriter writer(path);
        writer.Write("the first page");
        QCOMPARE(EntriesOf(m_work), QStringList());
        writer.Commit();
    }
    QCOMPARE(EntriesOf(m_work), QStringList{QStringLiteral("page.html")});
    AtomicFileWriter writer(path);
    writer.Write("the second page");
    QCOMPARE(EntriesOf(m_work), QStringList{QStringLiteral("page.html")});
    QCOMPARE(ReadBytes(path), QByteArray("the first page"));
    writer.Commit();
    QCOMPARE(ReadBytes(path), QByteArray("the second page"));
    QCOMPARE(EntriesOf(m_work), QStringList{QStringLiteral("page.html")});
}

// Where the file system makes no unnamed files, the new file is a hidden one
// of Quillmar's naming until its commit; dropped, it goes.
void TestAtomicWrites::withoutUnnamedFilesTheTemporaryFileIsNamedAndRemoved() {
    const QString mountPoint = Path(QStringLiteral("mount"));
    QVERIFY(QDir().mkpath(Path(QStringLiteral("backing"))));
    QVERIFY(QDir().mkpath(mountPoint));
    const NamedOnlyMount mount(Path(QStringLiteral("backing")), mountPoint);
    if (!mount.Problem().isEmpty())
        QSKIP(qPrintable(mount.Problem()));
    const QString path = mountPoint + QStringLiteral("/page.html");
    WriteBytes(path, "old");
    const QRegularExpression temporary(
        QStringLiteral(R"(^\.page\.html\.quillmar-[0-9a-z]+\.tmp$)"));
    {
        AtomicFileWriter dropped(path);
        dropped.Write("never committed");
        const QStringList entries = EntriesOf(mountPoint);
        QCOMPARE(entries.size(), 2);
        QCOMPARE(entries.filter(temporary).size(), 1);
    }
    QCOMPARE(EntriesOf(mountPoint), QStringList{QStringLiteral("page.html")});
    QCOMPARE(ReadBytes(path), QByteArray("old"));

    QCOMPARE(WriteFailure(path, "new"), QString());
    QCOMPARE(WriteFailure(mountPoint + QStringLiteral("/fresh.html"), "fresh"), QString());
    QCOMPARE(ReadBytes(path), QByteArray("new"));
    QCOMPARE(ReadBytes(mountPoint + QStringLiteral("/fresh.html")), QByteArray("fresh"));
    QCOMPARE(EntriesOf(mountPoint).size(), 2); // page.html, fresh.html, nothing else
}

void TestAtomicWrites::readOnlyModeIsRefusedAlsoForRoot_data() {
    QTest::addColumn<int>("mode");
    QTest::newRow("readable by all, writable by none") << 0444;
    QTest::newRow("readable by its owner only") << 0400;
    QTest::newRow("executable, not writable") << 0555;
}

// The tests run as root here and in CI, to whom the system refuses nothing.
void TestAtomicWrites::readOnlyModeIsRefusedAlsoForRoot() {
    QFETCH(int, mode);
    const QString path = Path(QStringLiteral("page.html"));
    WriteBytes(path, "kept");
    QCOMPARE(::chmod(Bytes(path).constData(), static_cast<mode_t>(mode)), 0);
    QCOMPARE(
        WriteFailure(path, "new"),
        path + QStringLiteral(": the file is read-only (mode 0%1); not replaced").arg(mode, 3, 8));
    QCOMPARE(ReadBytes(path), QByteArray("kept"));
    QCOMPARE(StatusOf(path).st_mode & 07777, static_cast<mode_t>(mode));
    QCOMPARE(EntriesOf(m_work), QStringList{QStringLiteral("page.html")});
}

void TestAtomicWrites::readOnlyPageIsRefusedOnTheCommandLine() {
    const QString page = Path(QStringLiteral("doc.html"));
    WriteBytes(Path(QStringLiteral("doc.txt")), "A text\n");
    WriteBytes(page, "kept");
    QCOMPARE(::chmod(Bytes(page).constData(), 0444), 0);
    const ProcessResult r = RunQuillmar(Convert({Path(QStringLiteral("doc.txt"))}));
    QCOMPARE(r.exitCode, 1);
    QCOMPARE(r.err, QStringLiteral("quillmar: ") + page +
                        QStringLiteral(": the file is read-only (mode 0444); not replaced\n"));
    QCOMPARE(ReadBytes(page), QByteArray("kept"));
}

void TestAtomicWrites::replacedFileKeepsOwnerGroupAndMode_data() {
    QTest::addColumn<uint>("owner");
    QTest::addColumn<uint>("group");
    QTest::addColumn<int>("mode");
    QTest::newRow("another user's page") << 1234u << 5678u << 0644;
    QTest::newRow("private to another user") << 65534u << 65534u << 0600;
    QTest::newRow("shared with a group") << 0u << 100u << 0664;
    QTest::newRow("set-group-ID bit") << 0u << 100u << 02644;
    QTest::newRow("own file, narrower than the umask") << 0u << 0u << 0640;
}

void TestAtomicWrites::replacedFileKeepsOwnerGroupAndMode() {
    QFETCH(uint, owner);
    QFETCH(uint, group);
    QFETCH(int, mode);
    if (::geteuid() != 0 && (owner != ::geteuid() || group != ::getegid()))
        QSKIP("giving a file to another user needs root");
    const QString path = Path(QStringLiteral("page.html"));
    WriteBytes(path, "old");
    QCOMPARE(::chown(Bytes(path).constData(), owner, group), 0);
    QCOMPARE(::chmod(Bytes(path).constData(), static_cast<mode_t>(mode)), 0);
    const ino_t before = StatusOf(path).st_ino;
    QCOMPARE(WriteFailure(path, "new"), QString());
    const struct stat after = StatusOf(path);
    QCOMPARE(ReadBytes(path), QByteArray("new"));
    QVERIFY(after.st_ino != before); // replaced, not written over
    QCOMPARE(after.st_uid, owner);
    QCOMPARE(after.st_gid, group);
    QCOMPARE(after.st_mode & 07777, static_cast<mode_t>(mode));
}

void TestAtomicWrites::libraryPageKeepsItsOwner() {
    if (::geteuid() != 0)
        QSKIP("giving a file to another user needs root");
    WriteBytes(Path(QStringLiteral("a.txt")), "First\n");
    QCOMPARE(RunQuillmar(Convert({Path(QStringLiteral("a.txt"))})).exitCode, 0);
    const QString library = Path(QStringLiteral("settings/library.html"));
    QCOMPARE(::chown(Bytes(library).constData(), 1234, 5678), 0);
    QCOMPARE(::chmod(Bytes(library).constData(), 0644), 0);
    WriteBytes(Path(QStringLiteral("b.txt")), "Second\n");
    QCOMPARE(RunQuillmar(Convert({Path(QStringLiteral("b.txt"))})).exitCode, 0);
    QVERIFY(ReadBytes(library).contains(">b.html<"));
    const struct stat status = StatusOf(library);
    QCOMPARE(status.st_uid, 1234u);
    QCOMPARE(status.st_gid, 5678u);
    QCOMPARE(status.st_mode & 07777, 0644u);
}

// A user who may not give the page its owner back still gives it its group,
// of which the user is a member: the others of the group keep their access.
void TestAtomicWrites::memberOfTheGroupKeepsTheGroup() {
    if (::geteuid() != 0 || ::access("/usr/bin/setpriv", X_OK) != 0)
        QSKIP("running as another user, a member of the page's group, needs root and setpriv");
    constexpr uint Nobody = 65534;
    constexpr uint SharedGroup = 100;
    QVERIFY(::chmod(Bytes(m_dir.path()).constData(), 0755) == 0);
    QVERIFY(::chmod(Bytes(m_work).constData(), 0777) == 0);
    WriteBytes(Path(QStringLiteral("a.txt")), "Shared\n");
    const QString page = Path(QStringLiteral("a.html"));
    WriteBytes(page, "old");
    QCOMPARE(::chown(Bytes(page).constData(), 0, SharedGroup), 0);
    QCOMPARE(::chmod(Bytes(page).constData(), 0664), 0);
    const ProcessResult r =
        RunProcess(QStringLiteral("/usr/bin/setpriv"),
                   QStringList{QStringLiteral("--reuid=%1").arg(Nobody),
                               QStringLiteral("--regid=%1").arg(Nobody),
                               QStringLiteral("--groups=%1").arg(SharedGroup),
                               QStringLiteral(QUILLMAR_EXECUTABLE), QStringLiteral("--convert"),
                               QStringLiteral("-q"), QStringLiteral("--settings-dir"), m_work,
                               Path(QStringLiteral("a.txt"))},
                   {});
    QCOMPARE(r.err, QString());
    QCOMPARE(r.exitCode, 0);
    QVERIFY(ReadBytes(page).contains("Shared"));
    const struct stat status = StatusOf(page);
    QCOMPARE(status.st_uid, Nobody); // no one but root gives a file away
    QCOMPARE(status.st_gid, SharedGroup);
    QCOMPARE(status.st_mode & 07777, 0664u);
}

void TestAtomicWrites::regularFileIsReplacedWhateverItsPath_data() {
    QTest::addColumn<QString>("folder");
    QTest::newRow("under /dev/shm") << "/dev/shm";
    QTest::newRow("a path through /dev/..") << "/dev/..";
}

// A reader that has the old file open keeps reading the old content: the
// file was replaced, not truncated and written over.
void TestAtomicWrites::regularFileIsReplacedWhateverItsPath() {
    QFETCH(QString, folder);
    if (!QFileInfo(QStringLiteral("/dev/shm")).isDir())
        QSKIP("no /dev/shm here");
    QString base = folder == QLatin1String("/dev/shm") ? folder : folder + m_work;
    QTemporaryDir place(base + QStringLiteral("/quillmar-test-XXXXXX"));
    QVERIFY(place.isValid());
    const QString path = place.path() + QStringLiteral("/page.html");
    WriteBytes(path, "the old page");
    QFile reader(path);
    QVERIFY(reader.open(QIODevice::ReadOnly));
    {
        AtomicFileWriter writer(path);
        writer.Write("the new page, longer");
        QCOMPARE(EntriesOf(place.path()), QStringList{QStringLiteral("page.html")});
        QCOMPARE(ReadBytes(path), QByteArray("the old page"));
        writer.Commit();
    }
    QCOMPARE(ReadBytes(path), QByteArray("the new page, longer"));
    QCOMPARE(reader.readAll(), QByteArray("the old page"));
}

void TestAtomicWrites::deviceReachedThroughLinkIsWrittenInPlace() {
    const QString link = Path(QStringLiteral("page.html"));
    QVERIFY(QFile::link(QStringLiteral("/dev/null"), link));
    QCOMPARE(WriteFailure(link, "into the device"), QString());
    QCOMPARE(QFileInfo(link).symLinkTarget(), QStringLiteral("/dev/null"));
    QCOMPARE(EntriesOf(m_work), QStringList{QStringLiteral("page.html")});
}

// "-o /dev/stdout" leads to whatever standard output is: a regular file is
// replaced by the whole page, and nothing printed after it gets into it.
void TestAtomicWrites::standardOutputThatIsAFileIsReplacedWhole() {
    const QString output = Path(QStringLiteral("out.html"));
    WriteBytes(output, "what was there before, longer than nothing\n");
    WriteBytes(Path(QStringLiteral("doc.txt")), "The text\n");
    ProcessSetup setup;
    setup.standardOutputFile = output;
    const ProcessResult r =
        RunQuillmar(Convert({QStringLiteral("-o"), QStringLiteral("/dev/stdout"),
                             Path(QStringLiteral("doc.txt"))}),
                    setup);
    QCOMPARE(r.exitCode, 0);
    const QByteArray page = ReadBytes(output);
    QVERIFY(page.startsWith("\xEF\xBB\xBF<"));
    QVERIFY(page.contains("The text"));
    QVERIFY(page.endsWith("</html>\r\n"));
    QCOMPARE(EntriesOf(m_work), (QStringList{QStringLiteral("doc.txt"), QStringLiteral("out.html"),
                                             QStringLiteral("settings")}));
}

// A folder removed and made again is another folder, though the file system
// may give it the same inode number (ext4 does at once): what a killed run
// left in it goes too.
void TestAtomicWrites::folderMadeAgainIsSweptAgain() {
    const QString folder = Path(QStringLiteral("again"));
    const QString stale = folder + QStringLiteral("/.page.html.quillmar-2kf9d8x1mq.tmp");
    for (int round = 0; round < 3; ++round) {
        QVERIFY(QDir().mkpath(folder));
        WriteBytes(stale, "left over");
        SetAge(stale, 2);
        QCOMPARE(WriteFailure(folder + QStringLiteral("/new.html"), "new"), QString());
        QCOMPARE(EntriesOf(folder), QStringList{QStringLiteral("new.html")});
        QVERIFY(QDir(folder).removeRecursively());
    }
}

// What a killed run of this or an earlier version left goes after a day;
// nothing else, and nothing younger, is touched: an earlier version's names
// end in a random number of 11 to 13 base-36 digits, not in a word.
void TestAtomicWrites::staleTemporaryFilesAreRemoved() {
    const QStringList removed{QStringLiteral(".page.html.quillmar-2kf9d8x1mq.tmp"),
                              QStringLiteral(".page.html.1x2y3z4w5v6u7.tmp")};
    const QStringList kept{QStringLiteral(".fresh.html.quillmar-abc.tmp"),
                           QStringLiteral(".other.txt.1x2y3z4w5v6u.tmp"),
                           QStringLiteral(".notes.tmp"),
                           QStringLiteral("notes.txt"),
                           QStringLiteral(".notes.txt.bak.tmp"), // a user's, beside its file
                           QStringLiteral(".page.html.NOT-BASE-36.tmp"),
                           QStringLiteral("page.html"),
                           QStringLiteral("visible.quillmar-abc.tmp")};
    for (const QString &name : removed + kept) {
        WriteBytes(Path(name), "left over");
        if (name != QLatin1String(".fresh.html.quillmar-abc.tmp"))
            SetAge(Path(name), 2);
    }
    QVERIFY(QDir().mkpath(Path(QStringLiteral(".folder.quillmar-abc.tmp"))));
    SetAge(Path(QStringLiteral(".folder.quillmar-abc.tmp")), 2);

    QCOMPARE(WriteFailure(Path(QStringLiteral("new.html")), "new"), QString());
    QStringList expected =
        kept + QStringList{QStringLiteral("new.html"), QStringLiteral(".folder.quillmar-abc.tmp")};
    expected.sort();
    QCOMPARE(EntriesOf(m_work), expected);
}

// Traced through the system calls of a real conversion: each link or rename
// that gives a file its final name is followed by a sync of that folder.
void TestAtomicWrites::folderIsSyncedAfterEveryCommit() {
    if (QStandardPaths::findExecutable(QStringLiteral("strace")).isEmpty())
        QSKIP("strace is not installed");
    WriteBytes(Path(QStringLiteral("a.txt")), "First\n");
    WriteBytes(Path(QStringLiteral("a.html")), "an old page\n");
    const QString trace = Path(QStringLiteral("trace"));
    const ProcessResult r =
        RunProcess(QStringLiteral("strace"),
                   QStringList{QStringLiteral("-f"), QStringLiteral("-qq"), QStringLiteral("-o"),
                               trace, QStringLiteral("-e"),
                               QStringLiteral("trace=linkat,renameat,renameat2,rename,fsync"),
                               QStringLiteral(QUILLMAR_EXECUTABLE)} +
                       Convert({Path(QStringLiteral("a.txt"))}),
                   {});
    if (r.exitCode != 0 && !QFile::exists(trace))
        QSKIP("strace cannot trace here");
    QCOMPARE(r.exitCode, 0);
    const QStringList calls = QString::fromUtf8(ReadBytes(trace)).split(u'\n', Qt::SkipEmptyParts);
    // linkat(OLD, "…", FOLDER, "NAME", …) or renameat(FOLDER, "…", FOLDER, "NAME")
    const QRegularExpression commit(
        QStringLiteral(R"re(^\d+\s+(linkat|renameat2?)\(.*, (\d+), "([^"]+)"(, \w+)?\) = 0)re"));
    QStringList committed;
    for (qsizetype i = 0; i < calls.size(); ++i) {
        const QRegularExpressionMatch match = commit.match(calls[i]);
        if (!match.hasMatch() || match.captured(3).endsWith(QLatin1String(".tmp")))
            continue;
        committed.append(match.captured(3));
        const QRegularExpression sync(
            QStringLiteral(R"(fsync\(%1\)\s+= 0)").arg(match.captured(2)));
        const bool synced = calls.value(i + 1).contains(sync); // the very next call
        QVERIFY2(synced, qPrintable(calls[i] + u'\n' + calls.value(i + 1)));
    }
    for (const char *name : {"a.html", "library.html", "default.css", "change.ini"})
        QVERIFY2(committed.contains(QLatin1String(name)), name);
}

// Pages made durable together: nothing new has a name before the group's
// commit, an old page stays as it was until then, and each takes its place.
void TestAtomicWrites::groupTakesItsNamesOnlyOnCommit() {
    WriteBytes(Path(QStringLiteral("b.html")), "the old b");
    DurableGroup group;
    for (const char *name : {"a.html", "b.html", "c.html"}) {
        auto writer = std::make_unique<AtomicFileWriter>(Path(QString::fromLatin1(name)));
        writer->Write(QByteArray("the new ") + name);
        group.Add(std::move(writer));
    }
    QCOMPARE(group.Size(), 3);
    QCOMPARE(group.Bytes(), qint64(3 * 14));
    QCOMPARE(EntriesOf(m_work), QStringList{QStringLiteral("b.html")});
    QCOMPARE(ReadBytes(Path(QStringLiteral("b.html"))), QByteArray("the old b"));
    const std::vector<std::optional<FileError>> errors = group.Commit();
    QCOMPARE(errors.size(), size_t(3));
    for (const std::optional<FileError> &error : errors)
        QVERIFY2(!error, qPrintable(error ? error->message() : QString()));
    QCOMPARE(EntriesOf(m_work), QStringList({QStringLiteral("a.html"), QStringLiteral("b.html"),
                                             QStringLiteral("c.html")}));
    for (const char *name : {"a.html", "b.html", "c.html"})
        QCOMPARE(ReadBytes(Path(QString::fromLatin1(name))), QByteArray("the new ") + name);
    QCOMPARE(group.Size(), 0);
    QCOMPARE(group.Commit().size(), size_t(0));
}

void TestAtomicWrites::droppedGroupLeavesEveryOldFile() {
    WriteBytes(Path(QStringLiteral("b.html")), "the old b");
    {
        DurableGroup group;
        for (const char *name : {"a.html", "b.html"}) {
            auto writer = std::make_unique<AtomicFileWriter>(Path(QString::fromLatin1(name)));
            writer->Write("never committed");
            group.Add(std::move(writer));
        }
    }
    QCOMPARE(EntriesOf(m_work), QStringList{QStringLiteral("b.html")});
    QCOMPARE(ReadBytes(Path(QStringLiteral("b.html"))), QByteArray("the old b"));
}

// A name taken meanwhile by a folder: that file fails with its reason, the
// others of its group are in place all the same.
void TestAtomicWrites::fileThatCannotBePlacedFailsAloneInItsGroup() {
    DurableGroup group;
    for (const char *name : {"a.html", "b.html", "c.html"}) {
        auto writer = std::make_unique<AtomicFileWriter>(Path(QString::fromLatin1(name)));
        writer->Write(name);
        group.Add(std::move(writer));
    }
    QVERIFY(QDir().mkpath(Path(QStringLiteral("b.html/inside"))));
    const std::vector<std::optional<FileError>> errors = group.Commit();
    QCOMPARE(errors.size(), size_t(3));
    QVERIFY(!errors[0]);
    QVERIFY(errors[1]);
    QCOMPARE(errors[1]->path(), Path(QStringLiteral("b.html")));
    QVERIFY(!errors[2]);
    QCOMPARE(ReadBytes(Path(QStringLiteral("a.html"))), QByteArray("a.html"));
    QCOMPARE(ReadBytes(Path(QStringLiteral("c.html"))), QByteArray("c.html"));
    QCOMPARE(EntriesOf(m_work), QStringList({QStringLiteral("a.html"), QStringLiteral("b.html"),
                                             QStringLiteral("c.html")}));
    QVERIFY(QFileInfo(Path(QStringLiteral("b.html"))).isDir());
}

// The order a batch keeps for every page of a group, read off the system
// calls: the data is synced (the file system at once, or each file) before
// the page takes its name, and the folder is synced after the names and
// before the library page gets the rows.
void TestAtomicWrites::batchPagesAreOnDiskBeforeTheirNamesAndTheirNamesBeforeTheirRows() {
    if (QStandardPaths::findExecutable(QStringLiteral("strace")).isEmpty())
        QSKIP("strace is not installed");
    const QStringList names = {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"),
                               QStringLiteral("d"), QStringLiteral("e"), QStringLiteral("f")};
    for (const QString &name : names)
        WriteBytes(Path(name + QStringLiteral(".txt")), name.toUtf8() + " is a short text\n");
    WriteBytes(Path(QStringLiteral("b.html")), "an old page\n");
    // The settings folder and its files are made before the traced run.
    QCOMPARE(RunQuillmar(Convert({Path(QStringLiteral("a.txt"))})).exitCode, 0);
    const QString trace = Path(QStringLiteral("trace"));
    const ProcessResult r = RunProcess(
        QStringLiteral("strace"),
        QStringList{QStringLiteral("-f"), QStringLiteral("-qq"), QStringLiteral("-o"), trace,
                    QStringLiteral("-e"),
                    QStringLiteral("trace=syncfs,fdatasync,fsync,linkat,renameat,renameat2")} +
            QStringList{QStringLiteral(QUILLMAR_EXECUTABLE)} +
            Convert({QStringLiteral("-q"), QStringLiteral("-j"), QStringLiteral("3"),
                     Path(QStringLiteral("*.txt"))}),
        {});
    if (r.exitCode != 0 && !QFile::exists(trace))
        QSKIP("strace cannot trace here");
    QCOMPARE(r.exitCode, 0);
    // Each call as it ended: an interrupted call ends on its "resumed" line.
    QStringList ended;
    for (const QString &line :
         QString::fromUtf8(ReadBytes(trace)).split(u'\n', Qt::SkipEmptyParts)) {
        if (!line.contains(QLatin1String("<unfinished ...>")))
            ended.append(line);
    }
    const QRegularExpression named(
        QStringLiteral(R"re((linkat|renameat2?)(\(| resumed>).*"([^"/]+)"(, \w+)?\) = 0)re"));
    const auto indexOf = [&](const QString &name, qsizetype from) {
        for (qsizetype i = from; i < ended.size(); ++i) {
            const QRegularExpressionMatch match = named.match(ended[i]);
            if (match.hasMatch() && match.captured(3) == name)
                return i;
        }
        return qsizetype(-1);
    };
    const auto callBetween = [&](const QString &call, qsizetype from, qsizetype to) {
        for (qsizetype i = from + 1; i < to; ++i) {
            if (ended[i].contains(call) && ended[i].endsWith(QLatin1String("= 0")))
                return true;
        }
        return false;
    };
    for (const QString &name : names) {
        const QString page = name + QStringLiteral(".html");
        const qsizetype placed = indexOf(page, 0);
        QVERIFY2(placed >= 0, qPrintable(page));
        // The row: the next time the library page takes its name.
        const qsizetype row = indexOf(QStringLiteral("library.html"), placed);
        QVERIFY2(row > placed, qPrintable(page));
        QVERIFY2(callBetween(QStringLiteral("syncfs("), -1, placed) ||
                     callBetween(QStringLiteral("fdatasync("), -1, placed),
                 qPrintable(page));
        QVERIFY2(callBetween(QStringLiteral("fsync("), placed, row), qPrintable(page));
    }
}

void TestAtomicWrites::readOnlyFileSystemIsNamed_data() {
    QTest::addColumn<QString>("page");
    QTest::addColumn<bool>("pageExists");
    QTest::newRow("a new page") << "b.html" << false;
    QTest::newRow("a page that is there") << "a.html" << true;
}

// A real read-only mount: the page that cannot be written says why, once.
void TestAtomicWrites::readOnlyFileSystemIsNamed() {
    QFETCH(QString, page);
    QFETCH(bool, pageExists);
    const QString mount = Path(QStringLiteral("mount"));
    QVERIFY(QDir().mkpath(mount));
    if (::mount("tmpfs", Bytes(mount).constData(), "tmpfs", 0, "size=1m") != 0)
        QSKIP(qPrintable(QStringLiteral("cannot mount here: ") +
                         QString::fromLocal8Bit(std::strerror(errno))));
    m_mount = mount;
    const QString source = mount + QStringLiteral("/") +
                           QString(page).replace(QStringLiteral(".html"), QStringLiteral(".txt"));
    WriteBytes(source, "A text\n");
    if (pageExists)
        WriteBytes(mount + u'/' + page, "kept");
    QCOMPARE(::mount("tmpfs", Bytes(mount).constData(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr),
             0);
    const ProcessResult r = RunQuillmar(Convert({source}));
    QCOMPARE(r.exitCode, 1);
    QCOMPARE(r.err, QStringLiteral("quillmar: ") + mount + u'/' + page +
                        QStringLiteral(": Read-only file system\n"));
    QCOMPARE(ReadBytes(mount + u'/' + page), pageExists ? QByteArray("kept") : QByteArray());
}

QTEST_GUILESS_MAIN(TestAtomicWrites)
#include "test_atomicwrites.moc"
