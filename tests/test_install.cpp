// SPDX-License-Identifier: GPL-3.0-or-later
// Installing with `cmake --install` into a temporary prefix: the installed
// program converts files and keeps its own files in the user's configuration
// folder, and the launcher and the icon are where the desktop looks for them.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

namespace {

// The files every headless run keeps in the program folder.
const QStringList KeptFiles{QStringLiteral("change.ini"), QStringLiteral("default.css"),
                            QStringLiteral("library.html")};

// The exit code stays -1 when the program did not start, did not finish in time or crashed, so a
// comparison with 0 covers these cases too.
struct CommandRun {
    int exitCode = -1;
    QString output;
};

// Starts a program and waits for it. Both output channels are merged, so a caller can print the
// whole output in one failure message.
CommandRun Run(const QString &program, const QStringList &arguments,
               const QProcessEnvironment &environment) {
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    CommandRun run;
    // The limit is three minutes. False is also the answer when the program could not be started;
    // the output is then left empty. A process still running is killed when the QProcess object
    // goes out of scope.
    if (!process.waitForFinished(180000))
        return run;
    // The exit code has a meaning just after a normal exit, so a crash is turned into -1.
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.output = QString::fromUtf8(process.readAll());
    return run;
}

// A file that cannot be opened reads as empty. The callers compare with non-empty content, so a
// missing file fails there without a check of its own.
QByteArray ReadAll(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The value of a key of a desktop entry's main group.
QString EntryValue(const QString &path, const QString &key) {
    // Takes the first matching line of the file without looking at group headers, which gives the
    // main group's value as long as that group comes first. A missing key gives an empty text,
    // like a key without a value.
    const QStringList lines = QString::fromUtf8(ReadAll(path)).split(u'\n');
    for (const QString &line : lines) {
        // The equals sign is part of the match, so a longer key with the same beginning is passed
        // over. For "Icon=abc" the key has 4 characters and mid(5) gives "abc".
        if (line.startsWith(key + u'='))
            return line.mid(key.size() + 1);
    }
    return QString();
}

// Width and height from a PNG file's header chunk; 0 x 0 when it is not one.
QSize PngSize(const QByteArray &bytes) {
    // The signature takes 8 bytes and the chunk length 4, so the chunk name stands at 12, the
    // width at 16 and the height at 20. The last byte read is 23, hence the minimum of 24.
    // Anything else gives the invalid default QSize, which equals no real image size.
    if (!bytes.startsWith("\x89PNG\r\n\x1a\n") || bytes.size() < 24 || bytes.mid(12, 4) != "IHDR")
        return QSize();
    // The numbers are stored with the highest byte first: 0, 0, 1, 0 is 256. The casts keep bytes
    // above 127 from turning negative where char is signed.
    auto number = [&bytes](int at) {
        return int((uchar(bytes[at]) << 24) | (uchar(bytes[at + 1]) << 16) |
                   (uchar(bytes[at + 2]) << 8) | uchar(bytes[at + 3]));
    };
    return QSize(number(16), number(20));
}

// Moves to the root element first, past the XML declaration and comments. Empty or broken input
// ends the loop with an error and without a name, so the answer is false.
bool IsSvgDocument(const QByteArray &bytes) {
    QXmlStreamReader xml(bytes);
    while (!xml.atEnd() && !xml.isStartElement())
        xml.readNext();
    if (xml.name() != QLatin1String("svg"))
        return false;
    // A right root element is not enough: damage further down shows up just when the rest is read.
    // atEnd() is also true after an error, so the loop ends.
    while (!xml.atEnd())
        xml.readNext();
    return !xml.hasError();
}

// Sorted by name, so the result can be compared directly with KeptFiles, which must itself stay in
// that order. A folder that does not exist gives an empty list.
QStringList KeptFilesIn(const QString &folder) {
    return QDir(folder).entryList(KeptFiles, QDir::Files, QDir::Name);
}

} // namespace

// initTestCase() installs once into a prefix that the other tests share and only read. The test
// that runs the installed program works in a new folder per data row, with its own home and
// configuration folders.
class TestInstall : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    // Set in initTestCase() before the installation; Installed() builds its paths on it.
    QString m_prefix;

    QString Installed(const QString &relative) const { return m_prefix + u'/' + relative; }

private slots:
    void initTestCase();
    void installedProgramKeepsFilesPerUser_data();
    void installedProgramKeepsFilesPerUser();
    void launcherAndIconsAreInPlace();
    void launcherPassesValidation();
    void companionFilesAreInPlace_data();
    void companionFilesAreInPlace();
    void metainfoNamesTheInstalledLauncher();
};

// Qt Test runs this once before the other tests and skips them when it fails. The CMake program
// and the build folder come from macros set by the build.
void TestInstall::initTestCase() {
    QVERIFY(m_dir.isValid());
    m_prefix = m_dir.filePath(QStringLiteral("prefix"));
    const CommandRun install = Run(QStringLiteral(QUILLMAR_CMAKE),
                                   {QStringLiteral("--install"), QStringLiteral(QUILLMAR_BUILD_DIR),
                                    QStringLiteral("--prefix"), m_prefix},
                                   QProcessEnvironment::systemEnvironment());
    QVERIFY2(install.exitCode == 0, qPrintable(install.output));
    QVERIFY(QFileInfo(Installed(QStringLiteral("bin/quillmar"))).isExecutable());
    // The rows of installedProgramKeepsFilesPerUser() depend on this folder: a copy of the
    // executable without it is expected to keep its files beside itself.
    QVERIFY(QFileInfo(Installed(QStringLiteral("share/quillmar"))).isDir());
}

void TestInstall::installedProgramKeepsFilesPerUser_data() {
    QTest::addColumn<bool>("portable");       // only the executable, no share folder
    QTest::addColumn<bool>("configHomeSet");  // XDG_CONFIG_HOME given
    QTest::addColumn<bool>("settingsDirSet"); // --settings-dir given
    QTest::addColumn<QString>("expected");    // where the kept files land
    QTest::newRow("installed: the configuration folder")
        << false << true << false << "config/quillmar";
    QTest::newRow("installed, no XDG_CONFIG_HOME: ~/.config")
        << false << false << false << "home/.config/quillmar";
    // The configuration folder is given as well, so the row shows which of the two wins.
    QTest::newRow("installed, --settings-dir wins") << false << true << true << "settings";
    QTest::newRow("copied without its share folder: beside the executable")
        << true << true << false << "portable/bin";
}

void TestInstall::installedProgramKeepsFilesPerUser() {
    QFETCH(bool, portable);
    QFETCH(bool, configHomeSet);
    QFETCH(bool, settingsDirSet);
    QFETCH(QString, expected);
    // The Xs are replaced to give an unused name, so a row cannot find files that another row left
    // behind.
    QTemporaryDir run(m_dir.filePath(QStringLiteral("run-XXXXXX")));
    QVERIFY(run.isValid());
    const QString home = run.filePath(QStringLiteral("home"));
    const QString config = run.filePath(QStringLiteral("config"));
    const QString settings = run.filePath(QStringLiteral("settings"));
    // The configuration folder is deliberately left out: the program has to create it.
    QVERIFY(QDir().mkpath(home) && QDir().mkpath(settings));

    QString program = Installed(QStringLiteral("bin/quillmar"));
    if (portable) {
        // The executable alone is copied, without a share folder, and it is this copy that runs.
        // QFile::copy() takes over the permissions, so it can be executed.
        QVERIFY(QDir().mkpath(run.filePath(QStringLiteral("portable/bin"))));
        const QString copy = run.filePath(QStringLiteral("portable/bin/quillmar"));
        QVERIFY(QFile::copy(program, copy));
        program = copy;
    }
    const QString document = run.filePath(QStringLiteral("notes.txt"));
    QFile source(document);
    QVERIFY(source.open(QIODevice::WriteOnly));
    source.write("Installed Copy\n\nA paragraph of text.\n");
    // Closing writes the buffered text to disk before the program reads it.
    source.close();

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home);
    // Removed first, so that a value from the environment of whoever runs the tests cannot decide
    // the row; HOME has been redirected for the same reason.
    environment.remove(QStringLiteral("XDG_CONFIG_HOME"));
    if (configHomeSet)
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
    QStringList arguments{QStringLiteral("--convert"), QStringLiteral("--quiet")};
    if (settingsDirSet)
        arguments << QStringLiteral("--settings-dir") << settings;
    const CommandRun conversion = Run(program, arguments << document, environment);
    QVERIFY2(conversion.exitCode == 0, qPrintable(conversion.output));

    const QByteArray html = ReadAll(run.filePath(QStringLiteral("notes.html")));
    QVERIFY(html.contains("<title>Installed Copy</title>"));
    QVERIFY(html.contains("A paragraph of text."));
    const QString keptIn = run.filePath(expected);
    // Compares the complete list, so one missing file is enough to fail.
    QCOMPARE(KeptFilesIn(keptIn), KeptFiles);
    // Nowhere else: not beside the installed executable, not in another
    // candidate folder.
    for (const QString &other :
         {Installed(QStringLiteral("bin")), config + QStringLiteral("/quillmar"),
          home + QStringLiteral("/.config/quillmar"), settings,
          run.filePath(QStringLiteral("portable/bin"))}) {
        // The expected folder is itself among the candidates and is passed over. The others may
        // not exist at all, which counts as holding no kept files.
        if (QDir(other) != QDir(keptIn))
            QVERIFY2(KeptFilesIn(other).isEmpty(), qPrintable(other));
    }
}

void TestInstall::launcherAndIconsAreInPlace() {
    const QString launcher = Installed(QStringLiteral("share/applications/quillmar.desktop"));
    QVERIFY(QFile::exists(launcher));
    // The launcher starts the installed program by name (the prefix's bin
    // folder is on the PATH) and names the installed icon.
    const QStringList exec = EntryValue(launcher, QStringLiteral("Exec")).split(u' ');
    QCOMPARE(exec.first(), QFileInfo(Installed(QStringLiteral("bin/quillmar"))).fileName());
    const QString icon = EntryValue(launcher, QStringLiteral("Icon"));
    // With an empty name the paths below would end in a bare ".svg" and ".png" and fail with a
    // less clear message.
    QVERIFY(!icon.isEmpty());
    const QString icons = Installed(QStringLiteral("share/icons/hicolor/"));
    // Both icon files are looked up under the one name the launcher gives, so renaming either side
    // alone fails here.
    QVERIFY(IsSvgDocument(ReadAll(icons + QStringLiteral("scalable/apps/") + icon + ".svg")));
    QCOMPARE(PngSize(ReadAll(icons + QStringLiteral("256x256/apps/") + icon + ".png")),
             QSize(256, 256));
    // The launcher claims no file type: text files get Quillmar's verb only
    // while the user has ticked their extension in the Options dialog, and a
    // desktop must never take it for the program that opens every text file.
    QCOMPARE(EntryValue(launcher, QStringLiteral("MimeType")), QString());
}

void TestInstall::launcherPassesValidation() {
    const QString validator =
        QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
    // The validator is an outside tool, so without it the test is skipped instead of failed.
    if (validator.isEmpty())
        QSKIP("desktop-file-validate is not installed (package desktop-file-utils)");
    const CommandRun validation =
        Run(validator, {Installed(QStringLiteral("share/applications/quillmar.desktop"))},
            QProcessEnvironment::systemEnvironment());
    // Output counts as a failure even with exit code 0, so plain warnings are caught too.
    QVERIFY2(validation.exitCode == 0 && validation.output.isEmpty(),
             qPrintable(validation.output));
}

void TestInstall::companionFilesAreInPlace_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("start"); // what the file begins with
    // The two bytes that open gzip data. They tell a compressed file from a plain one that merely
    // carries the ending ".gz".
    const QByteArray gzip("\x1f\x8b");
    QTest::newRow("manual page, compressed") << "share/man/man1/quillmar.1.gz" << gzip;
    QTest::newRow("changelog, compressed") << "share/doc/quillmar/changelog.gz" << gzip;
    QTest::newRow("machine-readable copyright")
        << "share/doc/quillmar/copyright"
        << QByteArray("Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/");
    QTest::newRow("AppStream metainfo")
        << "share/metainfo/org.quillmar.quillmar.metainfo.xml" << QByteArray("<?xml");
    QTest::newRow("bash completion, loaded by the command's name")
        << "share/bash-completion/completions/quillmar" << QByteArray("# SPDX");
}

void TestInstall::companionFilesAreInPlace() {
    QFETCH(QString, file);
    QFETCH(QByteArray, start);
    const QByteArray bytes = ReadAll(Installed(file));
    // Also fails for a missing file: it reads as empty, and each row expects at least two bytes.
    QVERIFY2(bytes.startsWith(start), qPrintable(file));
}

void TestInstall::metainfoNamesTheInstalledLauncher() {
    // Software centres find the program's launcher by the metainfo's
    // desktop id; it must be the installed one.
    QXmlStreamReader xml(
        ReadAll(Installed(QStringLiteral("share/metainfo/org.quillmar.quillmar.metainfo.xml"))));
    QString launchable;
    // Stops at the first such element with a text, or at the end of the document. A parse error
    // counts as the end, so damaged XML cannot keep the loop running.
    while (!xml.atEnd() && launchable.isEmpty()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"launchable")
            launchable = xml.readElementText();
    }
    // Checked before the name, so that broken XML is not reported as a wrong launcher.
    QVERIFY(!xml.hasError());
    QCOMPARE(launchable, QStringLiteral("quillmar.desktop"));
    QVERIFY(QFile::exists(Installed(QStringLiteral("share/applications/") + launchable)));
}

QTEST_GUILESS_MAIN(TestInstall)
#include "test_install.moc"
