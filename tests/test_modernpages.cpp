// SPDX-License-Identifier: GPL-3.0-or-later
// Modern pages of real documents, written by `quillmar --convert --style
// modern` under every option profile of data/pages/profiles: each must be
// well formed, and must find the same structure as the classic page of the
// same text and options.
#include "support/htmlstructure.h"
#include "support/quillmarprocess.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace quillmar::testing;

namespace {

// Runs the quillmar program on real and made-up texts and checks the HTML it prints, chiefly in
// the modern style. A slot ending in _data fills a table, and Qt Test calls the slot of the same
// name once per row, where QFETCH reads the columns by name and type. Each such run has its own
// temporary folder, so rows share nothing on disk. Where a test needs settings, it writes
// quillmar.ini there before the program starts. The page then comes back as one string, which is
// searched with contains() and Count or handed to HtmlStructureCheck.
const QString DataFolder = QStringLiteral(QUILLMAR_TEST_DATA "/");

// Full paths of the source texts: the *.txt files of the documents folder first, then two files of
// the source tree. The folder part "/documents/" in a path is what
// sameStructureAsTheClassicPage_data later uses to tell the two groups apart.
QStringList Documents() {
    QStringList documents;
    for (const QString &name :
         QDir(DataFolder + QStringLiteral("documents")).entryList({QStringLiteral("*.txt")}))
        documents.append(DataFolder + QStringLiteral("documents/") + name);
    // Longer texts: numbered sections, indented lines, markup-like characters.
    documents.append(DataFolder + QStringLiteral("../../LICENSE"));
    // Both extra paths climb two levels from the data folder, so they hold only while that folder
    // stays two levels below the one with LICENSE and README.md.
    documents.append(DataFolder + QStringLiteral("../../README.md"));
    return documents;
}

// Bare file names, not paths: callers show them in row names and WriteProfile puts the folder in
// front. Sorting by name keeps the rows in the same order on every platform.
QStringList Profiles() {
    return QDir(DataFolder + QStringLiteral("pages/profiles"))
        .entryList({QStringLiteral("*.ini")}, QDir::Files, QDir::Name);
}

// A settings folder holding the profile as quillmar.ini.
bool WriteProfile(const QString &profile, const QString &settingsFolder) {
    // The profile is handled as bytes, not as text, so whatever encoding its values are in reaches
    // the program unchanged.
    QByteArray text = ReadBytes(DataFolder + QStringLiteral("pages/profiles/") + profile);
    // A profile cannot know where the source tree lies, so it holds a placeholder that becomes the
    // full path of the template here. A profile without the placeholder is copied as it is.
    text.replace("@TEMPLATE@",
                 QFile::encodeName(DataFolder + QStringLiteral("pages/template.html")));
    // mkpath also succeeds when the folder is already there, as it is for callers that pass the
    // temporary folder itself.
    if (!QDir().mkpath(settingsFolder))
        return false;
    WriteBytes(settingsFolder + QStringLiteral("/quillmar.ini"), text);
    // The size on disk is compared with the bytes meant to be written, so a missing or cut-off
    // settings file stops the test here instead of letting it convert with other options.
    return QFileInfo(settingsFolder + QStringLiteral("/quillmar.ini")).size() == text.size();
}

// The page of `document` in the given style, as text without its byte-order mark.
QString ConvertedPage(const QString &document, const QString &settingsFolder, const QString &style,
                      const QStringList &extra = {}) {
    // With "-o -" the page arrives in the output of the process, so no result file has to be read.
    // The extra arguments follow the document, which means that options such as --lang are also
    // tried after the file name.
    const ProcessResult r = RunQuillmar(
        QStringList{QStringLiteral("--convert"), QStringLiteral("--quiet"),
                    QStringLiteral("--style"), style, QStringLiteral("--settings-dir"),
                    settingsFolder, QStringLiteral("-o"), QStringLiteral("-"), document} +
        extra);
    // Anything on the error channel counts as a failure, even with exit code 0. The message takes
    // the place of the page, so a check that looks for markup fails and, where it prints the page,
    // shows the reason.
    if (r.exitCode != 0 || !r.err.isEmpty())
        return QStringLiteral("conversion failed: ") + r.err;
    QString page = r.out;
    // Tests compare the very start of the page with "<!DOCTYPE html>", which a leading byte-order
    // mark would spoil.
    if (page.startsWith(QChar(0xFEFF)))
        page.remove(0, 1);
    return page;
}

// Counts matches that do not overlap, ignoring case, so "<h2>" also finds "<H2>". Patterns ending
// in "[ >]" accept a tag with or without attributes but not a longer tag name: "<p[ >]" finds
// "<p>" and "<p class=", not "<pre>".
int Count(const QString &page, const QString &pattern) {
    const QRegularExpression expression(pattern, QRegularExpression::CaseInsensitiveOption);
    int count = 0;
    for (QRegularExpressionMatchIterator it = expression.globalMatch(page); it.hasNext(); it.next())
        ++count;
    return count;
}

} // namespace

// Every slot here is run by Qt Test, which pairs a test with its table by the _data suffix.
// Renaming one without the other leaves the test without its rows.
class TestModernPages : public QObject {
    Q_OBJECT

private slots:
    void pageIsWellFormed_data();
    void pageIsWellFormed();
    void sameStructureAsTheClassicPage_data();
    void sameStructureAsTheClassicPage();
    void textIsEscapedAndReplacementsAreMarkup_data();
    void textIsEscapedAndReplacementsAreMarkup();
    void textOptionsActAsOnTheClassicPage_data();
    void textOptionsActAsOnTheClassicPage();
    void templateMarkerOnTheLastLineLeavesNothingOpen_data();
    void templateMarkerOnTheLastLineLeavesNothingOpen();
    void headNamesLanguageAndCharset();
    void languageOfTheTextWithoutSetting_data();
    void languageOfTheTextWithoutSetting();
    void templateDeclaresTheTextsLanguage_data();
    void templateDeclaresTheTextsLanguage();
    void styleOptionOverridesTheSetting_data();
    void styleOptionOverridesTheSetting();
};

void TestModernPages::pageIsWellFormed_data() {
    QTest::addColumn<QString>("document");
    QTest::addColumn<QString>("profile");
    for (const QString &document : Documents()) {
        for (const QString &profile : Profiles()) {
            // The row name joins text and profile, for example "LICENSE template.ini", so a
            // failure names the pair and that pair can be run alone.
            const QString row = QFileInfo(document).fileName() + u' ' + profile;
            QTest::newRow(qPrintable(row)) << document << profile;
        }
    }
}

// Converts one text under one profile and checks what holds for a modern page whatever the
// options: the doctype comes first, the structure check reports nothing, and the classic page's
// layout markup is absent.
void TestModernPages::pageIsWellFormed() {
    QFETCH(QString, document);
    QFETCH(QString, profile);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // The temporary folder itself serves as the settings folder, since nothing else has to be kept
    // in it.
    QVERIFY(WriteProfile(profile, folder.path()));
    const QString page = ConvertedPage(document, folder.path(), QStringLiteral("modern"));
    // Checked before the structure, because a failed conversion returns its message in place of
    // the page and the first 200 characters then show it.
    QVERIFY2(page.startsWith(QLatin1String("<!DOCTYPE html>")), qPrintable(page.left(200)));
    const QStringList problems = HtmlStructureCheck::Problems(page);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
    // In a template the body goes in at the marker without a <main> of its own.
    QCOMPARE(Count(page, QStringLiteral("<main[ >]")), profile == u"template.ini" ? 0 : 1);
    // Holds for the template profile too: the converted text must go into the one body and not
    // bring a second.
    QCOMPARE(Count(page, QStringLiteral("<body[ >]")), 1);
    // No presentational markup of the classic page is left.
    QCOMPARE(Count(page, QStringLiteral("<(font|center)\\b|\\b(bgcolor|align|valign)=")), 0);
}

// Every rule finds the same headings, entries, items, rows and rules in both
// styles. The texts of the test data only: a text that holds markup itself
// shows it as markup in the classic page and as text in the modern one.
void TestModernPages::sameStructureAsTheClassicPage_data() {
    QTest::addColumn<QString>("document");
    QTest::addColumn<QString>("profile");
    // Filtering by "/documents/" leaves out LICENSE and README.md, which pageIsWellFormed does
    // cover.
    for (const QString &document : Documents().filter(QStringLiteral("/documents/"))) {
        for (const QString &profile : Profiles()) {
            const QString row = QFileInfo(document).fileName() + u' ' + profile;
            QTest::newRow(qPrintable(row)) << document << profile;
        }
    }
}

// Converts the same text with the same settings in both styles and compares counts of matching
// elements. Only the --style argument differs between the two runs, so a difference in the counts
// comes from the style.
void TestModernPages::sameStructureAsTheClassicPage() {
    QFETCH(QString, document);
    QFETCH(QString, profile);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QVERIFY(WriteProfile(profile, folder.path()));
    const QString classic = ConvertedPage(document, folder.path(), QStringLiteral("classic"));
    const QString modern = ConvertedPage(document, folder.path(), QStringLiteral("modern"));
    // Without a written title the headings are the page's top level.
    const bool titled = !ReadBytes(DataFolder + QStringLiteral("pages/profiles/") + profile)
                             .contains("ApplyTitle=0");
    // Each entry pairs a name for the failure message with one pattern per style, as the two
    // styles write the same thing in different markup. With titles on, a classic <h2> answers to a
    // modern <h2>; with ApplyTitle=0 in the profile it answers to a modern <h1>.
    const struct {
        const char *what, *classic, *modern;
    } parts[] = {
        {"headings", "<h2>", titled ? "<h2[ >]" : "<h1[ >]"},
        // The classic contents may list the title line, whose anchor is never
        // written; the modern contents list the headings with a target.
        {"contents entries", "<a name=\"", "<li><a href=\"#"},
        {"list items", "<li>", "<li>(?!<a href=\"#)"},
        // The classic page's layout table has a row of its own.
        {"table rows", "<tr>(?!<td valign=top>)", "<tr>"},
        {"epigraphs", "class=\"epigraph\"", "class=\"epigraph\""},
    };
    // These counts must be equal, unlike those of rules and links further down. The message gives
    // both numbers, for example "list items: classic 7, modern 6".
    for (const auto &part : parts) {
        const int inClassic = Count(classic, QString::fromLatin1(part.classic));
        const int inModern = Count(modern, QString::fromLatin1(part.modern));
        QVERIFY2(inClassic == inModern, qPrintable(QStringLiteral("%1: classic %2, modern %3")
                                                       .arg(QLatin1String(part.what))
                                                       .arg(inClassic)
                                                       .arg(inModern)));
    }
    // A rule under a table's first row makes that row the modern table's
    // header instead of a rule of its own.
    const int classicRules = Count(classic, QStringLiteral("<hr\\b"));
    // The modern pattern wants a bare <hr>, while the classic one ends at a word boundary and so
    // also takes a rule with attributes.
    const int modernRules = Count(modern, QStringLiteral("<hr>"));
    // Together the two checks bracket the number. If the classic page has 3 rules and one of them
    // lies under a table's first row, the modern page has 2 <hr> and 1 <thead>: 2 <= 3 and 2 + 1
    // >= 3. A rule lost without a header to replace it breaks the second check.
    QVERIFY(modernRules <= classicRules);
    QVERIFY(modernRules + Count(modern, QStringLiteral("<thead>")) >= classicRules);
    // The classic page links the first address of each scheme in a line, the
    // modern page every address.
    const QString link = QStringLiteral("<a href=\"(?!#)");
    // The pattern skips links that start with "#", as the contents entries are counted above and
    // would blur this comparison.
    QVERIFY(Count(modern, link) >= Count(classic, link));
}

void TestModernPages::textIsEscapedAndReplacementsAreMarkup_data() {
    QTest::addColumn<bool>("replace"); // the default search-and-replace pairs on
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("absent");
    // With the replacements off, "(c)" stays as typed while the markup characters are still
    // escaped. Escaping therefore does not depend on the search-and-replace pairs.
    QTest::newRow("markup characters escaped")
        << false << "<p>a &lt;b&gt; &amp; &quot;c&quot; (c) 1 &lt; 2</p>"
        << "<b>";
    // A replacement is markup: "<" becomes the reference it names, not "&amp;lt;".
    QTest::newRow("replacements inserted as markup")
        << true << "<p>a &lt;b&gt; &amp; &quot;c&quot; &copy; 1 &lt; 2</p>"
        << "&amp;lt;";
}

// Converts one line holding all the special characters, with ProcessTags set by the row. The
// expected paragraph shows that each was handled once, and the absent string shows the typical
// wrong result, raw markup or a reference escaped twice.
void TestModernPages::textIsEscapedAndReplacementsAreMarkup() {
    QFETCH(bool, replace);
    QFETCH(QString, expected);
    QFETCH(QString, absent);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString settings = folder.filePath(QStringLiteral("settings"));
    QVERIFY(QDir().mkpath(settings));
    // The value is wrapped in a QByteArray because two plain string literals cannot be joined with
    // "+"; the wrapper makes the whole chain a QByteArray.
    WriteBytes(settings + QStringLiteral("/quillmar.ini"),
               "[Main]\nParType=2\nSignText=0\nProcessTags=" + QByteArray(replace ? "1" : "0") +
                   "\n");
    const QString source = folder.filePath(QStringLiteral("text.txt"));
    WriteBytes(source, "Title\na <b> & \"c\" (c) 1 < 2\n");
    const QString page = ConvertedPage(source, settings, QStringLiteral("modern"));
    QVERIFY2(page.contains(expected), qPrintable(page));
    QVERIFY2(!page.contains(absent), qPrintable(page));
    // The right paragraph alone is not enough, since a stray "<" elsewhere, such as in the head,
    // would show only in the structure check.
    QVERIFY2(HtmlStructureCheck::Problems(page).isEmpty(),
             qPrintable(HtmlStructureCheck::Problems(page).join(u'\n')));
}

void TestModernPages::textOptionsActAsOnTheClassicPage_data() {
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("absent");
    // One text holds both cases: "exam-" and "post-" end a line and may be joined with the next,
    // while "pre-" stands inside a line with a space after it.
    const QByteArray hyphenated =
        "Title\n\nThe exam-\nple goes on.\n\nA pre- and post-\nwar text.\n";
    QTest::newRow("hyphens deleted")
        << QByteArray("ParType=4\nDelete-=1\n") << hyphenated << "<p>The example goes on.</p>"
        << "exam-";
    // With the option off the hyphen must survive, and "example" must appear nowhere in the page,
    // the head included.
    QTest::newRow("hyphens kept") << QByteArray("ParType=4\nDelete-=0\n") << hyphenated
                                  << "<p>The exam-"
                                  << "example";
    // "pre- " is not a hyphenated word; "post-" is, as on the classic page.
    QTest::newRow("a hyphen after a space is not joined")
        << QByteArray("ParType=4\nDelete-=1\n") << hyphenated << "A pre- and postwar text."
        << "prewar";
    // The line break inside the first paragraph becomes <br>, but the one that ends the paragraph
    // must not, or the page would show an empty line before each gap.
    QTest::newRow("line feeds kept, none before a paragraph's end")
        << QByteArray("ParType=4\nLinefeeds=1\n")
        << QByteArray("Title\n\nThe first line\ngoes on.\n\nNext one.\n") << "<p>The first line<br>"
        << "<br></p>";
}

// Shared by all the rows: the row's settings and text go in, one string must be in the page and
// another must not.
void TestModernPages::textOptionsActAsOnTheClassicPage() {
    QFETCH(QByteArray, settings);
    QFETCH(QByteArray, text);
    QFETCH(QString, expected);
    QFETCH(QString, absent);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString settingsFolder = folder.filePath(QStringLiteral("settings"));
    QVERIFY(QDir().mkpath(settingsFolder));
    // The row's lines are put after the [Main] header so that they belong to that section. A row
    // must therefore hold plain key lines, each with its line feed.
    WriteBytes(settingsFolder + QStringLiteral("/quillmar.ini"), "[Main]\nSignText=0\n" + settings);
    const QString source = folder.filePath(QStringLiteral("text.txt"));
    WriteBytes(source, text);
    const QString page = ConvertedPage(source, settingsFolder, QStringLiteral("modern"));
    QVERIFY2(page.contains(expected), qPrintable(page));
    QVERIFY2(!page.contains(absent), qPrintable(page));
    QVERIFY2(HtmlStructureCheck::Problems(page).isEmpty(),
             qPrintable(HtmlStructureCheck::Problems(page).join(u'\n')));
}

// Both values of UpdateMethod are tried, since the text ends at the template's last line either
// way and its open elements have to be closed there.
void TestModernPages::templateMarkerOnTheLastLineLeavesNothingOpen_data() {
    QTest::addColumn<QByteArray>("updateMethod");
    QTest::newRow("page in place of the marker") << QByteArray("0");
    QTest::newRow("page after the kept marker") << QByteArray("1");
}

// Puts a list and a two-line paragraph into a template that ends right at the marker. No template
// line follows to trigger the closing of what is open, so the end of the page has to do it.
void TestModernPages::templateMarkerOnTheLastLineLeavesNothingOpen() {
    QFETCH(QByteArray, updateMethod);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString templatePath = folder.filePath(QStringLiteral("template.html"));
    // No line feed follows the marker, which makes it the last thing in the file. The template
    // also leaves its own <div> open, so the test counts opening and closing tags of the text's
    // elements instead of asking for a page without problems.
    WriteBytes(templatePath, "<div class=\"page\">\n<!--Here!-->");
    const QString settingsFolder = folder.filePath(QStringLiteral("settings"));
    QVERIFY(QDir().mkpath(settingsFolder));
    WriteBytes(settingsFolder + QStringLiteral("/quillmar.ini"),
               "[Main]\nSignText=0\nParType=4\nProcessLists=1\nEnableExternal=1\nUpdateMethod=" +
                   updateMethod + "\nExtName=" + QFile::encodeName(templatePath) + "\n");
    const QString source = folder.filePath(QStringLiteral("text.txt"));
    // The list is followed by a paragraph and the paragraph ends the text, so the list must be
    // closed midway and the paragraph at the very end.
    WriteBytes(source,
               "Title\n\n- first item\n- last item\n\nOne line of text\nand its last line\n");
    const QString page = ConvertedPage(source, settingsFolder, QStringLiteral("modern"));
    QVERIFY2(page.contains(QStringLiteral("and its last line")), qPrintable(page));
    // Without this check the next comparison would also pass for a page with no paragraphs at all,
    // as 0 equals 0.
    QVERIFY2(Count(page, QStringLiteral("<p[ >]")) > 0, qPrintable(page));
    QCOMPARE(Count(page, QStringLiteral("<p[ >]")), Count(page, QStringLiteral("</p>")));
    QCOMPARE(Count(page, QStringLiteral("<ul[ >]")), Count(page, QStringLiteral("</ul>")));
    QCOMPARE(Count(page, QStringLiteral("<li[ >]")), Count(page, QStringLiteral("</li>")));
}

// Runs with a settings folder that the test names but does not create, so no option comes from a
// file. The language is given in the one-word form --lang=pt-BR.
void TestModernPages::headNamesLanguageAndCharset() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString source = folder.filePath(QStringLiteral("text.txt"));
    WriteBytes(source, "Tom & Jerry <2>\nText.\n");
    const QString page = ConvertedPage(source, folder.filePath(QStringLiteral("settings")),
                                       QStringLiteral("modern"), {QStringLiteral("--lang=pt-BR")});
    // The first string also fixes the CR LF between doctype and <html>, although the source has
    // plain line feeds. The title is looked for twice, in <title> and in <h1>, since it must be
    // escaped in both. The generator string stops after the program's name, which leaves the rest
    // of the value free.
    for (const char *part :
         {"<!DOCTYPE html>\r\n<html lang=\"pt-BR\">", "<meta charset=\"utf-8\">",
          "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">",
          "<title>Tom &amp; Jerry &lt;2&gt;</title>", "<h1>Tom &amp; Jerry &lt;2&gt;</h1>",
          "<meta name=\"generator\" content=\"Quillmar", "prefers-color-scheme: dark"})
        QVERIFY2(page.contains(QLatin1String(part)), part);
}

void TestModernPages::languageOfTheTextWithoutSetting_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QStringList>("option");
    QTest::addColumn<QString>("expected");
    // A first line that is blank: the title is the first line with words.
    const QByteArray russian =
        QByteArray("\n") +
        QByteArray("\xD0\x92 \xD1\x8D\xD1\x82\xD0\xBE\xD0\xBC \xD1\x80\xD1\x83\xD0\xBA"
                   "\xD0\xBE\xD0\xB2\xD0\xBE\xD0\xB4\xD1\x81\xD1\x82\xD0\xB2\xD0\xB5 "
                   "\xD0\xBE\xD0\xBF\xD0\xB8\xD1\x81\xD0\xB0\xD0\xBD\xD0\xBE, \xD0\xBA"
                   "\xD0\xB0\xD0\xBA \xD1\x83\xD1\x81\xD1\x82\xD0\xB0\xD0\xBD\xD0\xBE"
                   "\xD0\xB2\xD0\xB8\xD1\x82\xD1\x8C \xD0\xBF\xD1\x80\xD0\xBE\xD0\xB3"
                   "\xD1\x80\xD0\xB0\xD0\xBC\xD0\xBC\xD1\x83 \xD0\xB8 \xD0\xBD\xD0\xB0"
                   "\xD1\x81\xD1\x82\xD1\x80\xD0\xBE\xD0\xB8\xD1\x82\xD1\x8C \xD0\xB5"
                   "\xD1\x91 \xD0\xB4\xD0\xBB\xD1\x8F \xD1\x80\xD0\xB0\xD0\xB1\xD0\xBE"
                   "\xD1\x82\xD1\x8B.\n")
            .repeated(4);
    QTest::newRow("nominal: Russian text, no setting") << russian << QStringList() << "ru";
    // The same text as in the row above, so only the option can turn "ru" into "de".
    QTest::newRow("--lang wins over the text") << russian << QStringList{"--lang", "de"} << "de";
}

// Without a setting or --lang the page names the language its text is
// written in, and the title is never the program's name.
void TestModernPages::languageOfTheTextWithoutSetting() {
    QFETCH(QByteArray, text);
    QFETCH(QStringList, option);
    QFETCH(QString, expected);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString source = folder.filePath(QStringLiteral("text.txt"));
    WriteBytes(source, text);
    // The settings folder is named but not created, so the page's language can come only from the
    // option or the text.
    const QString page = ConvertedPage(source, folder.filePath(QStringLiteral("settings")),
                                       QStringLiteral("modern"), option);
    QVERIFY2(page.contains(QStringLiteral("<html lang=\"%1\">").arg(expected)),
             qPrintable(page.left(300)));
    // The title must begin with the first words of the second line, which shows that the blank
    // first line was passed over.
    QVERIFY2(page.contains(QStringLiteral("<title>\u0412 \u044D\u0442\u043E\u043C")),
             qPrintable(page.left(600)));
    QVERIFY(!page.contains(QLatin1String("<title>Quillmar")));
}

void TestModernPages::templateDeclaresTheTextsLanguage_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QStringList>("option");
    QTest::addColumn<QString>("expected");
    const QByteArray russian =
        QByteArray("\xD0\x92 \xD1\x8D\xD1\x82\xD0\xBE\xD0\xBC \xD1\x80\xD1\x83\xD0\xBA"
                   "\xD0\xBE\xD0\xB2\xD0\xBE\xD0\xB4\xD1\x81\xD1\x82\xD0\xB2\xD0\xB5 "
                   "\xD0\xBE\xD0\xBF\xD0\xB8\xD1\x81\xD0\xB0\xD0\xBD\xD0\xBE, \xD0\xBA"
                   "\xD0\xB0\xD0\xBA \xD1\x83\xD1\x81\xD1\x82\xD0\xB0\xD0\xBD\xD0\xBE"
                   "\xD0\xB2\xD0\xB8\xD1\x82\xD1\x8C \xD0\xBF\xD1\x80\xD0\xBE\xD0\xB3"
                   "\xD1\x80\xD0\xB0\xD0\xBC\xD0\xBC\xD1\x83.\n")
            .repeated(4);
    // A single line here; its row repeats it three times, so that the text is long enough for its
    // language to be told.
    const QByteArray english("This manual describes how to install the program and set it up "
                             "for the work with the documents on your own computer.\n");
    QTest::newRow("nominal: a Russian text in an English template")
        << russian << QStringList() << "<html lang=\"ru\">";
    // The text is found to be English, which "en-GB" already says more exactly, so the tag must
    // not be cut down to "en".
    QTest::newRow("an English text keeps the template's variant")
        << english.repeated(3) << QStringList() << "<html lang=\"en-GB\">";
    // Two letters give no language, and the template's own statement is then the best one there
    // is.
    QTest::newRow("a text too short to tell keeps the template's")
        << QByteArray("ok\n") << QStringList() << "<html lang=\"en-GB\">";
    QTest::newRow("--lang wins over template and text")
        << russian << QStringList{"--lang", "de"} << "<html lang=\"de\">";
}

// The template's <html lang> says the language of the text put into it only
// when it is that language; the page says the text's.
void TestModernPages::templateDeclaresTheTextsLanguage() {
    QFETCH(QByteArray, text);
    QFETCH(QStringList, option);
    QFETCH(QString, expected);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString templatePath = folder.filePath(QStringLiteral("template.html"));
    // The template has its own <html>, head and a footer paragraph with a lang attribute. The
    // marker stands on a line of its own between them, so changes outside it can be noticed.
    WriteBytes(templatePath, "<!DOCTYPE html>\n<html lang=\"en-GB\">\n<head><title>T</title>"
                             "</head>\n<body>\n<!--Here!-->\n<p lang=\"en\">Foot</p>\n</body>\n"
                             "</html>\n");
    const QString settingsFolder = folder.filePath(QStringLiteral("settings"));
    QVERIFY(QDir().mkpath(settingsFolder));
    WriteBytes(settingsFolder + QStringLiteral("/quillmar.ini"),
               "[Main]\nSignText=0\nEnableExternal=1\nExtName=" + QFile::encodeName(templatePath) +
                   "\n");
    const QString source = folder.filePath(QStringLiteral("text.txt"));
    WriteBytes(source, text);
    const QString page = ConvertedPage(source, settingsFolder, QStringLiteral("modern"), option);
    QVERIFY2(page.contains(expected), qPrintable(page.left(300)));
    // The template's tag is to be changed in place; a second <html> would mean that the page
    // brought its own head along.
    QCOMPARE(Count(page, QStringLiteral("<html")), 1);
    // The template's other lines stand as written.
    QVERIFY2(page.contains(QStringLiteral("<p lang=\"en\">Foot</p>")), qPrintable(page));
}

// The start of the page is enough to tell the styles apart: the modern one opens with a doctype,
// the classic one directly with "<html><head>". Both ways of writing the option occur, as two
// arguments and with "=".
void TestModernPages::styleOptionOverridesTheSetting_data() {
    QTest::addColumn<QByteArray>("setting");
    QTest::addColumn<QStringList>("option");
    QTest::addColumn<QString>("start");
    QTest::newRow("setting modern") << QByteArray("1") << QStringList() << "<!DOCTYPE html>";
    QTest::newRow("setting modern, --style classic")
        << QByteArray("1") << QStringList{"--style", "classic"} << "<html><head>";
    QTest::newRow("setting classic, --style=modern")
        << QByteArray("0") << QStringList{"--style=modern"} << "<!DOCTYPE html>";
}

// Sets the style in quillmar.ini and, in two rows, asks for the opposite on the command line,
// which must win.
void TestModernPages::styleOptionOverridesTheSetting() {
    QFETCH(QByteArray, setting);
    QFETCH(QStringList, option);
    QFETCH(QString, start);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    WriteBytes(folder.filePath(QStringLiteral("quillmar.ini")),
               "[Main]\nPageStyle=" + setting + "\n");
    const QString source = folder.filePath(QStringLiteral("text.txt"));
    WriteBytes(source, "Title\nText.\n");
    // The program is run directly because ConvertedPage always passes --style, and the first row
    // needs a run in which only the setting decides.
    const ProcessResult r =
        RunQuillmar(QStringList{QStringLiteral("--convert"), QStringLiteral("--settings-dir"),
                                folder.path(), QStringLiteral("-o"), QStringLiteral("-"), source} +
                    option);
    QCOMPARE(r.exitCode, 0);
    // The same removal as in ConvertedPage, needed again because the output was not fetched
    // through it.
    QString page = r.out;
    if (page.startsWith(QChar(0xFEFF)))
        page.remove(0, 1);
    QVERIFY2(page.startsWith(start), qPrintable(page.left(100)));
}

// Supplies main() with a QCoreApplication, so the tests run on machines without a display. The moc
// file included after it is needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestModernPages)
#include "test_modernpages.moc"
