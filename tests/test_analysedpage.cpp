// SPDX-License-Identifier: GPL-3.0-or-later
// The page of the document analysis, through the built program: chosen by
// `--structure auto` or [Main] Structure=1, never without them; each block
// kind written as its element with the text escaped; well formed and losing
// no word on the documents of the test data.
#include "support/htmlstructure.h"
#include "support/quillmarprocess.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace quillmar::testing;

namespace {

// QUILLMAR_TEST_DATA has to be a string literal set by the build, since it is joined to the "/" at
// compile time.
const QString DataFolder = QStringLiteral(QUILLMAR_TEST_DATA "/");

// A text with a block of every kind the page writes.
const QByteArray Sample = "Field Guide\n"
                          "===========\n"
                          "\n"
                          "Read <b>this</b> first, at https://example.org/guide today.\n"
                          "\n"
                          "Usage\n"
                          "-----\n"
                          "\n"
                          "You need:\n"
                          "\n"
                          "* salt & nets\n"
                          "* a boat\n"
                          "  that floats\n"
                          "\n"
                          "Run it like this::\n"
                          "\n"
                          "    if (a < b) { go(); }\n"
                          "\n"
                          "+------+-------+\n"
                          "| name | value |\n"
                          "+======+=======+\n"
                          "| <x>  | 1     |\n"
                          "+------+-------+\n"
                          "\n"
                          "* * *\n"
                          "\n"
                          "'--salt'\n"
                          "     Adds salt, and more of it than before.\n"
                          "\n"
                          "The end.\n";

// Removes one byte order mark from the front, so that a page begins with its first tag. A page
// without a mark comes back unchanged.
QString WithoutMark(QString page) {
    if (page.startsWith(QChar(0xFEFF)))
        page.remove(0, 1);
    return page;
}

} // namespace

// Each test writes its text and settings to files, runs the program on them through Page and looks
// only at what comes back. One object serves all the tests, so its folder and its counter live
// through the whole run.
class TestAnalysedPage : public QObject {
    Q_OBJECT

private slots:
    // QTest calls this before each test and each data row, so the sample is written afresh every
    // time.
    void init();
    void everyBlockAsItsElement();
    void theSettingChoosesTheAnalysis();
    void withoutTheKeyThePageIsClassic();
    void theCommandLineOverridesTheSetting();
    void aTemplateKeepsTheClassicRules();
    void edgesOfTheText_data();
    void edgesOfTheText();
    void oneHugeLineIsOneParagraph();
    void aLineTheReplacementsEmptyKeepsItsLineFeed();
    void realDocumentsGiveWellFormedPagesWithEveryWord_data();
    void realDocumentsGiveWellFormedPagesWithEveryWord();

private:
    // Makes a new numbered folder for each call, so no test sees the settings or replacement pairs
    // of another. Returns the folder, as --settings-dir expects, not the path of the ini file.
    QString Settings(const QByteArray &ini) {
        const QString folder = m_dir.filePath(QStringLiteral("settings%1").arg(++m_folders));
        QDir().mkpath(folder);
        WriteBytes(folder + QStringLiteral("/quillmar.ini"), ini);
        return folder;
    }
    // Converts `input` and returns the page from standard output, where "-o -" sends it. `extra`
    // goes before the input file and holds the options a test adds.
    QString Page(const QString &input, const QString &settings, const QStringList &extra = {}) {
        const ProcessResult r =
            RunQuillmar(QStringList{QStringLiteral("--convert"), QStringLiteral("--quiet"),
                                    QStringLiteral("--settings-dir"), settings,
                                    QStringLiteral("-o"), QStringLiteral("-")} +
                        extra + QStringList{input});
        // With --quiet a good run prints no message, so any error output counts as a failure even
        // if the exit code is 0. The message is returned in place of the page and so appears in
        // the failed comparison.
        if (r.exitCode != 0 || !r.err.isEmpty())
            return QStringLiteral("conversion failed: ") + r.err;
        return WithoutMark(r.out);
    }

    QTemporaryDir m_dir;
    QString m_sample;
    int m_folders = 0;
};

void TestAnalysedPage::init() {
    QVERIFY(m_dir.isValid());
    m_sample = m_dir.filePath(QStringLiteral("sample.txt"));
    WriteBytes(m_sample, Sample);
}

void TestAnalysedPage::everyBlockAsItsElement() {
    const QString page = Page(m_sample, Settings("[Main]\n"),
                              {QStringLiteral("--structure"), QStringLiteral("auto")});
    QVERIFY2(HtmlStructureCheck::Problems(page).isEmpty(),
             qPrintable(HtmlStructureCheck::Problems(page).join(u'\n')));
    // Each string is the mark of one block kind or rule. The "::" before the code is written as
    // one colon, the second line of "a boat" loses its indent, and the table row above "=" becomes
    // the <thead>. Line feeds inside a block stay LF, while the lines around the blocks end in CR
    // LF.
    for (const char *expected :
         {"<!DOCTYPE html>", "<title>Field Guide</title>", "<h1>Field Guide</h1>",
          "<p>Read &lt;b&gt;this&lt;/b&gt; first, at <a href=\"https://example.org/guide\">",
          "<h2 id=\"section-1\">Usage</h2>", "<p>You need:</p>", "<li>salt &amp; nets</li>",
          "<li>a boat\nthat floats</li>", "<p>Run it like this:</p>",
          "<pre>if (a &lt; b) { go(); }</pre>", "<thead>", "<tr><th>name</th><th>value</th></tr>",
          "<tr><td>&lt;x&gt;</td><td>1</td></tr>", "<hr class=\"scene\">",
          "<dl><dt>'--salt'</dt><dd>\r\n<blockquote><p>Adds salt, and more of it than "
          "before.</p></blockquote>\r\n</dd></dl>",
          "<p>The end.</p>", "</main>"})
        QVERIFY2(page.contains(QLatin1String(expected)), expected);
    QVERIFY2(!page.contains(QLatin1String("<b>this")), "text is escaped");
    // Covers the underline of the title and also the "=" border below the table's head.
    QVERIFY2(!page.contains(QLatin1String("=====")), "underlines are consumed");
}

void TestAnalysedPage::theSettingChoosesTheAnalysis() {
    // The key and the option are two ways to the same analysis, so the whole pages must be equal.
    // The option is given here as one argument with "=", in everyBlockAsItsElement as two.
    const QString bySetting = Page(m_sample, Settings("[Main]\nStructure=1\n"));
    const QString byOption =
        Page(m_sample, Settings("[Main]\n"), {QStringLiteral("--structure=auto")});
    QVERIFY(bySetting.contains(QLatin1String("<h2 id=\"section-1\">Usage</h2>")));
    QCOMPARE(bySetting, byOption);
}

// Every settings file without the key converts as before: the classic rules.
void TestAnalysedPage::withoutTheKeyThePageIsClassic() {
    const QString withoutKey = Page(m_sample, Settings("[Main]\n"));
    QCOMPARE(Page(m_sample, Settings("[Main]\nStructure=0\n")), withoutKey);
    QCOMPARE(Page(m_sample, Settings("[Main]\n"),
                  {QStringLiteral("--structure"), QStringLiteral("classic")}),
             withoutKey);
    // The classic page writes its tags in capitals, which tells it from the analysed page with its
    // <h1>.
    QVERIFY(withoutKey.contains(QLatin1String("<H1>Field Guide</H1>")));
    // A number the setting does not know falls back to the classic rules and is not taken as "on".
    QCOMPARE(Page(m_sample, Settings("[Main]\nStructure=7\n")), withoutKey);
    // PageStyle changes the look of the page only and must not switch the analysis on.
    const QString modern = Page(m_sample, Settings("[Main]\nPageStyle=1\n"));
    QVERIFY(!modern.contains(QLatin1String("<h2 id=\"section-1\">Usage</h2>")));
}

// The settings ask for the analysis and the option for the classic rules. The page must equal one
// made with neither.
void TestAnalysedPage::theCommandLineOverridesTheSetting() {
    const QString settings = Settings("[Main]\nStructure=1\n");
    QCOMPARE(Page(m_sample, settings, {QStringLiteral("--structure"), QStringLiteral("classic")}),
             Page(m_sample, Settings("[Main]\n")));
}

void TestAnalysedPage::aTemplateKeepsTheClassicRules() {
    const QString pageTemplate = m_dir.filePath(QStringLiteral("template.html"));
    WriteBytes(pageTemplate, "<html><body>\n<!--Here!-->\n</body></html>\n");
    // ExtName gets the path in the bytes the file system uses, since the ini file is put together
    // as a QByteArray.
    const QByteArray templated =
        "[Main]\nEnableExternal=1\nExtName=" + QFile::encodeName(pageTemplate) + "\n";
    const QString analysed = Page(m_sample, Settings(templated + "Structure=1\n"));
    QCOMPARE(analysed, Page(m_sample, Settings(templated)));
    // Equal pages alone would not show which rules were used; the capital <H1> shows it was the
    // classic ones.
    QVERIFY(analysed.contains(QLatin1String("<H1>Field Guide</H1>")));
}

// The body of the page (between <main> and the footer), line ends as LF.
QString BodyOf(const QString &page) {
    const qsizetype from = page.indexOf(QLatin1String("<main>"));
    const qsizetype to = page.indexOf(QLatin1String("<footer>"));
    // A missing footer gives -1, which is smaller than any `from` found, so this one test covers
    // it too. The text returned names the problem in the failed comparison.
    if (from < 0 || to < from)
        return QStringLiteral("no body in: ") + page;
    // The 6 is the length of "<main>", added to skip the tag and taken off the length again. The
    // line end after the tag stays, which is why the expected bodies begin with a line feed.
    return page.sliced(from + 6, to - from - 6).remove(u'\r');
}

void TestAnalysedPage::edgesOfTheText_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("body");
    // With no block written, only the line end after <main> is left.
    QTest::newRow("empty text: no block") << QByteArray() << QStringLiteral("\n");
    // Besides the tab and the form feed, the lines hold a no-break space and an ideographic space
    // in UTF-8. Each of them must count as blank and make no paragraph.
    QTest::newRow("only blank lines of every kind: no block")
        << QByteArray("\xc2\xa0\t\n\f\n\xe3\x80\x80\n") << QStringLiteral("\n");
    QTest::newRow("no final line break: the last line is kept")
        << QByteArray("First line\nof a paragraph")
        << QStringLiteral("\n<p>First line\nof a paragraph</p>\n");
    // A CR alone ends a line: "=====" is seen as the underline of "Title", and the two CRs in a
    // row make the blank line before "One".
    QTest::newRow("lone CR line ends") << QByteArray("Title\r=====\r\rOne\rtwo\r")
                                       << QStringLiteral("\n<h1>Title</h1>\n<p>One\ntwo</p>\n");
    QTest::newRow("CR LF line ends, the blanks at each line's ends dropped")
        << QByteArray("One  \r\ntwo\t\r\n") << QStringLiteral("\n<p>One\ntwo</p>\n");
    QTest::newRow("no-break and em spaces at a line's end are blanks")
        << QByteArray("A line\xc2\xa0\xc2\xa0\nand the next\xe2\x80\x83\n")
        << QStringLiteral("\n<p>A line\nand the next</p>\n");
    // The blank before the colons goes with them: "this ::" becomes "this", while "this::" in the
    // next row becomes "this:".
    QTest::newRow("a paragraph ending in ' ::' loses the colons, the next block is code")
        << QByteArray("Run it like this ::\n\n    code(x);\n")
        << QStringLiteral("\n<p>Run it like this</p>\n<pre>code(x);</pre>\n");
    QTest::newRow("a paragraph of two lines ending in '::' keeps one colon")
        << QByteArray("Run it\nlike this::\n\n    code(x);\n")
        << QStringLiteral("\n<p>Run it\nlike this:</p>\n<pre>code(x);</pre>\n");
}

void TestAnalysedPage::edgesOfTheText() {
    QFETCH(QByteArray, text);
    QFETCH(QString, body);
    const QString input = m_dir.filePath(QStringLiteral("edge.txt"));
    // Written as raw bytes so that the line ends and blanks of the row reach the program as they
    // are. Each row overwrites the same file.
    WriteBytes(input, text);
    const QString page = Page(input, Settings("[Main]\nStructure=1\n"));
    QVERIFY2(HtmlStructureCheck::Problems(page).isEmpty(),
             qPrintable(HtmlStructureCheck::Problems(page).join(u'\n')));
    QCOMPARE(BodyOf(page), body);
}

// A text of one line of several megabytes (longer than the page writes in one
// piece): one paragraph with every word of it, in order, and the page's title.
void TestAnalysedPage::oneHugeLineIsOneParagraph() {
    QByteArray line;
    // The running number makes every word different, so a piece lost, doubled or swapped where the
    // page is written in parts would show. The "<&>" puts characters to be escaped all along the
    // line, whose escaped form is longer.
    for (int k = 0; line.size() < 3 * 1024 * 1024; ++k)
        line += "word" + QByteArray::number(k) + " <&> ";
    const QString input = m_dir.filePath(QStringLiteral("line.txt"));
    WriteBytes(input, line);
    const QString page = Page(input, Settings("[Main]\nStructure=1\n"));
    // The loop leaves a blank at the end of the line, which the page drops, so the expected text
    // is trimmed too.
    QString expected = QString::fromLatin1(line.trimmed());
    // The "&" has to be replaced first. Done last, it would also hit the "&" of "&lt;" and make
    // "&amp;lt;" of it.
    expected.replace(u'&', QLatin1String("&amp;"))
        .replace(u'<', QLatin1String("&lt;"))
        .replace(u'>', QLatin1String("&gt;"));
    QCOMPARE(BodyOf(page), u"\n<p>"_qs + expected + u"</p>\n"_qs);
    // Its own title, too (the title box holds the first line).
    QVERIFY(page.contains(u"<title>"_qs + expected + u"</title>\r\n<meta name=\"generator\""_qs));
}

// Each line of a paragraph is marked up on its own: one that the pairs
// replace with nothing still stands on a line of its own.
void TestAnalysedPage::aLineTheReplacementsEmptyKeepsItsLineFeed() {
    // The pairs in change.ini are applied only with ProcessTags on. The file goes into the folder
    // Settings has just made, so it must be written after that call.
    const QString settings = Settings("[Main]\nStructure=1\nProcessTags=1\n");
    WriteBytes(settings + QStringLiteral("/change.ini"), "Gone=\n");
    const QString input = m_dir.filePath(QStringLiteral("pairs.txt"));
    WriteBytes(input, "Gone\nstays here\nGone\n\nThe end.\n");
    // The three lines become "", "stays here" and "". Joined by line feeds they leave one after
    // <p> and one before </p>; dropping the empty lines would lose both.
    QCOMPARE(BodyOf(Page(input, settings)),
             QStringLiteral("\n<p>\nstays here\n</p>\n<p>The end.</p>\n"));
}

void TestAnalysedPage::realDocumentsGiveWellFormedPagesWithEveryWord_data() {
    QTest::addColumn<QString>("document");
    // The rows come from the folder itself, so a .txt file added there is tested without a change
    // here.
    for (const QString &name :
         QDir(DataFolder + QStringLiteral("documents")).entryList({QStringLiteral("*.txt")}))
        QTest::newRow(qPrintable(name)) << DataFolder + QStringLiteral("documents/") + name;
    QTest::newRow("LICENSE") << DataFolder + QStringLiteral("../../LICENSE");
    QTest::newRow("README.md") << DataFolder + QStringLiteral("../../README.md");
}

// Words of letters and digits only, four or more: each must be on the page.
void TestAnalysedPage::realDocumentsGiveWellFormedPagesWithEveryWord() {
    QFETCH(QString, document);
    const QString page = Page(document, Settings("[Main]\n"),
                              {QStringLiteral("--structure"), QStringLiteral("auto")});
    QVERIFY2(HtmlStructureCheck::Problems(page).isEmpty(),
             qPrintable(HtmlStructureCheck::Problems(page).join(u'\n')));
    // The document is read as UTF-8, whatever encoding the program finds for it.
    const QString text = QString::fromUtf8(ReadBytes(document));
    // The text around a word matters because the page may change it. A word after "&" or "#" is
    // left out, and so is one joined to an underscore: "snake_case" gives no match at all.
    static const QRegularExpression word(QStringLiteral("(?<![\\w&#])[A-Za-z0-9]{4,}(?![\\w])"));
    for (auto it = word.globalMatch(text); it.hasNext();) {
        const QString found = it.next().captured(0);
        // Looks for the word anywhere on the page, so it shows that no word is gone, not that the
        // order or the number of them is right.
        QVERIFY2(page.contains(found), qPrintable(found));
    }
}

// No window is opened here, so a QCoreApplication is enough and the test runs without a display.
QTEST_GUILESS_MAIN(TestAnalysedPage)
#include "test_analysedpage.moc"
