// SPDX-License-Identifier: GPL-3.0-or-later
// The headless command line: what it converts, what it prints, and how it
// reports bad input without losing or truncating anything.
#include "quillmarversion.h"
#include "support/quillmarprocess.h"

#include <QTemporaryDir>
#include <QTest>

using namespace quillmar::testing;

namespace {

// UTF-8 byte order mark. The tests expect it at the head of a converted file but not on standard
// output, where the text starts straight with the html tag.
const QByteArray Bom = QByteArrayLiteral("\xEF\xBB\xBF");

// Splits on CR LF alone, so a bare LF in the output stays inside a line and makes the comparison
// fail. A leading byte order mark is dropped if there is one; a test that needs the mark has to
// check for it separately.
QStringList HtmlLines(const QByteArray &bytes) {
    QStringList lines =
        QString::fromUtf8(bytes.mid(bytes.startsWith(Bom) ? 3 : 0)).split(QStringLiteral("\r\n"));
    // The final CR LF leaves one empty piece: "a", CR LF, "b", CR LF splits into "a", "b" and "".
    // Just that one is removed, so an extra blank line at the end still shows up.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// The lines between the frame's font element and the signature.
QStringList BodyLines(const QByteArray &bytes) {
    const QStringList lines = HtmlLines(bytes);
    // In the document of the one-line test the font line has index 15 and the signature 17, so
    // mid(16, 1) returns the heading alone. Without a font line, start runs to the list's size and
    // the result is empty; without a signature, everything after the font line is returned.
    qsizetype start = 0;
    while (start < lines.size() && !lines[start].startsWith(QStringLiteral("<tr><td valign=top>")))
        ++start;
    qsizetype end = start + 1;
    while (end < lines.size() &&
           !lines[end].startsWith(QStringLiteral("</p><br><div align=right>")))
        ++end;
    return lines.mid(start + 1, end - start - 1);
}

} // namespace

// Each test writes its input into a temporary folder, runs the program as a separate process and
// checks the exit code, the messages and the files left behind. The exit codes expected are 0 for
// success, 1 when a file could not be converted and 2 for a command line that cannot be carried
// out. Qt Test calls init() before every test function and every data row, which gives each run
// fresh settings, while the input folder is shared by the whole class.
class TestHeadless : public QObject {
    Q_OBJECT

private:
    // Lives as long as the test object, so files of earlier tests are still there when later ones
    // run. New tests need file names of their own, and patterns that cannot match the files of
    // others.
    QTemporaryDir m_dir;
    QString m_settings;

    QString Path(const QString &name) const { return m_dir.filePath(name); }
    // Puts the mode and the settings folder of the current test in front; rest may hold further
    // options as well as files. It relies on init() having set m_settings.
    QStringList Convert(const QStringList &rest) const {
        return QStringList{QStringLiteral("--convert"), QStringLiteral("--settings-dir"),
                           m_settings} +
               rest;
    }

private slots:
    void init();
    void convertsOneLineTextToWholeDocument();
    void convertsParagraphsWithDefaults();
    void patternConvertsEveryMatchInNameOrder();
    // Qt Test does not run a slot ending in _data as a test. It calls it to fill the table for the
    // function of the same name, so the two names must stay in step.
    void outputNamesReplaceTheExtension_data();
    void outputNamesReplaceTheExtension();
    void outputOptionAndStandardOutput();
    void quietPrintsNothing();
    void usageErrors_data();
    void usageErrors();
    void badInputIsReportedAndOthersStillConverted_data();
    void badInputIsReportedAndOthersStillConverted();
    void templateWithoutMarkerFailsTheFile();
    void missingSettingsFolderIsCreated();
};

void TestHeadless::init() {
    QVERIFY(m_dir.isValid());
    OpenToEveryone(m_dir.path());
    // The data tag is null for a test without rows and then adds nothing. With rows, the name and
    // tag are joined and spaces replaced, as in "usageErrorsno_file", so no two rows share
    // settings.
    const QString sub = QString::fromLatin1(QTest::currentTestFunction()) +
                        QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'_');
    QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("settings-") + sub));
    m_settings = Path(QStringLiteral("settings-") + sub);
    OpenToEveryone(m_settings);
}

void TestHeadless::convertsOneLineTextToWholeDocument() {
    WriteBytes(Path(QStringLiteral("one.txt")), "Just one line.\n");
    const ProcessResult r = RunQuillmar(Convert({Path(QStringLiteral("one.txt"))}));
    QCOMPARE(r.exitCode, 0);
    // The output lands beside the source with its extension changed, and the single report line
    // ends in a plain LF, unlike the lines of the HTML.
    QCOMPARE(r.out, Path(QStringLiteral("one.txt")) + QStringLiteral(" -> ") +
                        Path(QStringLiteral("one.html")) + u'\n');
    QVERIFY(r.err.isEmpty());
    const QByteArray html = ReadBytes(Path(QStringLiteral("one.html")));
    QVERIFY(html.startsWith(Bom));
    // The whole document is spelled out, so any change to the default frame or styles has to be
    // repeated here. The version comes from the header and needs no edit. The single input line
    // serves as both title and heading.
    const QStringList expected = {
        QStringLiteral("<html><head><title>Just one line.</title>"),
        QStringLiteral("<STYLE type=text/css>"),
        QStringLiteral(".epigraph {TEXT-ALIGN: right; FONT-STYLE:ITALIC; FONT-SIZE: 8pt}"),
        QStringLiteral(".default {FONT-SIZE: 12pt}"),
        QStringLiteral(".toc {FONT-FAMILY:Tahoma; TEXT-ALIGN: left; FONT-SIZE: 8pt}"),
        QStringLiteral("H1 {TEXT-ALIGN: center}"),
        QStringLiteral("H2 {TEXT-ALIGN: center}"),
        QStringLiteral("H3 {TEXT-ALIGN: left}"),
        QStringLiteral("P {TEXT-INDENT: 3em; TEXT-ALIGN: justify}"),
        QStringLiteral("</STYLE>"),
        QStringLiteral("<META http-equiv=Content-Type content=\"text/html\">"),
        QStringLiteral("<META name=\"description\" content=\"This text was converted by Quillmar "
                       "v" QUILLMAR_VERSION ". https://quillmar.org/\"></head>"),
        QStringLiteral("<body bgcolor=#FFFFFF link=#0000FF vlink=#8B8B8B>"),
        QStringLiteral("<div align=center>"),
        QStringLiteral("<table border=0 cellspacing=0 cellpadding=0 width=80%>"),
        QStringLiteral("<tr><td valign=top><br><font size=2 face=\"Courier New\" color=#080000>"),
        QStringLiteral("<H1>Just one line.</H1><p>"),
        QStringLiteral("</p><br><div align=right>This text was converted by <a "
                       "href=\"https://quillmar.org/\">Quillmar</a>.</div>"),
        QStringLiteral("</td></tr>"),
        QStringLiteral("</table></div></body></html>")};
    QCOMPARE(HtmlLines(html), expected);
    // HtmlLines gives the same list with or without a final line end, so the last CR LF is checked
    // on the bytes.
    QVERIFY(html.endsWith("</html>\r\n"));
}

void TestHeadless::convertsParagraphsWithDefaults() {
    // Default rules: Smart Search paragraphs, headings found and confirmed,
    // rule lines, links; markup characters pass as typed.
    WriteBytes(Path(QStringLiteral("story.txt")),
               "A Short Story\r\n\r\nIt began on a Monday. Nobody\r\nnoticed it.\r\nThen came "
               "the rain,\r\nand the wind.\r\n-----\r\nSee http://example.org/rain. for more.\r\n"
               "The end <b>is</b> near\r\n");
    const ProcessResult r = RunQuillmar(Convert({Path(QStringLiteral("story.txt"))}));
    QCOMPARE(r.exitCode, 0);
    // A p tag ends the last line of a paragraph. "Nobody" has none because "noticed" goes on in
    // lower case; "noticed it." has one because a full stop is followed by a capital. The blank
    // input line leaves no line of its own, and the link keeps the full stop typed after the
    // address.
    const QStringList expected = {
        QStringLiteral("<H1>A Short Story</H1><p>"),
        QStringLiteral("It began on a Monday. Nobody"),
        QStringLiteral("noticed it.<p>"),
        QStringLiteral("Then came the rain,"),
        QStringLiteral("and the wind.<p>"), // a rule line does not start in lower case
        QStringLiteral("<hr width=90% size=1 color=black><p>"),
        QStringLiteral("See <a href=\"http://example.org/rain.\">http://example.org/rain.</a> for "
                       "more.<p>"),
        QStringLiteral("The end <b>is</b> near<p>")};
    QCOMPARE(BodyLines(ReadBytes(Path(QStringLiteral("story.html")))), expected);
}

void TestHeadless::patternConvertsEveryMatchInNameOrder() {
    QDir(m_dir.path()).mkpath(QStringLiteral("many"));
    // Created out of order, so that a sorted report cannot come from the order of creation.
    // "c.text" does not match "?.txt" and must be left alone.
    for (const char *name : {"b.txt", "a.txt", "c.text", "d.txt"})
        WriteBytes(Path(QStringLiteral("many/") + QLatin1String(name)), "Text.\n");
    const ProcessResult r = RunQuillmar(Convert({Path(QStringLiteral("many/?.txt"))}));
    QCOMPARE(r.exitCode, 0);
    QStringList expected;
    for (const char *base : {"a", "b", "d"})
        expected.append(Path(QStringLiteral("many/%1.txt").arg(QLatin1String(base))) +
                        QStringLiteral(" -> ") +
                        Path(QStringLiteral("many/%1.html").arg(QLatin1String(base))));
    // Trimming removes the last line end, which would otherwise add an empty entry. Comparing
    // whole lists also catches extra or repeated reports.
    QCOMPARE(r.out.trimmed().split(u'\n'), expected);
    QVERIFY(!QFile::exists(Path(QStringLiteral("many/c.html"))));
}

void TestHeadless::outputNamesReplaceTheExtension_data() {
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("output");
    QTest::newRow("no extension") << "notes"
                                  << "notes.html";
    QTest::newRow("two full stops") << "a.b.txt"
                                    << "a.b.html";
    // Cutting at the last full stop of the whole path would give "dir.html"; only the file name
    // may be searched for an extension.
    QTest::newRow("full stop in the folder only") << "dir.d/readme"
                                                  << "dir.d/readme.html";
}

void TestHeadless::outputNamesReplaceTheExtension() {
    QFETCH(QString, source);
    QFETCH(QString, output);
    // Needed by the row with a folder; for the other rows it does no harm, and mkpath also
    // succeeds when the folder exists.
    QDir(m_dir.path()).mkpath(QStringLiteral("dir.d"));
    WriteBytes(Path(source), "Text.\n");
    const ProcessResult r = RunQuillmar(Convert({Path(source)}));
    QCOMPARE(r.exitCode, 0);
    QVERIFY2(QFile::exists(Path(output)), qPrintable(r.out + r.err));
}

void TestHeadless::outputOptionAndStandardOutput() {
    WriteBytes(Path(QStringLiteral("in.txt")), "Hello.\n");
    ProcessResult r =
        RunQuillmar(Convert({QStringLiteral("-o"), Path(QStringLiteral("elsewhere.html")),
                             Path(QStringLiteral("in.txt"))}));
    QCOMPARE(r.exitCode, 0);
    QVERIFY(QFile::exists(Path(QStringLiteral("elsewhere.html"))));
    // With an output name given, nothing may be written to the default place. This holds only
    // while no earlier step converts in.txt without the option.
    QVERIFY(!QFile::exists(Path(QStringLiteral("in.html"))));

    r = RunQuillmar(
        Convert({QStringLiteral("--output"), QStringLiteral("-"), Path(QStringLiteral("in.txt"))}));
    QCOMPARE(r.exitCode, 0);
    // Checked on the raw bytes, so that a byte order mark or changed line ends would be noticed.
    QVERIFY(r.rawOut.startsWith("<html><head><title>Hello.</title>\r\n"));
    QVERIFY(r.rawOut.endsWith("</html>\r\n"));

    // A second file makes "in*.txt" match two inputs, in.txt and in2.txt, which cannot share one
    // output.
    WriteBytes(Path(QStringLiteral("in2.txt")), "Other.\n");
    r = RunQuillmar(
        Convert({QStringLiteral("-o"), QStringLiteral("-"), Path(QStringLiteral("in*.txt"))}));
    QCOMPARE(r.exitCode, 2);
    QVERIFY(r.err.contains(QStringLiteral("exactly one")));
}

void TestHeadless::quietPrintsNothing() {
    WriteBytes(Path(QStringLiteral("q.txt")), "Quiet.\n");
    const ProcessResult r =
        RunQuillmar(Convert({QStringLiteral("-q"), Path(QStringLiteral("q.txt"))}));
    QCOMPARE(r.exitCode, 0);
    QVERIFY(r.out.isEmpty());
    QVERIFY(r.err.isEmpty());
    // Silence alone would also fit a run that did nothing, so the result must exist.
    QVERIFY(QFile::exists(Path(QStringLiteral("q.html"))));
}

void TestHeadless::usageErrors_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("stderrHolds");
    QTest::newRow("no file") << QStringList{QStringLiteral("--convert")} << "at least one file";
    QTest::newRow("unknown option")
        << QStringList{QStringLiteral("--convert"), QStringLiteral("--frobnicate"),
                       QStringLiteral("x")}
        << "unknown option --frobnicate";
    QTest::newRow("option without value")
        << QStringList{QStringLiteral("--convert"), QStringLiteral("x"), QStringLiteral("-o")}
        << "-o needs a value";
    // A pattern without matches as the sole input counts as a usage error with code 2, whereas a
    // missing file named beside a good one gives code 1 in the bad input test.
    QTest::newRow("pattern matching nothing")
        << QStringList{QStringLiteral("--convert"), QStringLiteral("/nonexistent-folder/*.txt")}
        << "/nonexistent-folder/*.txt: no such file";
}

void TestHeadless::usageErrors() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, stderrHolds);
    // Typed at a terminal: standard input is no text to convert.
    ProcessSetup setup;
    setup.inChild = TerminalAsStandardInput;
    // The rows hold complete command lines and bypass Convert, so no settings folder is passed
    // here.
    const ProcessResult r = RunQuillmar(arguments, setup);
    QCOMPARE(r.exitCode, 2);
    QVERIFY2(r.err.contains(stderrHolds), qPrintable(r.err));
}

void TestHeadless::badInputIsReportedAndOthersStillConverted_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("missing file") << "missing"
                                  << "no such file";
    QTest::newRow("a folder") << "folder"
                              << "Is a directory";
    QTest::newRow("unreadable file") << "unreadable"
                                     << "Permission denied";
    QTest::newRow("output folder without write access") << "readonly"
                                                        << "Permission denied";
}

// The bad file is named first and the good one second, so the good output proves that the run went
// on after the failure. The kind also names the folder and the good file, which keeps the rows
// apart.
void TestHeadless::badInputIsReportedAndOthersStillConverted() {
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    const QString folder = Path(kind);
    QVERIFY(QDir().mkpath(folder));
    OpenToEveryone(folder);
    const QString good = Path(kind + QStringLiteral("-good.txt"));
    WriteBytes(good, "Good text.\n");
    QString bad = folder + QStringLiteral("/bad.txt");
    const QString badOutput = folder + QStringLiteral("/bad.html");
    const QByteArray previous = "previous output, must survive\n";
    if (kind == QLatin1String("folder")) {
        bad = folder + QStringLiteral("/sub.txt");
        QVERIFY(QDir().mkpath(bad));
    } else if (kind != QLatin1String("missing")) {
        WriteBytes(bad, "Bad text.\n");
    }
    // Has to come before the permissions are taken away, since the folder may not accept files
    // afterwards.
    WriteBytes(badOutput, previous);
    if (kind == QLatin1String("unreadable"))
        QFile::setPermissions(bad, QFileDevice::Permissions());
    // Without write permission no file can be created, renamed or removed in the folder, but
    // bad.txt can still be read. The failure therefore belongs to the output, and the message is
    // expected to name bad.html instead of the input.
    if (kind == QLatin1String("readonly"))
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner |
                                          QFileDevice::ReadOther | QFileDevice::ExeOther);

    const ProcessResult r = RunQuillmar(Convert({bad, good}), true);
    // Restored before the first check, because a failing check returns from the function at once
    // and the temporary folder could then not be emptied.
    QFile::setPermissions(folder,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QCOMPARE(r.exitCode, 1);
    QVERIFY2(r.err.contains(kind == QLatin1String("readonly") ? badOutput : bad),
             qPrintable(r.err));
    QVERIFY2(r.err.contains(reason, Qt::CaseInsensitive), qPrintable(r.err));
    QVERIFY(QFile::exists(Path(kind + QStringLiteral("-good.html"))));
    QCOMPARE(ReadBytes(badOutput), previous);
}

void TestHeadless::templateWithoutMarkerFailsTheFile() {
    const QString templatePath = Path(QStringLiteral("nomarker.html"));
    WriteBytes(templatePath, "<html>\n<body>\n</body>\n</html>\n");
    // Written to the settings folder of this test alone, so the template setting does not reach
    // other tests.
    WriteBytes(m_settings + QStringLiteral("/quillmar.ini"),
               "[Main]\r\nEnableExternal=1\r\nExtName=" + templatePath.toUtf8() + "\r\n");
    WriteBytes(Path(QStringLiteral("t.txt")), "Text.\n");
    // An older result is put in place to show that a failed conversion leaves it untouched.
    WriteBytes(Path(QStringLiteral("t.html")), "old");
    const ProcessResult r = RunQuillmar(Convert({Path(QStringLiteral("t.txt"))}));
    QCOMPARE(r.exitCode, 1);
    QVERIFY2(r.err.contains(templatePath), qPrintable(r.err));
    QVERIFY2(r.err.contains(QStringLiteral("<!--Here!-->")), qPrintable(r.err));
    QCOMPARE(ReadBytes(Path(QStringLiteral("t.html"))), QByteArray("old"));
}

void TestHeadless::missingSettingsFolderIsCreated() {
    WriteBytes(Path(QStringLiteral("fresh.txt")), "A line.\n");
    // Two levels are missing, "new" and "settings", so creating just the last one would not be
    // enough. Convert is not used because it would pass the folder that init() has already made.
    const QString settings = Path(QStringLiteral("new/settings"));
    const ProcessResult r =
        RunQuillmar({QStringLiteral("--convert"), QStringLiteral("--settings-dir"), settings,
                     QStringLiteral("-q"), Path(QStringLiteral("fresh.txt"))});
    QCOMPARE(r.exitCode, 0);
    QVERIFY2(r.err.isEmpty(), qPrintable(r.err));
    QVERIFY(QFile::exists(Path(QStringLiteral("fresh.html"))));
    // The run must also fill the new folder with these files; the name is passed as the message to
    // show which one is absent.
    for (const char *name : {"default.css", "change.ini"})
        QVERIFY2(QFile::exists(settings + u'/' + QLatin1String(name)), name);
}

// Starts the tests with a core application, so no display is needed. The moc file is included
// below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestHeadless)
#include "test_headless.moc"
