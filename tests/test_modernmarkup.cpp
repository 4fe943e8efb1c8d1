// SPDX-License-Identifier: GPL-3.0-or-later
// The markup of the modern page: text escaped with the replacements and links
// as markup, and a body whose every element is closed in order, whatever
// sequence of blocks the rules find.
#include "engine/modernbody.h"
#include "engine/modernpage.h"
#include "engine/modernrenderer.h"
#include "engine/modernstylesheet.h"
#include "engine/moderntemplatelanguage.h"
#include "engine/moderntext.h"
#include "platform/languageidentifier.h"
#include "settings/documentlanguage.h"
#include "settings/sidefiles.h"
#include "support/htmlstructure.h"

#include <QTest>

#include <functional>

using namespace quillmar;
using quillmar::testing::HtmlStructureCheck;

using BodyCalls = std::function<void(ModernBodyWriter &)>;
// QVariant can carry a BodyCalls only once it is declared as a metatype, and the columns of a test
// table are stored that way. The macro specialises a Qt template, so it stands outside any
// namespace and ahead of the first use in a table.
Q_DECLARE_METATYPE(BodyCalls)

namespace {

// The replacement pairs are filled in whatever the flags say. A row with replace off therefore
// shows that ProcessTags itself holds the pairs back, not that the list was empty.
ConversionOptions TextOptions(bool replace, bool links) {
    ConversionOptions o;
    o.ProcessTags = replace;
    o.ConvertLinks = links;
    o.ReplacePairs = ParseReplacePairs(DefaultChangeLines());
    return o;
}

} // namespace

// Qt Test runs the private slots in the order declared. A slot ending in _data is not run as a
// test: it fills the table for the slot of the same name without the ending, which then runs once
// for each row. The two names have to change together, or the test runs without its rows.
class TestModernMarkup : public QObject {
    Q_OBJECT

private slots:
    // Declared first so that it runs first: later tests take an empty list from HtmlStructureCheck
    // as proof of a well-formed page, which means little if the checker misses faults.
    void checkerFindsFaults_data();
    void checkerFindsFaults();
    void textMarkup_data();
    void textMarkup();
    void bodyClosesEveryElement_data();
    void bodyClosesEveryElement();
    void fontStackKeepsTheFontFirst_data();
    void fontStackKeepsTheFontFirst();
    // Has no _data partner, so it runs once.
    void styleSheetTakesTheOptions();
    void headNamesThePage_data();
    void headNamesThePage();
    void entryMarkup_data();
    void entryMarkup();
    void pageTitle_data();
    void pageTitle();
    void pageLanguage_data();
    void pageLanguage();
    void templateStartTagDeclaresTheTextsLanguage_data();
    void templateStartTagDeclaresTheTextsLanguage();
    void templateCommentsGoOverLines_data();
    void templateCommentsGoOverLines();
    void modelNamesAsLanguageTags_data();
    void modelNamesAsLanguageTags();
};

// The check itself must see the faults the pages are tested for.
void TestModernMarkup::checkerFindsFaults_data() {
    // Columns have to be added before the first row, and each row streams its values in the order
    // and with the exact types of the columns.
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("problem"); // empty: none
    // Holds what the checker must let pass: a doctype, the elements br and hr that have no end
    // tag, and an ampersand that begins an entity.
    QTest::newRow("well formed") << "<!DOCTYPE html><p>a<br>b &amp; c</p><hr>" << QString();
    // HTML itself allows the end tag of p to be left out here. The checker is stricter, because
    // the body writer is meant to close what it opens.
    QTest::newRow("paragraph left open") << "<main><p>text</main>"
                                         << "</main> closes <p>";
    QTest::newRow("element never closed") << "<main><p>text</p>"
                                          << "<main> never closed";
    // When the end tag of p arrives, the innermost open element is a, so the message names both:
    // the tag that closes and the element it wrongly meets.
    QTest::newRow("misnested") << "<p><a href=\"x\">t</p></a>"
                               << "</p> closes <a>";
    // The nesting is balanced, so counting tags would not find this. A browser ends the paragraph
    // at the list, which leaves the later end tag of p without a partner.
    QTest::newRow("list in a paragraph") << "<p><ul><li>x</li></ul></p>"
                                         << "<ul> inside <p>";
    QTest::newRow("end tag of a void element") << "<p>a</br></p>"
                                               << "void element br";
    QTest::newRow("id twice") << "<h2 id=\"a\">x</h2><h2 id=\"a\">y</h2>"
                              << "id \"a\" twice";
    // The link comes before the heading, as in a table of contents, so its target can be judged
    // only once the ids of the whole page are known. Here the link asks for s2 and the page has
    // only s1.
    QTest::newRow("contents link without target") << "<a href=\"#s2\">x</a><h2 id=\"s1\">x</h2>"
                                                  << "link to #s2 has no target";
    QTest::newRow("bare ampersand") << "<p>Tom & Jerry</p>"
                                    << "bare \"&\"";
    QTest::newRow("bare less-than") << "<p>1 < 2</p>"
                                    << "\"<\" that starts no tag";
    QTest::newRow("unquoted attribute") << "<hr width=90%>"
                                        << "value of width not quoted";
    // The content of a style element is raw text up to its end tag. The greater-than sign of a
    // child selector must not be reported, since whole pages with their sheets go through this
    // check.
    QTest::newRow("style content is not markup")
        << "<style>a > b { color: red }</style><p>x</p>" << QString();
}

void TestModernMarkup::checkerFindsFaults() {
    QFETCH(QString, html);
    QFETCH(QString, problem);
    const QStringList problems = HtmlStructureCheck::Problems(html);
    // An empty column means that no problem at all may be found; otherwise the expected words have
    // to turn up.
    if (problem.isEmpty()) {
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
        return;
    }
    // Looks for part of a message in the joined list, so a row stays valid if the checker words
    // the rest differently or reports further problems caused by the same fault.
    QVERIFY2(problems.join(u'\n').contains(problem), qPrintable(problems.join(u'\n')));
}

void TestModernMarkup::textMarkup_data() {
    QTest::addColumn<bool>("replace");
    QTest::addColumn<bool>("links");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("markup");
    // Escaping does not depend on either option, both being off here. The double quote becomes an
    // entity and the apostrophe stays as it is.
    QTest::newRow("every special character escaped") << false << false << "a <b> & \"c\" 'd'"
                                                     << "a &lt;b&gt; &amp; &quot;c&quot; 'd'";
    QTest::newRow("replacement is markup, not escaped again")
        << true << false << "1 < 2 (C) (r) a--b"
        << "1 &lt; 2 &copy; &reg; a\u2014b";
    QTest::newRow("text between replacements escaped") << true << false << "Tom & Jerry (c)"
                                                       << "Tom &amp; Jerry &copy;";
    // "<" of the search and "&lt;" of the replacement are not searched again
    // by the later pairs.
    QTest::newRow("replacements are not searched again") << true << false << "<\""
                                                         << "&lt;&quot;";
    // The space ends the address, while the parentheses belong to it. The percent sequences are
    // already encoded and stay so, where a second encoding would make %25C3 out of %C3. The
    // ampersand becomes an entity both in the attribute and in the visible text.
    QTest::newRow("address encoded in href, escaped as text")
        << false << true << "see http://a.org/?x=1&y=%C3%A9(2) now"
        << "see <a href=\"http://a.org/?x=1&amp;y=%C3%A9(2)\">http://a.org/?x=1&amp;y=%C3%A9(2)"
           "</a> now";
    // A raw quote inside href would end the attribute. The address stops at the equals sign, and
    // the rest, quotes and digit, is escaped as ordinary text.
    QTest::newRow("a quote ends an address and stays text")
        << false << true << "see http://a.org/?y=\"2\" now"
        << "see <a href=\"http://a.org/?y=\">http://a.org/?y=</a>&quot;2&quot; now";
    QTest::newRow("every address of the line, of any scheme")
        << false << true << "http://a.org http://b.org https://c.org ftp://d.org"
        << "<a href=\"http://a.org\">http://a.org</a> <a href=\"http://b.org\">http://b.org</a> "
           "<a href=\"https://c.org\">https://c.org</a> <a href=\"ftp://d.org\">ftp://d.org</a>";
    // The search goes on after the end of a found address, not inside it. The https in the query
    // opens no second link, but the one after the space does.
    QTest::newRow("scheme inside an address belongs to it")
        << false << true << "http://a.org/?u=https://b.org https://c.org"
        << "<a href=\"http://a.org/?u=https://b.org\">http://a.org/?u=https://b.org</a> "
           "<a href=\"https://c.org\">https://c.org</a>";
    QTest::newRow("pairs never apply inside an address")
        << true << true << "http://a.org/x(c)/--help (c) --"
        << "<a href=\"http://a.org/x(c)/--help\">http://a.org/x(c)/--help</a> &copy; \u2014";
    QTest::newRow("links off") << false << false << "http://a.org"
                               << "http://a.org";
}

void TestModernMarkup::textMarkup() {
    QFETCH(bool, replace);
    QFETCH(bool, links);
    QFETCH(QString, text);
    QFETCH(QString, markup);
    QCOMPARE(ModernTextMarkup(TextOptions(replace, links), text), markup);
}

// Each row carries a function that drives the writer as the rules would, and the lines expected
// from it. None of the texts contains the bar that joins the lines.
void TestModernMarkup::bodyClosesEveryElement_data() {
    QTest::addColumn<bool>("breaks");
    QTest::addColumn<bool>("preformatted");
    QTest::addColumn<BodyCalls>("calls");
    QTest::addColumn<QString>("body"); // lines joined by "|"

    // The lambda is wrapped in BodyCalls by hand because streaming into a row does not convert:
    // the type has to be that of the column.
    QTest::newRow("paragraphs") << false << false << BodyCalls([](ModernBodyWriter &w) {
        w.TextLine(u"one");
        w.TextLine(u"two");
        w.ParagraphEnd();
        // With no paragraph open this writes nothing, so two ends in a row leave no empty p
        // element between one and three.
        w.ParagraphEnd();
        w.TextLine(u"three");
    }) << "<p>one|two</p>|<p>three</p>";
    // The heading, the rule and the list each end the open paragraph, and the text after each of
    // them opens a new one. Without a Title call the heading takes level h1.
    QTest::newRow("blocks close the paragraph")
        << false << false << BodyCalls([](ModernBodyWriter &w) {
               w.TextLine(u"a");
               w.Heading(u"s1", u"H");
               w.TextLine(u"b");
               w.Rule();
               w.TextLine(u"c");
               // The two flags mark the first and the last item: the first opens the ul element
               // and the last closes it, so x carries true, false and y carries false, true.
               w.ListItem(u"x", true, false);
               w.ListItem(u"y", false, true);
               w.TextLine(u"d");
           })
        << "<p>a</p>|<h1 id=\"s1\">H</h1>|<p>b</p>|<hr>|<p>c</p>|<ul>|<li>x</li>|<li>y</li>|</"
           "ul>|<p>d</p>";
    QTest::newRow("headings one level below the title")
        << false << false << BodyCalls([](ModernBodyWriter &w) {
               // Once a title has been written it holds h1, and the headings after it move down to
               // h2.
               w.Title("T");
               w.Heading(u"s1", u"H");
               // An empty id leaves the attribute out. An empty attribute on several headings
               // would make the id appear twice.
               w.Heading(QString(), u"I");
           })
        << "<h1>T</h1>|<h2 id=\"s1\">H</h2>|<h2>I</h2>";
    QTest::newRow("table between paragraphs")
        << false << false << BodyCalls([](ModernBodyWriter &w) {
               w.TextLine(u"a");
               // The flags are first and last row, as for list items. The first row ends the
               // paragraph and opens the table inside a div of its own.
               w.TableRow({"1", "2"}, true, false);
               w.TableRow({"3", "4"}, false, true);
           })
        << "<p>a</p>|<div class=\"table-scroll\"><table>|<tr><td>1</td><td>2</td></tr>|"
           "<tr><td>3</td><td>4</td></tr>|</table></div>";
    // The first row has one cell but comes out with three, because the second has three. The
    // writer can only add lines or extend the last one, so the rows have to be held until the
    // table ends and its full width is known.
    QTest::newRow("every row as wide as the widest")
        << false << false << BodyCalls([](ModernBodyWriter &w) {
               w.TableRow({"head"}, true, false);
               w.TableRow({"1", "2", "3"}, false, false);
               w.TableRow({"4", "5"}, false, true);
           })
        << "<div class=\"table-scroll\"><table>|<tr><td>head</td><td></td><td></td></tr>|"
           "<tr><td>1</td><td>2</td><td>3</td></tr>|<tr><td>4</td><td>5</td><td></td></tr>|"
           "</table></div>";
    // No row carries the last flag, so the held rows would be lost if Finish did not write them.
    // The width is again that of the widest row, three cells.
    QTest::newRow("table left open is written at the end")
        << false << false << BodyCalls([](ModernBodyWriter &w) {
               w.TableRow({"a", "b"}, true, false);
               w.TableRow({"c", "d", "e"}, false, false);
           })
        << "<div class=\"table-scroll\"><table>|<tr><td>a</td><td>b</td><td></td></tr>|"
           "<tr><td>c</td><td>d</td><td>e</td></tr>|</table></div>";
    QTest::newRow("row of dashes under the first row: header in the same table")
        << false << false << BodyCalls([](ModernBodyWriter &w) {
               w.TableRow({"Name", "Value"}, true, false);
               // A row of dashes is not data: it disappears from the output and turns the row
               // above into the header. A leading space, a colon and a plus sign do not stop it
               // from counting as such a row.
               w.TableRow({"-----", " :---+"}, false, false);
               w.TableRow({"a"}, false, true);
           })
        << "<div class=\"table-scroll\"><table>|"
           "<thead><tr><th>Name</th><th>Value</th></tr></thead>|<tbody>|"
           "<tr><td>a</td><td></td></tr>|</tbody>|</table></div>";
    QTest::newRow("header marked by a border line, rows after it")
        << false << false << BodyCalls([](ModernBodyWriter &w) {
               w.TableRow({"Name", "Value", "Note"}, true, false);
               // Accepted while the first row has no header mark yet; the second call returns
               // false because the mark is already set. A failing QVERIFY returns from the lambda
               // alone, not from the test function that called it.
               QVERIFY(w.MarkTableHeader());
               QVERIFY(!w.MarkTableHeader());
               w.TableRow({"a", "1"}, false, true);
           })
        << "<div class=\"table-scroll\"><table>|"
           "<thead><tr><th>Name</th><th>Value</th><th>Note</th></tr></thead>|<tbody>|"
           "<tr><td>a</td><td>1</td><td></td></tr>|</tbody>|</table></div>";
    // MarkTableHeader returns true here, yet the row comes out with td cells. Whether there is a
    // thead is settled when the table ends, since a header needs at least one row below it.
    QTest::newRow("header without rows under it is a row")
        << false << false << BodyCalls([](ModernBodyWriter &w) {
               w.TableRow({"Name", "Value"}, true, false);
               QVERIFY(w.MarkTableHeader());
               // Ends a table whose last row was not flagged, so the text that follows lands
               // outside it.
               w.EndTable();
               w.TextLine(u"after");
           })
        << "<div class=\"table-scroll\"><table>|<tr><td>Name</td><td>Value</td></tr>|"
           "</table></div>|<p>after</p>";
    // The first flag opens the blockquote with one paragraph in it, and the last flag closes both.
    // A break follows first but not last, so the block does not end in an empty line.
    QTest::newRow("epigraph lines broken, block closed")
        << false << false << BodyCalls([](ModernBodyWriter &w) {
               w.EpigraphLine(u"first", true, false);
               w.EpigraphLine(u"last", false, true);
               w.TextLine(u"text");
           })
        << "<blockquote class=\"epigraph\"><p>first<br>|last</p></blockquote>|<p>text</p>";
    // With breaks on, ParagraphEnd leaves the paragraph open: a and b share one p element with a
    // break between them, and it is the rule that closes it.
    QTest::newRow("breaks instead of paragraph ends")
        << true << false << BodyCalls([](ModernBodyWriter &w) {
               w.TextLine(u"a");
               w.ParagraphEnd();
               w.TextLine(u"b");
               w.Rule();
           })
        << "<p>a<br>|b</p>|<hr>";
    // Of the three calls only the middle one has an effect. Before a is written and after the
    // paragraph has ended no paragraph is open, and a break there would stand loose between
    // blocks.
    QTest::newRow("line break only inside a paragraph")
        << false << false << BodyCalls([](ModernBodyWriter &w) {
               w.LineBreak();
               w.TextLine(u"a");
               w.LineBreak();
               w.ParagraphEnd();
               w.LineBreak();
           })
        << "<p>a<br></p>";
    // Text goes into pre elements here, with its leading spaces kept. A heading still ends the
    // block, and the next text line opens a new one.
    QTest::newRow("text kept as it is around a heading")
        << false << true << BodyCalls([](ModernBodyWriter &w) {
               w.TextLine(u"  a");
               w.TextLine(u"  b");
               w.Heading(QString(), u"H");
               w.TextLine(u"c");
           })
        << "<pre>  a|  b</pre>|<h1>H</h1>|<pre>c</pre>";
    // The item x is never marked as last, so the signature has to close the list before the footer
    // begins. The contents entry links to s0, a target that the test adds to the page itself.
    QTest::newRow("a list left open by the rules is closed")
        << false << false << BodyCalls([](ModernBodyWriter &w) {
               w.Title("T");
               w.ContentsEntry(u"s0", u"One");
               w.EndContents();
               w.ListItem(u"x", true, false);
               // The signature is passed as markup and written without escaping, so its link
               // survives. A caller with plain text has to escape it first.
               w.Signature("by <a href=\"https://x.org/\">me</a>");
           })
        << "<h1>T</h1>|<nav class=\"toc\">|<ol>|<li><a href=\"#s0\">One</a></li>|</ol>|</nav>|"
           "<ul>|<li>x</li>|</ul>|<footer><p>by <a href=\"https://x.org/\">me</a></p></footer>";
}

void TestModernMarkup::bodyClosesEveryElement() {
    QFETCH(bool, breaks);
    QFETCH(bool, preformatted);
    QFETCH(BodyCalls, calls);
    QFETCH(QString, body);
    QStringList lines;
    // The writer reaches its output through two functions: one takes a new line, the other adds to
    // the end of the line given last. The second calls last(), which needs a non-empty list, so
    // the writer must have started a line before it extends one.
    ModernBodyWriter writer({[&lines](QString &&line) { lines.append(line); },
                             [&lines](const QString &text) { lines.last() += text; }},
                            {breaks, preformatted});
    calls(writer);
    // Closes whatever the calls left open and writes a table still held back. Without it the rows
    // that end in open text or an open table would come out incomplete.
    writer.Finish();
    QCOMPARE(lines.join(u'|'), body);
    // Headings linked from the contents are given in the row; the rest stands alone.
    const QString page = lines.join(u'\n') + QStringLiteral("<h2 id=\"s0\">x</h2>");
    // A second proof, independent of the row: an expected body that was itself written down
    // wrongly, with an element left open, would pass the comparison above but not this check.
    const QStringList problems = HtmlStructureCheck::Problems(page);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
}

// The stacks given are only beginnings. What follows the chosen font depends on its kind:
// monospace, serif or sans serif, and an unknown name is treated as sans serif.
void TestModernMarkup::fontStackKeepsTheFontFirst_data() {
    QTest::addColumn<QString>("font");
    QTest::addColumn<QString>("stack");
    QTest::newRow("monospace") << "Courier New"
                               << "\"Courier New\", ui-monospace, \"DejaVu Sans Mono\"";
    QTest::newRow("serif") << "Times New Roman"
                           << "\"Times New Roman\", Georgia,";
    QTest::newRow("sans serif") << "DejaVu Sans"
                                << "\"DejaVu Sans\", system-ui,";
    // The quote in the name gets a backslash, so the CSS string goes on to the closing quote and
    // the braces stay part of the name instead of ending the rule.
    QTest::newRow("quote cannot end the string") << "Evil\" } body { x"
                                                 << "\"Evil\\\" } body { x\", system-ui";
    // The sheet stands in a style element, which ends at the first style end tag even inside a CSS
    // string. The less-than sign is therefore written as the CSS escape 3c, and the space after it
    // ends the hex digits.
    QTest::newRow("cannot end the style element") << "a</style>"
                                                  << "\"a\\3c /style>\"";
    // With no name the stack starts at the fallbacks; an empty quoted name in front would be of no
    // use.
    QTest::newRow("no font") << ""
                             << "system-ui,";
}

void TestModernMarkup::fontStackKeepsTheFontFirst() {
    QFETCH(QString, font);
    QFETCH(QString, stack);
    // Compares only the beginning, so fallbacks can be added at the end of a stack without
    // changing the table.
    QVERIFY2(FontStack(font).startsWith(stack), qPrintable(FontStack(font)));
}

void TestModernMarkup::styleSheetTakesTheOptions() {
    ConversionOptions o;
    // Colours are held as six hex digits without the number sign, which the sheet adds: FAFAF0
    // becomes #FAFAF0 as the page background.
    o.BackColor = QStringLiteral("FAFAF0");
    o.VColor = QStringLiteral("not a colour");
    o.TextHex = QStringLiteral("112233");
    // Georgia is expected twice in the sheet: once quoted as the chosen font, then unquoted as the
    // first of the serif fallbacks.
    o.FontFace = QStringLiteral("Georgia");
    o.TableWidth = 60;
    // The width of 60 becomes a percentage, and the value 2 gives the column margins auto 0, which
    // take up the free space on one side only.
    o.TextAlign = 2;
    const QString sheet = ModernStyleSheet(o).join(u'\n');
    for (const char *part :
         {"--page-background: #FAFAF0;", "--link: #0000FF;", "--page-text: #112233;",
          "--page-font: \"Georgia\", Georgia", "--column-width: 60%;", "--column-margins: auto 0;",
          "max-width: var(--measure)", "--measure: 70ch;", "@media (prefers-color-scheme: dark)",
          "@media print", "overflow-x: auto"})
        QVERIFY2(sheet.contains(QLatin1String(part)), part);
    // The sheet goes into a style element unescaped, so no part of it may look like the start of
    // an end tag.
    QVERIFY(!sheet.contains(QLatin1String("</")));
}

void TestModernMarkup::headNamesThePage_data() {
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("external");
    QTest::addColumn<QStringList>("userSheet");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QString>("absent");
    const QStringList sheet{QStringLiteral("P {COLOR: navy}")};
    // The user's sheet gets a style element of its own after the built-in one, because of two CSS
    // rules of equal weight the later wins. The end tag of style is expected twice, once for each
    // sheet.
    QTest::newRow("title escaped, own sheet after the built-in one")
        << "Tom & <Jerry>" << false << sheet
        << QStringList{"<title>Tom &amp; &lt;Jerry&gt;</title>",
                       "</style>",
                       "<style>",
                       "P {COLOR: navy}",
                       "</style>",
                       "</head>"}
        << "<link";
    // The own sheet is supplied here too, but with LoadCSS on only the link may appear. In the
    // path the space becomes %20 and the ampersand an entity, while the question mark and equals
    // sign keep their meaning.
    QTest::newRow("external sheet linked, its path encoded")
        << "T" << true << sheet
        << QStringList{"<link rel=\"stylesheet\" href=\"my%20styles/a.css?v=1&amp;x=2\">"}
        << "P {COLOR: navy}";
    // One empty line and one with a single space count as no sheet. The absent text is a style
    // element around just these lines, as it would look once the head is joined with newlines.
    QTest::newRow("empty own sheet left out")
        << "T" << false << QStringList{"", " "} << QStringList{"</style>", "</head>"}
        << "<style>\n \n";
}

void TestModernMarkup::headNamesThePage() {
    QFETCH(QString, title);
    QFETCH(bool, external);
    QFETCH(QStringList, userSheet);
    QFETCH(QStringList, expected);
    QFETCH(QString, absent);
    ConversionOptions o;
    o.LoadCSS = external;
    o.CSSName = QStringLiteral("my styles/a.css?v=1&x=2");
    o.CSSText = userSheet;
    const QStringList head =
        ModernPageHead(o, {title, QStringLiteral("Quillmar 9.9"), QStringLiteral("de-CH")});
    // The language passed in stands on the html tag. HTML wants the charset within the first 1024
    // bytes, so it comes ahead of the title and the sheets, which can be of any length.
    QCOMPARE(head.mid(0, 4), (QStringList{"<!DOCTYPE html>", "<html lang=\"de-CH\">", "<head>",
                                          "<meta charset=\"utf-8\">"}));
    // The head ends with main already open: the body lines follow directly, and ModernPageClosing
    // has to close main, body and html.
    QCOMPARE(head.mid(head.size() - 3), (QStringList{"</head>", "<body>", "<main>"}));
    // The expected lines stand in this order.
    qsizetype from = 0;
    // Matches whole lines and starts each search behind the previous hit, so a line expected twice
    // has to be there twice. A line not found gives -1 and ends the test before the position is
    // moved on.
    for (const QString &line : expected) {
        from = head.indexOf(line, from);
        QVERIFY2(from >= 0, qPrintable(line));
        ++from;
    }
    QVERIFY2(!head.join(u'\n').contains(absent), qPrintable(head.join(u'\n')));
    // The head and the closing are produced by separate functions, so they are joined here without
    // a body to show that one closes exactly what the other opens.
    const QString page = head.join(u'\n') + ModernPageClosing().join(u'\n');
    QVERIFY2(HtmlStructureCheck::Problems(page).isEmpty(),
             qPrintable(HtmlStructureCheck::Problems(page).join(u'\n')));
}

void TestModernMarkup::entryMarkup_data() {
    QTest::addColumn<bool>("replace");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("markup");
    // The less-than sign and the slash after it look like an end tag, and have to come out as
    // text.
    QTest::newRow("nominal: escaped as the heading") << false << "$ </etc/motd pager"
                                                     << "$ &lt;/etc/motd pager";
    QTest::newRow("pairs applied as in the heading") << true << "(c) 2024 -- all"
                                                     << "&copy; 2024 \u2014 all";
    // The entry is itself the text of a link into the page, and a elements cannot be nested, so an
    // address in a heading stays plain here.
    QTest::newRow("no link inside the entry") << false << "See http://a.org"
                                              << "See http://a.org";
    // Each letter is typed, backed over and typed again, the old way of printing bold. One of each
    // pair remains: N, A, M, E.
    QTest::newRow("overstrike shown") << false << "N\bNA\bAM\bME\bE"
                                      << "NAME";
}

void TestModernMarkup::entryMarkup() {
    QFETCH(bool, replace);
    QFETCH(QString, heading);
    QFETCH(QString, markup);
    // Links are switched on for all the rows, so the row with an address shows that entries ignore
    // the option rather than that it was off.
    QCOMPARE(ModernEntryMarkup(TextOptions(replace, true), heading), markup);
}

void TestModernMarkup::pageTitle_data() {
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("nominal: the title box") << "My Title"
                                            << "First line\nmore"
                                            << "My Title";
    // A title of spaces alone counts as none, and the text supplies the title instead.
    QTest::newRow("blank title: the first line") << "  "
                                                 << "First line\nmore"
                                                 << "First line";
    // Lines that hold only spaces, a tab or a carriage return are passed over, and the line that
    // is taken loses the spaces at both ends.
    QTest::newRow("first line blank: the first non-blank line")
        << ""
        << "\n   \r\n\t\n  Real start  \nmore"
        << "Real start";
    // No-break spaces count as blank both in the title box and in the text; otherwise the page
    // would get a title that looks empty.
    QTest::newRow("line of no-break spaces skipped")
        << QStringLiteral("\u00A0") << QStringLiteral("\u00A0 \u00A0\nWords") << "Words";
    QTest::newRow("empty text: never the program's name") << ""
                                                          << ""
                                                          << "Untitled";
    // A text without line breaks could make the whole document its title, so the line is cut: of
    // 300 characters 200 remain.
    QTest::newRow("long first line cut") << "" << QString(300, u'x') << QString(200, u'x');
}

void TestModernMarkup::pageTitle() {
    QFETCH(QString, title);
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(PageTitle(title, text), expected);
}

void TestModernMarkup::pageLanguage_data() {
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    const QString russian =
        QStringLiteral("\u0412 \u044D\u0442\u043E\u043C \u0440\u0443\u043A\u043E\u0432\u043E\u0434"
                       "\u0441\u0442\u0432\u0435 \u043E\u043F\u0438\u0441\u0430\u043D\u043E, "
                       "\u043A\u0430\u043A \u0443\u0441\u0442\u0430\u043D\u043E\u0432\u0438\u0442"
                       "\u044C \u043F\u0440\u043E\u0433\u0440\u0430\u043C\u043C\u0443 \u0438 "
                       "\u043D\u0430\u0441\u0442\u0440\u043E\u0438\u0442\u044C \u0435\u0451 "
                       "\u0434\u043B\u044F \u0440\u0430\u0431\u043E\u0442\u044B \u0441 "
                       "\u0434\u043E\u043A\u0443\u043C\u0435\u043D\u0442\u0430\u043C\u0438 "
                       "\u043D\u0430 \u0432\u0430\u0448\u0435\u043C \u043A\u043E\u043C\u043F"
                       "\u044C\u044E\u0442\u0435\u0440\u0435.");
    const QString german = QStringLiteral(
        "Diese Anleitung beschreibt, wie man das Programm installiert und f\u00FCr die Arbeit "
        "mit den Dokumenten auf dem eigenen Rechner einrichtet. Die Einstellungen werden in "
        "einer Datei gespeichert, die man auch von Hand bearbeiten kann.");
    // Carries an address and a path on purpose: their parts are not words of the language and
    // should not sway the result.
    const QString english = QStringLiteral(
        "This manual describes how to install the program and set it up for the work with the "
        "documents on your own computer. The settings are kept in a file that you can also "
        "edit by hand. See https://example.org/manual/ and /usr/share/doc/example for more.");
    // The text is Russian but the answer is pt-BR: a language chosen in the options is returned
    // without regard to what the text looks like.
    QTest::newRow("nominal: the chosen language wins") << "pt-BR" << russian << "pt-BR";
    QTest::newRow("Russian text") << "" << russian.repeated(3) << "ru";
    QTest::newRow("German text") << "" << german.repeated(3) << "de";
    QTest::newRow("English text, addresses and paths left out")
        << "" << english.repeated(3) << "en";
    QTest::newRow("German, a short paragraph") << "" << german << "de";
    // Long enough in characters, but mostly names, versions and addresses. The expected value is
    // asked from the system when the table is filled, so the row holds whatever language the
    // machine is set to.
    QTest::newRow("a note of a few words: the system's language, not a guess")
        << ""
        << "libtext-xslate-perl (3.5.9-1+b2) sid; urgency=low, binary-only=yes\n\n"
           "  * Binary-only non-maintainer upload for amd64; no source changes.\n"
           "  * Rebuild against perl 5.36.\n\n"
           " -- amd64 Build Daemon (x86-grnet-01) <buildd_amd64-x86-grnet-01@buildd.debian.org>"
           "  Thu, 20 Oct 2022 23:57:33 +0000\n"
        << SystemDocumentLanguage();
    QTest::newRow("too short: the system's language") << ""
                                                      << "ok" << SystemDocumentLanguage();
    // Numbers, a path, an address and a hex value are left out one after the other, and nothing
    // remains to judge by.
    QTest::newRow("no words: the system's language")
        << ""
        << "12 34 /usr/bin http://a.org 0x1F" << SystemDocumentLanguage();
}

void TestModernMarkup::pageLanguage() {
    QFETCH(QString, chosen);
    QFETCH(QString, text);
    QFETCH(QString, expected);
    ConversionOptions o;
    o.DocumentLanguage = chosen;
    QCOMPARE(PageLanguage(o, text), expected);
}

void TestModernMarkup::templateStartTagDeclaresTheTextsLanguage_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("expected");
    QTest::newRow("nominal: another language replaced") << "<html lang=\"en\">"
                                                        << "ru"
                                                        << "<html lang=\"ru\">";
    // Only the primary part of the tag is compared, en with en, so the more exact en-GB of the
    // template is not reduced. The next row shows the same the other way round, where en is not
    // widened to en-US.
    QTest::newRow("the same primary language stays") << "<html lang=\"en-GB\">"
                                                     << "en"
                                                     << "<html lang=\"en-GB\">";
    QTest::newRow("a region of the language stays as chosen") << "<html lang=\"en\">"
                                                              << "en-US"
                                                              << "<html lang=\"en\">";
    // Tag and attribute are found in any letter case. The attribute is rewritten whole, in small
    // letters and double quotes, and the rest of the tag keeps its spelling.
    QTest::newRow("case of the tag and attribute") << "<HTML class=\"x\" LANG='EN'>"
                                                   << "de"
                                                   << "<HTML class=\"x\" lang=\"de\">";
    // Without quotes the value ends at the space, so the dir attribute behind it is kept.
    QTest::newRow("unquoted value") << "<html lang=en dir=ltr>"
                                    << "ru"
                                    << "<html lang=\"ru\" dir=ltr>";
    QTest::newRow("no lang: added after the name")
        << "<!DOCTYPE html><html class=\"a\">"
        << "ru"
        << "<!DOCTYPE html><html lang=\"ru\" class=\"a\">";
    // The end of the tag is not on this line, so a lang may still follow on the next. Adding one
    // here could give the element the attribute twice.
    QTest::newRow("no lang and the tag goes on: left as written") << "<html class=\"a\""
                                                                  << "ru"
                                                                  << "<html class=\"a\"";
    // The search for the attribute stops at the end of the html tag. Otherwise the lang of body
    // would be changed and html would stay without one.
    QTest::newRow("a lang on the next element is not the tag's")
        << "<html><body lang=\"en\">"
        << "ru"
        << "<html lang=\"ru\"><body lang=\"en\">";
    QTest::newRow("xml:lang says the same as lang") << "<html xml:lang=\"en\" lang=\"en\">"
                                                    << "ru"
                                                    << "<html xml:lang=\"ru\" lang=\"ru\">";
    // The old value is replaced in xml:lang, and a plain lang is added, since that is the
    // attribute HTML itself goes by.
    QTest::newRow("xml:lang alone gets lang beside it") << "<html XML:LANG='en'>"
                                                        << "ru"
                                                        << "<html lang=\"ru\" xml:lang=\"ru\">";
    QTest::newRow("xml:lang of the same language stays")
        << "<html lang=\"en-GB\" xml:lang=\"en-GB\">"
        << "en"
        << "<html lang=\"en-GB\" xml:lang=\"en-GB\">";
    // The name has to end after html; here an i follows, so it is a different element.
    QTest::newRow("other tags that begin alike are not it") << "<htmlish lang=\"en\">"
                                                            << "ru"
                                                            << "<htmlish lang=\"en\">";
    QTest::newRow("no language known: as it stands") << "<html lang=\"en\">"
                                                     << ""
                                                     << "<html lang=\"en\">";
    // The language can be free text from the options and goes into a quoted attribute, so the
    // quote and the ampersand are written as entities.
    QTest::newRow("a chosen language with markup characters is escaped")
        << "<html lang=\"en\">"
        << "de\"x&"
        << "<html lang=\"de&quot;x&amp;\">";
    // Adding an attribute and replacing one both have to escape; this row takes the first way, the
    // row above the second.
    QTest::newRow("escaped also where the tag had no lang") << "<html>"
                                                            << "a<b"
                                                            << "<html lang=\"a&lt;b\">";
    QTest::newRow("a line without the tag") << "<head>"
                                            << "ru"
                                            << "<head>";
    QTest::newRow("a comment before the tag")
        << "<!-- made by hand, <html> follows --><html lang=\"en\">"
        << "ru"
        << "<!-- made by hand, <html> follows --><html lang=\"ru\">";
    // The tag in the comment would match first. Comments are skipped, so the real tag behind it
    // gets the language and the comment stays untouched.
    QTest::newRow("a comment holding the tag is not it")
        << "<!-- <html lang=xx> --><html lang=\"en\">"
        << "ru"
        << "<!-- <html lang=xx> --><html lang=\"ru\">";
    QTest::newRow("the tag in an unterminated comment: as written") << "<!-- <html lang=\"en\">"
                                                                    << "ru"
                                                                    << "<!-- <html lang=\"en\">";
    // HTML ends a comment at once when a greater-than sign directly follows its opening dashes. A
    // search for a separate end mark would treat the real tag as hidden.
    QTest::newRow("a comment closed where it opens is no cover") << "<!--><html lang=\"en\">"
                                                                 << "ru"
                                                                 << "<!--><html lang=\"ru\">";
    QTest::newRow("a comment after the tag is left alone")
        << "<html lang=\"en\"><!-- <html lang=\"en\"> -->"
        << "ru"
        << "<html lang=\"ru\"><!-- <html lang=\"en\"> -->";
}

void TestModernMarkup::templateStartTagDeclaresTheTextsLanguage() {
    QFETCH(QString, line);
    QFETCH(QString, language);
    QFETCH(QString, expected);
    // This form takes a line by itself, without knowing whether a comment was left open on an
    // earlier one; the test below covers the form that does.
    QCOMPARE(WithDocumentLanguage(line, language), expected);
}

void TestModernMarkup::templateCommentsGoOverLines_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("the tag inside a comment of several lines")
        << QStringList{"<!-- an example:", "<html lang=\"xx\">", "-->", "<html lang=\"en\">"}
        << QStringList{"<!-- an example:", "<html lang=\"xx\">", "-->", "<html lang=\"ru\">"};
    // The line begins inside the comment, so its first html tag is hidden and only the one after
    // the end mark gets the language.
    QTest::newRow("the comment ends on the tag's line")
        << QStringList{"<!--", "<html> --> <html>"}
        << QStringList{"<!--", "<html> --> <html lang=\"ru\">"};
    QTest::newRow("an unterminated comment runs to the end")
        << QStringList{"<!--", "<html lang=\"en\">", "<body>"}
        << QStringList{"<!--", "<html lang=\"en\">", "<body>"};
    QTest::newRow("only the first tag is declared")
        << QStringList{"<html lang=\"en\">", "<html lang=\"en\">"}
        << QStringList{"<html lang=\"ru\">", "<html lang=\"en\">"};
    // The first tag runs on to the next line and is left as written, but the search is over with
    // it. The later html tag is not given a language in its place.
    QTest::newRow("a tag left as written is still the first")
        << QStringList{"<html class=\"a\"", ">", "<html>"}
        << QStringList{"<html class=\"a\"", ">", "<html>"};
}

// A template read line by line, as the page is written.
void TestModernMarkup::templateCommentsGoOverLines() {
    QFETCH(QStringList, lines);
    QFETCH(QStringList, expected);
    // Remembers from line to line whether a comment is open and whether the tag has been met. One
    // object therefore serves one template, with its lines passed in order; a fresh one for each
    // line would take the tag in a comment of several lines for the real one.
    HtmlTagSearch search;
    QStringList declared;
    for (const QString &line : lines)
        declared.append(WithDocumentLanguage(line, u"ru", search));
    QCOMPARE(declared, expected);
}

// The names are made of a language, an optional country or script, and the encoding, which is
// dropped.
void TestModernMarkup::modelNamesAsLanguageTags_data() {
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("tag");
    // The middle part is empty, hence the two dashes, and the tag must not end in a dash of its
    // own.
    QTest::newRow("nominal: language alone") << "en--utf8"
                                             << "en";
    QTest::newRow("language and country") << "zh-CN-utf8"
                                          << "zh-CN";
    // A language tag names a script by its four-letter code, so cyrillic spelled out becomes Cyrl;
    // in the next row the code is already there and is kept.
    QTest::newRow("script named in full") << "az-cyrillic-utf8"
                                          << "az-Cyrl";
    QTest::newRow("script tag kept") << "uz-Cyrl-utf8"
                                     << "uz-Cyrl";
    // Here the middle part is missing altogether, so the encoding follows directly and must not be
    // taken for a country or script.
    QTest::newRow("three-letter language, one dash") << "haw-utf8"
                                                     << "haw";
    // The one row where the language code itself changes: sh becomes sr, with the script added
    // because Serbian is written in two.
    QTest::newRow("Serbo-Croatian as Serbian in Latin script") << "sh--utf8"
                                                               << "sr-Latn";
}

void TestModernMarkup::modelNamesAsLanguageTags() {
    QFETCH(QString, model);
    QFETCH(QString, tag);
    QCOMPARE(LanguageTagOfModel(model), tag);
}

// Starts a QCoreApplication without a GUI, so the tests run with no display. The code tested here
// has to do without QFont and widgets; FontStack, for one, gets only a name to work from.
QTEST_GUILESS_MAIN(TestModernMarkup)
#include "test_modernmarkup.moc"
