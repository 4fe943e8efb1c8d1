// SPDX-License-Identifier: GPL-3.0-or-later
// XDG base-directory variables that are not absolute paths are ignored, as
// the XDG base-directory standard says: in the program's own folders, in
// Qt's and in those of the programs it starts.
#include "platform/xdgenvironment.h"
#include "support/quillmarprocess.h"

#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cstdlib>

using namespace quillmar;
using namespace quillmar::testing;

// Checks how relative base-directory variables are dropped, at three levels: the variable itself,
// the folder Qt derives from it, and the files a started copy of the program leaves on disk. Qt
// Test runs each function ending in _data first and then the test of the same name once per row.
// The first two tests change this process's own environment and call
// IgnoreRelativeBaseDirectories() directly, so they put the old value back before they compare.
// The third passes its variables to a child process and works in a temporary folder.
class TestBaseDirectories : public QObject {
    Q_OBJECT

private:
    // Shared by the rows of the installed-copy test, which each make their own folder in it;
    // removed with its contents when the test object is destroyed.
    QTemporaryDir m_dir;

private slots:
    void variablesKeepOnlyAbsolutePaths_data();
    void variablesKeepOnlyAbsolutePaths();
    void qtFoldersComeBackToTheirDefaults_data();
    void qtFoldersComeBackToTheirDefaults();
    void installedCopyKeepsItsSettingsInAnAbsoluteFolder_data();
    void installedCopyKeepsItsSettingsInAnAbsoluteFolder();
};

void TestBaseDirectories::variablesKeepOnlyAbsolutePaths_data() {
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QByteArray>("kept"); // "<unset>": the variable is removed
    const QByteArray unset = "<unset>";
    // These name a single folder, so the value is kept or removed as a whole.
    for (const char *name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME",
                             "XDG_RUNTIME_DIR"}) {
        QTest::addRow("%s relative", name) << QByteArray(name) << QByteArray("relconf") << unset;
        QTest::addRow("%s dot-relative", name) << QByteArray(name) << QByteArray("./x") << unset;
        QTest::addRow("%s empty", name) << QByteArray(name) << QByteArray() << unset;
        QTest::addRow("%s absolute", name)
            << QByteArray(name) << QByteArray("/srv/x") << QByteArray("/srv/x");
    }
    // These hold a list separated by colons, so each entry is judged by itself and the ones kept
    // stay in their order.
    for (const char *name : {"XDG_DATA_DIRS", "XDG_CONFIG_DIRS"}) {
        QTest::addRow("%s relative entries dropped", name)
            << QByteArray(name) << QByteArray("rel:/usr/share:x/y:/opt/share")
            << QByteArray("/usr/share:/opt/share");
        // "/a::/b:" splits into "/a", "", "/b" and "": one empty entry between the two colons, one
        // after the last.
        QTest::addRow("%s empty entries dropped", name)
            << QByteArray(name) << QByteArray("/a::/b:") << QByteArray("/a:/b");
        // With no entry left the variable is removed, not set to an empty list.
        QTest::addRow("%s only relative entries", name)
            << QByteArray(name) << QByteArray("a:b") << unset;
        QTest::addRow("%s all absolute", name)
            << QByteArray(name) << QByteArray("/a:/b") << QByteArray("/a:/b");
    }
}

void TestBaseDirectories::variablesKeepOnlyAbsolutePaths() {
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, value);
    QFETCH(QByteArray, kept);
    const QByteArray before = qgetenv(name.constData());
    // qgetenv() gives an empty array both for an unset and for an empty variable, so this flag
    // decides between setting it again and removing it.
    const bool wasSet = qEnvironmentVariableIsSet(name.constData());
    qputenv(name.constData(), value);
    IgnoreRelativeBaseDirectories();
    // std::getenv() returns null for an unset variable, which tells it from an empty one. The text
    // is copied at once, because the pointer may not outlive the next change to the environment.
    const char *now = std::getenv(name.constData());
    const QByteArray left = now ? QByteArray(now) : QByteArray("<unset>");
    if (wasSet)
        qputenv(name.constData(), before);
    else
        qunsetenv(name.constData());
    // Compared only after the restore: a failing QCOMPARE returns from the function and would
    // leave the changed variable to later rows.
    QCOMPARE(left, kept);
}

// What Qt makes of them once they are ignored: its default folders below
// the home folder, never a folder relative to the current one.
void TestBaseDirectories::qtFoldersComeBackToTheirDefaults_data() {
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<int>("location");
    QTest::addColumn<QString>("underHome");
    QTest::newRow("configuration") << QByteArray("XDG_CONFIG_HOME")
                                   << int(QStandardPaths::GenericConfigLocation) << "/.config";
    QTest::newRow("data") << QByteArray("XDG_DATA_HOME") << int(QStandardPaths::GenericDataLocation)
                          << "/.local/share";
    QTest::newRow("cache") << QByteArray("XDG_CACHE_HOME")
                           << int(QStandardPaths::GenericCacheLocation) << "/.cache";
}

void TestBaseDirectories::qtFoldersComeBackToTheirDefaults() {
    QFETCH(QByteArray, name);
    QFETCH(int, location);
    QFETCH(QString, underHome);
    const QByteArray before = qgetenv(name.constData());
    const bool wasSet = qEnvironmentVariableIsSet(name.constData());
    qputenv(name.constData(), "relative/folder");
    IgnoreRelativeBaseDirectories();
    // Asked while the variable is still changed; after the restore the answer would come from the
    // tester's own environment.
    const QString folder =
        QStandardPaths::writableLocation(static_cast<QStandardPaths::StandardLocation>(location));
    if (wasSet)
        qputenv(name.constData(), before);
    else
        qunsetenv(name.constData());
    QCOMPARE(folder, QDir::homePath() + underHome);
}

// An installed copy (share/quillmar beside its bin folder) keeps its settings
// in $XDG_CONFIG_HOME/quillmar, and in ~/.config/quillmar when that is relative.
void TestBaseDirectories::installedCopyKeepsItsSettingsInAnAbsoluteFolder_data() {
    QTest::addColumn<QString>("configHome"); // "@" = the test's folder
    QTest::addColumn<QString>("settings");   // where quillmar.ini is made
    QTest::newRow("relative: ignored") << "relconf"
                                       << "@/home/.config/quillmar";
    QTest::newRow("dot-relative: ignored") << "./relconf"
                                           << "@/home/.config/quillmar";
    QTest::newRow("absolute: used") << "@/config"
                                    << "@/config/quillmar";
}

void TestBaseDirectories::installedCopyKeepsItsSettingsInAnAbsoluteFolder() {
    QFETCH(QString, configHome);
    QFETCH(QString, settings);
    QVERIFY(m_dir.isValid());
    // The row's name becomes its folder, with every character but a to z replaced: "dot-relative:
    // ignored" gives "dot_relative__ignored". Names must stay distinct after this, since
    // QFile::copy() below fails when the target exists.
    const QString root = m_dir.filePath(
        QString::fromLatin1(QTest::currentDataTag())
            .replace(QRegularExpression(QStringLiteral("[^a-z]")), QStringLiteral("_")));
    // "relconf" and "./relconf" hold no "@" and so reach the program still relative.
    configHome.replace(u'@', root);
    settings.replace(u'@', root);
    for (const char *folder : {"/bin", "/share/quillmar", "/home", "/work"})
        QVERIFY(QDir().mkpath(root + QLatin1String(folder)));
    QVERIFY(
        QFile::copy(QStringLiteral(QUILLMAR_EXECUTABLE), root + QStringLiteral("/bin/quillmar")));
    WriteBytes(root + QStringLiteral("/work/a.txt"), "A text\n");
    ProcessSetup setup;
    // A relative configuration folder would be resolved against this one, so both relative rows
    // would show up as work/relconf.
    setup.workingFolder = root + QStringLiteral("/work");
    // HOME points into the row's folder too, so the default ~/.config is looked for there and not
    // in the tester's home.
    setup.setEnvironment = {QStringLiteral("HOME=") + root + QStringLiteral("/home"),
                            QStringLiteral("XDG_CONFIG_HOME=") + configHome};
    const ProcessResult r =
        RunProcess(root + QStringLiteral("/bin/quillmar"),
                   {QStringLiteral("--convert"), QStringLiteral("a.txt")}, setup);
    // Compared before the exit code, so that a failed run reports the program's own message.
    QCOMPARE(r.err, QString());
    QCOMPARE(r.exitCode, 0);
    QVERIFY(QFileInfo::exists(settings + QStringLiteral("/library.html")));
    // Tells for the two relative rows; the absolute row names no such folder.
    QVERIFY(!QFileInfo::exists(root + QStringLiteral("/work/relconf")));
}

QTEST_GUILESS_MAIN(TestBaseDirectories)
#include "test_basedirectories.moc"
