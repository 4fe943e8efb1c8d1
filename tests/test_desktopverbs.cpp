// SPDX-License-Identifier: GPL-3.0-or-later
// The "Convert to html" verb as file-manager actions: which extensions have a
// file type, what ticking and unticking writes to and removes from the user's
// data folder, how the settings load and save see it, that the command survives
// the files' quoting, and that no default application changes.
#include "platform/desktopverbs.h"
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
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace quillmar;

namespace {

// A file name carries its type with the slash turned into a dash, so application/x-mswrite gives
// quillmar-convert-application-x-mswrite. The names are spelled out here rather than built from
// the type, so a change to the naming scheme makes these tests fail.
const QString TextPlainEntry = QStringLiteral("quillmar-convert-text-plain.desktop");
const QString RtfEntry = QStringLiteral("quillmar-convert-application-rtf.desktop");
const QString WriteEntry = QStringLiteral("quillmar-convert-application-x-mswrite.desktop");
// One script serves the ticked types together, whereas the entries above stand for one type each.
// The path is relative to the data folder.
const QString NautilusScript = QStringLiteral("nautilus/scripts/Convert to html");

// A missing or unreadable file gives the same empty result as an empty one, so a comparison with
// expected content fails instead of stopping the test run.
QByteArray ReadAll(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Creates the parent folders first, because opening a file for writing does not. A failing QVERIFY
// in a helper records the failure but returns only from the helper, so the calling test carries
// on.
void WriteAll(const QString &path, const QByteArray &bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Every file a test left below the data folder, relative to it, by name.
QStringList EntriesIn(const QString &dataHome) {
    QStringList files;
    QDirIterator it(dataHome, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(QDir(dataHome).relativeFilePath(it.next()));
    // The cache is written by update-desktop-database, so whether it exists can depend on the
    // tools installed on the machine. It is dropped to keep the expected lists the same
    // everywhere.
    files.removeAll(QStringLiteral("applications/mimeinfo.cache"));
    // The iterator promises no order, so the list is sorted; callers sort what they expect in the
    // same way.
    files.sort();
    return files;
}

// The action files of one type, named like its Dolphin service menu entry.
QStringList TypeFiles(const QString &entry) {
    QString nemo = entry;
    nemo.replace(QStringLiteral(".desktop"), QStringLiteral(".nemo_action"));
    // Callers rely on the order: index 0 is the file-manager action, 1 the Dolphin service menu, 2
    // the Nemo action. The paths also happen to be in alphabetical order, which userDataHome()
    // needs because it compares them unsorted with a sorted list.
    return {QStringLiteral("file-manager/actions/") + entry,
            QStringLiteral("kio/servicemenus/") + entry, QStringLiteral("nemo/actions/") + nemo};
}

QStringList Sorted(QStringList list) {
    list.sort();
    return list;
}

// The value of a key in a key file, the first one found in any group.
QString KeyValue(const QByteArray &text, const QString &key) {
    // Groups are ignored, so a key that occurs in several groups yields its topmost value. The
    // value comes back as it stands in the file, with its escapes still in place, and a missing
    // key cannot be told from an empty one.
    for (const QString &line : QString::fromUtf8(text).split(u'\n')) {
        // The equals sign is part of the match, so looking for MimeType does not stop at a
        // MimeTypes line. For "Type=Action" the key has four characters and mid(5) returns
        // "Action".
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
    // Only the pointer to the name is kept, so it must outlive the guard, as a string literal
    // does. Whether the variable was set is remembered separately, because an empty value and an
    // unset variable must be restored differently.
    explicit EnvironmentGuard(const char *name)
        : m_name(name), m_was(qEnvironmentVariableIsSet(name)), m_value(qgetenv(name)) {}
    // Runs as well when a failed QCOMPARE returns early from the test. Without it the changed
    // variable would leak into later tests, which share this process.
    ~EnvironmentGuard() {
        if (m_was)
            qputenv(m_name, m_value);
        else
            qunsetenv(m_name);
    }

private:
    const char *m_name;
    bool m_was;
    QByteArray m_value;
};

// The flags of a save, ticked by extension.
ConversionOptions Ticked(const QStringList &extensions) {
    // Flag and extension are matched by index. The tests below depend on .txt being at index 0,
    // .rtf at 1, .wri at 2 and .asc at 3.
    ConversionOptions options;
    for (int i = 0; i < ContextMenuExtensionCount; ++i)
        options.ContextMenu[i] = extensions.contains(ContextMenuExtensions[i]);
    return options;
}

// A program that adds its arguments, one a line, to a record file.
void WriteRecorder(const QString &recorder, const QString &record) {
    // The shell's printf repeats its format for each argument, so an argument with blanks stays on
    // one line. Output is appended, so several starts of the program add up in one record. The
    // record path stands in single quotes and must not contain one itself.
    WriteAll(recorder,
             QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$@\" >> '%1'\n").arg(record).toUtf8());
    // WriteAll creates a file without the execute bit, and the script could not be started without
    // it.
    QVERIFY(
        QFile::setPermissions(recorder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
}

// An exit code of -1 stands for a program that did not start, did not finish in time or crashed,
// so a check for 0 covers these cases too.
struct CommandRun {
    int exitCode = -1;
    QString output;
};

CommandRun Run(const QString &program, const QStringList &arguments,
               const QString &folder = QString(),
               const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment()) {
    // Error output is merged into the normal output, so a failed check can print what the program
    // complained about. An empty folder leaves the program in the test's own working directory.
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(folder);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    CommandRun run;
    // Also false when the program could not be started. The result then keeps its -1 and an empty
    // output, and a process still running is killed when the QProcess is destroyed.
    if (!process.waitForFinished(60000))
        return run;
    // After a crash the number from exitCode() means nothing, so it is replaced by -1.
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.output = QString::fromUtf8(process.readAll());
    return run;
}

} // namespace

// Drives the verbs against a temporary data folder instead of the user's own. Most checks look at
// the files on disk rather than at the object, since the files are what the file managers and a
// later program start get to see.
class TestDesktopVerbs : public QObject {
    Q_OBJECT

private:
    // Replaced by init(), which deletes the previous folder with whatever the last test left in
    // it.
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_dataHome;
    QString m_programFolder;
    // No file exists at this path. Registering must therefore work without looking for the
    // program, and tests that really start something pass a recorder script instead.
    QString m_executable;

    // Returns a new object on each call, so state seen through a second one can only have come
    // from the disk.
    DesktopContextMenuVerbs Verbs() const { return {m_executable, m_dataHome}; }
    QString DataFile(const QString &relative) const { return m_dataHome + u'/' + relative; }
    // Where older versions put the verb: an application entry.
    QString EntryPath(const QString &name) const {
        return m_dataHome + QStringLiteral("/applications/") + name;
    }

private slots:
    // Qt Test calls this slot before each test function and again before each data row, so rows
    // never see one another's files. A slot ending in _data supplies the rows for the test of the
    // same name.
    void init();
    void fileTypeOfExtension_data();
    void fileTypeOfExtension();
    void tickingWritesTheActionsOfTheFileType_data();
    void tickingWritesTheActionsOfTheFileType();
    void extensionsOfOneTypeShareTheVerb();
    void saveInFixedOrderDecidesSharedVerb_data();
    void saveInFixedOrderDecidesSharedVerb();
    void extensionWithoutTypeIsNeverRegistered_data();
    void extensionWithoutTypeIsNeverRegistered();
    void handWrittenFileLoadsAsRegistered_data();
    void handWrittenFileLoadsAsRegistered();
    void registeringRewritesWithTheCurrentExecutable();
    void registeringReplacesTheOlderApplicationEntry();
    void unregisteringRemovesTheActions();
    void foreignNautilusScriptIsLeftAlone();
    void unwritableFolderIsSkippedSilently();
    void runningProgramUsesItsExecutableAndDataHome();
    void userDataHome_data();
    void userDataHome();
    void execLineQuotesThePath_data();
    void execLineQuotesThePath();
    void desktopLaunchesTheExecutableWithTheFile();
    void nautilusScriptConvertsOnlyTickedTypes();
    void defaultApplicationStaysUnchanged();
};

void TestDesktopVerbs::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // The data folder is only named, not created: registering has to create it, and
    // unwritableFolderIsSkippedSilently() puts a plain file in its place.
    m_dataHome = m_dir->filePath(QStringLiteral("data"));
    m_programFolder = m_dir->filePath(QStringLiteral("program")) + u'/';
    QVERIFY(QDir().mkpath(m_programFolder));
    m_executable = m_dir->filePath(QStringLiteral("bin/quillmar"));
}

void TestDesktopVerbs::fileTypeOfExtension_data() {
    QTest::addColumn<QString>("extension");
    QTest::addColumn<QString>("fileType");
    QTest::newRow("text file") << ".txt"
                               << "text/plain";
    QTest::newRow("ASCII text shares the text type") << ".asc"
                                                     << "text/plain";
    // Extensions are matched without regard to case, as the files of users come in both spellings.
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

void TestDesktopVerbs::fileTypeOfExtension() {
    QFETCH(QString, extension);
    QFETCH(QString, fileType);
    // Nothing has been registered and the data folder does not exist yet, so the answer cannot
    // depend on files written by the verb.
    QCOMPARE(Verbs().FileTypeOf(extension), fileType);
}

void TestDesktopVerbs::tickingWritesTheActionsOfTheFileType_data() {
    QTest::addColumn<QString>("extension");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("fileType");
    QTest::newRow(".txt") << ".txt" << TextPlainEntry << "text/plain";
    QTest::newRow(".rtf") << ".rtf" << RtfEntry << "application/rtf";
    QTest::newRow(".wri") << ".wri" << WriteEntry << "application/x-mswrite";
}

void TestDesktopVerbs::tickingWritesTheActionsOfTheFileType() {
    QFETCH(QString, extension);
    QFETCH(QString, entry);
    QFETCH(QString, fileType);
    DesktopContextMenuVerbs verbs = Verbs();
    QVERIFY(!verbs.VerbRegistered(extension));
    verbs.RegisterVerb(extension);
    QVERIFY(verbs.VerbRegistered(extension));
    // The complete list is compared, so a stray extra file fails as well, above all an entry below
    // applications, which could make the program a candidate for opening the type.
    QCOMPARE(EntriesIn(m_dataHome), Sorted(TypeFiles(entry) << NautilusScript));

    // The path is quoted even when it contains nothing that needs it.
    const QString exec = u'"' + m_executable + u'"';
    const QStringList files = TypeFiles(entry);
    const QByteArray manager = ReadAll(DataFile(files[0]));
    QCOMPARE(KeyValue(manager, "Type"), QStringLiteral("Action"));
    QCOMPARE(KeyValue(manager, "Name"), QStringLiteral("Convert to html"));
    QCOMPARE(KeyValue(manager, "Exec"), exec + QStringLiteral(" %f"));
    // The three formats spell this key differently: MimeTypes here, MimeType for Dolphin and
    // Mimetypes for Nemo. KeyValue respects case, so a mix-up is noticed. The value is a list and
    // ends with a semicolon even for one type.
    QCOMPARE(KeyValue(manager, "MimeTypes"), fileType + u';');
    const QByteArray dolphin = ReadAll(DataFile(files[1]));
    QCOMPARE(KeyValue(dolphin, "Type"), QStringLiteral("Service"));
    QCOMPARE(KeyValue(dolphin, "Name"), QStringLiteral("Convert to html"));
    QCOMPARE(KeyValue(dolphin, "Exec"), exec + QStringLiteral(" %f"));
    QCOMPARE(KeyValue(dolphin, "MimeType"), fileType + u';');
    QVERIFY2(IsExecutable(DataFile(files[1])), "Dolphin runs only executable service menus");
    const QByteArray nemo = ReadAll(DataFile(files[2]));
    // Nemo expects its own group name, so the usual Desktop Entry header would not do here.
    QVERIFY(nemo.startsWith("[Nemo Action]\n"));
    QCOMPARE(KeyValue(nemo, "Name"), QStringLiteral("Convert to html"));
    QCOMPARE(KeyValue(nemo, "Exec"), exec + QStringLiteral(" %F"));
    // The value "s" limits the action to a single selected file, so the list that %F stands for
    // holds one name.
    QCOMPARE(KeyValue(nemo, "Selection"), QStringLiteral("s"));
    QCOMPARE(KeyValue(nemo, "Mimetypes"), fileType + u';');
    // The script carries its list of types in its own text, and that text is where registering and
    // unregistering a further type must find it again.
    QCOMPARE(NautilusScriptTypes(ReadAll(DataFile(NautilusScript))), QStringList{fileType});
    QVERIFY(IsExecutable(DataFile(NautilusScript)));
}

// Registration belongs to the file type, not to the extension. Both .asc and .txt are text/plain,
// so ticking one shows the other as ticked, and unticking either removes the files for both.
void TestDesktopVerbs::extensionsOfOneTypeShareTheVerb() {
    DesktopContextMenuVerbs verbs = Verbs();
    verbs.RegisterVerb(QStringLiteral(".asc"));
    QVERIFY(verbs.VerbRegistered(QStringLiteral(".txt")));
    QCOMPARE(EntriesIn(m_dataHome), Sorted(TypeFiles(TextPlainEntry) << NautilusScript));
    verbs.UnregisterVerb(QStringLiteral(".txt"));
    QVERIFY(!verbs.VerbRegistered(QStringLiteral(".asc")));
    // With its last type gone the script must be removed too, not left behind with an empty list.
    QCOMPARE(EntriesIn(m_dataHome), QStringList());
}

void TestDesktopVerbs::saveInFixedOrderDecidesSharedVerb_data() {
    QTest::addColumn<QStringList>("ticked");
    QTest::addColumn<QStringList>("entries"); // Dolphin entries, one per registered type
    // The save goes through the extensions by index: .txt at 0 writes the text/plain files, then
    // the unticked .asc at 3 removes them again, so nothing remains.
    QTest::newRow(".txt on, .asc off: the later .asc wins") << QStringList{".txt"} << QStringList{};
    QTest::newRow(".txt off, .asc on: the later .asc wins")
        << QStringList{".asc"} << QStringList{TextPlainEntry};
    QTest::newRow("both on") << QStringList{".txt", ".asc"} << QStringList{TextPlainEntry};
    // Only three entries come from all the boxes: .txt and .asc share one, and the extensions
    // without a file type add none.
    QTest::newRow("every box; the types without one change nothing")
        << QStringList(ContextMenuExtensions.begin(), ContextMenuExtensions.end())
        << QStringList{RtfEntry, WriteEntry, TextPlainEntry};
    QTest::newRow("none") << QStringList{} << QStringList{};
}

void TestDesktopVerbs::saveInFixedOrderDecidesSharedVerb() {
    QFETCH(QStringList, ticked);
    QFETCH(QStringList, entries);
    DesktopContextMenuVerbs verbs = Verbs();
    // Start from the opposite state so that each save has something to change.
    for (const QString &extension : ContextMenuExtensions) {
        // With .txt and .asc ticked, for example, this registers .rtf and .wri beforehand, so the
        // save has to remove two types and add one.
        if (!ticked.contains(extension))
            verbs.RegisterVerb(extension);
    }
    SettingsSave(m_programFolder, Ticked(ticked), ProgramState(), QString(), QString(), &verbs);
    QStringList expectedFiles;
    for (const QString &entry : entries)
        expectedFiles += TypeFiles(entry);
    // The script is expected once however many types are registered, and not at all when there are
    // none.
    if (!entries.isEmpty())
        expectedFiles << NautilusScript;
    QCOMPARE(EntriesIn(m_dataHome), Sorted(expectedFiles));

    // The load reads back what the folders hold, extensions of one type
    // alike, whatever the flags were before.
    const std::array<bool, ContextMenuExtensionCount> expected{entries.contains(TextPlainEntry),
                                                               entries.contains(RtfEntry),
                                                               entries.contains(WriteEntry),
                                                               entries.contains(TextPlainEntry),
                                                               false,
                                                               false,
                                                               false};
    ConversionOptions loaded;
    // Each flag starts as the opposite of what is expected, so a flag that the load skips shows up
    // as a difference.
    for (int i = 0; i < ContextMenuExtensionCount; ++i)
        loaded.ContextMenu[i] = !expected[i];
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
    // The planted names are those that would result if the generic type or an empty type were
    // taken for a real one. A lookup by such a name would then wrongly find the verb registered.
    QFETCH(QString, extension);
    // Files for unknown data must neither be written nor count for it.
    const QString unknown = QStringLiteral("quillmar-convert-application-octet-stream.desktop");
    WriteAll(EntryPath(unknown), "[Desktop Entry]\n");
    WriteAll(DataFile(QStringLiteral("kio/servicemenus/") + unknown), "[Desktop Entry]\n");
    WriteAll(DataFile(QStringLiteral("kio/servicemenus/quillmar-convert-.desktop")),
             "[Desktop Entry]\n");
    // Taken after planting, so the comparisons below also prove that unregistering leaves these
    // files in place.
    const QStringList before = EntriesIn(m_dataHome);
    DesktopContextMenuVerbs verbs = Verbs();
    QCOMPARE(verbs.FileTypeOf(extension), QString());
    QVERIFY(!verbs.VerbRegistered(extension));
    verbs.RegisterVerb(extension);
    QCOMPARE(EntriesIn(m_dataHome), before);
    verbs.UnregisterVerb(extension);
    QCOMPARE(EntriesIn(m_dataHome), before);
}

// A single file in any one of the four places is enough to count as registered; the other three
// stay absent in each row.
void TestDesktopVerbs::handWrittenFileLoadsAsRegistered_data() {
    QTest::addColumn<QString>("file");
    QTest::newRow("older version's application entry") << "applications/" + TextPlainEntry;
    QTest::newRow("Dolphin service menu") << "kio/servicemenus/" + TextPlainEntry;
    QTest::newRow("Nemo action") << "nemo/actions/quillmar-convert-text-plain.nemo_action";
    QTest::newRow("FileManager-Actions entry") << "file-manager/actions/" + TextPlainEntry;
}

void TestDesktopVerbs::handWrittenFileLoadsAsRegistered() {
    QFETCH(QString, file);
    // The content names neither a command nor a type, so only the file's place and name can make
    // it count.
    const QByteArray handWritten = "[Desktop Entry]\nType=Application\nName=Mine\n";
    WriteAll(DataFile(file), handWritten);
    DesktopContextMenuVerbs verbs = Verbs();
    ConversionOptions options;
    LoadReport report;
    SettingsLoad(m_programFolder, options, report, &verbs);
    // Index 0 is .txt and index 3 is .asc, which share the type; .rtf at index 1 must stay off.
    QVERIFY(options.ContextMenu[0]);
    QVERIFY(options.ContextMenu[3]);
    QVERIFY(!options.ContextMenu[1]);
    // Loading only reads: a file edited by hand must come through it unchanged.
    QCOMPARE(ReadAll(DataFile(file)), handWritten);
}

void TestDesktopVerbs::registeringRewritesWithTheCurrentExecutable() {
    // The files are overwritten twice, first over planted content and then over what a program at
    // another path has registered. Registering must therefore not stop because the type is already
    // there.
    const QStringList files = TypeFiles(TextPlainEntry);
    for (const QString &file : files)
        WriteAll(DataFile(file), "[Desktop Entry]\nName=Old\nExec=/old/place/quillmar\n");
    WriteAll(DataFile(NautilusScript), NautilusScriptText("/old/place/quillmar", {"text/plain"}));
    DesktopContextMenuVerbs(QStringLiteral("/moved/once/quillmar"), m_dataHome)
        .RegisterVerb(QStringLiteral(".txt"));
    Verbs().RegisterVerb(QStringLiteral(".txt"));
    const QString exec = u'"' + m_executable + u'"';
    QCOMPARE(KeyValue(ReadAll(DataFile(files[0])), "Exec"), exec + QStringLiteral(" %f"));
    QCOMPARE(KeyValue(ReadAll(DataFile(files[1])), "Exec"), exec + QStringLiteral(" %f"));
    QCOMPARE(KeyValue(ReadAll(DataFile(files[2])), "Exec"), exec + QStringLiteral(" %F"));
    // The planted file had no execute bit, so registering has to set it on an existing file as
    // well.
    QVERIFY(IsExecutable(DataFile(files[1])));
    // Comparing the whole text shows that text/plain, already in the old script, was not listed a
    // second time.
    QCOMPARE(ReadAll(DataFile(NautilusScript)), NautilusScriptText(m_executable, {"text/plain"}));
}

void TestDesktopVerbs::registeringReplacesTheOlderApplicationEntry() {
    // Older versions claimed the type with an application entry; ticking
    // again must leave only the actions.
    WriteAll(EntryPath(TextPlainEntry), "[Desktop Entry]\nType=Application\nName=Convert to html\n"
                                        "Exec=quillmar %f\nMimeType=text/plain;\n");
    WriteAll(EntryPath(QStringLiteral("someone-else.desktop")), "[Desktop Entry]\nName=Other\n");
    DesktopContextMenuVerbs verbs = Verbs();
    // Ticked through .asc although the old entry is named after the type, so the cleanup must go
    // by type as well.
    verbs.RegisterVerb(QStringLiteral(".asc"));
    QCOMPARE(EntriesIn(m_dataHome),
             Sorted(TypeFiles(TextPlainEntry)
                    << NautilusScript << QStringLiteral("applications/someone-else.desktop")));
}

void TestDesktopVerbs::unregisteringRemovesTheActions() {
    // Files of other programs in the same folders; they must survive each step.
    const QString other = QStringLiteral("applications/someone-else.desktop");
    const QString otherAction = QStringLiteral("kio/servicemenus/someone-else.desktop");
    WriteAll(DataFile(other), "[Desktop Entry]\nType=Application\nName=Other\nExec=other\n");
    WriteAll(DataFile(otherAction), "[Desktop Entry]\nType=Service\n");
    WriteAll(EntryPath(TextPlainEntry), "[Desktop Entry]\nName=Hand-made, no Exec\n");
    DesktopContextMenuVerbs verbs = Verbs();
    verbs.RegisterVerb(QStringLiteral(".rtf"));
    verbs.RegisterVerb(QStringLiteral(".txt"));
    // This order is both the order of ticking and the alphabetical one.
    QCOMPARE(NautilusScriptTypes(ReadAll(DataFile(NautilusScript))),
             (QStringList{"application/rtf", "text/plain"}));
    // The shared script must be rewritten with the types that remain, not deleted, while .rtf is
    // still ticked.
    verbs.UnregisterVerb(QStringLiteral(".txt"));
    QVERIFY(!verbs.VerbRegistered(QStringLiteral(".txt")));
    QVERIFY(verbs.VerbRegistered(QStringLiteral(".rtf")));
    QCOMPARE(NautilusScriptTypes(ReadAll(DataFile(NautilusScript))),
             QStringList{"application/rtf"});
    verbs.UnregisterVerb(QStringLiteral(".rtf"));
    QCOMPARE(EntriesIn(m_dataHome), Sorted({other, otherAction}));
    // Unregistering twice must be harmless, as a save with an unticked box does it whether or not
    // the verb was there.
    verbs.UnregisterVerb(QStringLiteral(".rtf")); // nothing left to remove
    QCOMPARE(EntriesIn(m_dataHome), Sorted({other, otherAction}));
}

// The user may own a script of the same name. Unregistering must recognise that it was not written
// by the verb and leave it byte for byte as it was.
void TestDesktopVerbs::foreignNautilusScriptIsLeftAlone() {
    const QByteArray mine = "#!/bin/sh\necho my own script\n";
    WriteAll(DataFile(NautilusScript), mine);
    Verbs().UnregisterVerb(QStringLiteral(".txt"));
    QCOMPARE(ReadAll(DataFile(NautilusScript)), mine);
}

void TestDesktopVerbs::unwritableFolderIsSkippedSilently() {
    // A plain file where the data folder should be: nothing can be written
    // below it, whoever runs the test.
    WriteAll(m_dataHome, "not a folder");
    // Taking away write permission would not do for this test, because root can write regardless.
    // A file in the folder's place stops root too.
    DesktopContextMenuVerbs verbs = Verbs();
    verbs.RegisterVerb(QStringLiteral(".txt"));
    QVERIFY(!verbs.VerbRegistered(QStringLiteral(".txt")));
    verbs.UnregisterVerb(QStringLiteral(".txt"));
    // The obstacle must not be deleted or replaced to make room for the folder.
    QCOMPARE(ReadAll(m_dataHome), QByteArray("not a folder"));
}

void TestDesktopVerbs::runningProgramUsesItsExecutableAndDataHome() {
    EnvironmentGuard guard("XDG_DATA_HOME");
    // Must be set before the verbs are created and used, or the test would write into the data
    // folder of whoever runs it.
    qputenv("XDG_DATA_HOME", m_dataHome.toUtf8());
    DesktopContextMenuVerbs verbs = DesktopContextMenuVerbs::ForRunningProgram();
    verbs.RegisterVerb(QStringLiteral(".txt"));
    // The running program here is the test binary itself. Its path is compared without escaping,
    // so this expects a build folder whose path has no quote, backtick, dollar, backslash or
    // percent sign.
    QCOMPARE(
        KeyValue(ReadAll(DataFile(QStringLiteral("kio/servicemenus/") + TextPlainEntry)), "Exec"),
        u'"' + QCoreApplication::applicationFilePath() + QStringLiteral("\" %f"));
}

void TestDesktopVerbs::userDataHome_data() {
    QTest::addColumn<QByteArray>("configured");
    QTest::addColumn<QString>("underHome"); // empty: the configured folder itself
    // The trailing slash is dropped, so "/srv/share/" is expected back as "/srv/share" and joined
    // paths have no double slash.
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
    // An empty value stands for the row in which the variable is not set at all.
    if (configured.isEmpty())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", configured);
    const QString expected =
        underHome.isEmpty() ? QStringLiteral("/srv/share") : m_dir->path() + underHome;
    QCOMPARE(UserDataHome(), expected);
    QStringList expectedPaths;
    for (const QString &file : TypeFiles(TextPlainEntry))
        expectedPaths << expected + u'/' + file;
    // The expected paths are not sorted again, because TypeFiles already returns them in
    // alphabetical order. Only paths are compared here; nothing is registered.
    QCOMPARE(Sorted(TypeActionPaths(UserDataHome(), QStringLiteral("text/plain"))), expectedPaths);
    QCOMPARE(NautilusScriptPath(UserDataHome()), expected + u'/' + NautilusScript);
}

void TestDesktopVerbs::execLineQuotesThePath_data() {
    QTest::addColumn<QString>("executable");
    QTest::addColumn<QString>("execValue"); // as it must stand in the file
    QTest::newRow("plain path") << "/opt/quillmar/bin/quillmar"
                                << "\"/opt/quillmar/bin/quillmar\"";
    QTest::newRow("blanks") << "/home/a b/My Programs/quillmar"
                            << "\"/home/a b/My Programs/quillmar\"";
    // Two layers of escaping add up. Quoting for Exec puts a backslash before a quote, backtick or
    // dollar, and the rules for string values in a key file then double that backslash. A quote
    // thus has two backslashes before it in the file, written as four in this literal plus one for
    // the quote itself.
    QTest::newRow("quote, backtick, dollar")
        << "/home/\"q\"/`b`/$d/quillmar"
        << "\"/home/\\\\\"q\\\\\"/\\\\`b\\\\`/\\\\$d/quillmar\"";
    // One backslash becomes two by the quoting and four by the string rules, hence the eight in
    // this literal.
    QTest::newRow("backslash") << "/home/back\\slash/quillmar"
                               << "\"/home/back\\\\\\\\slash/quillmar\"";
    // A single percent sign starts a field code, so the "%f" inside this path would be replaced by
    // the file's name unless it is doubled.
    QTest::newRow("percent") << "/home/100%f/quillmar"
                             << "\"/home/100%%f/quillmar\"";
}

void TestDesktopVerbs::execLineQuotesThePath() {
    QFETCH(QString, executable);
    QFETCH(QString, execValue);
    DesktopContextMenuVerbs(executable, m_dataHome).RegisterVerb(QStringLiteral(".txt"));
    const QStringList files = TypeFiles(TextPlainEntry);
    // The field code stays outside the quotes, where the launcher expands it.
    QCOMPARE(KeyValue(ReadAll(DataFile(files[0])), "Exec"), execValue + QStringLiteral(" %f"));
    QCOMPARE(KeyValue(ReadAll(DataFile(files[1])), "Exec"), execValue + QStringLiteral(" %f"));
    QCOMPARE(KeyValue(ReadAll(DataFile(files[2])), "Exec"), execValue + QStringLiteral(" %F"));

    // The same command in an application entry must pass the desktop's own
    // validation of the quoting.
    const QString validator =
        QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
    // The comparisons above have already run by now, so a machine without the tool skips only the
    // second opinion.
    if (validator.isEmpty())
        QSKIP("desktop-file-validate is not installed (package desktop-file-utils)");
    const QString entry = m_dir->filePath(QStringLiteral("check.desktop"));
    // The Exec value is copied with its escapes intact, since KeyValue does not undo them, into a
    // minimal application entry of the kind the validator checks.
    WriteAll(entry, "[Desktop Entry]\nType=Application\nName=Check\nExec=" +
                        KeyValue(ReadAll(DataFile(files[1])), "Exec").toUtf8() + "\n");
    const CommandRun validation = Run(validator, {entry});
    // Output must be empty too, so a mere warning about the quoting fails the test.
    QVERIFY2(validation.exitCode == 0 && validation.output.isEmpty(),
             qPrintable(validation.output));
}

void TestDesktopVerbs::desktopLaunchesTheExecutableWithTheFile() {
    // A file manager's launcher must undo the file's escaping exactly: run the
    // Dolphin action's command through GLib's launcher and check the program
    // at an awkward path got the file. (GLib looks for the program before it
    // turns "%%" back into "%", so a percent sign is left out here; the
    // validation above covers it.)
    const QString gio = QStandardPaths::findExecutable(QStringLiteral("gio"));
    if (gio.isEmpty())
        QSKIP("gio is not installed (package libglib2.0-bin)");
    // Holds a blank, quotes, backticks, a dollar name and one backslash. If a shell ever read the
    // path unquoted, it would expand $HOME or try to run c.
    const QString folder = m_dir->filePath(QStringLiteral("a \"b\" `c` $HOME \\d"));
    QVERIFY(QDir().mkpath(folder));
    const QString recorder = folder + QStringLiteral("/record args");
    const QString record = m_dir->filePath(QStringLiteral("record.txt"));
    // The blank in the name shows whether the file arrives as one argument or is split into two.
    const QString document = m_dir->filePath(QStringLiteral("my notes.txt"));
    WriteRecorder(recorder, record);
    WriteAll(document, "text\n");
    DesktopContextMenuVerbs(recorder, m_dataHome).RegisterVerb(QStringLiteral(".txt"));

    const QString exec =
        KeyValue(ReadAll(DataFile(QStringLiteral("kio/servicemenus/") + TextPlainEntry)), "Exec");
    const QString entry = m_dir->filePath(QStringLiteral("launch.desktop"));
    WriteAll(entry, "[Desktop Entry]\nType=Application\nName=Launch\nExec=" + exec.toUtf8() + "\n");
    const CommandRun launch = Run(gio, {QStringLiteral("launch"), entry, document});
    QVERIFY2(launch.exitCode == 0, qPrintable(launch.output));
    // The launcher may return before the program has written anything, so the record is polled for
    // up to 30 seconds. It must hold exactly one line with the document's path.
    QTRY_COMPARE_WITH_TIMEOUT(QString::fromUtf8(ReadAll(record)), document + u'\n', 30000);
}

void TestDesktopVerbs::nautilusScriptConvertsOnlyTickedTypes() {
    // Nautilus runs the script in the files' folder with their names; only
    // the names of ticked types reach the program, each on its own, and a
    // name that looks like an option stays a file.
    const QString recorder = m_dir->filePath(QStringLiteral("it's a recorder"));
    const QString record = m_dir->filePath(QStringLiteral("record.txt"));
    WriteRecorder(recorder, record);
    DesktopContextMenuVerbs verbs(recorder, m_dataHome);
    verbs.RegisterVerb(QStringLiteral(".txt"));
    verbs.RegisterVerb(QStringLiteral(".rtf"));
    const QString folder = m_dir->filePath(QStringLiteral("documents"));
    QVERIFY(QDir().mkpath(folder));
    // None of these files exist, so the script can go by name only. STORY.RTF and "abs path.Txt"
    // match whatever their case, "-q.asc" matches through the type shared with .txt, picture.png
    // has an unticked type, and "txt" has no extension at all.
    const CommandRun run = Run(DataFile(NautilusScript),
                               {QStringLiteral("notes.txt"), QStringLiteral("STORY.RTF"),
                                QStringLiteral("picture.png"), QStringLiteral("-q.asc"),
                                folder + QStringLiteral("/abs path.Txt"), QStringLiteral("txt")},
                               folder);
    QVERIFY2(run.exitCode == 0, qPrintable(run.output));
    // Relative names gain a leading "./", which keeps "-q.asc" from being read as an option, while
    // the absolute path is passed as it is.
    QCOMPARE(QString::fromUtf8(ReadAll(record)).split(u'\n', Qt::SkipEmptyParts),
             (QStringList{"./notes.txt", "./STORY.RTF", "./-q.asc", folder + "/abs path.Txt"}));

    // Unticking .asc also takes away .txt, as they share the type. The script itself remains
    // because .rtf is still registered, so it can be run again below.
    verbs.UnregisterVerb(QStringLiteral(".asc"));
    // Removed so that a record found afterwards can only come from the next run.
    QFile::remove(record);
    // Having nothing to convert is not an error, so the script still ends with 0.
    QCOMPARE(Run(DataFile(NautilusScript), {QStringLiteral("notes.txt")}, folder).exitCode, 0);
    QVERIFY2(!QFile::exists(record), "an unticked type is not converted");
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
    // Only the child processes get this environment, so the test's own needs no guard. The
    // configuration folder is redirected as well, because the user's chosen defaults in
    // mimeapps.list would otherwise affect the answer.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_DATA_HOME"), m_dataHome);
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
    // If the answer named the program from the start, a takeover could not be told from the
    // earlier state.
    QVERIFY2(!before.contains(QStringLiteral("quillmar")), qPrintable(before));

    // GLib lists an entry only when its program exists.
    const QByteArray program = QStandardPaths::findExecutable(QStringLiteral("sh")).toUtf8();
    WriteAll(EntryPath(TextPlainEntry), "[Desktop Entry]\nType=Application\nName=Convert to html\n"
                                        "Exec=" +
                                            program +
                                            " %f\nMimeType=text/plain;\nNoDisplay=true\n");
    // GLib finds the types of application entries through the cache this tool writes, so without
    // it the new entry would go unnoticed.
    QCOMPARE(Run(update, {m_dataHome + QStringLiteral("/applications")}).exitCode, 0);
    // Shows that the query does notice a takeover. Without this step the equality checks could
    // pass simply because the test's data folder was not being read.
    QVERIFY(defaultApplication().contains(TextPlainEntry));
    // Ticking again must remove the planted entry, and with it the claim on text/plain.
    verbs.RegisterVerb(QStringLiteral(".txt"));
    QCOMPARE(defaultApplication(), before);
}

// Creates a QCoreApplication, which applicationFilePath() needs, and no window system, so the
// tests run without a display. The moc file is included below because the class with Q_OBJECT is
// defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestDesktopVerbs)
#include "test_desktopverbs.moc"
