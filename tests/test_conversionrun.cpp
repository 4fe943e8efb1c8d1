// SPDX-License-Identifier: GPL-3.0-or-later
// Whole documents from the conversion run: head and frame, title and first
// line, the finishing steps, paragraph modes, epigraphs, search and replace,
// templates, delivery, statistics, progress and cancellation.
#include "engine/conversionrun.h"
#include "platform/fileerror.h"
#include "quillmarversion.h"
#include "settings/sidefiles.h"
#include "support/recordinghost.h"
#include "support/runfixture.h"
#include "workflow/documentrun.h"

#include <QTemporaryDir>

#include <QTest>
#include <optional>

#include <cerrno>
#include <functional>
#include <thread>
#include <vector>

using namespace quillmar;
using quillmar::testing::RecordingHost;
using quillmar::testing::RunFixture;

namespace {

// Both constants pad the run cases below. Indent40 stands before each line of the epigraph cases,
// where AutoEp is on and the expected page shows the lines as an epigraph with the blanks gone.
const QString Tab = QStringLiteral("\t");
const QString Indent40 = QString(40, u' ');

// Builds the expected page from the top down to the opening font tag, one list entry for each line
// of output. The caller passes the first line because it varies: a run without ApplyTitle has no
// title element there at all, while a run with an empty title box has an empty one. The version
// comes from QUILLMAR_VERSION, so the expectation follows the build.
QStringList DefaultHead(const QString &titleLine = QStringLiteral("<html><head><title>T</title>")) {
    return {
        titleLine,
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
        QStringLiteral("<META name=\"description\" content=\"This text was converted by "
                       "Quillmar v" QUILLMAR_VERSION ". https://quillmar.org/\"></head>"),
        QStringLiteral("<body bgcolor=#FFFFFF link=#0000FF vlink=#8B8B8B>"),
        QStringLiteral("<div align=center>"),
        QStringLiteral("<table border=0 cellspacing=0 cellpadding=0 width=80%>"),
        QStringLiteral("<tr><td valign=top><br><font size=2 face=\"Courier New\" color=#080000>")};
}

// The end of a paragraph stands on the signature line, not on a line of its own. A run with
// SignText off therefore loses the first entry whole, and its page closes with the other two.
const QStringList DefaultClosing = {
    QStringLiteral("</p><br><div align=right>This text was converted by <a "
                   "href=\"https://quillmar.org/\">Quillmar</a>.</div>"),
    QStringLiteral("</td></tr>"), QStringLiteral("</table></div></body></html>")};

// Starts from the defaults of ConversionOptions and adds the default styles and replace pairs. The
// clipboard target lets a test read the page as one string from the host. RefreshDerivedValues
// comes last, after the fields are set; a case that edits such fields later calls it again.
ConversionOptions TestOptions() {
    ConversionOptions options;
    options.CSSText = DefaultCssLines();
    options.ReplacePairs = ParseReplacePairs(DefaultChangeLines());
    options.Output = OutputTarget::Clipboard;
    options.RefreshDerivedValues();
    return options;
}

// Options for tests of the paragraph rules alone: no headings, no title.
void PlainLines(ConversionOptions &o) {
    // With AutoTit on, even a lone line can turn into a heading: the case "one line without title"
    // expects "Hello world." as a second-level heading although ApplyTitle is off. Both switches
    // must be off to see the paragraph marks alone.
    o.AutoTit = false;
    // This also removes the title element from the head, which is why the cases that call
    // PlainLines expect the bare opening h as their first line.
    o.ApplyTitle = false;
}

// The page ends with CR LF, so the split leaves one empty entry after the last line, and just that
// one is dropped: "a", CR LF, CR LF gives "a" and an empty line. A bare LF does not split, so a
// wrong line ending shows up as a mismatch in the list.
QStringList DocumentLines(const QString &document) {
    QStringList lines = document.split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// One row of the whole-document table. Text and title go to the host, setUp edits a fresh copy of
// TestOptions, and the expectation is either body or document. An empty document list selects
// body, so a case that fills document leaves body unused.
struct RunCase {
    const char *name;
    QString text;
    QString title;
    // Runs before the conversion and gets the fixture's own options by reference, so its changes
    // take effect in the run.
    std::function<void(ConversionOptions &)> setUp;
    QStringList body;     // between the default head and closing
    QStringList document; // the whole document instead, when not empty
};

// Builds the table anew on each call, in the same order, so an index found by wholeDocument_data
// names the same case in wholeDocument. Cases that leave ParType alone run under smart search,
// where the closing mark depends on the line and on the one after it: "The first paragraph ends"
// before "here." stays open, while "until a full stop." before "Second" is closed.
std::vector<RunCase> RunCases() {
    const QString h = QStringLiteral("<html><head>");
    return {
        {"one line is title",
         QStringLiteral("Hello world."),
         QStringLiteral("Hello world."),
         [](ConversionOptions &) {},
         {QStringLiteral("<H1>Hello world.</H1><p>")},
         {}},
        {"one line without title",
         QStringLiteral("Hello world."),
         QStringLiteral("Hello world."),
         [](ConversionOptions &o) { o.ApplyTitle = false; },
         {},
         DefaultHead(h) + QStringList{QStringLiteral("<H2>Hello world.</H2><p>")} + DefaultClosing},
        {"empty text is one empty line",
         QString(),
         QString(),
         [](ConversionOptions &) {},
         {},
         DefaultHead(QStringLiteral("<html><head><title></title>")) + QStringList{QString()} +
             DefaultClosing},
        {"title equal to first line stands once",
         QStringLiteral("  My Title \r\nBody text."),
         QStringLiteral("My Title"),
         [](ConversionOptions &o) { o.AutoTit = false; },
         {QStringLiteral("<H1>My Title</H1><p>"), QStringLiteral("Body text.<p>")},
         {}},
        {"typed title then first line",
         QStringLiteral("My Title\r\nBody text."),
         QStringLiteral("Other"),
         [](ConversionOptions &o) { o.AutoTit = false; },
         {QStringLiteral("<H1>Other</H1><p>"), QStringLiteral("My Title"),
          QStringLiteral("Body text.<p>")},
         {}},
        {"empty title box writes no heading",
         QStringLiteral("My Title\r\nBody text."),
         QString(),
         [](ConversionOptions &o) { o.AutoTit = false; },
         {},
         DefaultHead(QStringLiteral("<html><head><title></title>")) +
             QStringList{QStringLiteral("My Title"), QStringLiteral("Body text.<p>")} +
             DefaultClosing},
        {"space tab mode",
         QStringLiteral("  First paragraph starts here\nand goes on.\n\tSecond "
                        "paragraph.\n  Third one\nends here."),
         QString(),
         [](ConversionOptions &o) {
             PlainLines(o);
             // A line that begins with blanks or a tab opens a paragraph, and other lines continue
             // the one before. "and goes on." and "ends here." therefore carry no mark. The indent
             // itself is gone from the output because compression is left on.
             o.ParType = ParagraphRule::SpaceTab;
         },
         {},
         DefaultHead(h) +
             QStringList{QStringLiteral("<p>First paragraph starts here"),
                         QStringLiteral("and goes on."), QStringLiteral("<p>Second paragraph."),
                         QStringLiteral("<p>Third one"), QStringLiteral("ends here.")} +
             DefaultClosing},
        {"empty string mode",
         QStringLiteral("First paragraph\ngoes on.\n\nSecond paragraph.\n\n   "
                        "\nThird."),
         QString(),
         [](ConversionOptions &o) {
             PlainLines(o);
             // A paragraph opens at the first line and after blank lines. The gap before "Third."
             // has an empty line, then one of three blanks; both count as blank and together they
             // give a single mark.
             o.ParType = ParagraphRule::EmptyString;
         },
         {},
         DefaultHead(h) +
             QStringList{QStringLiteral("<p>First paragraph"), QStringLiteral("goes on."),
                         QStringLiteral("<p>Second paragraph."), QStringLiteral("<p>Third.")} +
             DefaultClosing},
        {"enter mode keeps one mark per blank run",
         QStringLiteral("One.\nTwo.\n\n\nThree."),
         QString(),
         [](ConversionOptions &o) {
             PlainLines(o);
             // Here each line is a paragraph by itself. The two empty lines between "Two." and
             // "Three." shrink to one bare mark, so the page has four lines for five of input.
             o.ParType = ParagraphRule::Enter;
         },
         {},
         DefaultHead(h) +
             QStringList{QStringLiteral("<p>One."), QStringLiteral("<p>Two."),
                         QStringLiteral("<p>"), QStringLiteral("<p>Three.")} +
             DefaultClosing},
        {"leave as is wraps in PRE",
         QStringLiteral("First\n  indented\n\nLast"),
         QString(),
         [](ConversionOptions &o) {
             PlainLines(o);
             o.ParType = ParagraphRule::LeaveAsIs;
             // With compression off, the two blanks before "indented" must survive inside the
             // preformatted block. The empty line before "Last" is still dropped.
             o.CompressHTML = false;
         },
         {},
         DefaultHead(h) +
             QStringList{QStringLiteral("<PRE>"), QStringLiteral("First"),
                         QStringLiteral("  indented"), QStringLiteral("Last"),
                         QStringLiteral("</PRE>")} +
             DefaultClosing},
        {"smart search closes paragraphs",
         QStringLiteral("The first paragraph ends\nhere. It goes on\nuntil a full stop.\nSecond "
                        "paragraph, which\ncontinues:\n1. numbered item\nLast line without stop"),
         QString(),
         [](ConversionOptions &o) { PlainLines(o); },
         {},
         DefaultHead(h) +
             QStringList{
                 QStringLiteral("The first paragraph ends"), QStringLiteral("here. It goes on"),
                 QStringLiteral("until a full stop.<p>"), QStringLiteral("Second paragraph, which"),
                 QStringLiteral("continues:<p>"), QStringLiteral("1. numbered item"),
                 QStringLiteral("Last line without stop<p>")} +
             DefaultClosing},
        {"smart search counts characters outside the basic plane",
         QStringLiteral("It ends.\n\U00010428 goes on.\nLine ends\n1\U0001F600. item"),
         QString(),
         [](ConversionOptions &o) { PlainLines(o); },
         {},
         DefaultHead(h) +
             QStringList{// a lower-case Deseret letter keeps the paragraph open
                         QStringLiteral("It ends."), QStringLiteral("\U00010428 goes on.<p>"),
                         // the full stop is the third character after the digit
                         QStringLiteral("Line ends<p>"), QStringLiteral("1\U0001F600. item<p>")} +
             DefaultClosing},
        {"compression squeezes blanks and drops blank lines",
         QStringLiteral("x\n  two  spaces") + Tab + Tab + QStringLiteral("and tabs  \n   \nend"),
         QString(),
         [](ConversionOptions &o) {
             PlainLines(o);
             // Covers the blanks at each place in a line: the indent goes, the double blank and
             // the two tabs become one blank each, and the trailing blanks are cut. The line of
             // three blanks disappears and opens no paragraph, so "end" has no mark.
             o.ParType = ParagraphRule::SpaceTab;
         },
         {},
         DefaultHead(h) +
             QStringList{QStringLiteral("x"), QStringLiteral("<p>two spaces and tabs"),
                         QStringLiteral("end")} +
             DefaultClosing},
        {"without compression blanks stay",
         QStringLiteral("x\n  two  spaces") + Tab + QStringLiteral("tab\n   \nend"),
         QString(),
         [](ConversionOptions &o) {
             PlainLines(o);
             o.ParType = ParagraphRule::SpaceTab;
             // The counterpart of the case above: the indent, the double blanks and the tab all
             // stay, with the paragraph mark put before the indent. The line of three blanks is
             // written out, yet gets no mark although it begins with a blank.
             o.CompressHTML = false;
         },
         {},
         DefaultHead(h) +
             QStringList{QStringLiteral("x"), QStringLiteral("<p>  two  spaces\ttab"),
                         QStringLiteral("   "), QStringLiteral("end")} +
             DefaultClosing},
        {"retained line feeds",
         QStringLiteral("Alpha\nbeta\n<b>bold</b>\n\ngamma"),
         QString(),
         [](ConversionOptions &o) {
             PlainLines(o);
             o.ParType = ParagraphRule::EmptyString;
             // Breaks are expected after "beta" and "gamma" but not after the line that is already
             // wrapped in a bold tag, nor after "Alpha", the opening line. The empty line shows up
             // solely as the paragraph mark before "gamma".
             o.Linefeeds = true;
         },
         {},
         DefaultHead(h) +
             QStringList{QStringLiteral("<p>Alpha"), QStringLiteral("beta<br>"),
                         QStringLiteral("<b>bold</b>"), QStringLiteral("<p>gamma<br>")} +
             DefaultClosing},
        {"empty lines as line feeds under smart search",
         QStringLiteral("One.\n\nTwo.\n\n"),
         QString(),
         [](ConversionOptions &o) {
             PlainLines(o);
             // Without this option an empty line leaves nothing on the page. With it, the one
             // between the sentences becomes a break with a paragraph mark, and the one at the end
             // a break alone. The text holds four lines, as its final line feed ends the fourth
             // and does not open a fifth.
             o.EmtyLineAsLineFeed = true;
         },
         {},
         DefaultHead(h) +
             QStringList{QStringLiteral("One.<p>"), QStringLiteral("<br><p>"),
                         QStringLiteral("Two.<p>"), QStringLiteral("<br>")} +
             DefaultClosing},
        {"hyphen joining",
         QStringLiteral("This is an exam-\nple of joining.\nA trailing -\nnext.\nx-\nend.\n"
                        "\U0001F600-\nstays.\nab\U0001F600-\njoined."),
         QString(),
         [](ConversionOptions &o) {
             PlainLines(o);
             o.ParType = ParagraphRule::SpaceTab;
             // "exam-" and "ple of joining." become one line without the hyphen. A hyphen after a
             // blank stays, and so does one in a line of two characters such as "x-". The emoji
             // lines fix the unit of counting: the emoji with its hyphen is three UTF-16 units but
             // two characters, so it must not join.
             o.DeleteHyphens = true;
         },
         {},
         DefaultHead(h) +
             QStringList{QStringLiteral("This is an example of joining."),
                         QStringLiteral("A trailing -"), QStringLiteral("next."),
                         QStringLiteral("x-"), QStringLiteral("end."),
                         // an emoji is one character: two are too short to join
                         QStringLiteral("\U0001F600-"), QStringLiteral("stays."),
                         QStringLiteral("ab\U0001F600joined.")} +
             DefaultClosing},
        {"epigraph block",
         QStringLiteral("Intro line.\n") + Indent40 + QStringLiteral("First epigraph line\n") +
             Indent40 + QStringLiteral("Second line\n") + Indent40 +
             QStringLiteral("- Author\nBody starts."),
         QString(),
         [](ConversionOptions &o) {
             PlainLines(o);
             // The three indented lines make one block: the first carries the epigraph class, the
             // lines before the last end in a break, and the last closes the block with a
             // paragraph mark. "Body starts." is then an ordinary paragraph again.
             o.AutoEp = true;
         },
         {},
         DefaultHead(h) +
             QStringList{QStringLiteral("Intro line.<p>"),
                         QStringLiteral("<p class=\"epigraph\">First epigraph line<br>"),
                         QStringLiteral("Second line<br>"), QStringLiteral("- Author<p>"),
                         QStringLiteral("Body starts.<p>")} +
             DefaultClosing},
        {"single epigraph line of blanks only",
         QStringLiteral("Intro.\n") + Indent40 + QStringLiteral("\nEnd."),
         QString(),
         [](ConversionOptions &o) {
             PlainLines(o);
             // A line of forty blanks has no text, yet it must still count as an epigraph line and
             // give an opening and a closing mark. It is not dropped the way a blank line is
             // elsewhere.
             o.AutoEp = true;
         },
         {},
         DefaultHead(h) +
             QStringList{QStringLiteral("Intro.<p>"), QStringLiteral("<p class=\"epigraph\"><p>"),
                         QStringLiteral("End.<p>")} +
             DefaultClosing},
        {"default pairs escape markup",
         QStringLiteral("x\nHe said \"x < y\" (c) 2024 -- done. (R)"),
         QString(),
         [](ConversionOptions &o) {
             PlainLines(o);
             // ProcessTags turns the replace pairs on. The pairs are the defaults from
             // TestOptions, and the expected entities must come out escaped once: an ampersand put
             // in by one pair must not be rewritten by another.
             o.ProcessTags = true;
         },
         {},
         DefaultHead(h) +
             QStringList{QStringLiteral("x"),
                         QStringLiteral("He said &quot;x &lt; y&quot; &copy; 2024 ") +
                             QChar(0x2014) + QStringLiteral(" done. &reg;<p>")} +
             DefaultClosing},
        {"pairs ignore case and chain",
         QStringLiteral("x\nA colour, COLOUR and Colour: a"),
         QString(),
         [](ConversionOptions &o) {
             PlainLines(o);
             o.ProcessTags = true;
             // The pairs apply in list order, each to the result of the one before. "A colour"
             // becomes "A color", then "b color", then "c color", and "and" ends as "cnd". The
             // search ignores case but the replacement is written as it stands, so COLOUR also
             // gives a lower-case "color".
             o.ReplacePairs = {{QStringLiteral("colour"), QStringLiteral("color")},
                               {QStringLiteral("a"), QStringLiteral("b")},
                               {QStringLiteral("b"), QStringLiteral("c")},
                               {QString(), QStringLiteral("never")}};
         },
         {},
         DefaultHead(h) +
             QStringList{QStringLiteral("x"), QStringLiteral("c color, color cnd color: c<p>")} +
             DefaultClosing},
        {"no alignment division",
         QStringLiteral("Hi."),
         QStringLiteral("Hi."),
         [](ConversionOptions &o) {
             // A value of -1 stands for no alignment, so the head has no division line, whereas 2
             // in the next case gives a right-aligned one.
             o.TextAlign = -1;
             o.SignText = false;
             o.AutoTit = false;
         },
         {},
         [] {
             // The lambda is called on the spot because removeAll changes a list in place: it
             // needs a named copy of the head, which an expression inside the initializer could
             // not give.
             QStringList head = DefaultHead(QStringLiteral("<html><head><title>Hi.</title>"));
             head.removeAll(QStringLiteral("<div align=center>"));
             return head + QStringList{QStringLiteral("<H1>Hi.</H1><p>"),
                                       QStringLiteral("</td></tr>"),
                                       QStringLiteral("</table></div></body></html>")};
         }()},
        {"external style sheet and options in the frame",
         QStringLiteral("Hi."),
         QStringLiteral("Hi."),
         [](ConversionOptions &o) {
             o.AutoTit = false;
             // One link line to CSSName takes the place of the whole style block, so this case
             // spells out its document instead of starting from DefaultHead.
             o.LoadCSS = true;
             o.CSSName = QStringLiteral("site.css");
             o.TextAlign = 2;
             o.BackColor = QStringLiteral("101010");
             o.TableWidth = 55;
             o.FontSize = 3;
             o.Font.Name = QStringLiteral("Serif");
             // The lowest byte is red: 0x00332211 holds 11, 22 and 33 from the low end up and
             // comes out as 112233 in the font tag. The three bytes differ so that a swapped order
             // is noticed.
             o.Font.Color = 0x00332211;
             // TestOptions made this call before the fields above were changed, so it is repeated
             // here to bring the derived values in line with them.
             o.RefreshDerivedValues();
             // The heading line then ends in a break instead of a paragraph mark.
             o.UseBR = true;
             o.Signature = QStringLiteral("sig");
         },
         {},
         {QStringLiteral("<html><head><title>Hi.</title>"),
          QStringLiteral("<LINK REL=STYLESHEET TYPE=\"text/css\" HREF=\"site.css\">"),
          QStringLiteral("<META http-equiv=Content-Type content=\"text/html\">"),
          QStringLiteral("<META name=\"description\" content=\"This text was converted by "
                         "Quillmar v" QUILLMAR_VERSION ". https://quillmar.org/\"></head>"),
          QStringLiteral("<body bgcolor=#101010 link=#0000FF vlink=#8B8B8B>"),
          QStringLiteral("<div align=right>"),
          QStringLiteral("<table border=0 cellspacing=0 cellpadding=0 width=55%>"),
          QStringLiteral("<tr><td valign=top><br><font size=3 face=\"Serif\" color=#112233>"),
          QStringLiteral("<H1>Hi.</H1><br>"), QStringLiteral("</p><br><div align=right>sig</div>"),
          QStringLiteral("</td></tr>"), QStringLiteral("</table></div></body></html>")}},
    };
}

// Collects what a streamed page hands over, piece by piece.
class CollectingSink : public DocumentSink {
public:
    // Copies the bytes into its own array, so the view need not outlive the call. The pieces must
    // arrive in page order, since they are joined with no position of their own.
    void Write(QByteArrayView bytes) override {
        written += bytes;
        // Lets a test check that the sink was called at all, apart from what it received.
        ++pieces;
    }
    // The bytes are already in memory, so there is nothing to finish here. The tests that use this
    // sink end with WriteRest and read written directly.
    void Commit() override {}
    QByteArray written;
    int pieces = 0;
};

// The length is in UTF-16 units and is rounded down to whole copies of unit: a unit of four with
// 900,001 asked for gives 225,000 copies, or 900,000. The unit must not be empty, as its size is
// the divisor.
QString Repeated(const QString &unit, qsizetype characters) {
    return unit.repeated(characters / unit.size());
}

} // namespace

// Qt Test runs each private slot as a test and takes its rows from the slot of the same name with
// _data added, so a pair must keep matching names. The tests that drive a host build a fixture of
// their own for each row, and no state passes from one row to the next.
class TestConversionRun : public QObject {
    Q_OBJECT

private slots:
    void wholeDocument_data();
    void wholeDocument();
    void templateInsertion_data();
    void templateInsertion();
    void templateWithoutMarkerEndsRunQuietly();
    void missingTemplateIsAFileError();
    void deliversToFileThenBrowserThenLibrary();
    void runKeepsTheTextTitleAndSampleItBeganWith();
    void settingsChangedWhileConfirmingHoldForTheDelivery_data();
    void settingsChangedWhileConfirmingHoldForTheDelivery();
    void unwritableFileFailsAtDeliveryAfterCounting();
    void pageGoesWhereTheRunBeganForIt();
    void previewAndNoTargetDelivery();
    void exitWhenDoneOnlyOutsideBatch();
    void headingDialogCancelEndsRunWithoutOutput();
    void escapeShortensButDeliversAndCounts();
    void cancelledRunOverAnEarlierPage_data();
    void cancelledRunOverAnEarlierPage();
    void statisticsCountLinesAndCharacters();
    void statisticsOffCountsNothing();
    void oneLineShowsProgressWithoutSteps();
    void progressStepsAreRoundedAndOnlyOnChange();
    void runInsideAnotherKeepsItsOwnState();
    void runsOnTwoThreadsAtOnceMatchRunsAlone_data();
    void runsOnTwoThreadsAtOnceMatchRunsAlone();
    void roundedPercentHalvesToEven_data();
    void roundedPercentHalvesToEven();
    void nextPercentChangeFindsEveryChange_data();
    void nextPercentChangeFindsEveryChange();
    void streamedPageMatchesWholePage_data();
    void streamedPageMatchesWholePage();
    void framedLineStreamsAsTheJoinedLine_data();
    void framedLineStreamsAsTheJoinedLine();
};

void TestConversionRun::wholeDocument_data() {
    // The index is all that passes through the test data; the test looks the case up again in a
    // new table.
    QTest::addColumn<int>("index");
    const std::vector<RunCase> cases = RunCases();
    for (int i = 0; i < static_cast<int>(cases.size()); ++i)
        QTest::newRow(cases[static_cast<size_t>(i)].name) << i;
}

void TestConversionRun::wholeDocument() {
    QFETCH(int, index);
    const RunCase c = RunCases()[static_cast<size_t>(index)];
    RunFixture fixture(TestOptions());
    // The binding is a reference, so changes to options and host reach the fixture that Convert
    // works on. The language requires a name for each member, even for those a test does not use,
    // so a member added to RunFixture means changing this line in all the tests.
    auto &[options, run, headings, host, ctx] = fixture;
    c.setUp(options);
    host.previewText = c.text;
    host.titleText = c.title;
    const RunResult result = fixture.Convert();
    QCOMPARE(result.Outcome, RunOutcome::Completed);

    QStringList expected = c.document;
    // The short form: the title goes into the first head line, with the default head and closing
    // around body. It fits cases that keep ApplyTitle on and the default frame.
    if (expected.isEmpty())
        expected = DefaultHead(QStringLiteral("<html><head><title>") + c.title +
                               QStringLiteral("</title>")) +
                   c.body + DefaultClosing;
    QCOMPARE(DocumentLines(host.clipboard), expected);
    // DocumentLines gives the same list whether or not the last line is ended, so the final CR LF
    // needs a check of its own.
    QVERIFY(host.clipboard.endsWith(QStringLiteral("</html>\r\n")));
    QCOMPARE(EndingOf(result, options, false), RunEnding::Complete);
}

void TestConversionRun::templateInsertion_data() {
    QTest::addColumn<QStringList>("templateLines");
    QTest::addColumn<int>("updateMethod");
    QTest::addColumn<QStringList>("expected");

    // The marker stands twice. The body must go in at the first one alone, and the second must
    // come through untouched in the footer line.
    const QStringList page = {QStringLiteral("<html><body>"), QStringLiteral("<h1>Site</h1>"),
                              QStringLiteral("<div><!--Here!--></div>"),
                              QStringLiteral("<footer><!--Here!-->"),
                              QStringLiteral("</body></html>")};
    // With a template the body comes without the default head, frame and closing, as the template
    // supplies its own. Title and first line are equal, so the heading stands once.
    const QStringList body = {QStringLiteral("<H1>Hello.</H1><p>"), QStringLiteral("World.<p>")};
    QTest::newRow("add to the beginning: after the marker line")
        << page << 1 << page.mid(0, 3) + body + page.mid(3);
    QTest::newRow("add to the end: before the marker line")
        << page << 0 << page.mid(0, 2) + body + page.mid(2);
    // A value of -1 must give the same page as 0, with the body right before the marker line at
    // index 2.
    QTest::newRow("no method chosen acts as the end")
        << page << -1 << page.mid(0, 2) + body + page.mid(2);
    // The edge case for inserting before the marker: no template line precedes it, so the page
    // begins with the body.
    const QStringList markerFirst = {QStringLiteral("<!--Here!-->"), QStringLiteral("rest")};
    QTest::newRow("marker on the first line, add to the end")
        << markerFirst << 0 << body + markerFirst;
    QTest::newRow("leave as is wraps the body in PRE")
        << page << 1
        << page.mid(0, 3) +
               QStringList{QStringLiteral("<PRE>"), QStringLiteral("<H1>Hello.</H1>"),
                           QStringLiteral("World."), QStringLiteral("</PRE>")} +
               page.mid(3);
}

void TestConversionRun::templateInsertion() {
    QFETCH(QStringList, templateLines);
    QFETCH(int, updateMethod);
    QFETCH(QStringList, expected);
    QTemporaryDir dir;
    const QString templatePath = dir.filePath(QStringLiteral("site.html"));
    QFile file(templatePath);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The template is written with bare LF and no final line end. The result is split at CR LF, so
    // the test also requires the template's lines to be ended anew like the rest of the page.
    file.write(templateLines.join(u'\n').toUtf8());
    // Closing writes out what the file object still buffers; the run opens the template by its
    // path and must find it whole.
    file.close();

    RunFixture fixture(TestOptions());
    auto &[options, run, headings, host, ctx] = fixture;
    options.AutoTit = false;
    options.EnableExternal = true;
    options.ExtName = templatePath;
    options.UpdateMethod = updateMethod;
    // The row's name selects the paragraph rule. "PRE" occurs in the name of one row, so renaming
    // that row, or using these letters in another, changes what is tested.
    if (QByteArray(QTest::currentDataTag()).contains("PRE"))
        options.ParType = ParagraphRule::LeaveAsIs;
    host.previewText = QStringLiteral("Hello.\r\nWorld.");
    host.titleText = QStringLiteral("Hello.");
    QCOMPARE(fixture.Convert().Outcome, RunOutcome::Completed);
    QCOMPARE(DocumentLines(host.clipboard), expected);
}

void TestConversionRun::templateWithoutMarkerEndsRunQuietly() {
    QTemporaryDir dir;
    const QString templatePath = dir.filePath(QStringLiteral("plain.html"));
    QFile file(templatePath);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The marker here is in lower case, unlike the one in templateInsertion. It must not count as
    // a marker, so the search has to respect case.
    file.write("<html>\n<!--here!-->\n</html>\n");
    file.close();

    RunFixture fixture(TestOptions());
    auto &[options, run, headings, host, ctx] = fixture;
    options.EnableExternal = true;
    options.ExtName = templatePath;
    host.previewText = QStringLiteral("Text.");
    const RunResult result = fixture.Convert();
    QCOMPARE(result.Outcome, RunOutcome::TemplateWithoutMarker);
    QCOMPARE(EndingOf(result, options, false), RunEnding::TemplateMarkerMissing);
    QVERIFY(host.clipboard.isEmpty());
    // The marker is missed before any progress is shown, so the run ends without a started
    // progress display, a count or an output.
    QVERIFY(host.progress.isEmpty());
    QVERIFY(host.countedDocuments.isEmpty());
    QVERIFY(host.addedCharacters.isEmpty());
}

void TestConversionRun::missingTemplateIsAFileError() {
    RunFixture fixture(TestOptions());
    auto &[options, run, headings, host, ctx] = fixture;
    options.EnableExternal = true;
    options.ExtName = QStringLiteral("/nonexistent/template.html");
    host.previewText = QStringLiteral("Text.");
    try {
        fixture.Convert();
        // QFAIL leaves the test function, so it is reached just when Convert returns without an
        // error, and the expected FileError goes straight to the handler.
        QFAIL("the run reported no error");
    } catch (const FileError &error) {
        // The whole message is fixed: the path as given in ExtName, a colon, and the system's own
        // wording for a file that does not exist. SystemReason supplies that wording, so the test
        // does not depend on the platform's text.
        QCOMPARE(error.message(), options.ExtName + QStringLiteral(": ") + SystemReason(ENOENT));
    }
    QVERIFY(host.clipboard.isEmpty());
}

void TestConversionRun::deliversToFileThenBrowserThenLibrary() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("out.html"));
    RunFixture fixture(TestOptions());
    auto &[options, run, headings, host, ctx] = fixture;
    options.Output = OutputTarget::File;
    host.previewText = QStringLiteral("Hello.");
    host.titleText = QStringLiteral("Hello.");
    host.outputFileName = path;
    QCOMPARE(fixture.Convert().Outcome, RunOutcome::Completed);
    QCOMPARE(host.written, QStringList{path});
    QCOMPARE(host.shellOpened, QStringList{path});
    QCOMPARE(host.libraryRows, QStringList{path});

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // A page in a file starts with the UTF-8 byte order mark and keeps CR LF line ends on all
    // platforms. The file is read without text mode so that both stay visible.
    QVERIFY(bytes.startsWith("\xEF\xBB\xBF<html><head><title>Hello.</title>\r\n"));
    QVERIFY(bytes.endsWith("</table></div></body></html>\r\n"));

    // A second run on the same fixture. The host's lists grow from run to run, so the two that are
    // checked next must be cleared first.
    options.ViewResults = false;
    options.Library = false;
    host.shellOpened.clear();
    host.libraryRows.clear();
    QCOMPARE(fixture.Convert().Outcome, RunOutcome::Completed);
    QVERIFY(host.shellOpened.isEmpty());
    QVERIFY(host.libraryRows.isEmpty());
}

// The host's text and title may change while the run lets events through
// (a new document); the page and its library row keep what the run took.
void TestConversionRun::runKeepsTheTextTitleAndSampleItBeganWith() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("out.html"));
    RunFixture fixture(TestOptions());
    auto &[options, run, headings, host, ctx] = fixture;
    options.Output = OutputTarget::File;
    options.Library = true;
    QString text = QStringLiteral("First title\nThe sample of the first text\n");
    // A few hundred lines give many progress steps, so the text is replaced while most of the page
    // is still to be converted.
    for (int i = 0; i < 400; ++i)
        text += QStringLiteral("line %1 of the first text\n").arg(i);
    host.previewText = text;
    host.titleText = QStringLiteral("First title");
    host.outputFileName = path;
    host.onStep = [&host](int) {
        host.previewText = QStringLiteral("Second title\nanother sample\n");
        host.titleText = QStringLiteral("Second title");
    };
    QCOMPARE(fixture.Convert().Outcome, RunOutcome::Completed);
    // Guards the test itself: more than three entries means that steps lay between start and
    // finish and the hook did run. Without steps the text would not have changed and the checks
    // below would prove nothing.
    QVERIFY(host.progress.size() > 3);
    QCOMPARE(host.libraryTitles, QStringList{QStringLiteral("First title")});
    QCOMPARE(host.librarySamples.size(), 1);
    QVERIFY(host.librarySamples[0].contains(QStringLiteral("The sample of the first text")));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray page = file.readAll();
    QVERIFY(page.contains("<title>First title</title>"));
    // The last line of the first text, which is converted long after the host's text was replaced
    // at the first step.
    QVERIFY(page.contains("line 399 of the first text"));
}

// What the heading confirmation changes in the run's options holds for the
// page and for what follows it; the target stays the one the page is written
// to.
void TestConversionRun::settingsChangedWhileConfirmingHoldForTheDelivery_data() {
    // The words in this column name what the confirmation changes, and the hook looks for each of
    // them with contains. One row can therefore combine several, as "signature browser" does; the
    // other three columns give what is expected afterwards.
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("signature");
    QTest::addColumn<bool>("browser");
    QTest::addColumn<bool>("row");
    QTest::newRow("nominal: nothing changed") << QString() << true << true << true;
    QTest::newRow("signature and browser off") << "signature browser" << false << false << true;
    QTest::newRow("library off") << "library" << true << true << false;
    QTest::newRow("target changed to the clipboard") << "target" << true << true << true;
}

void TestConversionRun::settingsChangedWhileConfirmingHoldForTheDelivery() {
    QFETCH(QString, change);
    QFETCH(bool, signature);
    QFETCH(bool, browser);
    QFETCH(bool, row);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("out.html"));
    RunFixture fixture(TestOptions());
    auto &[options, run, headings, host, ctx] = fixture;
    options.Output = OutputTarget::File;
    options.ConfirmHeading = true;
    options.AutoTit = true;
    options.SignText = true;
    options.Signature = QStringLiteral("Signed by the test");
    options.ViewResults = true;
    options.Library = true;
    // "CHAPTER ONE" stands between empty lines so that there is a heading to confirm. Without a
    // confirmation the hook would not run, which confirmCalls below rules out.
    host.previewText = QStringLiteral("Title\n\nCHAPTER ONE\n\nsome words\n");
    host.titleText = QStringLiteral("Title");
    host.outputFileName = path;
    host.onConfirm = [&change](ConversionOptions &o) {
        if (change.contains(QLatin1String("signature")))
            o.SignText = false;
        if (change.contains(QLatin1String("browser")))
            o.ViewResults = false;
        if (change.contains(QLatin1String("library")))
            o.Library = false;
        // The page was begun for a file, so the checks expect it there, with the browser and the
        // library row following as in the nominal row, and the clipboard left empty.
        if (change.contains(QLatin1String("target")))
            o.Output = OutputTarget::Clipboard;
    };
    QCOMPARE(fixture.Convert().Outcome, RunOutcome::Completed);
    QCOMPARE(host.confirmCalls, 1);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray page = file.readAll();
    QVERIFY(page.contains("some words"));
    QCOMPARE(page.contains("Signed by the test"), signature);
    QCOMPARE(host.shellOpened, browser ? QStringList{path} : QStringList());
    QCOMPARE(host.libraryRows, row ? QStringList{path} : QStringList());
    QVERIFY(host.clipboard.isEmpty());
}

// A page file that cannot be written fails the run at delivery: the files and
// lines are counted by then, and the browser, the library row, the character
// total and the closing message do not follow.
void TestConversionRun::unwritableFileFailsAtDeliveryAfterCounting() {
    QTemporaryDir dir;
    // The folder in this path does not exist, so the file cannot be created there, whatever rights
    // the test runs with.
    const QString path = dir.filePath(QStringLiteral("no such folder/out.html"));
    RunFixture fixture(TestOptions());
    auto &[options, run, headings, host, ctx] = fixture;
    options.Output = OutputTarget::File;
    host.previewText = QStringLiteral("a\nb\nc");
    host.titleText = QStringLiteral("a");
    host.outputFileName = path;
    try {
        fixture.Convert();
        QFAIL("the run reported no error");
    } catch (const FileError &error) {
        QCOMPARE(error.path(), path);
    }
    // The value is one less than the number of lines: three lines give 2. It is recorded even
    // though the delivery fails afterwards.
    QCOMPARE(host.countedDocuments, QList<int>{2});
    QCOMPARE(host.progress.constLast(), QStringLiteral("Finish"));
    QVERIFY(host.shellOpened.isEmpty());
    QVERIFY(host.libraryRows.isEmpty());
    QVERIFY(host.addedCharacters.isEmpty());

    // The next run starts afresh.
    host.outputFileName = dir.filePath(QStringLiteral("out.html"));
    QCOMPARE(fixture.Convert().Outcome, RunOutcome::Completed);
    QVERIFY(QFile::exists(host.outputFileName));
}

// The page for a file is written while it is assembled; an output name or
// target changed during the run (another file opened, the options edited)
// neither splits it nor sends half of it elsewhere.
void TestConversionRun::pageGoesWhereTheRunBeganForIt() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("first.html"));
    const QString later = dir.filePath(QStringLiteral("second.html"));
    RunFixture fixture(TestOptions());
    auto &[options, run, headings, host, ctx] = fixture;
    options.Output = OutputTarget::File;
    // Enough text that pieces of the page are written before the change.
    host.previewText = QStringLiteral("A line of the text.\n").repeated(200000);
    host.titleText = QStringLiteral("A line of the text.");
    host.outputFileName = path;
    host.onStep = [&](int percent) {
        // With 200,000 lines many steps pass before the halfway mark, and the percentage 50 is
        // reported once, so name and target change a single time in the middle of the page.
        if (percent == 50) {
            host.outputFileName = later;
            options.Output = OutputTarget::Clipboard;
        }
    };
    QCOMPARE(fixture.Convert().Outcome, RunOutcome::Completed);
    QVERIFY(!QFile::exists(later));
    QVERIFY(host.clipboard.isEmpty());
    QCOMPARE(host.shellOpened, QStringList{path});
    QCOMPARE(host.libraryRows, QStringList{path});
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QVERIFY(bytes.startsWith("\xEF\xBB\xBF<html><head><title>"));
    QVERIFY(bytes.endsWith("</html>\r\n"));
    // The title equals the first line, so that line appears once, as the heading. The 200,000
    // lines and the title element make 200,001; a heading repeated as text would give one more.
    QCOMPARE(bytes.count("A line of the text."), 200000 + 1); // the title too
}

void TestConversionRun::previewAndNoTargetDelivery() {
    RunFixture fixture(TestOptions());
    auto &[options, run, headings, host, ctx] = fixture;
    options.Output = OutputTarget::Preview;
    host.previewText = QStringLiteral("Hello.");
    host.titleText = QStringLiteral("Hello.");
    QCOMPARE(fixture.Convert().Outcome, RunOutcome::Completed);
    QVERIFY(
        host.replacedPreview.startsWith(QStringLiteral("<html><head><title>Hello.</title>\r\n")));
    QVERIFY(host.clipboard.isEmpty());

    // Without a target the run still completes, but neither the preview nor the clipboard may get
    // a page. The preview is cleared first, or the page from the run above would be mistaken for a
    // new one.
    options.Output = OutputTarget::None;
    host.replacedPreview.clear();
    QCOMPARE(fixture.Convert().Outcome, RunOutcome::Completed);
    QVERIFY(host.replacedPreview.isEmpty());
    QVERIFY(host.clipboard.isEmpty());
}

void TestConversionRun::exitWhenDoneOnlyOutsideBatch() {
    RunFixture fixture(TestOptions());
    auto &[options, run, headings, host, ctx] = fixture;
    options.ExitWhenDone = true;
    host.previewText = QStringLiteral("Hello.");
    const RunResult result = fixture.Convert();
    QCOMPARE(EndingOf(result, options, false), RunEnding::QuitApplication);
    // The last argument tells whether the run is part of a batch. Inside one, ExitWhenDone must
    // not end the program, as more documents may follow.
    QCOMPARE(EndingOf(result, options, true), RunEnding::Complete);
    // A stopped run says its page is partial instead of ending the program.
    RunResult cancelled = result;
    cancelled.Cancelled = true;
    QCOMPARE(EndingOf(cancelled, options, false), RunEnding::CancelledPartialPage);
}

void TestConversionRun::headingDialogCancelEndsRunWithoutOutput() {
    RunFixture fixture(TestOptions());
    auto &[options, run, headings, host, ctx] = fixture;
    host.previewText = QStringLiteral("TITLE\n\nSome text.\n\nCHAPTER ONE\n\nMore.");
    // The host's answer to the confirmation. Refusing it ends the run before progress begins, so
    // page, count and progress all stay empty, and the ending is Nothing, without a message.
    host.confirmHeadings = false;
    const RunResult result = fixture.Convert();
    QCOMPARE(result.Outcome, RunOutcome::HeadingsNotConfirmed);
    QCOMPARE(EndingOf(result, options, false), RunEnding::Nothing);
    QCOMPARE(host.confirmCalls, 1);
    QCOMPARE(host.headingsShown.size(), 3); // TITLE, the line between blanks, CHAPTER ONE
    QVERIFY(host.clipboard.isEmpty());
    QVERIFY(host.progress.isEmpty());
    QVERIFY(host.countedDocuments.isEmpty());
}

void TestConversionRun::escapeShortensButDeliversAndCounts() {
    QStringList source;
    // With 101 lines there are 100 steps, so each step is one percent and a percentage names a
    // line directly.
    for (int i = 0; i < 101; ++i)
        source.append(QStringLiteral("line %1").arg(i));
    RunFixture fixture(TestOptions());
    auto &[options, run, headings, host, ctx] = fixture;
    PlainLines(options);
    // In this mode the lines come out as they went in, so the part between the two PRE tags can be
    // compared with the source itself.
    options.ParType = ParagraphRule::LeaveAsIs;
    host.previewText = source.join(QStringLiteral("\r\n"));
    // Escape arrives while line 10 is shown as done; the run stops after the
    // line under way and still closes, delivers and counts the document.
    host.onStep = [&host](int percent) {
        if (percent == 10)
            host.cancel.Request();
    };
    const RunResult result = fixture.Convert();
    QCOMPARE(result.Outcome, RunOutcome::Completed);
    QVERIFY(result.Cancelled);
    QCOMPARE(EndingOf(result, options, false), RunEnding::CancelledPartialPage);
    const QStringList lines = DocumentLines(host.clipboard);
    const qsizetype pre = lines.indexOf(QStringLiteral("<PRE>"));
    const qsizetype endPre = lines.indexOf(QStringLiteral("</PRE>"));
    QCOMPARE(lines.mid(pre + 1, endPre - pre - 1), source.mid(0, 12));
    QCOMPARE(lines.last(), QStringLiteral("</table></div></body></html>"));
    // The count is taken from the whole text, 101 lines less one, not from the twelve that reached
    // the page.
    QCOMPARE(host.countedDocuments, QList<int>{100});
    // The run must clear the request when it ends. A flag left set would stop the next run on this
    // host as well.
    QVERIFY(!host.cancel.IsRequested());

    // The next run, with no Escape, is whole again.
    host.onStep = nullptr;
    QVERIFY(!fixture.Convert().Cancelled);
    QVERIFY(DocumentLines(host.clipboard).contains(source.last()));
}

void TestConversionRun::cancelledRunOverAnEarlierPage_data() {
    QTest::addColumn<bool>("earlierPage");
    // Three states: no value leaves the decision to the default, which replaces the page; false
    // keeps the earlier page; true replaces it. In the first row the answer is false yet must have
    // no effect, since there is no earlier page to ask about.
    QTest::addColumn<std::optional<bool>>("answer");
    QTest::addColumn<bool>("partialWritten");
    QTest::newRow("no earlier page: written without a question")
        << false << std::optional<bool>(false) << true;
    QTest::newRow("the command line's default: the partial page replaces the earlier one")
        << true << std::optional<bool>() << true;
    QTest::newRow("the host keeps the earlier page") << true << std::optional<bool>(false) << false;
    QTest::newRow("the host replaces the earlier page")
        << true << std::optional<bool>(true) << true;
}

// Escape stops a run to a file where an earlier run left a page: the host
// decides whether the partial page replaces it; kept, nothing is delivered.
void TestConversionRun::cancelledRunOverAnEarlierPage() {
    QFETCH(bool, earlierPage);
    QFETCH(std::optional<bool>, answer);
    QFETCH(bool, partialWritten);
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("page.html"));
    const QByteArray earlier = "<html>the complete page of an earlier run</html>";
    if (earlierPage) {
        // The file object lives in this block alone, so it is closed and its bytes are on disk
        // before the run starts.
        QFile file(target);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(earlier);
    }
    QStringList source;
    for (int i = 0; i < 101; ++i)
        source.append(QStringLiteral("line %1").arg(i));
    RunFixture fixture(TestOptions());
    auto &[options, run, headings, host, ctx] = fixture;
    PlainLines(options);
    options.Output = OutputTarget::File;
    options.Library = true;
    options.ViewResults = true;
    host.outputFileName = target;
    host.previewText = source.join(u'\n');
    host.replacesWithPartialPage = answer;
    host.onStep = [&host](int percent) {
        if (percent == 10)
            host.cancel.Request();
    };
    const RunResult result = fixture.Convert();

    QVERIFY(result.Cancelled);
    QCOMPARE(host.partialPageQuestions, earlierPage ? QStringList{target} : QStringList());
    QFile page(target);
    QVERIFY(page.open(QIODevice::ReadOnly));
    const QByteArray written = page.readAll();
    QCOMPARE(written == earlier, !partialWritten);
    QCOMPARE(written.contains("line 5"), partialWritten);
    QCOMPARE(result.PreviousPageKept, !partialWritten);
    QCOMPARE(EndingOf(result, options, false),
             partialWritten ? RunEnding::CancelledPartialPage : RunEnding::Nothing);
    // A kept page is no new document: no row, no viewer, nothing counted.
    QCOMPARE(host.libraryRows.size(), partialWritten ? 1 : 0);
    QCOMPARE(host.shellOpened.size(), partialWritten ? 1 : 0);
    QCOMPARE(host.countedDocuments.size(), partialWritten ? 1 : 0);
}

void TestConversionRun::statisticsCountLinesAndCharacters() {
    RunFixture fixture(TestOptions());
    auto &[options, run, headings, host, ctx] = fixture;
    host.previewText = QStringLiteral("ab\ncd\r\nef\n"); // 6 letters, 3 breaks as CR LF
    fixture.Convert();
    // The line feed at the end closes the third line and does not open a fourth, so the count is 3
    // less 1.
    QCOMPARE(host.countedDocuments, QList<int>{2});
    QCOMPARE(host.addedCharacters, QList<qint64>{12});

    host.previewText = QStringLiteral("one line");
    fixture.Convert();
    QCOMPARE(host.countedDocuments.last(), 0);
    QCOMPARE(host.addedCharacters.last(), 8);

    host.previewText = QStringLiteral("\U0001F600 smile"); // an emoji is one character
    fixture.Convert();
    // One emoji, a blank and five letters make 7. Counting UTF-16 units would give 8, as the emoji
    // takes two.
    QCOMPARE(host.addedCharacters.last(), 7);
}

void TestConversionRun::statisticsOffCountsNothing() {
    RunFixture fixture(TestOptions());
    auto &[options, run, headings, host, ctx] = fixture;
    options.Stats = false;
    host.previewText = QStringLiteral("ab\ncd");
    fixture.Convert();
    QVERIFY(host.countedDocuments.isEmpty());
    // With statistics off the host still gets its call for characters, with a total of 0, while
    // the document count is not reported at all.
    QCOMPARE(host.addedCharacters, QList<qint64>{0});
}

void TestConversionRun::oneLineShowsProgressWithoutSteps() {
    RunFixture fixture(TestOptions());
    auto &[options, run, headings, host, ctx] = fixture;
    host.previewText = QStringLiteral("Only line.");
    fixture.Convert();
    // With one line there is no step to work out a percentage from, but the start and the finish
    // are still reported as a pair.
    QCOMPARE(host.progress, (QStringList{QStringLiteral("Start 0"), QStringLiteral("Finish")}));
}

void TestConversionRun::progressStepsAreRoundedAndOnlyOnChange() {
    RunFixture fixture(TestOptions());
    auto &[options, run, headings, host, ctx] = fixture;
    PlainLines(options);
    // Nine lines: steps at 1..8 of 8 give 12.5 -> 12, 25, 37.5 -> 38, 50, 62.5 -> 62, ...
    host.previewText = QStringLiteral("a\nb\nc\nd\ne\nf\ng\nh\ni");
    fixture.Convert();
    QCOMPARE(host.progress, (QStringList{QStringLiteral("Start 0"), QStringLiteral("Step 12"),
                                         QStringLiteral("Step 25"), QStringLiteral("Step 38"),
                                         QStringLiteral("Step 50"), QStringLiteral("Step 62"),
                                         QStringLiteral("Step 75"), QStringLiteral("Step 88"),
                                         QStringLiteral("Step 100"), QStringLiteral("Finish")}));

    // Three thousand lines: every percentage once, not once per line.
    host.progress.clear();
    host.previewText = QStringLiteral("x\n").repeated(3000);
    fixture.Convert();
    // The start, one step for each percentage from 1 to 100, and the finish: 102 entries for 2,999
    // steps.
    QCOMPARE(host.progress.size(), 102);
}

// A run owns its state: a run started inside another one (as a second thread
// would) converts its own text whole and leaves the outer page intact.
void TestConversionRun::runInsideAnotherKeepsItsOwnState() {
    RunFixture fixture(TestOptions());
    auto &[options, run, headings, host, ctx] = fixture;
    // Gives the page of a text converted by itself, with a new host and no hook, as the measure
    // for the nested runs. It uses the same options as both of them.
    const auto pageAlone = [&options](const QString &text) {
        RecordingHost alone;
        alone.previewText = text;
        RunDocument(alone, options, alone.cancel);
        return alone.clipboard;
    };
    const QString outerText = QStringLiteral("Outer title\nouter b\nouter c");
    const QString innerText = QStringLiteral("Inner title\ninner two");
    host.previewText = outerText;
    QStringList innerPages;
    host.onStep = [&](int) {
        RecordingHost inner;
        inner.previewText = innerText;
        // A failed QCOMPARE returns from this lambda alone: the failure is recorded and the outer
        // run goes on. The page is then missing from innerPages, so the comparison below fails
        // too.
        QCOMPARE(RunDocument(inner, options, inner.cancel).Outcome, RunOutcome::Completed);
        innerPages.append(inner.clipboard);
    };
    QCOMPARE(fixture.Convert().Outcome, RunOutcome::Completed);
    // The outer text has three lines and so two steps, and each step ran one inner conversion.
    QCOMPARE(innerPages, QStringList(2, pageAlone(innerText)));
    QCOMPARE(host.clipboard, pageAlone(outerText));
}

// Runs share nothing mutable: two documents converted at the same time on two
// threads, with different rules and page styles, come out as they do alone.
void TestConversionRun::runsOnTwoThreadsAtOnceMatchRunsAlone_data() {
    QTest::addColumn<int>("secondStyle");
    QTest::newRow("classic beside classic") << int(PageStyleClassic);
    QTest::newRow("classic beside modern") << int(PageStyleModern);
}

void TestConversionRun::runsOnTwoThreadsAtOnceMatchRunsAlone() {
    QFETCH(int, secondStyle);
    QString text;
    // Headings, lists, links and rows split at semicolons all appear in each part, so that both
    // threads pass through these rules many times during a round.
    for (int i = 0; i < 400; ++i)
        text += QStringLiteral("CHAPTER %1\n\n  The text of part %1, see http://example.org/%1 "
                               "and (c) marks.\n- an item\n- another item\nname; value; %1\n"
                               "name; other; %1\n\n")
                    .arg(i);
    RunInput first;
    first.Options = TestOptions();
    first.Text = text;
    first.Title = QStringLiteral("CHAPTER 0");
    first.Caption = QStringLiteral("Quillmar");
    first.Options.ProcessTables = true;
    first.Options.SepType = ColumnSeparator::Semicolon;
    first.Options.ProcessLists = true;
    first.Options.ConfirmHeading = true;
    first.Options.AddTOC = true;
    // Copied after the shared settings are made; what follows is the whole difference between the
    // two inputs.
    RunInput second = first;
    second.Text = text.toUpper();
    second.Options.PageStyle = secondStyle;
    second.Options.ProcessTags = false;
    second.Options.ConvertToUpperCase = true;
    // Takes the input by value and makes its own page, observer and cancel flag, so two calls have
    // no object of this test in common.
    const auto convert = [](RunInput input) {
        OutputBuffer page;
        RunObserver observer;
        CancelFlag cancel;
        ConvertDocument(input, page, observer, cancel);
        return page.ToUtf8();
    };
    const QByteArray firstAlone = convert(first);
    const QByteArray secondAlone = convert(second);
    // If the two pages were equal, a mix-up between the threads could not be seen.
    QVERIFY(firstAlone != secondAlone);

    // Several rounds give an unlucky overlap of the two threads more chances to show. Each round
    // is compared with pages made before any thread was started.
    for (int round = 0; round < 4; ++round) {
        QByteArray firstPage, secondPage;
        std::thread firstThread([&] { firstPage = convert(first); });
        std::thread secondThread([&] { secondPage = convert(second); });
        // Both threads are joined before the first comparison, because a failed QCOMPARE leaves
        // the function, and destroying a thread that is still joinable ends the program.
        firstThread.join();
        secondThread.join();
        QCOMPARE(firstPage, firstAlone);
        QCOMPARE(secondPage, secondAlone);
    }
}

void TestConversionRun::roundedPercentHalvesToEven_data() {
    // The numerator is already multiplied by 100, as the callers below do with step * 100. So 25
    // over 2 is step 1 of 8 in lowest terms, 12.5, which goes down to 12, and 75 over 2 is 37.5,
    // which goes up to 38.
    QTest::addColumn<int>("numerator");
    QTest::addColumn<int>("denominator");
    QTest::addColumn<int>("expected");
    QTest::newRow("exact") << 100 << 2 << 50;
    QTest::newRow("half rounds to even down") << 25 << 2 << 12;
    QTest::newRow("half rounds to even up") << 75 << 2 << 38;
    QTest::newRow("below half") << 100 << 3 << 33;
    QTest::newRow("above half") << 200 << 3 << 67;
}

void TestConversionRun::roundedPercentHalvesToEven() {
    QFETCH(int, numerator);
    QFETCH(int, denominator);
    QFETCH(int, expected);
    QCOMPARE(RoundedPercent(numerator, denominator), expected);
}

void TestConversionRun::nextPercentChangeFindsEveryChange_data() {
    QTest::addColumn<qint64>("last");
    // Up to 99 steps each step changes the percentage. From 199 on some steps share one, and 200
    // puts each odd step on an exact half, where the rounding to even decides.
    for (qint64 last : {1, 2, 3, 7, 99, 199, 200, 201, 1001, 65537})
        QTest::addRow("%lld steps", last) << last;
}

// Against the percentage worked out at every step: from each step, the next
// step whose percentage differs, found walking back from the end.
void TestConversionRun::nextPercentChangeFindsEveryChange() {
    QFETCH(qint64, last);
    // One past the last step means that no further change follows, which is the expected answer
    // for the last step itself.
    qint64 expected = last + 1;
    for (qint64 step = last; step >= 0; --step) {
        // The last step has no successor to compare. With 200 steps, steps 3, 4 and 5 give 1.5, 2
        // and 2.5, all rounded to 2, and step 6 gives 3, so the answer from 3, 4 and 5 alike is 6.
        if (step < last &&
            RoundedPercent((step + 1) * 100, last) != RoundedPercent(step * 100, last))
            expected = step + 1;
        // Fails by hand rather than through QCOMPARE so that the message names the step.
        if (NextPercentChange(step, last) != expected)
            QFAIL(qPrintable(QStringLiteral("step %1: %2 instead of %3")
                                 .arg(step)
                                 .arg(NextPercentChange(step, last))
                                 .arg(expected)));
    }
}

// A page streamed to its target is the page kept whole, byte for byte, also
// where a long line is encoded a slice at a time: a surrogate pair falls on
// several ends of a slice in the emoji line.
void TestConversionRun::streamedPageMatchesWholePage_data() {
    QTest::addColumn<QStringList>("lines");
    // The literal is split because a hexadecimal escape takes all hex digits that follow: written
    // in one piece, the "c" would be read as part of the last escape. The unit is five UTF-16
    // units long, with the pair at the third and fourth.
    const QString emoji = QString::fromUtf8("ab\xF0\x9F\x98\x80"
                                            "c");
    const QString cyrillic = QString::fromUtf8("\xD0\xB4\xD0\xBE\xD0\xBC ");
    QTest::newRow("short lines") << QStringList{QStringLiteral("<p>one"), QStringLiteral("two")};
    QTest::newRow("one long ASCII line")
        << QStringList{Repeated(QStringLiteral("word "), 3'000'000)};
    // Measured from the start of the line, slices of 262,144 units leave 4 units of the pattern at
    // the first cut and 3 at the second. The second cut thus falls between the halves of a pair.
    QTest::newRow("long line of surrogate pairs")
        << QStringList{QStringLiteral("head"), Repeated(emoji, 2'000'000), QStringLiteral("tail")};
    QTest::newRow("long Cyrillic lines")
        << QStringList{Repeated(cyrillic, 700'000), Repeated(cyrillic, 900'001)};
    // The line is 1,048,576 units long, exactly four slices, and its last unit is the first half
    // of a pair with no second half. Streaming must not wait for a unit that does not come, and
    // must encode it as ToUtf8 does.
    QTest::newRow("unpaired surrogate at the end")
        << QStringList{Repeated(QStringLiteral("x"), 1'048'575) + QChar(0xD83D)};
}

void TestConversionRun::streamedPageMatchesWholePage() {
    QFETCH(QStringList, lines);
    OutputBuffer whole;
    OutputBuffer streamed;
    CollectingSink sink;
    // The sink is set before the first line, so the whole page goes through it. Both buffers get
    // the same lines, and just the way out differs.
    streamed.StreamTo(&sink);
    for (const QString &line : lines) {
        whole.Append(line);
        streamed.Append(line);
    }
    // Hands over what is still held back; short pages may reach the sink here for the first time.
    streamed.WriteRest();
    QVERIFY(sink.pieces > 0);
    // The streamed page begins with the three bytes of the byte order mark, which ToUtf8 does not
    // add. Sizes are compared first, so a lost or doubled piece is reported as two plain numbers.
    QCOMPARE(sink.written.size(), 3 + whole.ToUtf8().size());
    QVERIFY(sink.written == QByteArrayLiteral("\xEF\xBB\xBF") + whole.ToUtf8());
}

// A title line is written around the title without joining them when the
// title is long; the page must be the one the joined line gives.
void TestConversionRun::framedLineStreamsAsTheJoinedLine_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("close");
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
    QTest::newRow("short title") << QStringLiteral("A title") << QStringLiteral("</title>");
    QTest::newRow("long ASCII title")
        << Repeated(QStringLiteral("word "), 600'000) << QStringLiteral("</H1><p>");
    // The slices are 262,144 units: the pair straddles the first cut.
    QTest::newRow("surrogate pair across a slice end")
        << Repeated(QStringLiteral("x"), 262'143) + emoji + Repeated(QStringLiteral("y"), 300'000)
        << QStringLiteral("</H1>");
    // The emoji is two units, so this is 200,000 pairs in a row. The closing part is empty, so the
    // line must end correctly right after the title.
    QTest::newRow("long title of pairs") << Repeated(emoji, 400'000) << QString();
}

void TestConversionRun::framedLineStreamsAsTheJoinedLine() {
    QFETCH(QString, text);
    QFETCH(QString, close);
    const QString open = QStringLiteral("<H1>");
    OutputBuffer whole;
    OutputBuffer streamed;
    CollectingSink sink;
    streamed.StreamTo(&sink);
    // A line before and one after the framed line show that it starts on a fresh line and gets
    // exactly one line end.
    whole.Append(QStringLiteral("before"));
    streamed.Append(QStringLiteral("before"));
    whole.Append(open + text + close);
    // The three parts go in separately here, while the buffer above received them as one string;
    // no other call differs between the two.
    streamed.AppendFramed(open, text, close);
    whole.Append(QStringLiteral("after"));
    streamed.Append(QStringLiteral("after"));
    streamed.WriteRest();
    QVERIFY(sink.written == QByteArrayLiteral("\xEF\xBB\xBF") + whole.ToUtf8());
}

// Starts the tests with a core application, without a window system. The generated file included
// below must come after the class, because Q_OBJECT is used in a source file and its meta-object
// code needs the full definition.
QTEST_GUILESS_MAIN(TestConversionRun)
#include "test_conversionrun.moc"
