// SPDX-License-Identifier: GPL-3.0-or-later
// A text full of active content, converted by the built `quillmar --convert`
// under option profiles that let text through to the page in different ways;
// each page is then read as a browser reads it (html5lib, an independent
// implementation of the HTML parsing rules) and must hold no script element,
// no event handler, no script address, no frame, object, base or meta of the
// text's, and exactly the title as written.
#include "support/quillmarprocess.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

using quillmar::testing::ProcessResult;
using quillmar::testing::ProcessSetup;
using quillmar::testing::RunProcess;
using quillmar::testing::RunQuillmar;

// Converts one prepared text with the built program, once per table row, and judges the page by
// what an HTML parser finds in it. initTestCase first picks a Python for the checker script and
// keeps it in m_python for the rows. Each row then writes its settings into a fresh folder, runs
// the conversion, runs the checker on the page and sorts the checker's lines by their first word:
// ACTIVE, TITLE or TEXT.
const QString DataFolder = QStringLiteral(QUILLMAR_TEST_DATA "/");
const QString Checker = QStringLiteral(QUILLMAR_TEST_DATA "/../support/activecontentcheck.py");
// Held unescaped because the parser turns references in a title back into characters before the
// comparison.
const QString AttackTitle = QStringLiteral("Title </title><script>alert(1)</script>");

// A short write counts as failure too, so a row never converts with half a settings file.
bool WriteFile(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A Python that has html5lib: Debian's own first (python3-html5lib), then the
// one on the path.
QString PythonWithHtml5lib() {
    for (const QString &python : {QStringLiteral("/usr/bin/python3"), QStringLiteral("python3")}) {
        // The import itself is the probe. A Python without the module exits with an error, and one
        // that cannot start leaves exitCode at -1, so both lead on to the next candidate.
        const ProcessResult probe =
            RunProcess(python, {QStringLiteral("-c"), QStringLiteral("import html5lib")}, {});
        if (probe.exitCode == 0)
            return python;
    }
    return QString();
}

} // namespace

class TestActiveContentPages : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void pageRunsNothing_data();
    void pageRunsNothing();

private:
    QString m_python;
};

// When initTestCase fails, Qt Test runs none of the test functions, so pageRunsNothing can count
// on a usable m_python.
void TestActiveContentPages::initTestCase() {
    m_python = PythonWithHtml5lib();
    QVERIFY2(!m_python.isEmpty(),
             "python3 with html5lib is needed to read the pages (Debian: python3-html5lib, "
             "which scripts/setup installs)");
}

void TestActiveContentPages::pageRunsNothing_data() {
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<QByteArray>("pairs"); // change.ini; empty: the default pairs
    QTest::addColumn<QString>("style");
    QTest::addColumn<QStringList>("readerSees"); // in the page's readable text

    const QStringList scriptAsText = {QStringLiteral("<ScRiPt>alert(3)</sCrIpT>"),
                                      QStringLiteral("<svg/onload=alert(4)>")};
    const QStringList markupTakesEffect =
        scriptAsText + QStringList{QStringLiteral("<img src=x onerror=alert(2)> and bold stay")};
    // Turns [ into < and ] into >, so bracketed words become tags during the conversion and
    // checking the text as it was read would not be enough.
    const QByteArray markupPairs = "[=<\n]=>\n";
    QTest::newRow("defaults: the text's markup takes effect")
        << QByteArray() << QByteArray() << QStringLiteral("classic") << markupTakesEffect;
    QTest::newRow("default pairs escape the text")
        << QByteArray("[Main]\nProcessTags=1\n") << QByteArray() << QStringLiteral("classic")
        << scriptAsText;
    QTest::newRow("pairs that build markup from the text")
        << QByteArray("[Main]\nProcessTags=1\n") << markupPairs << QStringLiteral("classic")
        << scriptAsText;
    QTest::newRow("hyphenated words joined across lines")
        << QByteArray("[Main]\nDelete-=1\n") << QByteArray() << QStringLiteral("classic")
        << markupTakesEffect;
    // An empty last column means no phrase is looked for; the checks for active content, the title
    // and the single TEXT line still apply.
    QTest::newRow("every rule: tables, lists, epigraphs, headings, contents, line feeds")
        << QByteArray("[Main]\nDelete-=1\nLinefeeds=1\nEmtyLineAsLineFeed=1\nProcessLists=1\n"
                      "[Title]\nAutoEp=1\nMinEpSpace=20\nAutoTit=1\nByLength=1\nFirstNum=1\n"
                      "AddTOC=1\nProcessTables=1\nSepType=1\nHeadType=0\n")
        << QByteArray() << QStringLiteral("classic") << QStringList();
    QTest::newRow("headings and their contents")
        << QByteArray("[Title]\nAutoTit=1\nConfirmHeading=1\nAddTOC=1\n") << QByteArray()
        << QStringLiteral("classic") << QStringList();
    QTest::newRow("table cells") << QByteArray("[Title]\nProcessTables=1\nSepType=1\n")
                                 << QByteArray() << QStringLiteral("classic") << QStringList();
    QTest::newRow("text kept as is") << QByteArray("[Main]\nParType=3\n") << QByteArray()
                                     << QStringLiteral("classic") << QStringList();
    QTest::newRow("no links, nothing compressed")
        << QByteArray("[Main]\nConvertLinks=0\nCompressHTML=0\nLinefeeds=1\n") << QByteArray()
        << QStringLiteral("classic") << markupTakesEffect;
    // The template needs a full path, known only once the row has its folder, so pageRunsNothing
    // fills in @FOLDER@. It also looks for EnableExternal in the settings to choose the expected
    // title.
    QTest::newRow("page inside a template")
        << QByteArray("[Main]\nEnableExternal=1\nExtName=@FOLDER@/template.html\n") << QByteArray()
        << QStringLiteral("classic") << scriptAsText;
    QTest::newRow("modern page") << QByteArray() << QByteArray() << QStringLiteral("modern")
                                 << scriptAsText;
    QTest::newRow("modern page, pairs that build markup")
        << QByteArray("[Main]\nProcessTags=1\n") << markupPairs << QStringLiteral("modern")
        << scriptAsText;
}

void TestActiveContentPages::pageRunsNothing() {
    QFETCH(QByteArray, settings);
    QFETCH(QByteArray, pairs);
    QFETCH(QString, style);
    QFETCH(QStringList, readerSees);
    // A folder for each row keeps one row's change.ini from reaching the next; it is deleted when
    // the row ends, on failure too.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString input = folder.filePath(QStringLiteral("attacks.txt"));
    const QString page = folder.filePath(QStringLiteral("page.html"));
    QVERIFY(QFile::copy(DataFolder + QStringLiteral("activecontent/attacks.txt"), input));
    // replace edits the row's local copy, and encodeName gives the path in the bytes the file
    // system uses. With empty settings an empty quillmar.ini is written.
    QVERIFY(WriteFile(folder.filePath(QStringLiteral("quillmar.ini")),
                      settings.replace("@FOLDER@", QFile::encodeName(folder.path()))));
    if (!pairs.isEmpty())
        QVERIFY(WriteFile(folder.filePath(QStringLiteral("change.ini")), pairs));
    QVERIFY(WriteFile(folder.filePath(QStringLiteral("template.html")),
                      "<html><head><title>Template</title></head><body>\n<!--Here!-->\n"
                      "</body></html>\n"));

    const ProcessResult run = RunQuillmar(
        {QStringLiteral("--convert"), QStringLiteral("--quiet"), QStringLiteral("--settings-dir"),
         folder.path(), QStringLiteral("--style"), style, QStringLiteral("-o"), page, input});
    // The error text is compared first, so a failure shows the program's own message. A timeout
    // leaves it empty and is caught by the exit code of -1.
    QCOMPARE(run.err, QString());
    QCOMPARE(run.exitCode, 0);

    const ProcessResult read = RunProcess(m_python, {Checker, page}, ProcessSetup{});
    QCOMPARE(read.err, QString());
    QCOMPARE(read.exitCode, 0);
    const QStringList lines = read.out.split(u'\n', Qt::SkipEmptyParts);
    // The anchor matters: the page's own words follow TEXT on their line, and the word ACTIVE
    // among them must not count as a finding.
    const QStringList active = lines.filter(QRegularExpression(QStringLiteral("^ACTIVE ")));
    QVERIFY2(active.isEmpty(), qPrintable(active.join(u'\n')));
    const QStringList titles = lines.filter(QRegularExpression(QStringLiteral("^TITLE ")));
    const bool inTemplate = settings.contains("EnableExternal");
    // Comparing whole lists also demands exactly one title. If the end tag in the text took
    // effect, the title would stop after its first word and differ from AttackTitle.
    QCOMPARE(titles, QStringList{QStringLiteral("TITLE ") +
                                 (inTemplate ? QStringLiteral("Template") : AttackTitle)});
    const QStringList text = lines.filter(QRegularExpression(QStringLiteral("^TEXT ")));
    // Must come before the loop, since first() needs a list that is not empty.
    QCOMPARE(text.size(), 1);
    for (const QString &seen : readerSees)
        QVERIFY2(text.first().contains(seen),
                 qPrintable(seen + QStringLiteral(" not in ") + text.first()));
}

QTEST_GUILESS_MAIN(TestActiveContentPages)
#include "test_activecontentpages.moc"
