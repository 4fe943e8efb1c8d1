// SPDX-License-Identifier: GPL-3.0-or-later
// The "Convert to html" verb as desktop entries: which extensions have a file
// type, what ticking and unticking does to the user's applications folder, how
// the settings load and save see it, and that file managers can read the entry.
#include "platform/desktopverbs.h"
#include "settings/desktopcontextmenuverbs.h"
#include "settings/settingsload.h"
#include "settings/settingssave.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

using namespace quillmar;

namespace {

const QString TextPlainEntry = QStringLiteral("quillmar-convert-text-plain.desktop");

QByteArray ReadAll(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteAll(const QString &path, const QByteArray &bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The entries a test left in the applications folder, by name.
QStringList EntriesIn(const QString &dataHome) {
    return QDir(dataHome + QStringLiteral("/applications"))
        .entryList({QStringLiteral("*.desktop")}, QDir::Files, QDir::Name);
}

QByteArray ExpectedEntry(const QString &execValue, const QString &mimeType) {
    return QStringLiteral("[Desktop Entry]\n"
                          "Type=Application\n"
                          "Name=Convert to html\n"
                          "Exec=%1 %f\n"
                          "MimeType=%2;\n"
                          "NoDisplay=true\n")
        .arg(execValue, mimeType)
        .toUtf8();
}

// Restores an environment variable when the test ends.
class TEnvironmentGuard {
public:
    explicit TEnvironmentGuard(const char *name)
        : m_name(name), m_was(qEnvironmentVariableIsSet(name)), m_value(qgetenv(name)) {}
    ~TEnvironmentGuard() {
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
TConversionOptions Ticked(const QStringList &extensions) {
    TConversionOptions options;
    for (int i = 0; i < ContextMenuExtensionCount; ++i)
        options.ContextMenu[i] = extensions.contains(ContextMenuExtensions[i]);
    return options;
}

} // namespace

class TestDesktopVerbs : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_dataHome;
    QString m_programFolder;
    QString m_executable;

    TDesktopContextMenuVerbs Verbs() const { return {m_executable, m_dataHome}; }
    QString EntryPath(const QString &name) const {
        return m_dataHome + QStringLiteral("/applications/") + name;
    }

private slots:
    void init();
    void fileTypeOfExtension_data();
    void fileTypeOfExtension();
    void tickingWritesTheEntryOfTheFileType_data();
    void tickingWritesTheEntryOfTheFileType();
    void extensionsOfOneTypeShareTheVerb();
    void saveInFixedOrderDecidesSharedVerb_data();
    void saveInFixedOrderDecidesSharedVerb();
    void extensionWithoutTypeIsNeverRegistered_data();
    void extensionWithoutTypeIsNeverRegistered();
    void handWrittenEntryWithoutExecLoadsAsRegistered();
    void registeringRewritesWithTheCurrentExecutable();
    void unregisteringRemovesTheEntry();
    void unwritableFolderIsSkippedSilently();
    void runningProgramUsesItsExecutableAndDataHome();
    void userDataHome_data();
    void userDataHome();
    void writtenEntryPassesValidation_data();
    void writtenEntryPassesValidation();
    void desktopLaunchesTheExecutableWithTheFile();
    void desktopDatabaseFollowsTheEntries();
};

void TestDesktopVerbs::init() {
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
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
    QCOMPARE(Verbs().FileTypeOf(extension), fileType);
}

void TestDesktopVerbs::tickingWritesTheEntryOfTheFileType_data() {
    QTest::addColumn<QString>("extension");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("fileType");
    QTest::newRow(".txt") << ".txt" << TextPlainEntry << "text/plain";
    QTest::newRow(".rtf") << ".rtf"
                          << "quillmar-convert-application-rtf.desktop"
                          << "application/rtf";
    QTest::newRow(".wri") << ".wri"
                          << "quillmar-convert-application-x-mswrite.desktop"
                          << "application/x-mswrite";
}

void TestDesktopVerbs::tickingWritesTheEntryOfTheFileType() {
    QFETCH(QString, extension);
    QFETCH(QString, entry);
    QFETCH(QString, fileType);
    TDesktopContextMenuVerbs verbs = Verbs();
    QVERIFY(!verbs.VerbRegistered(extension));
    verbs.RegisterVerb(extension);
    QVERIFY(verbs.VerbRegistered(extension));
    QCOMPARE(EntriesIn(m_dataHome), QStringList{entry});
    QCOMPARE(ReadAll(EntryPath(entry)), ExpectedEntry(u'"' + m_executable + u'"', fileType));
}

void TestDesktopVerbs::extensionsOfOneTypeShareTheVerb() {
    TDesktopContextMenuVerbs verbs = Verbs();
    verbs.RegisterVerb(QStringLiteral(".asc"));
    QVERIFY(verbs.VerbRegistered(QStringLiteral(".txt")));
    QCOMPARE(EntriesIn(m_dataHome), QStringList{TextPlainEntry});
    verbs.UnregisterVerb(QStringLiteral(".txt"));
    QVERIFY(!verbs.VerbRegistered(QStringLiteral(".asc")));
}

void TestDesktopVerbs::saveInFixedOrderDecidesSharedVerb_data() {
    QTest::addColumn<QStringList>("ticked");
    QTest::addColumn<QStringList>("entries");
    QTest::newRow(".txt on, .asc off: the later .asc wins") << QStringList{".txt"} << QStringList{};
    QTest::newRow(".txt off, .asc on: the later .asc wins")
        << QStringList{".asc"} << QStringList{TextPlainEntry};
    QTest::newRow("both on") << QStringList{".txt", ".asc"} << QStringList{TextPlainEntry};
    QTest::newRow("every box; the types without one change nothing")
        << QStringList(ContextMenuExtensions.begin(), ContextMenuExtensions.end())
        << QStringList{"quillmar-convert-application-rtf.desktop",
                       "quillmar-convert-application-x-mswrite.desktop", TextPlainEntry};
    QTest::newRow("none") << QStringList{} << QStringList{};
}

void TestDesktopVerbs::saveInFixedOrderDecidesSharedVerb() {
    QFETCH(QStringList, ticked);
    QFETCH(QStringList, entries);
    TDesktopContextMenuVerbs verbs = Verbs();
    // Start from the opposite state so that each save has something to change.
    for (const QString &extension : ContextMenuExtensions) {
        if (!ticked.contains(extension))
            verbs.RegisterVerb(extension);
    }
    SettingsSave(m_programFolder, Ticked(ticked), TStatistics(), QString(), QString(), &verbs);
    QCOMPARE(EntriesIn(m_dataHome), entries);

    // The load reads back what the folder holds, extensions of one type alike,
    // whatever the flags were before.
    const std::array<bool, ContextMenuExtensionCount> expected{
        entries.contains(TextPlainEntry),
        entries.contains(QStringLiteral("quillmar-convert-application-rtf.desktop")),
        entries.contains(QStringLiteral("quillmar-convert-application-x-mswrite.desktop")),
        entries.contains(TextPlainEntry),
        false,
        false,
        false};
    TConversionOptions loaded;
    for (int i = 0; i < ContextMenuExtensionCount; ++i)
        loaded.ContextMenu[i] = !expected[i];
    TLoadReport report;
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
    // An entry for unknown data must neither be written nor count for it.
    const QString unknown = QStringLiteral("quillmar-convert-application-octet-stream.desktop");
    WriteAll(EntryPath(unknown), ExpectedEntry(m_executable, "application/octet-stream"));
    WriteAll(EntryPath(QStringLiteral("quillmar-convert-.desktop")), "[Desktop Entry]\n");
    const QStringList before = EntriesIn(m_dataHome);
    TDesktopContextMenuVerbs verbs = Verbs();
    QCOMPARE(verbs.FileTypeOf(extension), QString());
    QVERIFY(!verbs.VerbRegistered(extension));
    verbs.RegisterVerb(extension);
    QCOMPARE(EntriesIn(m_dataHome), before);
    verbs.UnregisterVerb(extension);
    QCOMPARE(EntriesIn(m_dataHome), before);
}

void TestDesktopVerbs::handWrittenEntryWithoutExecLoadsAsRegistered() {
    const QByteArray handWritten = "[Desktop Entry]\nType=Application\nName=Mine\n";
    WriteAll(EntryPath(TextPlainEntry), handWritten);
    TDesktopContextMenuVerbs verbs = Verbs();
    TConversionOptions options;
    TLoadReport report;
    SettingsLoad(m_programFolder, options, report, &verbs);
    QVERIFY(options.ContextMenu[0]);
    QVERIFY(options.ContextMenu[3]);
    QVERIFY(!options.ContextMenu[1]);
    QCOMPARE(ReadAll(EntryPath(TextPlainEntry)), handWritten);
}

void TestDesktopVerbs::registeringRewritesWithTheCurrentExecutable() {
    WriteAll(EntryPath(TextPlainEntry), "[Desktop Entry]\nName=Old\nExec=/old/place/quillmar\n");
    TDesktopContextMenuVerbs(QStringLiteral("/moved/once/quillmar"), m_dataHome)
        .RegisterVerb(QStringLiteral(".txt"));
    Verbs().RegisterVerb(QStringLiteral(".txt"));
    QCOMPARE(ReadAll(EntryPath(TextPlainEntry)),
             ExpectedEntry(u'"' + m_executable + u'"', "text/plain"));
}

void TestDesktopVerbs::unregisteringRemovesTheEntry() {
    const QString other = QStringLiteral("someone-else.desktop");
    WriteAll(EntryPath(other), "[Desktop Entry]\nType=Application\nName=Other\nExec=other\n");
    WriteAll(EntryPath(TextPlainEntry), "[Desktop Entry]\nName=Hand-made, no Exec\n");
    TDesktopContextMenuVerbs verbs = Verbs();
    verbs.RegisterVerb(QStringLiteral(".rtf"));
    verbs.UnregisterVerb(QStringLiteral(".txt"));
    QVERIFY(!verbs.VerbRegistered(QStringLiteral(".txt")));
    QVERIFY(verbs.VerbRegistered(QStringLiteral(".rtf")));
    verbs.UnregisterVerb(QStringLiteral(".rtf"));
    QCOMPARE(EntriesIn(m_dataHome), QStringList{other});
    verbs.UnregisterVerb(QStringLiteral(".rtf")); // nothing left to remove
    QCOMPARE(EntriesIn(m_dataHome), QStringList{other});
}

void TestDesktopVerbs::unwritableFolderIsSkippedSilently() {
    // A plain file where the applications folder should be: nothing can be
    // written below it, whoever runs the test.
    QDir().mkpath(m_dataHome);
    WriteAll(m_dataHome + QStringLiteral("/applications"), "not a folder");
    TDesktopContextMenuVerbs verbs = Verbs();
    verbs.RegisterVerb(QStringLiteral(".txt"));
    QVERIFY(!verbs.VerbRegistered(QStringLiteral(".txt")));
    verbs.UnregisterVerb(QStringLiteral(".txt"));
    QCOMPARE(ReadAll(m_dataHome + QStringLiteral("/applications")), QByteArray("not a folder"));
}

void TestDesktopVerbs::runningProgramUsesItsExecutableAndDataHome() {
    TEnvironmentGuard guard("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", m_dataHome.toUtf8());
    TDesktopContextMenuVerbs verbs = TDesktopContextMenuVerbs::ForRunningProgram();
    verbs.RegisterVerb(QStringLiteral(".txt"));
    QCOMPARE(ReadAll(EntryPath(TextPlainEntry)),
             ExpectedEntry(u'"' + QCoreApplication::applicationFilePath() + u'"', "text/plain"));
}

void TestDesktopVerbs::userDataHome_data() {
    QTest::addColumn<QByteArray>("configured");
    QTest::addColumn<QString>("underHome"); // empty: the configured folder itself
    QTest::newRow("set") << QByteArray("/srv/share/") << QString();
    QTest::newRow("unset") << QByteArray() << "/.local/share";
    QTest::newRow("relative, which does not count") << QByteArray("share") << "/.local/share";
}

void TestDesktopVerbs::userDataHome() {
    QFETCH(QByteArray, configured);
    QFETCH(QString, underHome);
    TEnvironmentGuard dataGuard("XDG_DATA_HOME");
    TEnvironmentGuard homeGuard("HOME");
    qputenv("HOME", m_dir->path().toUtf8());
    if (configured.isEmpty())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", configured);
    const QString expected =
        underHome.isEmpty() ? QStringLiteral("/srv/share") : m_dir->path() + underHome;
    QCOMPARE(UserDataHome(), expected);
    QCOMPARE(VerbEntryPath(UserDataHome(), QStringLiteral("text/plain")),
             expected + QStringLiteral("/applications/") + TextPlainEntry);
}

void TestDesktopVerbs::writtenEntryPassesValidation_data() {
    QTest::addColumn<QString>("executable");
    QTest::addColumn<QString>("execValue"); // as it must stand in the file
    QTest::newRow("plain path") << "/opt/quillmar/bin/quillmar"
                                << "\"/opt/quillmar/bin/quillmar\"";
    QTest::newRow("blanks") << "/home/a b/My Programs/quillmar"
                            << "\"/home/a b/My Programs/quillmar\"";
    QTest::newRow("quote, backtick, dollar")
        << "/home/\"q\"/`b`/$d/quillmar"
        << "\"/home/\\\\\"q\\\\\"/\\\\`b\\\\`/\\\\$d/quillmar\"";
    QTest::newRow("backslash") << "/home/back\\slash/quillmar"
                               << "\"/home/back\\\\\\\\slash/quillmar\"";
    QTest::newRow("percent") << "/home/100%f/quillmar"
                             << "\"/home/100%%f/quillmar\"";
}

void TestDesktopVerbs::writtenEntryPassesValidation() {
    QFETCH(QString, executable);
    QFETCH(QString, execValue);
    TDesktopContextMenuVerbs(executable, m_dataHome).RegisterVerb(QStringLiteral(".txt"));
    QCOMPARE(ReadAll(EntryPath(TextPlainEntry)), ExpectedEntry(execValue, "text/plain"));

    const QString validator =
        QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
    if (validator.isEmpty())
        QSKIP("desktop-file-validate is not installed (package desktop-file-utils)");
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(validator, {EntryPath(TextPlainEntry)});
    QVERIFY(process.waitForFinished(60000));
    const QString output = QString::fromUtf8(process.readAll());
    QVERIFY2(process.exitCode() == 0 && output.isEmpty(), qPrintable(output));
}

void TestDesktopVerbs::desktopLaunchesTheExecutableWithTheFile() {
    // A file manager's launcher must undo the entry's escaping exactly: run the
    // entry through GLib's and check the program at an awkward path got the file.
    // (GLib looks for the program before it turns "%%" back into "%", so a
    // percent sign is left out here; the validation above covers it.)
    const QString gio = QStandardPaths::findExecutable(QStringLiteral("gio"));
    if (gio.isEmpty())
        QSKIP("gio is not installed (package libglib2.0-bin)");
    const QString folder = m_dir->filePath(QStringLiteral("a \"b\" `c` $HOME \\d"));
    QVERIFY(QDir().mkpath(folder));
    const QString recorder = folder + QStringLiteral("/record args");
    const QString record = m_dir->filePath(QStringLiteral("record.txt"));
    const QString document = m_dir->filePath(QStringLiteral("my notes.txt"));
    WriteAll(recorder, QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$@\" > '%1.part'\n"
                                      "mv '%1.part' '%1'\n")
                           .arg(record)
                           .toUtf8());
    QVERIFY(
        QFile::setPermissions(recorder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    WriteAll(document, "text\n");
    TDesktopContextMenuVerbs(recorder, m_dataHome).RegisterVerb(QStringLiteral(".txt"));

    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(gio, {QStringLiteral("launch"), EntryPath(TextPlainEntry), document});
    QVERIFY(process.waitForFinished(60000));
    QVERIFY2(process.exitCode() == 0, process.readAll().constData());
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(record), 30000);
    QCOMPARE(QString::fromUtf8(ReadAll(record)), document + u'\n');
}

void TestDesktopVerbs::desktopDatabaseFollowsTheEntries() {
    if (QStandardPaths::findExecutable(QStringLiteral("update-desktop-database")).isEmpty())
        QSKIP("update-desktop-database is not installed (package desktop-file-utils)");
    const QString cache = m_dataHome + QStringLiteral("/applications/mimeinfo.cache");
    TDesktopContextMenuVerbs verbs = Verbs();
    verbs.RegisterVerb(QStringLiteral(".txt"));
    QVERIFY(ReadAll(cache).contains("text/plain=" + TextPlainEntry.toUtf8()));
    verbs.UnregisterVerb(QStringLiteral(".asc"));
    QVERIFY(!ReadAll(cache).contains(TextPlainEntry.toUtf8()));
}

QTEST_GUILESS_MAIN(TestDesktopVerbs)
#include "test_desktopverbs.moc"
