// SPDX-License-Identifier: GPL-3.0-or-later
// The settings kept in the program folder: what a save writes and where, what
// a load makes of awkward stored values, the side files, and what stays intact
// when a write fails.
#include "library/librarypage.h"
#include "platform/fileerror.h"
#include "settings/contextmenuverbs.h"
#include "settings/mainwindowload.h"
#include "settings/profilefile.h"
#include "settings/settingsfiles.h"
#include "settings/settingsload.h"
#include "settings/settingssave.h"
#include "settings/settingsschema.h"
#include "settings/sidefiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

#include <unistd.h>

using namespace quillmar;

namespace {

// The trailing slash belongs to the value, because fixture paths are made by plain joining, as in
// DataFolder + "fresh-save.ini". QUILLMAR_TEST_DATA has to be a string literal for the two parts
// to join at compile time.
const QString DataFolder = QStringLiteral(QUILLMAR_TEST_DATA "/settings/");

// A file that cannot be opened gives an empty array, just as an empty file does. A test that must
// tell the two apart asks QFile::exists, as the first-start test does for quillmar.ini.
QByteArray ReadAll(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// QVERIFY and QCOMPARE leave the function they stand in, so a failure here marks the test as
// failed but returns to the caller. The file closes on return, so the bytes are on disk before the
// caller reads or loads them.
void WriteAll(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// The last line gets its CR LF too, so {"a", "b"} gives "a\r\nb\r\n" and an empty list gives no
// bytes at all.
QByteArray CrLfLines(const QStringList &lines) {
    QByteArray bytes;
    for (const QString &line : lines)
        bytes += line.toUtf8() + "\r\n";
    return bytes;
}

// The given set replaces the old permissions as a whole and adds nothing to them, so callers pass
// each right that is to remain. It works on folders and files alike.
void SetMode(const QString &path, QFileDevice::Permissions permissions) {
    QVERIFY(QFile::setPermissions(path, permissions));
}

// Mode 0555. On a folder the Exe bits are the right to enter it, so files inside can still be
// reached, while entries can be neither created, renamed nor removed.
const QFileDevice::Permissions ReadOnlyFolder = QFileDevice::ReadOwner | QFileDevice::ExeOwner |
                                                QFileDevice::ReadGroup | QFileDevice::ExeGroup |
                                                QFileDevice::ReadOther | QFileDevice::ExeOther;
// Written by its owner only, entered by everyone.
const QFileDevice::Permissions TraversableFolder = ReadOnlyFolder | QFileDevice::WriteOwner;
// Mode 0777. User nobody can create and replace entries here, which leaves the mode of a single
// file as the thing that stops a write.
const QFileDevice::Permissions OpenFolder =
    ReadOnlyFolder | QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
// Mode 0444: not even the owner has the right to write, so the tests also work for a normal user
// who owns the file.
const QFileDevice::Permissions ReadOnlyFile =
    QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;

// While it lives, file access is checked as for user nobody when the tests run
// as root (root writes anything); a normal user is checked as is. Real and
// effective ids both change, since access() checks the real one; the saved id
// stays root's so that the destructor can return.
class Unprivileged {
public:
    // The flag remembers whether the ids were changed at all, so that the destructor undoes just
    // what was done here.
    Unprivileged() : m_switched(geteuid() == 0) {
        // The group has to change first: once setresuid has given up root, the process no longer
        // has the right to set its group ids freely. Going on with half the switch would make the
        // file checks meaningless, so a failure ends the program.
        if (m_switched && (setresgid(Nobody, Nobody, 0) != 0 || setresuid(Nobody, Nobody, 0) != 0))
            qFatal("cannot act as user nobody");
    }
    // Runs at the end of the enclosing block, also when a failed check returns from the test
    // early, so later tests start as root again.
    ~Unprivileged() {
        // The reverse order of the constructor: the user id comes back first, which the saved id 0
        // permits, and the group ids follow with root's rights regained.
        if (m_switched && (setresuid(0, 0, 0) != 0 || setresgid(0, 0, 0) != 0))
            qFatal("cannot act as root again");
    }
    // With a copy, the first of the two to be destroyed would return to root while the other still
    // stands for user nobody.
    Unprivileged(const Unprivileged &) = delete;
    Unprivileged &operator=(const Unprivileged &) = delete;

private:
    // The same number serves as user id and as group id.
    static constexpr uid_t Nobody = 65534;
    bool m_switched;
};

// The verbs of the file manager, recorded.
class RecordingVerbs : public ContextMenuVerbs {
public:
    QStringList registered; // the state a load finds
    QStringList calls;      // "+.txt" registered, "-.rtf" unregistered
    // Drops the leading dot: ".txt" gives "txt".
    QString FileTypeOf(const QString &extension) const override { return extension.mid(1); }
    // Answers from the prepared list alone. Registering and unregistering add to calls and leave
    // that list as it is, so a save does not change what a later load finds.
    bool VerbRegistered(const QString &extension) const override {
        return registered.contains(extension);
    }
    void RegisterVerb(const QString &extension) override { calls.append(u'+' + extension); }
    void UnregisterVerb(const QString &extension) override { calls.append(u'-' + extension); }
};

// Everything a start-up load fills.
struct Loaded {
    ConversionOptions options;
    ProgramState state;
    LoadReport report;
};

// The three loads run in this order on one record and share one report, so errors and corrections
// from any of them end up together. The record starts with its defaults, and a field no load
// touches therefore shows its default.
Loaded LoadAsAtStartUp(const QString &folder) {
    Loaded loaded;
    MainWindowLoad(folder, loaded.options, loaded.state, loaded.report);
    SettingsLoad(folder, loaded.options, loaded.report);
    LoadAddTOC(folder, loaded.options, loaded.report);
    return loaded;
}

// A field of the record or the counters by the name the tables use.
using FieldValue = std::function<QVariant(const Loaded &)>;

// Gives the table of awkward values a way to name a field as text. Each entry reads one field out
// of a finished load as a QVariant; enumerations are cast to int so that they compare with the
// plain numbers of the rows. A row for a further field needs an entry here first, or its test
// stops at the lookup.
QHash<QString, FieldValue> Fields() {
    return {
        {"TitStr", [](const Loaded &l) { return QVariant(l.options.TitStr); }},
        {"Mask", [](const Loaded &l) { return QVariant(l.options.Mask); }},
        {"FontSize", [](const Loaded &l) { return QVariant(l.options.FontSize); }},
        {"TableWidth", [](const Loaded &l) { return QVariant(l.options.TableWidth); }},
        {"MinSpace", [](const Loaded &l) { return QVariant(l.options.MinSpace); }},
        {"LastNum", [](const Loaded &l) { return QVariant(l.options.LastNum); }},
        {"ConvertLinks", [](const Loaded &l) { return QVariant(l.options.ConvertLinks); }},
        {"UseBR", [](const Loaded &l) { return QVariant(l.options.UseBR); }},
        {"SignText", [](const Loaded &l) { return QVariant(l.options.SignText); }},
        {"AutoPar", [](const Loaded &l) { return QVariant(l.options.AutoPar); }},
        {"AddTOC", [](const Loaded &l) { return QVariant(l.options.AddTOC); }},
        {"ParType", [](const Loaded &l) { return QVariant(static_cast<int>(l.options.ParType)); }},
        {"TextAlign", [](const Loaded &l) { return QVariant(l.options.TextAlign); }},
        {"SepType", [](const Loaded &l) { return QVariant(static_cast<int>(l.options.SepType)); }},
        {"HeadType", [](const Loaded &l) { return QVariant(l.options.HeadType); }},
        {"BackColor", [](const Loaded &l) { return QVariant(l.options.BackColor); }},
        {"VColor", [](const Loaded &l) { return QVariant(l.options.VColor); }},
        {"Font.Charset", [](const Loaded &l) { return QVariant(l.options.Font.Charset); }},
        {"Font.Color", [](const Loaded &l) { return QVariant(l.options.Font.Color); }},
        {"Font.Height", [](const Loaded &l) { return QVariant(l.options.Font.Height); }},
        {"TextHex", [](const Loaded &l) { return QVariant(l.options.TextHex); }},
        {"POS.Left", [](const Loaded &l) { return QVariant(l.state.Window.Left); }},
        {"POS.Top", [](const Loaded &l) { return QVariant(l.state.Window.Top); }},
        {"EnableExternal", [](const Loaded &l) { return QVariant(l.options.EnableExternal); }},
        {"UltraFastSave", [](const Loaded &l) { return QVariant(l.options.UltraFastSave); }},
        {"Output", [](const Loaded &l) { return QVariant(static_cast<int>(l.options.Output)); }},
        {"Ext", [](const Loaded &l) { return QVariant(l.options.Ext); }},
        {"UpdateMethod", [](const Loaded &l) { return QVariant(l.options.UpdateMethod); }},
        {"GenVariants", [](const Loaded &l) { return QVariant(l.options.GenVariants); }},
        {"Clang", [](const Loaded &l) { return QVariant(l.options.Clang); }},
        {"FC", [](const Loaded &l) { return QVariant(l.state.Statistics.FilesProcessed); }},
        {"SC", [](const Loaded &l) { return QVariant(l.state.Statistics.CharactersProcessed); }},
        {"PageStyle", [](const Loaded &l) { return QVariant(l.options.PageStyle); }},
        {"Structure", [](const Loaded &l) { return QVariant(l.options.Structure); }},
        {"DocumentLanguage", [](const Loaded &l) { return QVariant(l.options.DocumentLanguage); }},
    };
}

// A record with every saved field away from its default.
void ChangeEveryField(ConversionOptions &o, ProgramState &state) {
    // A value equal to the default would hide a key that a save leaves out or a load skips. A
    // further saved field therefore needs a line here with a value other than its default.
    o.ApplyTitle = false;
    o.ParType = ParagraphRule::Enter;
    o.BackColor = QStringLiteral("FAFAFA");
    o.VColor = QStringLiteral("112233");
    o.VLColor = QStringLiteral("445566");
    o.ConvertLinks = false;
    o.DeleteHyphens = true;
    o.AutoPar = true;
    o.UseBR = true;
    o.Linefeeds = true;
    o.EmtyLineAsLineFeed = true;
    o.SignText = false;
    o.LoadCSS = true;
    o.ViewResults = false;
    o.ExitWhenDone = true;
    o.CompressHTML = false;
    o.ProcessTags = true;
    o.ProcessHR = false;
    o.ProcessLists = true;
    o.FontSize = 5;
    // Markup, an equals sign and double quotes in one value: a load that cut the line at the last
    // "=" or took the inner quotes away would not give this text back.
    o.Signature = QStringLiteral("Made by <b>me</b> = \"him\"");
    o.CSSName = QStringLiteral("/styles/my.css");
    o.TableWidth = 95;
    o.FirstList = QStringLiteral("+o");
    o.FirstHR = QStringLiteral("~#");
    o.TextAlign = 0;
    o.Clang = QStringLiteral("LanguageDutch");
    // The colour is chosen with three different bytes, so that the order in which they become
    // TextHex can be seen: 0x00112233 must load as "332211".
    o.Font = {QStringLiteral("DejaVu Sans Mono"), 204, 0x00112233, -13, 10, 3};
    o.AutoTit = false;
    o.ByLength = true;
    o.MinSpace = 4;
    o.Maxlength = 70;
    o.Propis = false;
    o.EmpStr = false;
    o.FirstNum = true;
    o.AutoEp = true;
    o.MinEpSpace = 20;
    o.ByString = false;
    o.ConfirmHeading = false;
    o.ProcessTables = true;
    o.ConvertToUpperCase = true;
    o.AddTOC = true;
    o.TitStr = QStringLiteral("Kapitel");
    o.SepType = ColumnSeparator::BrokenBar;
    o.HeadType = 2;
    o.TabStr = QStringLiteral("<table border=1>");
    o.HR = QStringLiteral("<hr>");
    o.UL = QStringLiteral("<ul>");
    // The fraction in 1234.5 would show a total that is cut to a whole number, or one written with
    // a comma, which loads as 0.
    state.Statistics = {12, 3456, 1234.5, QStringLiteral("kb")};
    o.SavePaths = true;
    o.Ext = 0;
    // This value has to go with UltraFastSave below: a load with WayOfGen 2 switches that option
    // off, and the second save would then differ from the first.
    o.WayOfGen = 0;
    o.FastSave = true;
    o.UltraFastSave = true;
    o.GenVariants = 2;
    o.Mask = QStringLiteral("%s-%n");
    o.LastNum = 7;
    // Four different numbers, so that two swapped fields cannot pass unnoticed, and positive ones,
    // since a negative position loads as 1.
    state.Window = {50, 60, 500, 700};
    o.Output = OutputTarget::Preview;
    o.Library = false;
    o.Stats = false;
    // Stays on after a load only together with the ExtName set below; with an empty name the load
    // switches it off.
    o.EnableExternal = true;
    o.UpdateMethod = 0;
    o.ExtName = QStringLiteral("/pages/template.html");
    o.PageStyle = PageStyleModern;
    o.Structure = StructureAnalysis;
    o.DocumentLanguage = QStringLiteral("de-CH");
}

} // namespace

// Runs saves and loads of the settings against real files and compares the results byte for byte
// with fixtures or with what was read before. Each test and each data row works in a folder of its
// own, prepared by init, so no test depends on files left by another. Most loads go through
// LoadAsAtStartUp, which repeats the order of a program start, and what a save writes is judged
// both by its bytes and by loading it again. The tests of failing writes set file modes first, do
// the write as user nobody inside a block, and then, with their own rights back, check that the
// files are as they should be.
class TestSettingsStore : public QObject {
    Q_OBJECT

private:
    // One temporary folder for the whole class, deleted with the object at the end; the tests use
    // folders below it.
    QTemporaryDir m_dir;
    QString m_folder; // the program folder of the test, with a trailing "/"

    // Plain joining, which relies on the slash at the end of m_folder.
    QString File(const QString &name) const { return m_folder + name; }
    void SaveDefaults(const QString &outputName = QString(), const QString &openedName = QString());

private slots:
    void init();

    void freshSaveWritesSectionsAndKeysInOrder();
    void saveOverHandEditedFileKeepsItsOwnOrder();
    void everySavedValueLoadsBack();
    void fullFileLoadsAndSavesUnchanged();
    void schemaNamesEveryKeyOfAFullFileInItsOrder();
    void rememberedFoldersAreWrittenOnlyWithANameAndSavePaths_data();
    void rememberedFoldersAreWrittenOnlyWithANameAndSavePaths();

    void awkwardStoredValuesLoadAndTheLoadGoesOn_data();
    void awkwardStoredValuesLoadAndTheLoadGoesOn();
    void languageSwitchLeavesTheLanguageAlone();
    void unreadableSettingsFileKeepsTheOptions();

    void firstStartCreatesSideFilesAndPageButNoSettingsFile();
    void existingSideFilesAreReadNotRewritten();
    void saveRewritesChangeIni_data();
    void saveRewritesChangeIni();
    void contextMenuVerbsGoThroughTheHook();

    void failedWritesLeaveEveryFileIntact();
    void readOnlySettingsFileStopsTheSaveBeforeChangeIni();
    void readOnlyChangeIniIsReportedAfterTheSettings();
    void readOnlyLibraryPageGetsNoRow();
};

// Qt Test calls this before each test function and again before each data row. The folder name is
// the function name followed directly by the row's tag with blanks turned into underscores: the
// row "both names" ends in "both_names/". A test without data has an empty tag.
void TestSettingsStore::init() {
    QVERIFY(m_dir.isValid());
    SetMode(m_dir.path(), TraversableFolder); // the unprivileged user must get in
    m_folder = m_dir.path() + u'/' + QString::fromLatin1(QTest::currentTestFunction()) +
               QString::fromUtf8(QTest::currentDataTag()).replace(u' ', u'_') + u'/';
    QVERIFY(QDir().mkpath(m_folder));
    // Sets the mode outright, so it does not depend on the umask. User nobody can enter but not
    // write; tests in which it must create files open the folder further with OpenFolder.
    SetMode(m_folder, TraversableFolder);
}

// The replace pairs are filled in by hand because a save rewrites change.ini from them: a record
// without pairs would leave an empty file. The two names are passed on for the remembered folders.
// A failed save throws FileError to the caller.
void TestSettingsStore::SaveDefaults(const QString &outputName, const QString &openedName) {
    ConversionOptions options;
    options.ReplacePairs = ParseReplacePairs(DefaultChangeLines());
    SettingsSave(m_folder, options, ProgramState(), outputName, openedName);
}

// With no earlier file in the folder, the order of sections and keys comes from the save alone,
// which is what the fixture pins down.
void TestSettingsStore::freshSaveWritesSectionsAndKeysInOrder() {
    SaveDefaults();
    QCOMPARE(ReadAll(File(QStringLiteral("quillmar.ini"))),
             ReadAll(DataFolder + QStringLiteral("fresh-save.ini")));
    QCOMPARE(ReadAll(File(QStringLiteral("change.ini"))), CrLfLines(DefaultChangeLines()));
}

// The two fixtures form a pair: the first is loaded, one option is changed, and the save must give
// the second byte for byte. A change to either fixture, or to the keys a save writes, has to be
// carried into the other.
void TestSettingsStore::saveOverHandEditedFileKeepsItsOwnOrder() {
    QVERIFY(QFile::copy(DataFolder + QStringLiteral("hand-edited.ini"),
                        File(QStringLiteral("quillmar.ini"))));
    Loaded loaded = LoadAsAtStartUp(m_folder);
    // AutoPar must be on at this point, or switching it off below would change nothing and the
    // test would not show that a save replaces a value.
    QVERIFY(loaded.options.AutoPar);
    QCOMPARE(loaded.options.BackColor, QStringLiteral("FFFFEE"));
    QCOMPARE(loaded.options.Mask, QStringLiteral("%s"));

    loaded.options.AutoPar = false; // the user's change
    SettingsSave(m_folder, loaded.options, loaded.state, QString(), QString());
    QCOMPARE(ReadAll(File(QStringLiteral("quillmar.ini"))),
             ReadAll(DataFolder + QStringLiteral("hand-edited-saved.ini")));
}

// Saves a fully changed record, loads it, and saves the loaded record once more. Comparing the two
// files covers the saved keys without a check for each field; the few direct checks are for values
// the load works out from others.
void TestSettingsStore::everySavedValueLoadsBack() {
    ConversionOptions options;
    ProgramState state;
    ChangeEveryField(options, state);
    SettingsSave(m_folder, options, state, QStringLiteral("/out/doc.html"),
                 QStringLiteral("/in/doc.txt"));
    const QByteArray first = ReadAll(File(QStringLiteral("quillmar.ini")));

    Loaded loaded = LoadAsAtStartUp(m_folder);
    // An empty report means that no file failed and no value was corrected; otherwise its texts
    // become the failure message.
    QVERIFY2(loaded.report.IsEmpty(), qPrintable(loaded.report.Texts().join(u'\n')));
    // The folder is cut from the file name given to the save: "/out/doc.html" comes back as
    // "/out/". This needs SavePaths, which the changed record switches on.
    QCOMPARE(loaded.options.SavePath, QStringLiteral("/out/"));
    QCOMPARE(loaded.options.OpenPath, QStringLiteral("/in/"));
    // TextHex and FontFace are not set in the changed record; the load fills them from the font.
    // The lowest byte of the colour number comes first, so 0x00112233 gives 33, 22, 11.
    QCOMPARE(loaded.options.TextHex, QStringLiteral("332211"));
    QCOMPARE(loaded.options.FontFace, QStringLiteral("DejaVu Sans Mono"));

    // A second save of what was loaded into a new file must be the first again.
    const QString second = m_folder + QStringLiteral("again/");
    // The folder has to be new: a save leaves a key it does not write as it stands, so writing
    // over the first file could hide a value lost on the way.
    QVERIFY(QDir().mkpath(second));
    SettingsSave(second, loaded.options, loaded.state, QStringLiteral("/out/doc.html"),
                 QStringLiteral("/in/doc.txt"));
    QCOMPARE(ReadAll(second + QStringLiteral("quillmar.ini")), first);
    // Guards the comparison above, which would also hold if both saves had written nothing but
    // defaults.
    QVERIFY(first != ReadAll(DataFolder + QStringLiteral("fresh-save.ini")));
}

// Every key away from its default and in the form a save writes: the same
// values must come back byte for byte.
void TestSettingsStore::fullFileLoadsAndSavesUnchanged() {
    const QString fixture = DataFolder + QStringLiteral("full-settings.ini");
    QVERIFY(QFile::copy(fixture, File(QStringLiteral("quillmar.ini"))));
    Loaded loaded = LoadAsAtStartUp(m_folder);
    // A single corrected value would mean that the fixture is not in the form a save writes, and
    // the byte comparison at the end would fail with a less helpful message.
    QVERIFY2(loaded.report.IsEmpty(), qPrintable(loaded.report.Texts().join(u'\n')));
    QCOMPARE(loaded.options.DeleteHyphens, true);
    QCOMPARE(loaded.options.Font.Color, 0x00112233);
    QCOMPARE(loaded.options.Clang, QStringLiteral("LanguageDutch"));
    QCOMPARE(loaded.state.Window.Top, 50);
    QCOMPARE(loaded.state.Window.Width, 700);
    QCOMPARE(loaded.state.Statistics.LinesProcessed, 3456);

    // While SavePaths is on, the save takes the folders from these names, so they must match the
    // ones in the fixture.
    SettingsSave(m_folder, loaded.options, loaded.state, QStringLiteral("/out/doc.html"),
                 QStringLiteral("/in/doc.txt"));
    QCOMPARE(ReadAll(File(QStringLiteral("quillmar.ini"))), ReadAll(fixture));
}

// The schema in save order gives the file's sections in the order they first
// appear, each with its keys in the schema's order and spelling.
void TestSettingsStore::schemaNamesEveryKeyOfAFullFileInItsOrder() {
    // Rebuilds the expected list of names from the schema. The list keeps the order in which
    // sections first appear, which the hash alone would lose. Entries A/x, B/y, A/z would give
    // [A], x, z, [B], y: keys of one section are gathered under its heading even if they are apart
    // in the schema.
    QStringList sections;
    QHash<QString, QStringList> keys;
    for (const SettingKey &key : SettingsSchema()) {
        const QString section = QLatin1String(key.Section);
        if (!sections.contains(section))
            sections.append(section);
        keys[section].append(QLatin1String(key.Key));
    }
    QStringList expected;
    for (const QString &section : sections) {
        expected.append(u'[' + section + u']');
        expected += keys[section];
    }

    QStringList names;
    const QString text =
        QString::fromUtf8(ReadAll(DataFolder + QStringLiteral("full-settings.ini")));
    // Takes the text before the first "=" as the key, so an equals sign within a value does no
    // harm. Skipping empty parts drops the piece after the final CR LF.
    for (const QString &line : text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
        names.append(line.startsWith(u'[') ? line : line.section(u'=', 0, 0));
    QCOMPARE(names, expected);
}

void TestSettingsStore::rememberedFoldersAreWrittenOnlyWithANameAndSavePaths_data() {
    QTest::addColumn<bool>("savePaths");
    QTest::addColumn<QString>("outputName");
    QTest::addColumn<QString>("openedName");
    QTest::addColumn<QString>("savePath");
    QTest::addColumn<QString>("openPath");
    // These two must equal the folders the test writes into the file beforehand; a row that
    // expects them says that the save left the stored folder alone.
    const QString keptSave = QStringLiteral("/kept/save/");
    const QString keptOpen = QStringLiteral("/kept/open/");
    QTest::newRow("both names") << true << QStringLiteral("/out/a.html")
                                << QStringLiteral("/in/a.txt") << QStringLiteral("/out/")
                                << QStringLiteral("/in/");
    // Each folder is decided by its own name: the output folder is replaced while the opened one,
    // without a name, is kept.
    QTest::newRow("output name only") << true << QStringLiteral("/out/a.html") << QString()
                                      << QStringLiteral("/out/") << keptOpen;
    QTest::newRow("no names") << true << QString() << QString() << keptSave << keptOpen;
    // "a.html" has no folder part, and the stored folder must survive rather than be replaced by
    // an empty one.
    QTest::newRow("name without a folder")
        << true << QStringLiteral("a.html") << QString() << keptSave << keptOpen;
    QTest::newRow("paths not saved") << false << QStringLiteral("/out/a.html")
                                     << QStringLiteral("/in/a.txt") << keptSave << keptOpen;
}

// The file already holds both folders when the save runs, so a row can tell a folder that was
// replaced from one that was kept, and also from one that was removed.
void TestSettingsStore::rememberedFoldersAreWrittenOnlyWithANameAndSavePaths() {
    QFETCH(bool, savePaths);
    QFETCH(QString, outputName);
    QFETCH(QString, openedName);
    QFETCH(QString, savePath);
    QFETCH(QString, openPath);
    WriteAll(File(QStringLiteral("quillmar.ini")),
             "[Path]\r\nSavePath=/kept/save/\r\nOpenPath=/kept/open/\r\n");
    ConversionOptions options;
    options.SavePaths = savePaths;
    SettingsSave(m_folder, options, ProgramState(), outputName, openedName);

    // The next start remembers the folders whatever SavePaths says.
    const Loaded loaded = LoadAsAtStartUp(m_folder);
    QCOMPARE(loaded.options.SavePaths, savePaths);
    QCOMPARE(loaded.options.SavePath, savePath);
    QCOMPARE(loaded.options.OpenPath, openPath);
}

// Each row stores one or more entries, names the field to look at and gives the value it must have
// after the load. The last column separates values that are mended quietly from those that are
// also reported under their key.
void TestSettingsStore::awkwardStoredValuesLoadAndTheLoadGoesOn_data() {
    QTest::addColumn<QStringList>("stored"); // "Section/Key=Value"
    QTest::addColumn<QString>("field");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("correctedKey"); // empty: nothing to report

    const QString none;
    // Gives each cell exactly the type of its column, which Qt Test insists on, while the rows
    // themselves can use plain literals.
    auto row = [](const char *name, QStringList stored, const char *field, QVariant value,
                  const QString &corrected) {
        QTest::newRow(name) << stored << QString::fromLatin1(field) << value << corrected;
    };
    row("double-quoted text", {"Title/TitStr=\"Part\""}, "TitStr", "Part", none);
    row("single-quoted text keeps inner blanks", {"Names/Mask=' %s '"}, "Mask", " %s ", none);
    // Both the "$" and the "0x" prefix mark a hexadecimal number: 1F is 1 * 16 + 15 = 31.
    row("$1F", {"Main/FontSize=$1F"}, "FontSize", 31, none);
    row("0x1F", {"Main/TableWidth=0x1F"}, "TableWidth", 31, none);
    row("non-numeric bool takes its default, on", {"Main/ConvertLinks=yes"}, "ConvertLinks", true,
        none);
    row("non-numeric bool takes its default, off", {"Main/UseBR=on"}, "UseBR", false, none);
    row("any non-zero bool is true", {"Main/UseBR=-5"}, "UseBR", true, none);
    row("empty bool takes its default quietly", {"Main/SignText="}, "SignText", true, none);
    row("key as the load spells it", {"MAIN/AUTOPAR=1"}, "AutoPar", true, none);
    // A number on either side of the range falls back to 4, while 3 is within it and is kept.
    row("ParType 7", {"Main/ParType=7"}, "ParType", 4, none);
    row("ParType -1", {"Main/ParType=-1"}, "ParType", 4, none);
    row("ParType 3", {"Main/ParType=3"}, "ParType", 3, none);
    // Drawn to the nearest end of the range: 5 becomes 2 and -3 becomes -1.
    row("TextAlign 5", {"Main/TextAlign=5"}, "TextAlign", 2, none);
    row("TextAlign -3", {"Main/TextAlign=-3"}, "TextAlign", -1, none);
    row("TextAlign -1 means none", {"Main/TextAlign=-1"}, "TextAlign", -1, none);
    // Unlike TextAlign, a number that is too large is not drawn to the upper end: 9 loads as -1.
    row("SepType 9", {"Title/SepType=9"}, "SepType", -1, none);
    row("HeadType -2", {"Title/HeadType=-2"}, "HeadType", -1, none);
    row("SepType 2", {"Title/SepType=2"}, "SepType", 2, none);
    // Text that is no colour gives the default in both this row and the next, but for BackColor it
    // is reported and for VColor it is not.
    row("colour not hexadecimal", {"Main/BackColor=GGHHII"}, "BackColor", "FFFFFF", "BackColor");
    row("link colour not hexadecimal", {"Main/VColor=blue"}, "VColor", "0000FF", none);
    row("empty colour", {"Main/BackColor="}, "BackColor", "FFFFFF", none);
    row("colour in lower case", {"Main/BackColor=ffffee"}, "BackColor", "ffffee", none);
    // Limited to one byte, 0 to 255, and reported at both ends.
    row("Font.Charset 300", {"Font/Charset=300"}, "Font.Charset", 255, "Charset");
    row("Font.Charset -5", {"Font/Charset=-5"}, "Font.Charset", 0, "Charset");
    // The highest of the 32 bits is set, so the number is negative when read as signed: 2147483656
    // - 4294967296 = -2147483640.
    row("font colour in hex", {"Font/Color=$80000008"}, "Font.Color", -2147483640, none);
    // 255 is 0x0000FF with red in the lowest byte, while TextHex begins with red, hence "FF0000".
    row("font colour gives the text colour", {"Font/Color=255"}, "TextHex", "FF0000", none);
    // Does not fit in 32 bits (the limit is 2147483647), so the field takes -11 instead of a
    // cut-off number, without a report.
    row("font height beyond 32 bits", {"Font/Height=99999999999"}, "Font.Height", -11, none);
    row("FontSize 99999", {"Main/FontSize=99999"}, "FontSize", 100, "FontSize");
    // This row and the next both load as 0, but just the value far out of range is reported; a
    // small miss such as -4 is mended quietly.
    row("MinSpace -4", {"Title/MinSpace=-4"}, "MinSpace", 0, none);
    row("MinSpace -40000", {"Title/MinSpace=-40000"}, "MinSpace", 0, "MinSpace");
    row("LastNum 101", {"Names/LastNum=101"}, "LastNum", 100, none);
    // The same two entries are stored twice because a row looks at one field: first the left edge,
    // then the top.
    row("negative window position", {"POS/Left=-32000", "POS/Top=-1"}, "POS.Left", 1, none);
    row("negative window top", {"POS/Left=-32000", "POS/Top=-1"}, "POS.Top", 1, none);
    // The option is of use only with a file name, so the pair of rows shows the same stored 1
    // loading as off without ExtName and as on with it.
    row("empty ExtName with EnableExternal 1", {"Main/EnableExternal=1", "Main/ExtName="},
        "EnableExternal", false, none);
    row("ExtName with EnableExternal 1", {"Main/EnableExternal=1", "Main/ExtName=/t.html"},
        "EnableExternal", true, none);
    row("UltraFastSave off while names are not generated",
        {"Names/WayOfGen=2", "Names/UltraFastSave=1"}, "UltraFastSave", false, none);
    // Drawn to the nearest end of the range: 7 becomes 2, and -4 in the next row becomes -1.
    row("Output 7", {"Main/Output=7"}, "Output", 2, none);
    row("Output -4", {"Main/Output=-4"}, "Output", -1, none);
    row("Ext 5", {"Names/Ext=5"}, "Ext", 1, none);
    row("UpdateMethod 3", {"Main/UpdateMethod=3"}, "UpdateMethod", 1, none);
    row("GenVariants -2", {"Names/GenVariants=-2"}, "GenVariants", -1, none);
    row("character total", {"Stat/SC=1234.5"}, "SC", 1234.5, none);
    // A comma is not accepted as the decimal separator, and the text is rejected as a whole: the
    // result is 0, not 12.
    row("character total with a foreign separator", {"Stat/SC=12,5"}, "SC", 0.0, none);
    row("file count not a number", {"Stat/FC=lots"}, "FC", 0, none);
    // 5000000000 is more than 32 bits can hold, so the counter and the expected value both have to
    // be 64 bits wide.
    row("file count past 32 bits", {"Stat/FC=5000000000"}, "FC", qint64(5000000000), none);
    row("file count negative", {"Stat/FC=-3"}, "FC", 0, none);
    row("file count in hexadecimal", {"Stat/FC=$10"}, "FC", 16, none);
    row("AddTOC", {"Title/AddTOC=1"}, "AddTOC", true, none);
    row("language", {"Main/Clang=LanguageGerman"}, "Clang", "LanguageGerman", none);
    row("modern page style", {"Main/PageStyle=1"}, "PageStyle", 1, none);
    // An unknown style goes back to 0 from either side; 5 is not drawn down to the highest known
    // style.
    row("unknown page style is classic", {"Main/PageStyle=5"}, "PageStyle", 0, none);
    row("negative page style is classic", {"Main/PageStyle=-1"}, "PageStyle", 0, none);
    row("structure by the analysis", {"Main/Structure=1"}, "Structure", 1, none);
    row("unknown structure is classic", {"Main/Structure=2"}, "Structure", 0, none);
    row("document language", {"Main/DocumentLanguage=nl-BE"}, "DocumentLanguage", "nl-BE", none);
}

void TestSettingsStore::awkwardStoredValuesLoadAndTheLoadGoesOn() {
    QFETCH(QStringList, stored);
    QFETCH(QString, field);
    QFETCH(QVariant, value);
    QFETCH(QString, correctedKey);

    // Keys read after every awkward one show that the load went on.
    const QStringList laterKeys{"Font/Style=5", "Title/UL=<ul sentinel>", "Main/Stats=0"};
    // Written with the program's own ProfileFile, so the awkward text reaches the file the way
    // stored values do.
    ProfileFile file;
    for (const QString &entry : stored + laterKeys) {
        // Cuts at the first slash and the first equals sign. In "Main/ExtName=/t.html" these stand
        // at 4 and 12, so the key is the 12 - 4 - 1 = 7 units from 5 on, "ExtName", and the slash
        // in the value stays.
        const qsizetype slash = entry.indexOf(u'/');
        const qsizetype equals = entry.indexOf(u'=');
        file.WriteString(entry.left(slash), entry.mid(slash + 1, equals - slash - 1),
                         entry.mid(equals + 1));
    }
    file.Save(File(QStringLiteral("quillmar.ini")));

    const Loaded loaded = LoadAsAtStartUp(m_folder);
    // Looking up an unknown name below would give an empty function, and calling that throws; this
    // check names the misspelt field instead.
    QVERIFY2(Fields().contains(field), qPrintable(field));
    QCOMPARE(Fields()[field](loaded), value);
    // One later key from each of the sections Font, Title and Main.
    QCOMPARE(loaded.options.Font.Style, 5);
    QCOMPARE(loaded.options.UL, QStringLiteral("<ul sentinel>"));
    QCOMPARE(loaded.options.Stats, false);

    QVERIFY(loaded.report.FileErrors.isEmpty());
    QStringList correctedKeys;
    for (const ValueCorrection &correction : loaded.report.Corrections)
        correctedKeys.append(correction.Key);
    // Compares the whole list, so a quiet row fails on any correction and a reported row fails on
    // a second one.
    QCOMPARE(correctedKeys, correctedKey.isEmpty() ? QStringList() : QStringList{correctedKey});
    if (!correctedKey.isEmpty()) {
        const QString text = loaded.report.Texts().constFirst();
        QVERIFY2(text.startsWith(File(QStringLiteral("quillmar.ini"))), qPrintable(text));
        // The blank before and the colon after the key keep it from matching as part of a longer
        // one, as "Color" would within "BackColor".
        QVERIFY2(text.contains(u' ' + correctedKey + u':'), qPrintable(text));
    }
}

// Loads the same file twice into one record. The first load, for a language switch, takes ParType
// from the file but keeps the language in use; the second, as at start-up, takes the language too,
// which shows that the stored one was readable all along.
void TestSettingsStore::languageSwitchLeavesTheLanguageAlone() {
    WriteAll(File(QStringLiteral("quillmar.ini")),
             "[Main]\r\nClang=LanguageRussian\r\nParType=1\r\n");
    ConversionOptions options;
    ProgramState state;
    LoadReport report;
    options.Clang = QStringLiteral("LanguageGerman");
    MainWindowLoad(m_folder, options, state, report, MainWindowLoadTime::LanguageSwitch);
    QCOMPARE(options.Clang, QStringLiteral("LanguageGerman"));
    QCOMPARE(options.ParType, ParagraphRule::EmptyString);
    MainWindowLoad(m_folder, options, state, report, MainWindowLoadTime::StartUp);
    QCOMPARE(options.Clang, QStringLiteral("LanguageRussian"));
}

void TestSettingsStore::unreadableSettingsFileKeepsTheOptions() {
    // A folder cannot be read as a file even by root, so this test needs no change of user.
    QVERIFY(QDir().mkpath(File(QStringLiteral("quillmar.ini")))); // a folder in its place
    // Does not use LoadAsAtStartUp, because the record must hold values other than the defaults
    // before the load; otherwise kept options and reset ones would look the same.
    Loaded loaded;
    loaded.options.TitStr = QStringLiteral("Teil");
    loaded.options.ParType = ParagraphRule::EmptyString;
    MainWindowLoad(m_folder, loaded.options, loaded.state, loaded.report);
    SettingsLoad(m_folder, loaded.options, loaded.report);
    QCOMPARE(loaded.options.TitStr, QStringLiteral("Teil"));
    QCOMPARE(loaded.options.ParType, ParagraphRule::EmptyString);
    // Both loads fail to read it; it is reported once.
    QCOMPARE(loaded.report.FileErrors.size(), 1);
    QCOMPARE(loaded.report.FileErrors[0].path(), File(QStringLiteral("quillmar.ini")));
    // The side files are created even though the settings could not be read.
    QVERIFY(QFile::exists(File(QStringLiteral("default.css"))));

    try {
        // Reaching the next line means that nothing was thrown; QFAIL then ends the test.
        SaveDefaults();
        QFAIL("a save over a folder must fail");
    } catch (const FileError &error) {
        QCOMPARE(error.path(), File(QStringLiteral("quillmar.ini")));
    }
}

// Starts from an empty folder. The load must create the three side files with their default
// contents, but quillmar.ini appears only with a save.
void TestSettingsStore::firstStartCreatesSideFilesAndPageButNoSettingsFile() {
    const Loaded loaded = LoadAsAtStartUp(m_folder);
    QVERIFY(loaded.report.IsEmpty());
    QCOMPARE(ReadAll(File(QStringLiteral("default.css"))),
             QByteArray(".epigraph {TEXT-ALIGN: right; FONT-STYLE:ITALIC; FONT-SIZE: 8pt}\r\n"
                        ".default {FONT-SIZE: 12pt}\r\n"
                        ".toc {FONT-FAMILY:Tahoma; TEXT-ALIGN: left; FONT-SIZE: 8pt}\r\n"
                        "H1 {TEXT-ALIGN: center}\r\n"
                        "H2 {TEXT-ALIGN: center}\r\n"
                        "H3 {TEXT-ALIGN: left}\r\n"
                        "P {TEXT-INDENT: 3em; TEXT-ALIGN: justify}\r\n"));
    QCOMPARE(ReadAll(File(QStringLiteral("change.ini"))),
             QByteArray("<=&lt;\r\n>=&gt;\r\n\"=&quot;\r\n(C)=&copy;\r\n(c)=&copy;\r\n"
                        "(R)=&reg;\r\n(r)=&reg;\r\n--=\xE2\x80\x94\r\n"));
    QCOMPARE(ReadAll(File(QStringLiteral("library.html"))),
             ReadAll(DataFolder + QStringLiteral("library-new.html")));
    QVERIFY(!QFile::exists(File(QStringLiteral("quillmar.ini"))));

    // The seven lines of default.css and the eight of change.ini, compared above, are in the
    // record right after the load that created the files.
    QCOMPARE(loaded.options.CSSText.size(), 7);
    QCOMPARE(loaded.options.ReplacePairs.size(), 8);
    // The three UTF-8 bytes E2 80 94 in the file are the single character U+2014 in the record.
    QCOMPARE(loaded.options.ReplacePairs.last(),
             (ReplacePair{QStringLiteral("--"), QString(QChar(0x2014))}));
    // A lone quote as the text to replace must stay a quote and not be taken for the start of a
    // quoted value.
    QCOMPARE(loaded.options.ReplacePairs[2],
             (ReplacePair{QStringLiteral("\""), QStringLiteral("&quot;")}));
}

// Covers lines that a save would not write itself: "a=b=c" is cut at its first equals sign, a line
// without one gives a pair with an empty replacement, and default.css is read although its line
// ends in a bare LF.
void TestSettingsStore::existingSideFilesAreReadNotRewritten() {
    const QByteArray css = "p {color: red}\n";
    const QByteArray change = "a=b=c\r\nno equals\r\n";
    const QByteArray page = "my own library\n";
    WriteAll(File(QStringLiteral("default.css")), css);
    WriteAll(File(QStringLiteral("change.ini")), change);
    WriteAll(File(QStringLiteral("library.html")), page);

    const Loaded loaded = LoadAsAtStartUp(m_folder);
    QCOMPARE(ReadAll(File(QStringLiteral("default.css"))), css);
    QCOMPARE(ReadAll(File(QStringLiteral("change.ini"))), change);
    QCOMPARE(ReadAll(File(QStringLiteral("library.html"))), page);
    QCOMPARE(loaded.options.CSSText, QStringList{QStringLiteral("p {color: red}")});
    const QList<ReplacePair> pairs{{QStringLiteral("a"), QStringLiteral("b=c")},
                                   {QStringLiteral("no equals"), QString()}};
    QCOMPARE(loaded.options.ReplacePairs, pairs);

    // An empty change.ini counts as present: it means no pairs, and the defaults are not put back.
    WriteAll(File(QStringLiteral("change.ini")), QByteArray());
    QVERIFY(LoadAsAtStartUp(m_folder).options.ReplacePairs.isEmpty());
}

void TestSettingsStore::saveRewritesChangeIni_data() {
    QTest::addColumn<QList<ReplacePair>>("pairs");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("pairs in their order")
        << QList<ReplacePair>{{QStringLiteral("x"), QStringLiteral("y=z")},
                              {QStringLiteral("--"), QString(QChar(0x2014))}}
        << QByteArray("x=y=z\r\n--=\xE2\x80\x94\r\n");
    // The file must remain, though empty, for the user's choice of no pairs to last beyond the
    // next start.
    QTest::newRow("no pairs, empty file") << QList<ReplacePair>() << QByteArray();
}

void TestSettingsStore::saveRewritesChangeIni() {
    QFETCH(QList<ReplacePair>, pairs);
    QFETCH(QByteArray, bytes);
    // Old contents show that the save replaces the file rather than adding to it.
    WriteAll(File(QStringLiteral("change.ini")), "old=pair\r\n");
    ConversionOptions options;
    options.ReplacePairs = pairs;
    SettingsSave(m_folder, options, ProgramState(), QString(), QString());
    QCOMPARE(ReadAll(File(QStringLiteral("change.ini"))), bytes);
    // Also tells an empty file from a missing one, which the byte comparison cannot: for a missing
    // file the load would bring back the default pairs.
    QCOMPARE(LoadAsAtStartUp(m_folder).options.ReplacePairs, pairs);
}

// Covers both directions: a load asks the hook for each flag, and a save calls it for each
// extension according to its flag.
void TestSettingsStore::contextMenuVerbsGoThroughTheHook() {
    RecordingVerbs verbs;
    verbs.registered = {QStringLiteral(".rtf"), QStringLiteral(".lst")};
    ConversionOptions options;
    LoadReport report;
    SettingsLoad(m_folder, options, report, &verbs);
    // The flags follow the order of the extensions in the calls expected below, so .rtf is at
    // index 1 and .lst at index 6.
    const std::array<bool, ContextMenuExtensionCount> found{false, true,  false, false,
                                                            false, false, true};
    QCOMPARE(options.ContextMenu, found);

    options.ContextMenu = {true, false, false, true, false, false, false};
    SettingsSave(m_folder, options, ProgramState(), QString(), QString(), &verbs);
    // The save makes one call for each of the seven extensions: an unticked one is unregistered
    // even if it was not registered before, such as .wri.
    QCOMPARE(verbs.calls,
             (QStringList{"+.txt", "-.rtf", "-.wri", "+.asc", "-.ans", "-.faq", "-.lst"}));

    // Without the hook the flags stay as they are.
    options.ContextMenu.fill(true);
    SettingsLoad(m_folder, options, report);
    QVERIFY(std::all_of(options.ContextMenu.begin(), options.ContextMenu.end(),
                        [](bool ticked) { return ticked; }));
}

void TestSettingsStore::failedWritesLeaveEveryFileIntact() {
    // Creates the side files and the page, and the save after it adds quillmar.ini, so everything
    // a failed write could damage is there.
    LoadAsAtStartUp(m_folder); // side files and page
    SaveDefaults();
    const QByteArray settings = ReadAll(File(QStringLiteral("quillmar.ini")));
    const QByteArray change = ReadAll(File(QStringLiteral("change.ini")));
    const QByteArray page = ReadAll(File(QStringLiteral("library.html")));
    WriteAll(File(QStringLiteral("doc.html")), "<html></html>\r\n");
    // Comes last in the preparation, as a normal user could not create files here afterwards. The
    // files keep their own modes; it is the folder that refuses new and replaced entries.
    SetMode(m_folder, ReadOnlyFolder);

    // Differs from the stored state in both the settings and the pairs, so a write that got
    // through to either file would show in the comparisons below.
    ConversionOptions changed;
    changed.ParType = ParagraphRule::SpaceTab;
    changed.ReplacePairs = {{QStringLiteral("a"), QStringLiteral("b")}};
    {
        // Lives just for this block: the modes are set back and the files compared with the test's
        // own rights, which user nobody would not have.
        Unprivileged nobody;
        try {
            SettingsSave(m_folder, changed, ProgramState(), QString(), QString());
            QFAIL("a save into a read-only folder must fail");
        } catch (const FileError &error) {
            // The settings file is the first one a save writes, so it is the one named although
            // change.ini could not be written either.
            QCOMPARE(error.path(), File(QStringLiteral("quillmar.ini")));
            QVERIFY(!error.reason().isEmpty());
            QVERIFY(error.message().startsWith(error.path() + QStringLiteral(": ")));
        }
        try {
            AddLibraryRow(File(QStringLiteral("library.html")), File(QStringLiteral("doc.html")),
                          QStringLiteral("Title"), QStringLiteral("Title\r\ntext"));
            QFAIL("a row in a read-only folder must fail");
        } catch (const FileError &error) {
            QCOMPARE(error.path(), File(QStringLiteral("library.html")));
            QVERIFY(!error.reason().isEmpty());
        }
    }
    // Gives the owner the right to write again, which deleting the temporary folder at the end
    // needs.
    SetMode(m_folder, OpenFolder);
    QCOMPARE(ReadAll(File(QStringLiteral("quillmar.ini"))), settings);
    QCOMPARE(ReadAll(File(QStringLiteral("change.ini"))), change);
    QCOMPARE(ReadAll(File(QStringLiteral("library.html"))), page);
    // No temporary file left; the lock files of the settings file and the
    // page stay, as they always do.
    QCOMPARE(QDir(m_folder).entryList(QDir::Files),
             (QStringList{"change.ini", "default.css", "doc.html", "library.html",
                          "library.html.lock", "quillmar.ini", "quillmar.ini.lock"}));
}

// The folder is open here and the file alone is read-only. In such a folder a file can be replaced
// by renaming another over it whatever its own mode, so the save has to respect the mode itself.
// The failure must come before change.ini and the menu verbs are touched.
void TestSettingsStore::readOnlySettingsFileStopsTheSaveBeforeChangeIni() {
    SaveDefaults();
    SetMode(m_folder, OpenFolder);
    SetMode(File(QStringLiteral("quillmar.ini")), ReadOnlyFile);
    const QByteArray settings = ReadAll(File(QStringLiteral("quillmar.ini")));
    const QByteArray change = ReadAll(File(QStringLiteral("change.ini")));

    ConversionOptions changed;
    changed.ParType = ParagraphRule::SpaceTab;
    changed.ReplacePairs = {{QStringLiteral("a"), QStringLiteral("b")}};
    RecordingVerbs verbs;
    {
        Unprivileged nobody;
        try {
            SettingsSave(m_folder, changed, ProgramState(), QString(), QString(), &verbs);
            QFAIL("a save over a read-only settings file must fail");
        } catch (const FileError &error) {
            QCOMPARE(error.path(), File(QStringLiteral("quillmar.ini")));
            QVERIFY(!error.reason().isEmpty());
        }
    }
    QCOMPARE(ReadAll(File(QStringLiteral("quillmar.ini"))), settings);
    QCOMPARE(ReadAll(File(QStringLiteral("change.ini"))), change);
    // An empty list shows that the save stopped before it reached the hook, with neither ticked
    // nor unticked extensions passed on.
    QVERIFY(verbs.calls.isEmpty());
}

// The counterpart of the test before: the settings go through and change.ini fails. The save does
// not take the settings back, so the new ParType must be there on the next load while the old
// pairs remain.
void TestSettingsStore::readOnlyChangeIniIsReportedAfterTheSettings() {
    SaveDefaults();
    SetMode(m_folder, OpenFolder);
    // Mode 0666, since after the switch from root user nobody does not own the file and needs the
    // right given to others.
    SetMode(File(QStringLiteral("quillmar.ini")), ReadOnlyFile | QFileDevice::WriteOwner |
                                                      QFileDevice::WriteGroup |
                                                      QFileDevice::WriteOther);
    SetMode(File(QStringLiteral("change.ini")), ReadOnlyFile);
    const QByteArray change = ReadAll(File(QStringLiteral("change.ini")));

    ConversionOptions changed;
    changed.ParType = ParagraphRule::SpaceTab;
    changed.ReplacePairs = {{QStringLiteral("a"), QStringLiteral("b")}};
    {
        Unprivileged nobody;
        try {
            SettingsSave(m_folder, changed, ProgramState(), QString(), QString());
            QFAIL("rewriting a read-only change.ini must fail");
        } catch (const FileError &error) {
            QCOMPARE(error.path(), File(QStringLiteral("change.ini")));
            QVERIFY(!error.reason().isEmpty());
        }
    }
    QCOMPARE(ReadAll(File(QStringLiteral("change.ini"))), change);
    // Read after the block has ended, so the load runs with the test's own rights.
    QCOMPARE(LoadAsAtStartUp(m_folder).options.ParType, ParagraphRule::SpaceTab);
}

// As with the settings file, the folder would allow a new page to take the old one's place, so the
// refusal has to come from the mode of the page itself.
void TestSettingsStore::readOnlyLibraryPageGetsNoRow() {
    SetMode(m_folder, OpenFolder);
    // The page must really be created here, as the result true says; a page already present would
    // make the later comparison say nothing about a new one.
    QVERIFY(CreateLibraryPage(File(QStringLiteral("library.html"))));
    SetMode(File(QStringLiteral("library.html")), ReadOnlyFile);
    const QByteArray page = ReadAll(File(QStringLiteral("library.html")));
    WriteAll(File(QStringLiteral("doc.html")), "<html></html>\r\n");
    {
        Unprivileged nobody;
        try {
            AddLibraryRow(File(QStringLiteral("library.html")), File(QStringLiteral("doc.html")),
                          QStringLiteral("Title"), QStringLiteral("Title\r\ntext"));
            QFAIL("a row in a read-only page must fail");
        } catch (const FileError &error) {
            QCOMPARE(error.path(), File(QStringLiteral("library.html")));
        }
    }
    QCOMPARE(ReadAll(File(QStringLiteral("library.html"))), page);
}

// Runs the tests with a QCoreApplication, so no display is needed. The .moc file is included below
// because the class with Q_OBJECT is defined in a source file and not in a header.
QTEST_GUILESS_MAIN(TestSettingsStore)
#include "test_settings_store.moc"
