// SPDX-License-Identifier: GPL-3.0-or-later
// The written actions read the way each file manager reads them: Nemo's
// action files (Selection, Extensions, Dependencies), the FileManager-Actions
// entries of Caja and PCManFM (profiles, Basenames, Matchcase, TryExec) and
// Dolphin's service menus (MimeType with its subclasses, ExcludeServiceTypes,
// TryExec, the executable bit). For a right click on one file, each model
// lists the menu entries its file manager would show; the commands run for
// real on a program that records what it was given.
#include "desktopentryreader.h"

#include "platform/filemanageractions.h"
#include "settings/desktopcontextmenuverbs.h"
#include "settings/settingssave.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace quillmar;
using desktopentry::ExecWords;
using desktopentry::KeyFile;
using desktopentry::List;
using desktopentry::Parse;
using desktopentry::Unescaped;

namespace {

// One entry of a context menu: its labels by locale ("" untranslated) and
// the words of its command for the clicked file.
struct MenuEntry {
    QMap<QString, QString> Labels;
    // The words are started directly, without a shell, so each is one argument exactly as it
    // stands; the first is the program to run.
    QStringList Command;
};

// A file that cannot be opened reads as empty, which is why Recorded() gives an empty list when
// the program was not run.
QByteArray ReadAll(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A failing QVERIFY returns from this helper only: the test is marked as failed, but its caller
// carries on.
void WriteAll(const QString &path, const QByteArray &bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The files of a folder with a name suffix, by name.
QStringList FilesIn(const QString &folder, const QString &suffix) {
    QStringList files;
    // Subfolders are not entered, and a folder that does not exist gives an empty list, so a data
    // folder without actions yields no entries.
    QDirIterator it(folder, QDir::Files);
    while (it.hasNext()) {
        const QString path = it.next();
        if (path.endsWith(suffix))
            files.append(path);
    }
    // QDirIterator promises no order; sorting keeps entries and error messages the same from run
    // to run.
    files.sort();
    return files;
}

// A program named by a test for installed programs: an absolute path that
// is an executable file, or a name found on the search path.
bool ProgramInstalled(const QString &program) {
    if (QDir::isAbsolutePath(program))
        return QFileInfo(program).isFile() && QFileInfo(program).isExecutable();
    // The search uses this process's PATH, in front of which init() puts the test's own bin
    // folder; deleting the program there makes this false.
    return !QStandardPaths::findExecutable(program).isEmpty();
}

// Every Name key of a group, by locale.
QMap<QString, QString> LabelsOf(const KeyFile &file, const QString &group,
                                const QString &key = QStringLiteral("Name")) {
    QMap<QString, QString> labels;
    const QMap<QString, QString> values = file.Values.value(group);
    for (auto it = values.begin(); it != values.end(); ++it) {
        // For the key "Name", "Name[de]" is cut from position 5 to "de]" and loses its last
        // character, giving the locale "de"; a key such as "NameX" fits neither branch and is left
        // out.
        if (it.key() == key)
            labels[QString()] = Unescaped(it.value());
        else if (it.key().startsWith(key + u'[') && it.key().endsWith(u']'))
            labels[it.key().mid(key.size() + 1).chopped(1)] = Unescaped(it.value());
    }
    return labels;
}

// A shell glob of Basenames, matched whole.
bool GlobMatches(const QString &glob, const QString &name, bool matchCase) {
    // The glob is converted without anchors and then anchored once as a whole, so "*.txt" matches
    // "notes.txt" but not "notes.txt.bak".
    const QRegularExpression pattern(
        QRegularExpression::anchoredPattern(QRegularExpression::wildcardToRegularExpression(
            glob, QRegularExpression::UnanchoredWildcardConversion)),
        matchCase ? QRegularExpression::NoPatternOption
                  : QRegularExpression::CaseInsensitiveOption);
    return pattern.match(name).hasMatch();
}

bool TypeMatches(const QMimeType &type, const QString &listed) {
    // inherits() also follows the parents of parents, so a listed text/plain covers types derived
    // from it at any depth.
    return type.name() == listed || type.inherits(listed);
}

// Nemo: single selection, an extension among Extensions without regard to
// case, every Dependencies entry installed.
QList<MenuEntry> NemoEntries(const QString &dataHome, const QString &file, QStringList &errors) {
    QList<MenuEntry> entries;
    // The name is lowered here and each listed extension below, so SHOUT.TXT is matched by "txt";
    // the list holds extensions without their dot.
    const QString name = QFileInfo(file).fileName().toLower();
    for (const QString &path :
         FilesIn(dataHome + QStringLiteral("/nemo/actions"), QStringLiteral(".nemo_action"))) {
        const KeyFile action = Parse(ReadAll(path));
        const QString group = QStringLiteral("Nemo Action");
        if (!action.Error.isEmpty() || !action.Has(group, QStringLiteral("Name")) ||
            !action.Has(group, QStringLiteral("Exec")) ||
            !action.Has(group, QStringLiteral("Selection"))) {
            // A function that returns a value cannot use QVERIFY, so faults are gathered in
            // errors, which the calling tests expect to be empty.
            errors << path + QStringLiteral(": not a valid Nemo action ") + action.Error;
            continue;
        }
        // This is reported without leaving the loop: the action is still tried on the file, and
        // the test fails through errors.
        if (Unescaped(action.Raw(group, QStringLiteral("Selection"))).toLower() != u's')
            errors << path + QStringLiteral(": not for a single file");
        const QStringList extensions = List(action.Raw(group, QStringLiteral("Extensions")));
        // An empty extension list matches no file, as any_of is false on it, while an empty
        // dependency list below passes all_of and asks for nothing.
        const bool extensionMatches =
            std::any_of(extensions.begin(), extensions.end(), [&name](const QString &e) {
                return e == QStringLiteral("any") || name.endsWith(u'.' + e.toLower());
            });
        const QStringList dependencies = List(action.Raw(group, QStringLiteral("Dependencies")));
        if (!extensionMatches ||
            !std::all_of(dependencies.begin(), dependencies.end(), ProgramInstalled))
            continue;
        // The escapes of the key file are undone first, since the quoting of the Exec line lies
        // beneath them; ExecWords then makes the words for this file.
        const auto words = ExecWords(Unescaped(action.Raw(group, QStringLiteral("Exec"))), file);
        if (!words) {
            errors << path + QStringLiteral(": Exec cannot be read");
            continue;
        }
        entries.append({LabelsOf(action, group), *words});
    }
    return entries;
}

// FileManager-Actions: an action of Type=Action whose TryExec is installed
// and one of whose profiles has all its conditions met.
QList<MenuEntry> FileManagerActionsEntries(const QString &dataHome, const QString &file,
                                           QStringList &errors) {
    QList<MenuEntry> entries;
    const QString name = QFileInfo(file).fileName();
    // By default the type is judged from both name and content, so two files with the same
    // extension can get different types.
    const QMimeType type = QMimeDatabase().mimeTypeForFile(file);
    for (const QString &path :
         FilesIn(dataHome + QStringLiteral("/file-manager/actions"), QStringLiteral(".desktop"))) {
        const KeyFile action = Parse(ReadAll(path));
        const QString top = QStringLiteral("Desktop Entry");
        if (!action.Error.isEmpty() || Unescaped(action.Raw(top, "Type")) != "Action" ||
            !action.Has(top, "Name")) {
            errors << path + QStringLiteral(": not a valid action ") + action.Error;
            continue;
        }
        // The same conditions may stand in the action's main group and in a profile, so one check
        // serves both; a key that is absent sets no condition.
        const auto conditionsHold = [&](const QString &group) {
            if (action.Has(group, "TryExec") &&
                !ProgramInstalled(Unescaped(action.Raw(group, "TryExec"))))
                return false;
            const QStringList types = action.Has(group, "MimeTypes")
                                          ? List(action.Raw(group, "MimeTypes"))
                                          : QStringList{QStringLiteral("*")};
            const bool typeMatches =
                std::any_of(types.begin(), types.end(), [&type](const QString &t) {
                    // The wildcard forms accept any file whatever its type; other values must name
                    // the type or one it inherits.
                    return t == u'*' || t == QStringLiteral("*/*") || t == "all/all" ||
                           t == "all/allfiles" || TypeMatches(type, t);
                });
            // Just the word "false", in any capitals, turns case matching off. Otherwise "*.txt"
            // would not match SHOUT.TXT.
            const bool matchCase =
                Unescaped(action.Raw(group, "Matchcase")).toLower() != QStringLiteral("false");
            const QStringList basenames = action.Has(group, "Basenames")
                                              ? List(action.Raw(group, "Basenames"))
                                              : QStringList{QStringLiteral("*")};
            const bool nameMatches =
                std::any_of(basenames.begin(), basenames.end(), [&](const QString &glob) {
                    return GlobMatches(glob, name, matchCase);
                });
            return typeMatches && nameMatches;
        };
        // Conditions of the main group hold for the whole action: if they fail, no profile is
        // looked at.
        if (!conditionsHold(top))
            continue;
        for (const QString &profile : List(action.Raw(top, "Profiles"))) {
            const QString group = QStringLiteral("X-Action-Profile ") + profile;
            // This check comes before the profile's conditions, so a profile without a command is
            // reported even on a file it would not apply to.
            if (!action.Groups.contains(group) || !action.Has(group, "Exec")) {
                errors << path + QStringLiteral(": profile without a command: ") + profile;
                continue;
            }
            if (!conditionsHold(group))
                continue;
            const auto words = ExecWords(Unescaped(action.Raw(group, "Exec")), file);
            if (!words) {
                errors << path + QStringLiteral(": Exec cannot be read");
                continue;
            }
            // The label comes from the action and the command from the profile, and with the break
            // below an action adds at most one entry however many profiles fit.
            entries.append({LabelsOf(action, top), *words});
            break; // the first profile that applies is the one used
        }
    }
    return entries;
}

// Dolphin: an executable service menu whose MimeType names the file's type
// or one it inherits, none of ExcludeServiceTypes (a KDE list, with commas)
// does, and whose TryExec is installed; one entry per action.
QList<MenuEntry> DolphinEntries(const QString &dataHome, const QString &file, QStringList &errors) {
    QList<MenuEntry> entries;
    // Only this type decides about the menu, never the file's name, so files with different
    // extensions but one type get the same entries.
    const QMimeType type = QMimeDatabase().mimeTypeForFile(file);
    for (const QString &path :
         FilesIn(dataHome + QStringLiteral("/kio/servicemenus"), QStringLiteral(".desktop"))) {
        const KeyFile menu = Parse(ReadAll(path));
        const QString top = QStringLiteral("Desktop Entry");
        if (!menu.Error.isEmpty() || Unescaped(menu.Raw(top, "Type")) != "Service") {
            errors << path + QStringLiteral(": not a valid service menu ") + menu.Error;
            continue;
        }
        // A missing executable bit counts as an error rather than as a hidden menu, so a test
        // fails with the reason and not just with a wrong count.
        if (!QFileInfo(path).isExecutable()) {
            errors << path + QStringLiteral(": not executable, which Dolphin requires");
            continue;
        }
        const QStringList types = List(menu.Raw(top, "MimeType"));
        // The two lists are split differently: MimeType with the default separator of List, this
        // one with commas. Mixing them up would leave several types joined in one string that
        // matches nothing.
        const QStringList excluded = List(menu.Raw(top, "ExcludeServiceTypes"), u',');
        const auto matches = [&type](const QString &t) { return TypeMatches(type, t); };
        // An exclusion wins over a match: with text/plain listed and a type derived from it
        // excluded, files of the derived type show no menu although they inherit text/plain.
        if (!std::any_of(types.begin(), types.end(), matches) ||
            std::any_of(excluded.begin(), excluded.end(), matches) ||
            (menu.Has(top, "TryExec") && !ProgramInstalled(Unescaped(menu.Raw(top, "TryExec")))))
            continue;
        // Unlike the profiles above, which are alternatives, each action here adds an entry of its
        // own, so one menu file can give several.
        for (const QString &id : List(menu.Raw(top, "Actions"))) {
            const QString group = QStringLiteral("Desktop Action ") + id;
            const auto words = ExecWords(Unescaped(menu.Raw(group, "Exec")), file);
            if (!menu.Has(group, "Name") || !words) {
                errors << path + QStringLiteral(": action without a name or command: ") + id;
                continue;
            }
            entries.append({LabelsOf(menu, group), *words});
        }
    }
    return entries;
}

struct CommandRun {
    // The value -1 stands for a run without a proper exit: not started, not finished in time, or
    // crashed. It cannot be mistaken for the 0 of success or the 1 of a refusal.
    int exitCode = -1;
    QString errorOutput;
};

CommandRun Run(const QStringList &words) {
    QProcess process;
    process.start(words.first(), words.mid(1));
    CommandRun run;
    // This is false after 60 seconds and also when the program could not be started; the result
    // then keeps its -1 and an empty error text.
    if (!process.waitForFinished(60000))
        return run;
    // QProcess gives a meaningful exit code only after a normal exit, so a crash is turned into -1
    // here.
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.errorOutput = QString::fromUtf8(process.readAllStandardError());
    return run;
}

// The documents a test right-clicks, with content that makes their type
// plain also to a reader that looks inside.
const QList<std::pair<QString, QByteArray>> Documents{
    {QStringLiteral("notes.txt"), "some notes\n"},
    {QStringLiteral("SHOUT.TXT"), "some notes\n"},
    {QStringLiteral("key.asc"), "plain text\n"},
    {QStringLiteral("signed.asc"), "-----BEGIN PGP SIGNATURE-----\n\niQEzBAABCAAdFiEE\n"
                                   "-----END PGP SIGNATURE-----\n"},
    {QStringLiteral("story.rtf"), "{\\rtf1\\ansi story}\n"},
    {QStringLiteral("letter.wri"), "\x31\xbe\0\0\0\xab\0\0\0\0\0\0\0\0"},
    {QStringLiteral("main.c"), "int main(void) { return 0; }\n"},
    {QStringLiteral("readme.md"), "# Title\n\ntext\n"},
    {QStringLiteral("journal"), "plain text without extension\n"},
};

QString LowerExtension(const QString &name) {
    // The last dot counts and stays in the result: "SHOUT.TXT" gives ".txt". A name without a dot,
    // such as "journal", gives an empty string, which equals none of the ticked extensions.
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot < 0 ? QString() : name.mid(dot).toLower();
}

} // namespace

class TestFileManagerRules : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_dir;
    // The root under which the actions are written and from which the three models read them; both
    // sides must be given the same folder.
    QString m_dataHome;
    QString m_program;
    // The program appends to this file, one argument per line, so the runs of one test add up
    // unless it is removed in between.
    QString m_record;
    QString m_notified; // the stand-in notify-send's arguments, each ended by a NUL

    QString Document(const QString &name) const {
        return m_dir->filePath(QStringLiteral("docs/") + name);
    }
    QStringList Recorded() const {
        // Skipping empty parts drops the piece after the final newline. A file name that holds a
        // newline would come back as two strings, so a test with such names has to compare the raw
        // bytes.
        return QString::fromUtf8(ReadAll(m_record)).split(u'\n', Qt::SkipEmptyParts);
    }

    // Taken when the test object is made, before init() first changes the variable. Each init()
    // builds on this value, so the bin folders of earlier tests do not pile up.
    QString m_path = qEnvironmentVariable("PATH");

private slots:
    void init();
    // Qt Test calls init() before and this after each test function and each data row, so the
    // changed search path does not outlast its row.
    void cleanup() { qputenv("PATH", m_path.toUtf8()); }
    void actionsShowOnceOnTickedExtensionsOnly_data();
    void actionsShowOnceOnTickedExtensionsOnly();
    void actionsVanishWithTheProgram();
    void labelsAreTranslated_data();
    void labelsAreTranslated();
    void dolphinCommandRefusesOtherExtensions();
    void dolphinCommandKeepsOddNames_data();
    void dolphinCommandKeepsOddNames();
};

void TestFileManagerRules::init() {
    // The assignment deletes the folder of the previous row with all its actions and records, so
    // each row starts without registered actions.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_dataHome = m_dir->filePath(QStringLiteral("data"));
    // A name of its own: an installed quillmar on the search path must not
    // stand in for it.
    m_program = m_dir->filePath(QStringLiteral("bin/quillmar-under-test"));
    m_record = m_dir->filePath(QStringLiteral("record"));
    QVERIFY(QDir().mkpath(m_dir->filePath(QStringLiteral("program"))));
    // The program is found on the search path, as an installed one is.
    qputenv("PATH", (m_dir->filePath(QStringLiteral("bin")) + u':' + m_path).toUtf8());
    // The shell's printf repeats its format for each argument, so every argument ends up on a line
    // of its own. The arg() call fills in %1 alone and leaves %s for the shell.
    WriteAll(m_program,
             QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$@\" >> '%1'\n").arg(m_record).toUtf8());
    // A newly written file is not executable; without this the models would take the program for
    // not installed and show no entries.
    QVERIFY(
        QFile::setPermissions(m_program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    // A desktop notification tool that records what it was to show, found
    // before any installed one.
    m_notified = m_dir->filePath(QStringLiteral("notified"));
    const QString notifier = m_dir->filePath(QStringLiteral("bin/notify-send"));
    // Each argument ends with a NUL here, because a message may contain newlines but no argument
    // can contain a NUL.
    WriteAll(
        notifier,
        QStringLiteral("#!/bin/sh\nprintf '%s\\000' \"$@\" >> '%1'\n").arg(m_notified).toUtf8());
    QVERIFY(
        QFile::setPermissions(notifier, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    for (const auto &[name, content] : Documents)
        WriteAll(Document(name), content);
}

void TestFileManagerRules::actionsShowOnceOnTickedExtensionsOnly_data() {
    QTest::addColumn<QStringList>("steps"); // "+.txt" ticks and saves, "-.txt" unticks
    // The state after the last step, compared by membership, so the order of the extensions does
    // not matter.
    QTest::addColumn<QStringList>("ticked");
    QTest::newRow(".txt alone") << QStringList{"+.txt"} << QStringList{".txt"};
    QTest::newRow(".asc alone, same type as .txt") << QStringList{"+.asc"} << QStringList{".asc"};
    QTest::newRow(".txt and .asc") << QStringList{"+.txt", "+.asc"} << QStringList{".txt", ".asc"};
    QTest::newRow("unticking .asc keeps .txt")
        << QStringList{"+.txt", "+.asc", "-.asc"} << QStringList{".txt"};
    QTest::newRow("unticking .txt keeps .asc")
        << QStringList{"+.txt", "+.asc", "-.txt"} << QStringList{".asc"};
    QTest::newRow(".asc ticked again after both unticked")
        << QStringList{"+.txt", "+.asc", "-.txt", "-.asc", "+.asc"} << QStringList{".asc"};
    QTest::newRow(".rtf alone, a subclass of plain text")
        << QStringList{"+.rtf"} << QStringList{".rtf"};
    QTest::newRow(".txt and .rtf") << QStringList{"+.txt", "+.rtf"} << QStringList{".txt", ".rtf"};
    QTest::newRow("every extension with a type") << QStringList{"+.txt", "+.rtf", "+.wri", "+.asc"}
                                                 << QStringList{".txt", ".rtf", ".wri", ".asc"};
    QTest::newRow("all unticked again")
        << QStringList{"+.txt", "+.rtf", "-.txt", "-.rtf"} << QStringList{};
}

void TestFileManagerRules::actionsShowOnceOnTickedExtensionsOnly() {
    QFETCH(QStringList, steps);
    QFETCH(QStringList, ticked);
    // Each step is a save of the Options dialog, which sets every extension.
    ConversionOptions options;
    // The options live across the steps, so "+.txt" followed by "+.asc" saves with both ticked the
    // second time.
    for (const QString &step : steps) {
        const QString extension = step.mid(1);
        // ContextMenu and ContextMenuExtensions go by the same index; the step's extension is
        // looked up to find the flag to set.
        for (int i = 0; i < ContextMenuExtensionCount; ++i) {
            if (ContextMenuExtensions[i] == extension)
                options.ContextMenu[i] = step.startsWith(u'+');
        }
        // A new object for each save keeps nothing in memory between steps: adding and removing
        // must work from what is already in the data folder.
        DesktopContextMenuVerbs verbs(m_program, m_dataHome);
        SettingsSave(m_dir->filePath(QStringLiteral("program/")), options, ProgramState(),
                     QString(), QString(), &verbs);
    }
    const DesktopContextMenuVerbs verbs(m_program, m_dataHome);
    for (const QString &extension : ContextMenuExtensions)
        QCOMPARE(verbs.VerbRegistered(extension), ticked.contains(extension));

    QStringList errors;
    for (const auto &[name, content] : Documents) {
        const QString file = Document(name);
        // The expectation goes by extension, not by type: with ".asc" alone ticked, key.asc is
        // wanted and notes.txt is not, although both are plain text.
        const bool wanted = ticked.contains(LowerExtension(name));
        const QList<MenuEntry> nemo = NemoEntries(m_dataHome, file, errors);
        const QList<MenuEntry> manager = FileManagerActionsEntries(m_dataHome, file, errors);
        const QList<MenuEntry> dolphin = DolphinEntries(m_dataHome, file, errors);
        QVERIFY2(errors.isEmpty(), qPrintable(errors.join(u'\n')));
        QCOMPARE(nemo.size(), wanted ? 1 : 0);
        QCOMPARE(manager.size(), wanted ? 1 : 0);
        // Dolphin cannot match a name: the menu may appear on another file
        // of a listed type, never twice, and there its command refuses.
        QCOMPARE(dolphin.size() <= 1, true);
        if (wanted)
            QCOMPARE(dolphin.size(), 1);
        const QMimeType type = QMimeDatabase().mimeTypeForFile(file);
        // The one tolerated extra is a file that is plain text itself, such as "journal". A file
        // of another type, even one derived from plain text, must show no Dolphin menu when its
        // extension is not ticked.
        if (!wanted && type.name() != QStringLiteral("text/plain"))
            QVERIFY2(dolphin.isEmpty(), qPrintable(name + u' ' + type.name()));

        // For an unwanted file the checks above have shown the first two lists to be empty, so
        // what runs below is at most Dolphin's entry, which must refuse.
        QList<MenuEntry> all = nemo + manager + dolphin;
        for (const MenuEntry &entry : all) {
            // The program appends, so without this the second entry would find the path recorded
            // twice.
            QFile::remove(m_record);
            const CommandRun run = Run(entry.Command);
            if (wanted) {
                QVERIFY2(run.exitCode == 0, qPrintable(run.errorOutput));
                QCOMPARE(Recorded(), QStringList{file});
            } else {
                // A refusal is an exit code of 1 with a message naming the file, and the program
                // itself must not have been started.
                QCOMPARE(run.exitCode, 1);
                QVERIFY2(run.errorOutput.startsWith(QStringLiteral("quillmar: ") + file + u':'),
                         qPrintable(run.errorOutput));
                QVERIFY2(Recorded().isEmpty(), qPrintable(name));
            }
        }
    }
}

void TestFileManagerRules::actionsVanishWithTheProgram() {
    DesktopContextMenuVerbs verbs(m_program, m_dataHome);
    verbs.RegisterVerb(QStringLiteral(".txt"));
    verbs.RegisterVerb(QStringLiteral(".rtf"));
    QStringList errors;
    // The entries are shown to be there first; otherwise the empty lists after the removal would
    // prove nothing.
    for (const QString &name : {QStringLiteral("notes.txt"), QStringLiteral("story.rtf")}) {
        QCOMPARE(NemoEntries(m_dataHome, Document(name), errors).size(), 1);
        QCOMPARE(FileManagerActionsEntries(m_dataHome, Document(name), errors).size(), 1);
        QCOMPARE(DolphinEntries(m_dataHome, Document(name), errors).size(), 1);
    }
    const QString manager =
        m_dataHome + QStringLiteral("/file-manager/actions/quillmar-convert-txt.desktop");
    // The bare name is expected although the verbs were given a full path, because the program is
    // found under that name on the search path.
    QVERIFY(ReadAll(manager).contains("TryExec=quillmar-under-test\n"));
    // What a package's removal does: the program goes, the user's files stay.
    QVERIFY(QFile::remove(m_program));
    for (const QString &name : {QStringLiteral("notes.txt"), QStringLiteral("story.rtf")}) {
        QVERIFY(NemoEntries(m_dataHome, Document(name), errors).isEmpty());
        QVERIFY(FileManagerActionsEntries(m_dataHome, Document(name), errors).isEmpty());
        QVERIFY(DolphinEntries(m_dataHome, Document(name), errors).isEmpty());
    }
    // Errors must stay empty after the removal too: the action files are still valid and hide
    // themselves through Dependencies or TryExec.
    QVERIFY2(errors.isEmpty(), qPrintable(errors.join(u'\n')));
}

void TestFileManagerRules::labelsAreTranslated_data() {
    // The languages the program speaks, as the launcher's entry names them.
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("label");
    // The empty locale is the key under which LabelsOf() keeps the plain Name.
    QTest::newRow("English, untranslated key") << ""
                                               << "Convert to html";
    QTest::newRow("German") << "de"
                            << "In HTML umwandeln";
    QTest::newRow("Russian") << "ru"
                             << "Преобразовать в HTML";
    QTest::newRow("Dutch") << "nl"
                           << "Omzetten naar HTML";
}

void TestFileManagerRules::labelsAreTranslated() {
    QFETCH(QString, locale);
    QFETCH(QString, label);
    DesktopContextMenuVerbs(m_program, m_dataHome).RegisterVerb(QStringLiteral(".txt"));
    QStringList errors;
    const QString file = Document(QStringLiteral("notes.txt"));
    const QList<MenuEntry> all = NemoEntries(m_dataHome, file, errors) +
                                 FileManagerActionsEntries(m_dataHome, file, errors) +
                                 DolphinEntries(m_dataHome, file, errors);
    // One entry from each file manager; without this count the loop below would pass on an empty
    // list.
    QCOMPARE(all.size(), 3);
    for (const MenuEntry &entry : all)
        QCOMPARE(entry.Labels.value(locale), label);
    // The launcher's entry carries the same languages.
    const KeyFile launcher =
        Parse(ReadAll(QStringLiteral(QUILLMAR_TEST_DATA "/../../resources/quillmar.desktop")));
    // Only the presence of the language is checked here, not the text of the launcher's name.
    QVERIFY(LabelsOf(launcher, QStringLiteral("Desktop Entry")).contains(locale));
}

void TestFileManagerRules::dolphinCommandRefusesOtherExtensions() {
    DesktopContextMenuVerbs(m_program, m_dataHome).RegisterVerb(QStringLiteral(".asc"));
    QStringList errors;
    // A plain-text file of another name gets the menu (Dolphin knows types
    // only); the command must not convert it.
    for (const QString &name : {QStringLiteral("journal"), QStringLiteral("notes.txt")}) {
        const QString file = Document(name);
        const QList<MenuEntry> entries = DolphinEntries(m_dataHome, file, errors);
        // The count is checked before first() is called, which must not be done on an empty list;
        // a failure leaves the test here.
        QCOMPARE(entries.size(), 1);
        const CommandRun run = Run(entries.first().Command);
        QCOMPARE(run.exitCode, 1);
        // Only the first line is compared, from the start to the first newline.
        QCOMPARE(
            run.errorOutput.section(u'\n', 0, 0),
            QStringLiteral("quillmar: ") + file +
                QStringLiteral(": not a file of the extensions ticked for this action (.asc)"));
        QVERIFY(Recorded().isEmpty());
    }
    const QList<MenuEntry> ticked = DolphinEntries(m_dataHome, Document("key.asc"), errors);
    QCOMPARE(ticked.size(), 1);
    QCOMPARE(Run(ticked.first().Command).exitCode, 0);
    // One path is expected although the record is not removed before this run, as the refused runs
    // above wrote nothing.
    QCOMPARE(Recorded(), QStringList{Document("key.asc")});
    QVERIFY2(errors.isEmpty(), qPrintable(errors.join(u'\n')));
}

void TestFileManagerRules::dolphinCommandKeepsOddNames_data() {
    QTest::addColumn<QString>("stem"); // the name without its extension
    QTest::newRow("blanks") << "two  words";
    QTest::newRow("quotes") << "it's \"quoted\"";
    // The command gets the full path, so the dash begins the file name and not the argument.
    QTest::newRow("leading dash") << "-n";
    QTest::newRow("newline") << "first\nsecond";
    // The letters c and n follow real backslashes here; a shell command that interprets such
    // escapes would cut or change the name.
    QTest::newRow("backslashes") << "back\\slash\\c\\n";
    // The "%f" belongs to the name and must not be replaced again as a field code, nor may a shell
    // expand $HOME or run the part in backquotes.
    QTest::newRow("shell and field characters") << "$HOME `x` %f;*";
}

// The name reaches the program, or the refusal, exactly as it is.
void TestFileManagerRules::dolphinCommandKeepsOddNames() {
    QFETCH(QString, stem);
    DesktopContextMenuVerbs(m_program, m_dataHome).RegisterVerb(QStringLiteral(".asc"));
    const QString ticked = Document(stem + QStringLiteral(".asc"));
    const QString other = Document(stem + QStringLiteral(".txt"));
    WriteAll(ticked, "plain text\n");
    WriteAll(other, "plain text\n");
    QStringList errors;
    const QList<MenuEntry> refused = DolphinEntries(m_dataHome, other, errors);
    QCOMPARE(refused.size(), 1);
    const CommandRun refusal = Run(refused.first().Command);
    QCOMPARE(refusal.exitCode, 1);
    QCOMPARE(refusal.errorOutput,
             QStringLiteral("quillmar: ") + other +
                 QStringLiteral(": not a file of the extensions ticked for this action (.asc)\n"));
    QVERIFY(!QFileInfo::exists(m_record));
    // Dolphin drops standard error: the notification shows the same line.
    const QString notified = QString::fromUtf8(ReadAll(m_notified));
    // The message loses its newline and gains the NUL that ends a recorded argument, so this also
    // proves that the tool was called once with a single argument.
    QCOMPARE(notified, refusal.errorOutput.chopped(1) + QChar(0));
    // Removed so that the check further down can tell that the accepted file raised no
    // notification.
    QFile::remove(m_notified);
    const QList<MenuEntry> accepted = DolphinEntries(m_dataHome, ticked, errors);
    QCOMPARE(accepted.size(), 1);
    QCOMPARE(Run(accepted.first().Command).exitCode, 0);
    // The raw record is compared rather than Recorded(), which would split the name with a newline
    // in two.
    QCOMPARE(QString::fromUtf8(ReadAll(m_record)), ticked + u'\n');
    QVERIFY(!QFileInfo::exists(m_notified));
    QVERIFY2(errors.isEmpty(), qPrintable(errors.join(u'\n')));
    // No percent sign but the field code: whether a file manager reads "%%"
    // inside a quoted argument as one is left open by the desktop-entry rules.
    const QString menu = QString::fromUtf8(
        ReadAll(m_dataHome + QStringLiteral("/kio/servicemenus/quillmar-convert.desktop")));
    // The newline in the search text ties it to the start of a line, so "TryExec=" is not found
    // instead.
    const qsizetype exec = menu.indexOf(QStringLiteral("\nExec="));
    QVERIFY(exec >= 0);
    // With the match at 10 and the next newline at 50, this takes 39 characters from position 11:
    // the whole line without either newline.
    const QString execLine = menu.mid(exec + 1, menu.indexOf(u'\n', exec + 1) - exec - 1);
    QCOMPARE(execLine.count(u'%'), 1);
    QVERIFY(execLine.endsWith(QStringLiteral(" %f")));
}

// The guiless main needs no display; it makes a core application and runs the private slots as
// tests.
QTEST_GUILESS_MAIN(TestFileManagerRules)
#include "test_filemanagerrules.moc"
