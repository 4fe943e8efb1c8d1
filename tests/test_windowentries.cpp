// SPDX-License-Identifier: GPL-3.0-or-later
// The window's entry points as a file manager and a desktop start them, run
// as real processes under the offscreen platform: `quillmar PATTERN` refuses
// what `quillmar --convert` refuses, with the same lines and exit statuses,
// and always ends; `quillmar --open FILE` (the desktop entry) shows the file
// in the window.
#include "support/quillmarprocess.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <sys/stat.h>
#include <unistd.h>

using namespace quillmar::testing;

namespace {

// What Qt itself says under the offscreen platform, which is not the program's.
// Notices of Qt and of the page view's engine (Chromium as root, and without
// OpenGL on the offscreen platform), not lines of the program's own.
bool IsQtNotice(const QString &line) {
    return line.startsWith(QLatin1String("QStandardPaths:")) ||
           line.startsWith(QLatin1String("This plugin does not support")) ||
           line.startsWith(QLatin1String("Sandboxing disabled by user")) ||
           line.startsWith(QLatin1String("WebEngineContext used before")) ||
           line.startsWith(QLatin1String("No suitable graphics backend"));
}

QStringList ProgramLines(const QString &text) {
    QStringList lines;
    for (const QString &line : text.split(u'\n', Qt::SkipEmptyParts)) {
        if (!IsQtNotice(line))
            lines.append(line);
    }
    return lines;
}

// A copy of the program in `folder` with these settings beside it.
void InstallProgram(const QString &folder, const QByteArray &settings) {
    QVERIFY(QDir().mkpath(folder));
    const QString built = QStringLiteral(QUILLMAR_EXECUTABLE);
    QVERIFY(QFile::copy(built, folder + QStringLiteral("quillmar")));
    QVERIFY(QFile::copy(QFileInfo(built).path() + QStringLiteral("/quillmar-window.so"),
                        folder + QStringLiteral("quillmar-window.so")));
    // No browser is started for the pages.
    WriteBytes(folder + QStringLiteral("quillmar.ini"), "[Main]\nViewResults=0\n" + settings);
}

} // namespace

class TestWindowEntries : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString m_programFolder; // a copy of the program keeps its settings beside itself
    QString m_work;

    QString Path(const QString &name) const { return m_work + u'/' + name; }
    // The copy of the program in `programFolder` (by default the one of
    // initTestCase) under the offscreen platform, in the test's folder.
    // `unprivileged` runs it as user nobody when the tests run as root, so
    // that file modes hold as for a normal user.
    ProcessResult Run(const QStringList &arguments, const QStringList &environment = {},
                      const QString &programFolder = QString(), bool unprivileged = false) const {
        ProcessSetup setup;
        setup.workingFolder = m_work;
        setup.setEnvironment = QStringList{QStringLiteral("QT_QPA_PLATFORM=offscreen"),
                                           QStringLiteral("XDG_RUNTIME_DIR=") + m_dir.path() +
                                               QStringLiteral("/runtime")} +
                               environment;
        const QString folder = programFolder.isEmpty() ? m_programFolder : programFolder;
        const QString program = folder + QStringLiteral("quillmar");
        if (unprivileged && geteuid() == 0)
            return RunProcess(QStringLiteral("setpriv"),
                              QStringList{QStringLiteral("--reuid=65534"),
                                          QStringLiteral("--regid=65534"),
                                          QStringLiteral("--clear-groups"), program} +
                                  arguments,
                              setup);
        return RunProcess(program, arguments, setup);
    }
    ProcessResult Open(const QStringList &arguments) const {
        return Run(arguments, {QStringLiteral("QUILLMAR_TEST_PRINT_PREVIEW=1")});
    }
    void MakeInput(const QString &kind, const QString &name) const;

private slots:
    void initTestCase();
    void init();
    void batchRefusesAsConvertDoes_data();
    void batchRefusesAsConvertDoes();
    void batchRefusesASecondPageOfOneName();
    void batchTakesDashAsAFileName();
    void batchEndsUnderTheMinimalPlatformToo();
    void batchWithTemplateWithoutMarkerEnds();
    void openShowsTheFileInTheWindow_data();
    void openShowsTheFileInTheWindow();
    void desktopEntryOpensTheFileInTheWindow_data();
    void desktopEntryOpensTheFileInTheWindow();
    void furtherFilesOpenInWindowsOfTheirOwn();
};

void TestWindowEntries::initTestCase() {
    QVERIFY(m_dir.isValid());
    m_programFolder = m_dir.filePath(QStringLiteral("program/"));
    InstallProgram(m_programFolder, {});
    QVERIFY(QDir().mkpath(m_dir.filePath(QStringLiteral("runtime"))));
    QVERIFY(::chmod(QFile::encodeName(m_dir.filePath(QStringLiteral("runtime"))).constData(),
                    0700) == 0);
}

void TestWindowEntries::init() {
    m_work = m_dir.filePath(QString::fromLatin1(QTest::currentTestFunction()) +
                            QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'_'));
    QVERIFY(QDir().mkpath(m_work));
}

void TestWindowEntries::MakeInput(const QString &kind, const QString &name) const {
    if (kind == QLatin1String("fifo")) {
        QVERIFY(::mkfifo(QFile::encodeName(Path(name)).constData(), 0600) == 0);
    } else if (kind == QLatin1String("folder")) {
        QVERIFY(QDir(m_work).mkdir(name));
    } else if (kind == QLatin1String("unreadable")) {
        WriteBytes(Path(name), "Secret\n");
        QVERIFY(QFile::setPermissions(Path(name), QFileDevice::WriteOwner));
    } else if (kind == QLatin1String("text")) {
        WriteBytes(Path(name), "Hello\nworld\n");
    } else if (kind == QLatin1String("binary")) {
        WriteBytes(Path(name), QByteArray("\x7f"
                                          "ELF\x02\x01\x01\0\0\0\0\0",
                                          12));
    } else if (kind == QLatin1String("headings")) {
        WriteBytes(Path(name), "Hello\n\nCHAPTER ONE\n\n    It was a dark and stormy night.\n\n"
                               "CHAPTER TWO\n\n    The morning came.\n");
    }
    // The three names a wildcard would take together.
    WriteBytes(Path(QStringLiteral("aXb.txt")), "Other\n");
    WriteBytes(Path(QStringLiteral("aYYb.txt")), "Another\n");
}

void TestWindowEntries::batchRefusesAsConvertDoes_data() {
    QTest::addColumn<QString>("kind"); // what the argument names
    QTest::addColumn<QString>("argument");
    QTest::addColumn<QString>("line"); // what --convert says on standard error
    QTest::addColumn<int>("exitCode");
    QTest::newRow("fifo") << "fifo"
                          << "fifo.txt"
                          << "quillmar: fifo.txt: not a regular file" << 1;
    QTest::newRow("folder") << "folder"
                            << "dir.txt"
                            << "quillmar: dir.txt: Is a directory" << 1;
    QTest::newRow("unreadable file") << "unreadable"
                                     << "secret.txt"
                                     << "quillmar: secret.txt: Permission denied" << 1;
    QTest::newRow("missing file") << "none"
                                  << "missing.txt"
                                  << "quillmar: missing.txt: no such file" << 2;
    QTest::newRow("unmatched pattern") << "none"
                                       << "*.none"
                                       << "quillmar: *.none: no such file" << 2;
    QTest::newRow("text with headings: they stand as found") << "headings"
                                                             << "book.txt"
                                                             << "" << 0;
    QTest::newRow("good file") << "text"
                               << "good.txt"
                               << "" << 0;
    QTest::newRow("name with a star is that file") << "text"
                                                   << "a*b.txt"
                                                   << "" << 0;
}

void TestWindowEntries::batchRefusesAsConvertDoes() {
    QFETCH(QString, kind);
    QFETCH(QString, argument);
    QFETCH(QString, line);
    QFETCH(int, exitCode);
    // As root, both run as user nobody, with a copy of the program and its
    // settings of their own, in a folder they may use, but a file they may not read.
    const bool unprivileged = kind == QLatin1String("unreadable");
    const QString program =
        unprivileged ? m_dir.filePath(QStringLiteral("unprivileged/")) : m_programFolder;
    if (unprivileged) {
        InstallProgram(program, {});
        for (const QString &folder : {m_dir.path(), program, m_work})
            OpenToEveryone(folder);
        QVERIFY(QFile::setPermissions(program + QStringLiteral("quillmar.ini"),
                                      QFileDevice::ReadOther | QFileDevice::WriteOther |
                                          QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    }
    MakeInput(kind, argument);
    const QStringList lines = line.isEmpty() ? QStringList{} : QStringList{line};
    const QString page =
        Path(QString(argument).replace(QStringLiteral(".txt"), QStringLiteral(".html")));

    const ProcessResult convert =
        Run({QStringLiteral("--convert"), QStringLiteral("--settings-dir"), program,
             QStringLiteral("--"), argument},
            {}, program, unprivileged);
    QCOMPARE(convert.exitCode, exitCode);
    QCOMPARE(ProgramLines(convert.err), lines);
    const QByteArray convertedPage = ReadBytes(page);
    QFile::remove(page);

    const ProcessResult batch = Run({argument}, {}, program, unprivileged);
    QVERIFY2(batch.exitCode != -1, "the batch did not end");
    QCOMPARE(batch.exitCode, exitCode);
    // The window's boxes say it too; where no one sees them, on standard error.
    QCOMPARE(ProgramLines(batch.err),
             exitCode == 0 ? QStringList{QStringLiteral("quillmar: Complete!")} : lines);
    QCOMPARE(QFileInfo::exists(page), exitCode == 0);
    if (exitCode == 0) {
        QVERIFY(ReadBytes(page).contains("<title>Hello</title>"));
        QCOMPARE(ReadBytes(page), convertedPage);
        if (kind == QLatin1String("headings"))
            QVERIFY(convertedPage.contains("<H2>CHAPTER ONE"));
    }
    // Only the file named was converted.
    QVERIFY(!QFileInfo::exists(Path(QStringLiteral("aXb.html"))));
    QVERIFY(!QFileInfo::exists(Path(QStringLiteral("aYYb.html"))));
}

// a.rtf and a.txt both give a.html: the second one in name order is refused,
// as --convert refuses it, and the first one's page stays.
void TestWindowEntries::batchRefusesASecondPageOfOneName() {
    WriteBytes(Path(QStringLiteral("a.rtf")), "First\nthe first text\n");
    WriteBytes(Path(QStringLiteral("a.txt")), "Second\nthe second text\n");
    const QString page = Path(QStringLiteral("a.html"));
    const QString line = QStringLiteral("quillmar: a.txt: its page a.html was already written "
                                        "from a.rtf in this batch; not replaced");

    const ProcessResult convert =
        Run({QStringLiteral("--convert"), QStringLiteral("-q"), QStringLiteral("--settings-dir"),
             m_programFolder, QStringLiteral("a.*")});
    QCOMPARE(convert.exitCode, 1);
    QCOMPARE(ProgramLines(convert.err), QStringList{line});
    QVERIFY(ReadBytes(page).contains("the first text"));
    QVERIFY(QFile::remove(page));

    const ProcessResult batch = Run({QStringLiteral("a.*")});
    QVERIFY2(batch.exitCode != -1, "the batch did not end");
    QCOMPARE(batch.exitCode, 1);
    QCOMPARE(ProgramLines(batch.err), (QStringList{QStringLiteral("quillmar: Complete!"), line}));
    QVERIFY(ReadBytes(page).contains("the first text"));
}

// A file manager has no standard input to give: "-" names a file.
void TestWindowEntries::batchTakesDashAsAFileName() {
    WriteBytes(Path(QStringLiteral("-")), "Hello\n");
    const ProcessResult batch = Run({QStringLiteral("-")});
    QCOMPARE(batch.exitCode, 0);
    QVERIFY(ReadBytes(Path(QStringLiteral("-.html"))).contains("<title>Hello</title>"));
}

// The minimal platform shows nothing either: the boxes' texts and the
// headings go as under the offscreen one.
void TestWindowEntries::batchEndsUnderTheMinimalPlatformToo() {
    MakeInput(QStringLiteral("headings"), QStringLiteral("book.txt"));
    const ProcessResult batch =
        Run({QStringLiteral("book.txt")}, {QStringLiteral("QT_QPA_PLATFORM=minimal")});
    QVERIFY2(batch.exitCode != -1, "the batch did not end");
    QCOMPARE(batch.exitCode, 0);
    QCOMPARE(ProgramLines(batch.err), QStringList{QStringLiteral("quillmar: Complete!")});
    QVERIFY(ReadBytes(Path(QStringLiteral("book.html"))).contains("<H2>CHAPTER ONE"));
}

// The window would show the Advanced page of the Options dialog to choose
// another template; where no one can, the batch says so and ends as
// --convert does.
void TestWindowEntries::batchWithTemplateWithoutMarkerEnds() {
    const QString templatePath = Path(QStringLiteral("template.html"));
    WriteBytes(templatePath, "<html><body>no marker</body></html>\n");
    const QString program = m_dir.filePath(QStringLiteral("templated/"));
    InstallProgram(program, "EnableExternal=1\nExtName=" + templatePath.toUtf8() + "\n");
    MakeInput(QStringLiteral("text"), QStringLiteral("good.txt"));
    const ProcessResult batch = Run({QStringLiteral("good.txt")}, {}, program);
    QVERIFY2(batch.exitCode != -1, "the batch did not end");
    QCOMPARE(batch.exitCode, 1);
    QCOMPARE(
        ProgramLines(batch.err),
        (QStringList{
            QStringLiteral("quillmar: Label \"<!--Here!-->\" was not found in the external file."),
            QStringLiteral("quillmar: Please, select another one.")}));
}

void TestWindowEntries::openShowsTheFileInTheWindow_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("shown"); // the preview's text
    QTest::addColumn<QString>("line");  // what Open says of a file it refuses
    QTest::newRow("text file") << "text"
                               << "notes.txt"
                               << "Hello\nworld\n\n"
                               << "";
    QTest::newRow("name with a star is that file") << "text"
                                                   << "a*b.txt"
                                                   << "Hello\nworld\n\n"
                                                   << "";
    QTest::newRow("folder") << "folder"
                            << "dir.txt"
                            << ""
                            << "quillmar: dir.txt: Is a directory";
    QTest::newRow("fifo") << "fifo"
                          << "fifo.txt"
                          << ""
                          << "quillmar: fifo.txt: not a regular file";
    QTest::newRow("missing file") << "none"
                                  << "missing.txt"
                                  << ""
                                  << "quillmar: missing.txt: No such file or directory";
    // No one can answer the question whether to load it: it takes its default.
    QTest::newRow("binary file") << "binary"
                                 << "program.bin"
                                 << ""
                                 << "quillmar: program.bin looks like a binary file. Load it as "
                                    "text? No (no one can answer here)";
}

void TestWindowEntries::openShowsTheFileInTheWindow() {
    QFETCH(QString, kind);
    QFETCH(QString, file);
    QFETCH(QString, shown);
    QFETCH(QString, line);
    MakeInput(kind, file);
    const ProcessResult r = Open({QStringLiteral("--open"), file});
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(r.out, shown);
    QCOMPARE(ProgramLines(r.err), line.isEmpty() ? QStringList{} : QStringList{line});
    // The window converts nothing by itself.
    QVERIFY(QDir(m_work).entryList({QStringLiteral("*.html")}, QDir::Files).isEmpty());
}

void TestWindowEntries::desktopEntryOpensTheFileInTheWindow_data() {
    QTest::addColumn<bool>("withFile"); // from a file manager; from the menu without one
    QTest::newRow("with a file") << true;
    QTest::newRow("from the menu") << false;
}

// The Exec line of the desktop entry, its %F replaced as a desktop does.
void TestWindowEntries::desktopEntryOpensTheFileInTheWindow() {
    QFETCH(bool, withFile);
    const QString entry = QString::fromUtf8(
        ReadBytes(QStringLiteral(QUILLMAR_TEST_DATA "/../../resources/quillmar.desktop")));
    const QRegularExpressionMatch exec =
        QRegularExpression(QStringLiteral("^Exec=(.*)$"), QRegularExpression::MultilineOption)
            .match(entry);
    QVERIFY(exec.hasMatch());
    QStringList words = exec.captured(1).split(u' ', Qt::SkipEmptyParts);
    QCOMPARE(words.value(0), QStringLiteral("quillmar"));
    QVERIFY(words.contains(QStringLiteral("%F")));
    MakeInput(QStringLiteral("text"), QStringLiteral("notes.txt"));
    if (withFile)
        words.replace(words.indexOf(QStringLiteral("%F")), Path(QStringLiteral("notes.txt")));
    else
        words.removeAll(QStringLiteral("%F"));
    const ProcessResult r = Open(words.mid(1));
    QCOMPARE(r.exitCode, 0);
    QCOMPARE(r.out, withFile ? QStringLiteral("Hello\nworld\n\n") : QString());
    QCOMPARE(ProgramLines(r.err), QStringList{});
    QVERIFY(!QFileInfo::exists(Path(QStringLiteral("notes.html"))));
}

// "Open with" on several files: the first in this window, each of the others
// in a window of its own. Each window prints what it shows (the windows write
// into one file, which every one of them holds open) and ends.
void TestWindowEntries::furtherFilesOpenInWindowsOfTheirOwn() {
    const QStringList texts{QStringLiteral("First text\n"), QStringLiteral("Second text\n"),
                            QStringLiteral("Third text\n")};
    const QStringList files{QStringLiteral("a.txt"), QStringLiteral("b b.txt"),
                            QStringLiteral("-c.txt")};
    for (qsizetype i = 0; i < files.size(); ++i)
        WriteBytes(Path(files[i]), texts[i].toUtf8());
    ProcessSetup setup;
    setup.workingFolder = m_work;
    setup.standardOutputFile = Path(QStringLiteral("shown"));
    // The windows after the first write on after the first has ended.
    setup.standardErrorFile = Path(QStringLiteral("messages"));
    setup.setEnvironment = {QStringLiteral("QT_QPA_PLATFORM=offscreen"),
                            QStringLiteral("QUILLMAR_TEST_PRINT_PREVIEW=1"),
                            QStringLiteral("XDG_RUNTIME_DIR=") + m_dir.path() +
                                QStringLiteral("/runtime")};
    const ProcessResult r = RunProcess(m_programFolder + QStringLiteral("quillmar"),
                                       QStringList{QStringLiteral("--open")} + files, setup);
    QCOMPARE(r.exitCode, 0);
    const auto shown = [&] { return QString::fromUtf8(ReadBytes(Path(QStringLiteral("shown")))); };
    QTRY_VERIFY_WITH_TIMEOUT(
        std::all_of(texts.begin(), texts.end(),
                    [&](const QString &text) { return shown().contains(text + u'\n'); }),
        60000);
    for (const QString &text : texts)
        QCOMPARE(shown().count(text), 1);
    QVERIFY(QDir(m_work).entryList({QStringLiteral("*.html")}, QDir::Files).isEmpty());
}

QTEST_GUILESS_MAIN(TestWindowEntries)
#include "test_windowentries.moc"
