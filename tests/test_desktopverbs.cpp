// SPDX-License-Identifier: GPL-3.0-or-later
// The "Convert to html" verb as file-manager actions: which extensions have a
// file type, what ticking and unticking writes to and removes from the user's
// data folder, how the settings load and save see it, what a refused write
// reports, that the command survives the files' quoting, and that no default
// application changes.
#include "platform/desktopverbs.h"
#include "platform/fileerror.h"
#include "platform/filemanageractions.h"
#include "platform/nautilusscript.h"
#include "settings/desktopcontextmenuverbs.h"
#include "settings/settingsload.h"
#include "settings/settingssave.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

using namespace quillmar;

namespace {

// The per-type file name older versions wrote.
const QString TextPlainEntry = QStringLiteral("quillmar-convert-text-plain.desktop");
// Nautilus and Dolphin each get one file shared by the ticked extensions, while the other two file
// managers get one file per extension. Nautilus shows a script's file name as its menu text, so
// the name here is the verb's wording.
const QString NautilusScript = QStringLiteral("nautilus/scripts/Convert to html");
const QString DolphinMenu = QStringLiteral("kio/servicemenus/quillmar-convert.desktop");

// A missing file and an empty one both come back as empty bytes. A test that only checks that some
// text is absent would therefore pass on a file that was never written.
QByteArray ReadAll(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Missing parent folders are created first and an existing file is replaced. The file is flushed
// and closed when the function returns, so the caller can read or run it at once.
void WriteAll(const QString &path, const QByteArray &bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // A failing QVERIFY returns from this helper only. The test is marked as failed but the
    // calling function goes on.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Every file a test left below the data folder, relative to it, by name.
QStringList EntriesIn(const QString &dataHome) {
    QStringList files;
    // Hidden files are included so that a stray dot file left by a write shows up. Folders are not
    // listed, so an emptied folder does not count as something left behind, and a data folder that
    // does not exist gives an empty list.
    QDirIterator it(dataHome, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(QDir(dataHome).relativeFilePath(it.next()));
    // This cache is derived from the application entries by the desktop's own tool, so its
    // presence says nothing about what the verbs wrote.
    files.removeAll(QStringLiteral("applications/mimeinfo.cache"));
    files.sort();
    return files;
}

// The action files of one extension ("txt"): FileManager-Actions, Nemo.
QStringList ExtensionFiles(const QString &word) {
    // The order is relied on: tests take index 0 as the FileManager-Actions file and index 1 as
    // Nemo's. The two paths are also in sorted order, which userDataHome() needs when it compares
    // against a sorted list.
    return {QStringLiteral("file-manager/actions/quillmar-convert-") + word +
                QStringLiteral(".desktop"),
            QStringLiteral("nemo/actions/quillmar-convert-") + word +
                QStringLiteral(".nemo_action")};
}

// An older version's files of one type ("text-plain").
QStringList LegacyTypeFiles(const QString &type) {
    const QString entry = QStringLiteral("quillmar-convert-") + type;
    // The Nautilus script is not in this list because it has the same path for the older and the
    // current form; only its content tells them apart.
    return {QStringLiteral("applications/") + entry + QStringLiteral(".desktop"),
            QStringLiteral("file-manager/actions/") + entry + QStringLiteral(".desktop"),
            QStringLiteral("kio/servicemenus/") + entry + QStringLiteral(".desktop"),
            QStringLiteral("nemo/actions/") + entry + QStringLiteral(".nemo_action")};
}

// Every file the ticked extensions ("txt") leave in the data folder.
QStringList FilesOfTicked(const QStringList &words) {
    // The words "asc" and "txt" give six paths: two files each, plus the shared Dolphin menu and
    // Nautilus script. No words give an empty list, so the tests also demand that the shared files
    // go with the last extension. The result is sorted to match EntriesIn().
    QStringList files;
    for (const QString &word : words)
        files += ExtensionFiles(word);
    if (!words.isEmpty())
        files << DolphinMenu << NautilusScript;
    files.sort();
    return files;
}

// The list is taken by value so that a temporary or a braced list can be passed and the caller's
// own list keeps its order.
QStringList Sorted(QStringList list) {
    list.sort();
    return list;
}

// The value of a key in a key file, the first one found in any group.
QString KeyValue(const QByteArray &text, const QString &key) {
    // The key must start the line and be followed directly by "=", so "Exec" does not match a
    // "TryExec=" line. The value is returned raw, with the file's escaping still in it. A missing
    // key gives a null string, which compares equal to an empty one.
    for (const QString &line : QString::fromUtf8(text).split(u'\n')) {
        if (line.startsWith(key + u'='))
            return line.mid(key.size() + 1);
    }
    return QString();
}

bool IsExecutable(const QString &path) {
    return QFileInfo(path).isExecutable();
}

// Restores an environment variable when the test ends.
class EnvironmentGuard {
public:
    // Whether the variable was set is kept apart from its value, because qgetenv() gives empty
    // bytes for an unset variable as well as for an empty one, and the two must be restored
    // differently.
    explicit EnvironmentGuard(const char *name)
        : m_name(name), m_was(qEnvironmentVariableIsSet(name)), m_value(qgetenv(name)) {}
    ~EnvironmentGuard() {
        if (m_was)
            qputenv(m_name, m_value);
        else
            qunsetenv(m_name);
    }

private:
    // Only the pointer is kept, so the name must outlive the guard; the callers pass string
    // literals.
    const char *m_name;
    bool m_was;
    QByteArray m_value;
};

// The flags of a save, ticked by extension.
ConversionOptions Ticked(const QStringList &extensions) {
    // The flags and ContextMenuExtensions share one index, so flag i belongs to extension i. The
    // comparison is case-sensitive: the caller must spell an extension as that array does.
    ConversionOptions options;
    for (int i = 0; i < ContextMenuExtensionCount; ++i)
        options.ContextMenu[i] = extensions.contains(ContextMenuExtensions[i]);
    return options;
}

// A program that adds its arguments, one a line, to a record file.
void WriteRecorder(const QString &recorder, const QString &record) {
    // arg() replaces "%1" and leaves the shell's "%s" alone. The record path stands in single
    // quotes, so it must not contain one itself. Appending with ">>" keeps the lines of earlier
    // runs, so a test that wants a fresh record has to delete the file first.
    WriteAll(recorder,
             QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$@\" >> '%1'\n").arg(record).toUtf8());
    // A newly written file has no execute permission, and without it neither a launcher nor a
    // search of PATH would accept the recorder as a program.
    QVERIFY(
        QFile::setPermissions(recorder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
}

struct CommandRun {
    // The value -1 stands for a program that did not start, ran too long or crashed, so a check
    // for 0 catches those cases as well.
    int exitCode = -1;
    QString output;
};

// Runs a program to its end and collects what it printed. An empty folder means the test's own
// working directory.
CommandRun Run(const QString &program, const QStringList &arguments,
               const QString &folder = QString(),
               const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment()) {
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(folder);
    // Error messages are merged into the output, so a failing check can print them and a check for
    // empty output covers both streams.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    CommandRun run;
    // False means a failed start or no end within 60 seconds. The exit code stays -1 and the
    // output stays empty, and a process still running is killed when the QProcess object goes out
    // of scope.
    if (!process.waitForFinished(60000))
        return run;
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.output = QString::fromUtf8(process.readAll());
    return run;
}

} // namespace

// init() gives each test function and each data row its own temporary folder, so no test sees
// another's files. Qt Test calls a _data function before init() runs for its rows, so the _data
// functions must not use the path members below; they put relative paths or plain constants in
// their rows instead.
class TestDesktopVerbs : public QObject {
    Q_OBJECT

private:
    // Assigning a new folder in init() deletes the previous one with its content, so no separate
    // cleanup is needed.
    std::unique_ptr<QTemporaryDir> m_dir;
    // init() does not create this folder. The verbs have to create it on their first write, and
    // refusedWriteIsReported() can put a plain file in its place.
    QString m_dataHome;
    // Ends with a slash, because file names are appended to it directly.
    QString m_programFolder;
    QString m_executable;

    // Each call builds a new object over the same executable and data folder. Tests that use it as
    // a temporary check the result through the files alone.
    DesktopContextMenuVerbs Verbs() const { return {m_executable, m_dataHome}; }
    QString DataFile(const QString &relative) const { return m_dataHome + u'/' + relative; }
    // Where older versions put the verb: an application entry.
    QString EntryPath(const QString &name) const {
        return m_dataHome + QStringLiteral("/applications/") + name;
    }

private slots:
    void init();
    void fileTypeOfExtension_data();
    void fileTypeOfExtension();
    void tickingWritesTheActionsOfTheExtension_data();
    void tickingWritesTheActionsOfTheExtension();
    void fileManagerActionsNameTheProgramOnThePath_data();
    void fileManagerActionsNameTheProgramOnThePath();
    void extensionsOfOneTypeAreKeptApart();
    void saveSetsEachExtensionAsTicked_data();
    void saveSetsEachExtensionAsTicked();
    void extensionWithoutTypeIsNeverRegistered_data();
    void extensionWithoutTypeIsNeverRegistered();
    void handWrittenFileLoadsAsRegistered_data();
    void handWrittenFileLoadsAsRegistered();
    void registeringRewritesWithTheCurrentExecutable();
    void registeringReplacesTheOlderTypeFiles();
    void unregisteringRemovesTheActions();
    void foreignNautilusScriptIsLeftAlone();
    void refusedWriteIsReported_data();
    void refusedWriteIsReported();
    void refusedRemovalIsReported();
    void runningProgramUsesItsExecutableAndDataHome();
    void userDataHome_data();
    void userDataHome();
    void execLineQuotesThePath_data();
    void execLineQuotesThePath();
    void desktopLaunchesTheExecutableWithTheFile();
    void nautilusScriptConvertsOnlyTickedExtensions();
    void defaultApplicationStaysUnchanged();
};

// Runs before each test function and each data row. Only the program folder is created, since
// SettingsSave() writes the settings file there; the data folder and the executable remain mere
// paths.
void TestDesktopVerbs::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_dataHome = m_dir->filePath(QStringLiteral("data"));
    m_programFolder = m_dir->filePath(QStringLiteral("program")) + u'/';
    QVERIFY(QDir().mkpath(m_programFolder));
    // No program exists here unless a test writes one, so registering must work for a path without
    // a file.
    m_executable = m_dir->filePath(QStringLiteral("bin/quillmar"));
}

void TestDesktopVerbs::fileTypeOfExtension_data() {
    QTest::addColumn<QString>("extension");
    QTest::addColumn<QString>("fileType");
    QTest::newRow("text file") << ".txt"
                               << "text/plain";
    QTest::newRow("ASCII text shares the text type") << ".asc"
                                                     << "text/plain";
    QTest::newRow("upper case extension") << ".TXT"
                                          << "text/plain";
    QTest::newRow("rich text") << ".rtf"
                               << "application/rtf";
    QTest::newRow("Write document") << ".wri"
                                    << "application/x-mswrite";
    // The database has no pattern for these; the generic fallback for
    // unknown data must not count as their type.
    QTest::newRow("ANSI text has no type") << ".ans"
                                           << "";
    QTest::newRow("FAQ has no type") << ".faq"
                                     << "";
    QTest::newRow("listing has no type") << ".lst"
                                         << "";
    QTest::newRow("made-up extension") << ".qmzz"
                                       << "";
    QTest::newRow("no extension") << ""
                                  << "";
}

// An empty string is the answer for "no type". The other tests build on this, since an extension
// without a type gets no files at all.
void TestDesktopVerbs::fileTypeOfExtension() {
    QFETCH(QString, extension);
    QFETCH(QString, fileType);
    QCOMPARE(Verbs().FileTypeOf(extension), fileType);
}

void TestDesktopVerbs::tickingWritesTheActionsOfTheExtension_data() {
    QTest::addColumn<QString>("extension");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("fileType");
    QTest::newRow(".txt") << ".txt"
                          << "txt"
                          << "text/plain";
    QTest::newRow(".asc, of the same type") << ".asc"
                                            << "asc"
                                            << "text/plain";
    QTest::newRow(".rtf") << ".rtf"
                          << "rtf"
                          << "application/rtf";
    QTest::newRow(".wri") << ".wri"
                          << "wri"
                          << "application/x-mswrite";
    QTest::newRow("upper case") << ".TXT"
                                << "txt"
                                << "text/plain";
}

// For ".TXT" the word is "txt": the files must be named quillmar-convert-txt and the lists must
// hold the lower-case extension, so that a box is found again whatever case the caller used.
void TestDesktopVerbs::tickingWritesTheActionsOfTheExtension() {
    QFETCH(QString, extension);
    QFETCH(QString, word);
    QFETCH(QString, fileType);
    DesktopContextMenuVerbs verbs = Verbs();
    QVERIFY(!verbs.VerbRegistered(extension));
    verbs.RegisterVerb(extension);
    QVERIFY(verbs.VerbRegistered(extension));
    // The complete list is compared, so an extra file, such as an application entry that would
    // claim the type, fails the test just as a missing one does.
    QCOMPARE(EntriesIn(m_dataHome), FilesOfTicked({word}));

    // The path is expected in double quotes even without special characters. This simple form
    // holds only because the temporary path needs no escaping; execLineQuotesThePath() covers the
    // rest.
    const QString exec = u'"' + m_executable + u'"';
    const QStringList files = ExtensionFiles(word);
    const QByteArray manager = ReadAll(DataFile(files[0]));
    QCOMPARE(KeyValue(manager, "Type"), QStringLiteral("Action"));
    QCOMPARE(KeyValue(manager, "Name"), QStringLiteral("Convert to html"));
    // "%f" stands for a single file and "%F" for a list of files. Nemo's action uses the list form
    // but is limited to one selected file by its "Selection" value "s".
    QCOMPARE(KeyValue(manager, "Exec"), exec + QStringLiteral(" %f"));
    QCOMPARE(KeyValue(manager, "Basenames"), QStringLiteral("*.") + word + u';');
    // Without this line a file named NOTES.TXT would not match the pattern "*.txt".
    QCOMPARE(KeyValue(manager, "Matchcase"), QStringLiteral("false"));
    QVERIFY2(!manager.contains("TryExec"), "the test's program is not on the search path");
    const QByteArray nemo = ReadAll(DataFile(files[1]));
    QVERIFY(nemo.startsWith("[Nemo Action]\n"));
    QCOMPARE(KeyValue(nemo, "Name"), QStringLiteral("Convert to html"));
    QCOMPARE(KeyValue(nemo, "Exec"), exec + QStringLiteral(" %F"));
    QCOMPARE(KeyValue(nemo, "Selection"), QStringLiteral("s"));
    QCOMPARE(KeyValue(nemo, "Extensions"), word + u';');
    QCOMPARE(KeyValue(nemo, "Dependencies"), m_executable + u';');
    QVERIFY2(!nemo.contains("Mimetypes"), "a type would show it on every extension of it");
    const QByteArray dolphin = ReadAll(DataFile(DolphinMenu));
    QCOMPARE(KeyValue(dolphin, "Type"), QStringLiteral("Service"));
    QCOMPARE(KeyValue(dolphin, "Name"), QStringLiteral("Convert to html"));
    // The value is a list, so it is split at the semicolons and searched for the type. A plain
    // text search would also accept a longer type name that merely contains it.
    QVERIFY2(KeyValue(dolphin, "MimeType").split(u';').contains(fileType),
             qPrintable(KeyValue(dolphin, "MimeType")));
    QCOMPARE(KeyValue(dolphin, "TryExec"), m_executable);
    // The extension is read back with the program's own parser, which ties what registering writes
    // to what VerbRegistered() and the settings load rely on.
    QCOMPARE(DolphinServiceMenuExtensions(dolphin), QStringList{u'.' + word});
    QVERIFY2(IsExecutable(DataFile(DolphinMenu)), "Dolphin runs only executable service menus");
    QCOMPARE(NautilusScriptExtensions(ReadAll(DataFile(NautilusScript))), QStringList{u'.' + word});
    QVERIFY(IsExecutable(DataFile(NautilusScript)));
}

void TestDesktopVerbs::fileManagerActionsNameTheProgramOnThePath_data() {
    QTest::addColumn<QStringList>("path"); // folders below the test's, in search order
    QTest::addColumn<QString>("tryExec");  // empty: no TryExec line
    QTest::newRow("the program's folder is on the search path") << QStringList{"bin"} << "quillmar";
    QTest::newRow("not on the search path") << QStringList{"elsewhere"} << "";
    QTest::newRow("another program of that name comes first") << QStringList{"other", "bin"} << "";
}

void TestDesktopVerbs::fileManagerActionsNameTheProgramOnThePath() {
    // PCManFM looks a TryExec up by name only; an absolute path would hide
    // the action for good.
    QFETCH(QStringList, path);
    QFETCH(QString, tryExec);
    // Two runnable programs with the same name are set up, one in "bin" and one in "other".
    // Neither is started here; they only have to be found by a search of PATH.
    WriteRecorder(m_executable, m_dir->filePath(QStringLiteral("record")));
    WriteRecorder(m_dir->filePath(QStringLiteral("other/quillmar")),
                  m_dir->filePath(QStringLiteral("record")));
    EnvironmentGuard guard("PATH");
    QStringList folders;
    for (const QString &folder : path)
        folders.append(m_dir->filePath(folder));
    // PATH is replaced, not extended, so a program installed on the machine cannot influence the
    // result. With "other" before "bin" the name "quillmar" leads to the wrong program, so the
    // line has to be left out, although the right one is on the path too.
    qputenv("PATH", folders.join(u':').toUtf8());
    Verbs().RegisterVerb(QStringLiteral(".txt"));
    const QByteArray manager = ReadAll(DataFile(ExtensionFiles(QStringLiteral("txt"))[0]));
    QCOMPARE(KeyValue(manager, "TryExec"), tryExec);
    // An absent key and an empty value look the same to KeyValue(), so the lines are counted as
    // well: none may be written when no value is expected.
    QCOMPARE(manager.count("TryExec="), tryExec.isEmpty() ? 0 : 2); // the action and its profile
}

// Both extensions have the type text/plain, so an action tied to the type would tick them
// together. Removing .asc must take it out of the shared Dolphin menu and Nautilus script without
// deleting them; removing .txt as the last one must delete them.
void TestDesktopVerbs::extensionsOfOneTypeAreKeptApart() {
    DesktopContextMenuVerbs verbs = Verbs();
    verbs.RegisterVerb(QStringLiteral(".asc"));
    QVERIFY(!verbs.VerbRegistered(QStringLiteral(".txt")));
    verbs.RegisterVerb(QStringLiteral(".txt"));
    QCOMPARE(EntriesIn(m_dataHome), FilesOfTicked({"asc", "txt"}));
    QCOMPARE(DolphinServiceMenuExtensions(ReadAll(DataFile(DolphinMenu))),
             (QStringList{".asc", ".txt"}));
    verbs.UnregisterVerb(QStringLiteral(".asc"));
    QVERIFY(verbs.VerbRegistered(QStringLiteral(".txt")));
    QVERIFY(!verbs.VerbRegistered(QStringLiteral(".asc")));
    QCOMPARE(EntriesIn(m_dataHome), FilesOfTicked({"txt"}));
    verbs.UnregisterVerb(QStringLiteral(".txt"));
    QCOMPARE(EntriesIn(m_dataHome), QStringList());
}

void TestDesktopVerbs::saveSetsEachExtensionAsTicked_data() {
    QTest::addColumn<QStringList>("ticked");
    QTest::addColumn<QStringList>("words"); // the extensions that have a type
    QTest::newRow(".txt on, .asc off") << QStringList{".txt"} << QStringList{"txt"};
    QTest::newRow(".txt off, .asc on") << QStringList{".asc"} << QStringList{"asc"};
    QTest::newRow("both on") << QStringList{".txt", ".asc"} << QStringList{"asc", "txt"};
    // The list covers each box the settings know, but only four words are expected. This fixes
    // which extensions can be registered at all.
    QTest::newRow("every box; the extensions without a type change nothing")
        << QStringList(ContextMenuExtensions.begin(), ContextMenuExtensions.end())
        << QStringList{"asc", "rtf", "txt", "wri"};
    QTest::newRow("none") << QStringList{} << QStringList{};
}

void TestDesktopVerbs::saveSetsEachExtensionAsTicked() {
    QFETCH(QStringList, ticked);
    QFETCH(QStringList, words);
    DesktopContextMenuVerbs verbs = Verbs();
    // Start from the opposite state so that each save has something to change.
    for (const QString &extension : ContextMenuExtensions) {
        // For the row ".txt on, .asc off" this registers asc, rtf and wri. The save then has to
        // add one extension and remove three, so a save that only adds or only removes fails.
        if (!ticked.contains(extension))
            verbs.RegisterVerb(extension);
    }
    SettingsSave(m_programFolder, Ticked(ticked), ProgramState(), QString(), QString(), &verbs);
    QCOMPARE(EntriesIn(m_dataHome), FilesOfTicked(words));

    // The load reads back what the folders hold, whatever the flags were.
    ConversionOptions loaded;
    std::array<bool, ContextMenuExtensionCount> expected{};
    for (int i = 0; i < ContextMenuExtensionCount; ++i) {
        // mid(1) drops the dot, so ".txt" is looked up as "txt". An extension without a type is in
        // no row's words and is expected as false even when it was ticked.
        expected[i] = words.contains(ContextMenuExtensions[i].mid(1));
        // Each flag starts as the opposite of the expected value, so a load that leaves one
        // untouched fails the comparison.
        loaded.ContextMenu[i] = !expected[i];
    }
    LoadReport report;
    SettingsLoad(m_programFolder, loaded, report, &verbs);
    QCOMPARE(loaded.ContextMenu, expected);
}

void TestDesktopVerbs::extensionWithoutTypeIsNeverRegistered_data() {
    QTest::addColumn<QString>("extension");
    QTest::newRow(".ans") << ".ans";
    QTest::newRow(".faq") << ".faq";
    QTest::newRow(".lst") << ".lst";
}

void TestDesktopVerbs::extensionWithoutTypeIsNeverRegistered() {
    QFETCH(QString, extension);
    // Files for unknown data must neither be written nor count for it.
    const QString unknown = QStringLiteral("quillmar-convert-application-octet-stream.desktop");
    WriteAll(EntryPath(unknown), "[Desktop Entry]\n");
    WriteAll(DataFile(QStringLiteral("kio/servicemenus/") + unknown), "[Desktop Entry]\n");
    // This is the name that results when an empty type is put into the file name pattern. Code
    // that does not check for an empty type first would take it for the extension's own file.
    WriteAll(DataFile(QStringLiteral("kio/servicemenus/quillmar-convert-.desktop")),
             "[Desktop Entry]\n");
    // The planted files are the baseline: registering must add nothing to them, and unregistering
    // must not remove them.
    const QStringList before = EntriesIn(m_dataHome);
    DesktopContextMenuVerbs verbs = Verbs();
    QCOMPARE(verbs.FileTypeOf(extension), QString());
    QVERIFY(!verbs.VerbRegistered(extension));
    verbs.RegisterVerb(extension);
    QCOMPARE(EntriesIn(m_dataHome), before);
    verbs.UnregisterVerb(extension);
    QCOMPARE(EntriesIn(m_dataHome), before);
}

void TestDesktopVerbs::handWrittenFileLoadsAsRegistered_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("content");
    QTest::addColumn<QStringList>("registered");
    const QString mine = QStringLiteral("[Desktop Entry]\nType=Application\nName=Mine\n");
    // A file named after a type cannot tell which of its extensions was meant, so an older file
    // counts for both extensions of text/plain.
    const QStringList wholeType{".txt", ".asc"};
    QTest::newRow("older version's application entry")
        << "applications/" + TextPlainEntry << mine << wholeType;
    QTest::newRow("older version's Dolphin service menu")
        << "kio/servicemenus/" + TextPlainEntry << mine << wholeType;
    QTest::newRow("older version's Nemo action")
        << "nemo/actions/quillmar-convert-text-plain.nemo_action" << mine << wholeType;
    QTest::newRow("older version's FileManager-Actions entry")
        << "file-manager/actions/" + TextPlainEntry << mine << wholeType;
    QTest::newRow("older version's Nautilus script")
        << NautilusScript << "#!/bin/sh\n# Quillmar file types: text/plain\n"
        << wholeType;
    // The content names no extension, so the file name alone decides here. In the rows for the
    // Nautilus script and the Dolphin menu it is the reverse: their path is fixed and the content
    // decides.
    QTest::newRow("Nemo action of one extension")
        << "nemo/actions/quillmar-convert-asc.nemo_action" << mine << QStringList{".asc"};
    QTest::newRow("FileManager-Actions entry of one extension")
        << "file-manager/actions/quillmar-convert-txt.desktop" << mine << QStringList{".txt"};
    QTest::newRow("Dolphin menu naming one extension")
        << DolphinMenu << "[Desktop Entry]\nX-Quillmar-Extensions=.asc;\n"
        << QStringList{".asc"};
}

void TestDesktopVerbs::handWrittenFileLoadsAsRegistered() {
    QFETCH(QString, file);
    QFETCH(QString, content);
    QFETCH(QStringList, registered);
    WriteAll(DataFile(file), content.toUtf8());
    DesktopContextMenuVerbs verbs = Verbs();
    ConversionOptions options;
    LoadReport report;
    SettingsLoad(m_programFolder, options, report, &verbs);
    for (int i = 0; i < ContextMenuExtensionCount; ++i)
        QCOMPARE(options.ContextMenu[i], registered.contains(ContextMenuExtensions[i]));
    // Loading may only read. The file has to keep its exact bytes, including content the program
    // would not write itself.
    QCOMPARE(ReadAll(DataFile(file)), content.toUtf8());
}

void TestDesktopVerbs::registeringRewritesWithTheCurrentExecutable() {
    const QStringList files = ExtensionFiles(QStringLiteral("txt"));
    for (const QString &file : files)
        WriteAll(DataFile(file), "[Desktop Entry]\nName=Old\nExec=/old/place/quillmar\n");
    // The script is planted with the program's own generator, so it is recognised as ours and may
    // be rewritten.
    WriteAll(DataFile(NautilusScript), NautilusScriptText("/old/place/quillmar", {".txt"}));
    // Two registrations follow each other with different executables over the planted files, so
    // three program paths compete. Only the last may remain, which shows that an existing file is
    // replaced rather than taken as already done.
    DesktopContextMenuVerbs(QStringLiteral("/moved/once/quillmar"), m_dataHome)
        .RegisterVerb(QStringLiteral(".txt"));
    Verbs().RegisterVerb(QStringLiteral(".txt"));
    const QString exec = u'"' + m_executable + u'"';
    QCOMPARE(KeyValue(ReadAll(DataFile(files[0])), "Exec"), exec + QStringLiteral(" %f"));
    QCOMPARE(KeyValue(ReadAll(DataFile(files[1])), "Exec"), exec + QStringLiteral(" %F"));
    QCOMPARE(KeyValue(ReadAll(DataFile(DolphinMenu)), "TryExec"), m_executable);
    QVERIFY(IsExecutable(DataFile(DolphinMenu)));
    QCOMPARE(ReadAll(DataFile(NautilusScript)), NautilusScriptText(m_executable, {".txt"}));
}

void TestDesktopVerbs::registeringReplacesTheOlderTypeFiles() {
    // Older versions kept the verb per type, and once claimed the type with
    // an application entry; saving must leave only the extensions' actions.
    for (const QString &file : LegacyTypeFiles(QStringLiteral("text-plain")))
        WriteAll(DataFile(file), "[Desktop Entry]\nName=Convert to html\nExec=quillmar %f\n");
    WriteAll(EntryPath(QStringLiteral("someone-else.desktop")), "[Desktop Entry]\nName=Other\n");
    DesktopContextMenuVerbs verbs = Verbs();
    // The older files alone must make .txt count as registered, or a user's earlier choice would
    // appear unticked.
    QVERIFY(verbs.VerbRegistered(QStringLiteral(".txt")));
    // The older files stand for .asc and .txt together. After one is registered and the other
    // unregistered, only the files for "asc" may be left, since a remaining type file would make
    // .txt count as ticked again.
    verbs.RegisterVerb(QStringLiteral(".asc"));
    verbs.UnregisterVerb(QStringLiteral(".txt"));
    QCOMPARE(EntriesIn(m_dataHome),
             Sorted(FilesOfTicked({"asc"}) << QStringLiteral("applications/someone-else.desktop")));
}

void TestDesktopVerbs::unregisteringRemovesTheActions() {
    const QString other = QStringLiteral("applications/someone-else.desktop");
    const QString otherAction = QStringLiteral("kio/servicemenus/someone-else.desktop");
    // The two planted files belong to other programs and lie in folders the verbs work in. Removal
    // has to go by exact file names and must not clear a folder.
    WriteAll(DataFile(other), "[Desktop Entry]\nType=Application\nName=Other\nExec=other\n");
    WriteAll(DataFile(otherAction), "[Desktop Entry]\nType=Service\n");
    DesktopContextMenuVerbs verbs = Verbs();
    verbs.RegisterVerb(QStringLiteral(".rtf"));
    verbs.RegisterVerb(QStringLiteral(".txt"));
    QCOMPARE(NautilusScriptExtensions(ReadAll(DataFile(NautilusScript))),
             (QStringList{".rtf", ".txt"}));
    verbs.UnregisterVerb(QStringLiteral(".txt"));
    QVERIFY(!verbs.VerbRegistered(QStringLiteral(".txt")));
    QVERIFY(verbs.VerbRegistered(QStringLiteral(".rtf")));
    QCOMPARE(NautilusScriptExtensions(ReadAll(DataFile(NautilusScript))), QStringList{".rtf"});
    QCOMPARE(DolphinServiceMenuExtensions(ReadAll(DataFile(DolphinMenu))), QStringList{".rtf"});
    verbs.UnregisterVerb(QStringLiteral(".rtf"));
    QCOMPARE(EntriesIn(m_dataHome), Sorted({other, otherAction}));
    verbs.UnregisterVerb(QStringLiteral(".rtf")); // nothing left to remove
    QCOMPARE(EntriesIn(m_dataHome), Sorted({other, otherAction}));
}

void TestDesktopVerbs::foreignNautilusScriptIsLeftAlone() {
    // The script has the same path as ours but no line that lists extensions. The path alone must
    // not be taken as proof of ownership, or the user's script would be deleted.
    const QByteArray mine = "#!/bin/sh\necho my own script\n";
    WriteAll(DataFile(NautilusScript), mine);
    Verbs().UnregisterVerb(QStringLiteral(".txt"));
    QCOMPARE(ReadAll(DataFile(NautilusScript)), mine);
}

void TestDesktopVerbs::refusedWriteIsReported_data() {
    // A plain file where a folder should be: nothing can be written below
    // it, whoever runs the test (root included, whom a read-only folder does
    // not stop).
    QTest::addColumn<QString>("blocked"); // relative to the data folder
    QTest::addColumn<QStringList>("stillWritten");
    QTest::newRow("the whole data folder") << "" << QStringList{};
    QTest::newRow("Nemo's folder")
        << "nemo/actions"
        << QStringList{"file-manager/actions/quillmar-convert-txt.desktop", DolphinMenu,
                       NautilusScript};
    QTest::newRow("Dolphin's folder")
        << "kio/servicemenus"
        << QStringList{"file-manager/actions/quillmar-convert-txt.desktop",
                       "nemo/actions/quillmar-convert-txt.nemo_action", NautilusScript};
}

void TestDesktopVerbs::refusedWriteIsReported() {
    QFETCH(QString, blocked);
    QFETCH(QStringList, stillWritten);
    // With an empty value DataFile() would return the data folder with a slash at its end, which
    // cannot be opened as a file, so that row uses the folder's path itself.
    const QString blockedPath = blocked.isEmpty() ? m_dataHome : DataFile(blocked);
    WriteAll(blockedPath, "not a folder");
    DesktopContextMenuVerbs verbs = Verbs();
    try {
        SettingsSave(m_programFolder, Ticked({".txt"}), ProgramState(), QString(), QString(),
                     &verbs);
        // Reached only if the save returns normally. An exception of another type is not caught
        // below and fails the test too, so the type is part of what is checked.
        QFAIL("the refused write was not reported");
    } catch (const ActionFileError &error) { // told apart from a refused settings file
        // The slash makes sure that the reported path lies below the blocked place, so the message
        // names the file that could not be written and not just its folder.
        QVERIFY2(error.path().startsWith(blockedPath + u'/'), qPrintable(error.path()));
        QVERIFY(!error.reason().isEmpty());
    }
    // One blocked folder must not stop the others. With Nemo's folder blocked, the
    // FileManager-Actions file, the Dolphin menu and the Nautilus script must exist although the
    // save ended with an exception.
    for (const QString &file : stillWritten)
        QVERIFY2(QFileInfo::exists(DataFile(file)), qPrintable(file));
    QCOMPARE(ReadAll(blockedPath), QByteArray("not a folder"));
    // The settings file and the other verbs were saved all the same.
    QVERIFY(QFileInfo::exists(m_programFolder + QStringLiteral("quillmar.ini")));
}

void TestDesktopVerbs::refusedRemovalIsReported() {
    DesktopContextMenuVerbs verbs = Verbs();
    verbs.RegisterVerb(QStringLiteral(".txt"));
    if (geteuid() == 0)
        QSKIP("root removes files from read-only folders");
    const QString folder = DataFile(QStringLiteral("nemo/actions"));
    // Deleting a file needs write permission on its folder, not on the file. Read and execute
    // permission stay, so the action can still be found but not removed.
    QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
    // The permission must come back even when a check below ends the test early; otherwise the
    // temporary folder could not delete its content.
    const auto restore = qScopeGuard([&folder] {
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    });
    QVERIFY_THROWS_EXCEPTION(FileError, verbs.UnregisterVerb(QStringLiteral(".txt")));
    // The menu held only .txt, so it has to be gone: the refusal in Nemo's folder may not keep the
    // verb alive in the other file managers.
    QVERIFY(!QFileInfo::exists(DataFile(DolphinMenu)));
}

void TestDesktopVerbs::runningProgramUsesItsExecutableAndDataHome() {
    EnvironmentGuard guard("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", m_dataHome.toUtf8());
    DesktopContextMenuVerbs verbs = DesktopContextMenuVerbs::ForRunningProgram();
    verbs.RegisterVerb(QStringLiteral(".txt"));
    // The running program is the test itself, so its own path is expected in the menu.
    QCOMPARE(KeyValue(ReadAll(DataFile(DolphinMenu)), "TryExec"),
             QCoreApplication::applicationFilePath());
}

void TestDesktopVerbs::userDataHome_data() {
    QTest::addColumn<QByteArray>("configured");
    QTest::addColumn<QString>("underHome"); // empty: the configured folder itself
    // The slash at the end of the configured folder must not survive, or the joined paths would
    // contain a double slash.
    QTest::newRow("set") << QByteArray("/srv/share/") << QString();
    QTest::newRow("unset") << QByteArray() << "/.local/share";
    QTest::newRow("relative, which does not count") << QByteArray("share") << "/.local/share";
}

void TestDesktopVerbs::userDataHome() {
    QFETCH(QByteArray, configured);
    QFETCH(QString, underHome);
    EnvironmentGuard dataGuard("XDG_DATA_HOME");
    EnvironmentGuard homeGuard("HOME");
    qputenv("HOME", m_dir->path().toUtf8());
    // Empty bytes in a row mean that the variable is removed, not that it is set to an empty
    // value.
    if (configured.isEmpty())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", configured);
    const QString expected =
        underHome.isEmpty() ? QStringLiteral("/srv/share") : m_dir->path() + underHome;
    QCOMPARE(UserDataHome(), expected);
    QStringList expectedPaths;
    // Only path strings are compared and nothing is registered, so the folder /srv/share need not
    // exist.
    for (const QString &file : ExtensionFiles(QStringLiteral("txt")))
        expectedPaths << expected + u'/' + file;
    QCOMPARE(Sorted(ExtensionActionPaths(UserDataHome(), QStringLiteral(".txt"))), expectedPaths);
    QCOMPARE(DolphinServiceMenuPath(UserDataHome()), expected + u'/' + DolphinMenu);
    QCOMPARE(NautilusScriptPath(UserDataHome()), expected + u'/' + NautilusScript);
}

void TestDesktopVerbs::execLineQuotesThePath_data() {
    QTest::addColumn<QString>("executable");
    QTest::addColumn<QString>("execValue"); // as it must stand in the file
    QTest::newRow("plain path") << "/opt/quillmar/bin/quillmar"
                                << "\"/opt/quillmar/bin/quillmar\"";
    QTest::newRow("blanks") << "/home/a b/My Programs/quillmar"
                            << "\"/home/a b/My Programs/quillmar\"";
    // Two layers of escaping add up. The Exec quoting puts a backslash before a quote, backtick or
    // dollar sign, and the key file then doubles that backslash, so one dollar sign stands in the
    // file as two backslashes and a dollar sign.
    QTest::newRow("quote, backtick, dollar")
        << "/home/\"q\"/`b`/$d/quillmar"
        << "\"/home/\\\\\"q\\\\\"/\\\\`b\\\\`/\\\\$d/quillmar\"";
    // One backslash becomes two through the Exec quoting and four through the key file. The C++
    // literal doubles them once more, hence eight here.
    QTest::newRow("backslash") << "/home/back\\slash/quillmar"
                               << "\"/home/back\\\\\\\\slash/quillmar\"";
    // A single percent sign would make "%f" in the folder name a placeholder for the file, so it
    // is doubled.
    QTest::newRow("percent") << "/home/100%f/quillmar"
                             << "\"/home/100%%f/quillmar\"";
}

void TestDesktopVerbs::execLineQuotesThePath() {
    QFETCH(QString, executable);
    QFETCH(QString, execValue);
    DesktopContextMenuVerbs(executable, m_dataHome).RegisterVerb(QStringLiteral(".txt"));
    const QStringList files = ExtensionFiles(QStringLiteral("txt"));
    QCOMPARE(KeyValue(ReadAll(DataFile(files[0])), "Exec"), execValue + QStringLiteral(" %f"));
    QCOMPARE(KeyValue(ReadAll(DataFile(files[1])), "Exec"), execValue + QStringLiteral(" %F"));

    // The same commands in an application entry must pass the desktop's own
    // validation of the quoting: the plain one and Dolphin's guarded one.
    const QString validator =
        QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
    // The comparisons above have already run at this point, so they are checked even where the
    // validator is missing.
    if (validator.isEmpty())
        QSKIP("desktop-file-validate is not installed (package desktop-file-utils)");
    for (const QString &file : {files[0], DolphinMenu}) {
        const QString entry = m_dir->filePath(QStringLiteral("check.desktop"));
        // KeyValue() returns the value with its escaping, so it can be copied into the new entry
        // unchanged. Escaping it again would test a different command.
        WriteAll(entry, "[Desktop Entry]\nType=Application\nName=Check\nExec=" +
                            KeyValue(ReadAll(DataFile(file)), "Exec").toUtf8() + "\n");
        const CommandRun validation = Run(validator, {entry});
        // The validator can print a warning and still exit with 0, so its output has to be empty
        // as well.
        QVERIFY2(validation.exitCode == 0 && validation.output.isEmpty(),
                 qPrintable(file + u' ' + validation.output));
    }
}

void TestDesktopVerbs::desktopLaunchesTheExecutableWithTheFile() {
    // A file manager's launcher must undo the file's escaping exactly: run the
    // Dolphin action's guarded command through GLib's launcher and check the program
    // at an awkward path got the file. (GLib looks for the program before it
    // turns "%%" back into "%", so a percent sign is left out here; the
    // validation above covers it.)
    const QString gio = QStandardPaths::findExecutable(QStringLiteral("gio"));
    if (gio.isEmpty())
        QSKIP("gio is not installed (package libglib2.0-bin)");
    // The folder name combines blanks, double quotes, backticks, a backslash and a variable that a
    // shell would expand. If one of them were handled wrongly, the recorder would not be found and
    // the record would stay empty.
    const QString folder = m_dir->filePath(QStringLiteral("a \"b\" `c` $HOME \\d"));
    QVERIFY(QDir().mkpath(folder));
    const QString recorder = folder + QStringLiteral("/record args");
    const QString record = m_dir->filePath(QStringLiteral("record.txt"));
    const QString document = m_dir->filePath(QStringLiteral("my notes.txt"));
    WriteRecorder(recorder, record);
    WriteAll(document, "text\n");
    DesktopContextMenuVerbs(recorder, m_dataHome).RegisterVerb(QStringLiteral(".txt"));

    const QString exec = KeyValue(ReadAll(DataFile(DolphinMenu)), "Exec");
    const QString entry = m_dir->filePath(QStringLiteral("launch.desktop"));
    WriteAll(entry, "[Desktop Entry]\nType=Application\nName=Launch\nExec=" + exec.toUtf8() + "\n");
    const CommandRun launch = Run(gio, {QStringLiteral("launch"), entry, document});
    QVERIFY2(launch.exitCode == 0, qPrintable(launch.output));
    // The launcher may return before the program has written its record, so the file is polled for
    // up to 30 seconds. The whole content must be the one document path: a path split at its
    // blank, or an additional argument, would give more lines.
    QTRY_COMPARE_WITH_TIMEOUT(QString::fromUtf8(ReadAll(record)), document + u'\n', 30000);
}

void TestDesktopVerbs::nautilusScriptConvertsOnlyTickedExtensions() {
    // Nautilus runs the script in the files' folder with their names; only
    // the names of ticked extensions reach the program, each on its own, in
    // any case, and a name that looks like an option stays a file.
    const QString recorder = m_dir->filePath(QStringLiteral("it's a recorder"));
    const QString record = m_dir->filePath(QStringLiteral("record.txt"));
    WriteRecorder(recorder, record);
    DesktopContextMenuVerbs verbs(recorder, m_dataHome);
    verbs.RegisterVerb(QStringLiteral(".txt"));
    verbs.RegisterVerb(QStringLiteral(".rtf"));
    const QString folder = m_dir->filePath(QStringLiteral("documents"));
    QVERIFY(QDir().mkpath(folder));
    const CommandRun run = Run(DataFile(NautilusScript),
                               {QStringLiteral("notes.txt"), QStringLiteral("STORY.RTF"),
                                QStringLiteral("picture.png"), QStringLiteral("-q.txt"),
                                QStringLiteral("key.asc"), QStringLiteral("main.c"),
                                folder + QStringLiteral("/abs path.Txt"), QStringLiteral("txt")},
                               folder);
    QVERIFY2(run.exitCode == 0, qPrintable(run.output));
    // Of eight names four reach the program. "picture.png", "key.asc" and "main.c" have other
    // extensions, and "txt" has no dot. The relative names get "./" in front, which keeps "-q.txt"
    // from being read as an option, while the absolute path stays as it is.
    QCOMPARE(QString::fromUtf8(ReadAll(record)).split(u'\n', Qt::SkipEmptyParts),
             (QStringList{"./notes.txt", "./STORY.RTF", "./-q.txt", folder + "/abs path.Txt"}));

    verbs.UnregisterVerb(QStringLiteral(".txt"));
    // The recorder appends, so the lines of the first run have to go before the second one.
    QFile::remove(record);
    // With .txt unticked the first name must be skipped, and skipping it may neither stop the loop
    // nor make the script report a failure.
    QCOMPARE(Run(DataFile(NautilusScript), {QStringLiteral("notes.txt"), QStringLiteral("a.rtf")},
                 folder)
                 .exitCode,
             0);
    QCOMPARE(QString::fromUtf8(ReadAll(record)), QStringLiteral("./a.rtf\n"));
}

void TestDesktopVerbs::defaultApplicationStaysUnchanged() {
    // What a double click opens: GLib's answer for the type, with the test's
    // data folder as the user's. Ticking must not change it; an older
    // version's entry that took it over goes.
    const QString gio = QStandardPaths::findExecutable(QStringLiteral("gio"));
    const QString update =
        QStandardPaths::findExecutable(QStringLiteral("update-desktop-database"));
    if (gio.isEmpty() || update.isEmpty())
        QSKIP("gio or update-desktop-database is not installed");
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_DATA_HOME"), m_dataHome);
    // The user's own choice of default applications lives in the configuration folder. Pointing it
    // to an empty place keeps that choice from hiding a takeover. Both variables are set for the
    // child processes only.
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"),
                       m_dir->filePath(QStringLiteral("config")));
    const auto defaultApplication = [&] {
        return Run(gio, {QStringLiteral("mime"), QStringLiteral("text/plain")}, QString(),
                   environment)
            .output;
    };
    QVERIFY(QDir().mkpath(m_dataHome + QStringLiteral("/applications")));
    const QString before = defaultApplication();
    DesktopContextMenuVerbs verbs = Verbs();
    verbs.RegisterVerb(QStringLiteral(".txt"));
    QCOMPARE(defaultApplication(), before);
    // If the first answer already named the program, the comparison above would prove nothing.
    QVERIFY2(!before.contains(QStringLiteral("quillmar")), qPrintable(before));

    // GLib lists an entry only when its program exists.
    const QByteArray program = QStandardPaths::findExecutable(QStringLiteral("sh")).toUtf8();
    WriteAll(EntryPath(TextPlainEntry), "[Desktop Entry]\nType=Application\nName=Convert to html\n"
                                        "Exec=" +
                                            program +
                                            " %f\nMimeType=text/plain;\nNoDisplay=true\n");
    // GLib finds the programs for a type through the cache this tool builds, so the planted entry
    // takes effect only after the update.
    QCOMPARE(Run(update, {m_dataHome + QStringLiteral("/applications")}).exitCode, 0);
    // Confirms that the planted entry really takes the type over. Without this check the last
    // comparison could pass even if the entry had never had an effect.
    QVERIFY(defaultApplication().contains(TextPlainEntry));
    // Registering once more must remove the older entry, so that the answer returns to the text
    // recorded at the start.
    verbs.RegisterVerb(QStringLiteral(".txt"));
    QCOMPARE(defaultApplication(), before);
}

// Creates a core application without a display connection, so the tests run on a machine without a
// desktop session. The application object is also what applicationFilePath() depends on.
QTEST_GUILESS_MAIN(TestDesktopVerbs)
#include "test_desktopverbs.moc"
