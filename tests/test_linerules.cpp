// SPDX-License-Identifier: GPL-3.0-or-later
// The line rules seen through a real conversion run: headings with their
// confirmation list and table of contents, horizontal lines, tables, lists,
// search and replace on table rows, and links. Each case gives source lines and
// the options it changes, and compares every converted line of the body.
#include "engine/classicrenderer.h"
#include "engine/conversionrun.h"
#include "engine/convertline.h"
#include "engine/documentframe.h"
#include "engine/eventthrottle.h"
#include "engine/headingdetector.h"
#include "engine/inlinetext.h"
#include "engine/linerules.h"
#include "engine/tablerow.h"
#include "platform/linesplit.h"
#include "platform/textutil.h"
#include "settings/sidefiles.h"
#include "support/recordinghost.h"
#include "support/runfixture.h"
#include "workflow/messages.h"

#include <QRandomGenerator>
#include <QTest>

#include <functional>

using namespace quillmar;
using quillmar::testing::RecordingHost;
using quillmar::testing::RunFixture;

using OptionsChange = std::function<void(ConversionOptions &)>;
// Test columns carry their values through Qt's metatype system, so addColumn and QFETCH can take a
// std::function type or a list of pairs once these types are declared. The macro has to stand at
// global scope, outside the anonymous namespace that follows.
Q_DECLARE_METATYPE(OptionsChange)
Q_DECLARE_METATYPE(quillmar::ReplacePair)

namespace {

// This tag and the two below are spelled out as literals rather than read from the options. A
// changed default markup therefore fails the comparisons here instead of changing expectation and
// result together.
const QString TabStr = QStringLiteral("<table border=0 cellspacing=0 cellpadding=0 width=80%>");
const QString UL = QStringLiteral("<ul type=square title=\"List\">");
const QString HR = QStringLiteral("<hr width=90% size=1 color=black>");
// BodyLines recognises the frame line that precedes the converted text by this prefix. If the
// frame template changes its font line, nearly every case that compares body lines fails with the
// "no body" placeholder.
const QString FontLinePrefix = QStringLiteral("<tr><td valign=top><br><font ");

// A host whose heading dialog unticks the given entries before OK.
class ReviewingHost : public RecordingHost {
public:
    // Positions in the heading list, counted from 0 in the order the search found the lines. They
    // go straight to SetConfirmed with no range check here, so a case must list positions that its
    // own source text really produces.
    QList<int> untick;

    // The base class is called first so that the recorded list still shows the ticks as the search
    // set them. Were the entries unticked before, eachRunSearchesAfreshWithEveryEntryTicked could
    // not tell a fresh list from one left over from the previous run.
    bool ConfirmHeadings(HeadingList &headings, ConversionOptions &options) override {
        // records the list
        const bool confirmed = RecordingHost::ConfirmHeadings(headings, options);
        // An unticked entry stays in the list and keeps its number, which is why the expected
        // anchors further down skip numbers instead of closing the gap.
        for (int index : untick)
            headings.SetConfirmed(index, false);
        return confirmed;
    }
};

// A host whose window needs longer than the event throttle to repaint its first
// caption, so that the search hands it pending input after the next heading
// found. Its clock moves only while that repaint takes.
class SlowCaptionHost : public RecordingHost {
public:
    // The clock jumps once, on the first caption, and then stands still. At most one throttle
    // interval can therefore run out during a search, which lets escapeStopsTheSearch expect
    // exactly one round of event handling.
    void SetCaption(const QString &text) override {
        // The test for an empty list has to come before the base call, which records the caption.
        // The extra millisecond puts the elapsed time past the interval, whether the throttle
        // compares with "greater" or "greater or equal".
        if (captions.isEmpty())
            m_clockMs += EventThrottle::IntervalMs + 1;
        RecordingHost::SetCaption(text);
    }
    // Replaces real time, so the result does not depend on how fast the machine runs the test.
    qint64 ClockMs() const override { return m_clockMs; }

private:
    qint64 m_clockMs = 0;
};

// Defaults as the program starts with them, delivered to the clipboard, without
// signature, statistics or library row.
ConversionOptions RunOptions() {
    ConversionOptions options;
    // Style lines and replacement pairs are filled in by hand because a plain ConversionOptions,
    // as SearchFixture uses it, does not go through these two loading steps.
    options.CSSText = DefaultCssLines();
    options.ReplacePairs = ParseReplacePairs(DefaultChangeLines());
    // The clipboard target is what makes the result readable: the tests take the finished document
    // from host.clipboard, so no file is involved.
    options.Output = OutputTarget::Clipboard;
    options.ViewResults = false;
    options.Library = false;
    options.Stats = false;
    options.SignText = false;
    // Comes after the assignments above so that whatever is derived from them is computed from
    // their final values.
    options.RefreshDerivedValues();
    return options;
}

// Only the rule under test at work: no headings, no links, no rule lines, and a
// paragraph mode that leaves unindented lines as they are.
void PlainRules(ConversionOptions &o) {
    // Detection has to be off here because many sample lines would pass as headings, for instance
    // lines of capitals, of digits or of punctuation alone. Cases about the precedence of headings
    // switch it on again in their own change.
    o.AutoTit = false;
    o.ConvertLinks = false;
    // With rule lines on, a sample such as three dashes or "*** more" would be taken as a
    // horizontal line before the list or table rule could see it. The horizontal line cases turn
    // this back on themselves.
    o.ProcessHR = false;
    o.ApplyTitle = false;
    // In this mode an unindented line passes through unchanged, while an indented one gets a
    // paragraph tag in front, as the "indented line is still trimmed" table case shows. Smart
    // Search would instead append a paragraph tag to each sample line and blur the comparison.
    o.ParType = ParagraphRule::SpaceTab;
}

// Heading options at their defaults; the first line is converted like the rest.
void HeadingRules(ConversionOptions &o) {
    // Heading detection, the confirmation list and horizontal lines are left as RunOptions has
    // them, so cases that want pure detection must turn ConfirmHeading off. Link conversion is
    // turned off to keep its markup out of the expected lines.
    o.ConvertLinks = false;
    o.ParType = ParagraphRule::SpaceTab;
}

// The lines between the frame's font line and the closing "</td></tr>".
QStringList BodyLines(const QString &document) {
    // Works on the document as whole lines ended by CR LF. A test that expects two rows on one
    // line and gets them on two therefore fails, even though a browser would show the same page.
    QStringList lines = document.split(QStringLiteral("\r\n"));
    // A document that ends with a line break yields one empty string after the last separator. It
    // is dropped so that the list holds real lines.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    // Finds the first line starting with the font prefix; the body begins on the line after it. If
    // there is none, first ends up equal to the number of lines, which the check below catches.
    qsizetype first = 0;
    while (first < lines.size() && !lines[first].startsWith(FontLinePrefix))
        ++first;
    // Matches a whole line, not a line ending. Converted table rows also end in these two tags but
    // start with a row tag, so they are not mistaken for the frame's end, and searching from the
    // back picks the last candidate.
    const qsizetype closing = lines.lastIndexOf(QStringLiteral("</td></tr>"));
    // A missing closing line gives -1, which is below any value of first, so one comparison covers
    // both a missing and a misplaced end. The placeholder text then appears in the failure
    // message, where an empty list could pass for an empty body.
    if (first >= lines.size() || closing < first)
        return {QStringLiteral("(no body in the document)")};
    return lines.mid(first + 1, closing - first - 1);
}

// The outcome of one case, gathered from two passes over the same input: the body and the shown
// list come from a complete conversion, the cursor from the stepwise repetition in
// HeadingCursorAfterLines.
struct ThroughRun {
    QStringList body;
    HeadingList headingsShown;
    // Starts at -1 because 0 is a genuine result: many cases expect the cursor to stay on the
    // first entry.
    int headingCursor = -1;
};

// Where the heading cursor stands after the title and every line: the steps
// of the run taken one by one on the fixture's own state, which a whole run
// keeps to itself.
int HeadingCursorAfterLines(RunFixture<ReviewingHost> &fixture) {
    // Binds references to the fixture's members, so the steps below change the fixture itself.
    // ConvertThroughRun calls this after the complete conversion and relies on the fixture's run
    // and heading list still being untouched by it.
    auto &[options, run, headings, host, ctx] = fixture;
    run.SetSourceText(host.previewText);
    run.Title = host.titleText;
    // The run works with its own copies of these option values, so they have to be set before the
    // first line is converted. A new run value taken from the options would need a line here too,
    // or this pass would drift from the real run.
    run.ListMarkers = options.FirstList;
    run.RuleMarkers = options.FirstHR;
    run.MinEpigraphIndent = options.MinEpSpace;
    // The list is built only when detection and confirmation are both on. In detection mode it
    // stays empty, and those cases expect the cursor at 0.
    if (options.ConfirmHeading && options.AutoTit) {
        SearchHeadings(ctx);
        // Goes through ReviewingHost again, so the same entries are unticked as in the complete
        // run. The answer is not used, since this pass has no cancel path to follow.
        host.ConfirmHeadings(headings, options);
    }
    // The page takes the output that converting the lines produces, but its text is never looked
    // at. Page and renderer are locals, so the pointer stored in ctx is good only while this
    // function runs.
    OutputBuffer page;
    ClassicRenderer renderer(options, page);
    ctx.Renderer = &renderer;
    AppendTitleFirstPart(ctx);
    for (run.LineIndex = 1; run.LineIndex < run.LineCount(); ++run.LineIndex)
        ConvertLine(ctx, run.Line(run.LineIndex));
    return run.HeadingCursor;
}

// Options are settled in three layers: RunOptions, then the rule set, then the change of the
// single case. The last one wins, so a case can switch on again what PlainRules switched off, as
// "a heading is no item" does with detection. The rule set must be callable; the change may be
// empty.
ThroughRun ConvertThroughRun(const QStringList &lines, const OptionsChange &rules,
                             const OptionsChange &change, const QString &title = QString(),
                             const QList<int> &untick = {}) {
    RunFixture<ReviewingHost> fixture(RunOptions());
    auto &[options, run, headings, host, ctx] = fixture;
    rules(options);
    if (change)
        change(options);
    // Source lines are joined with CR LF here, while SearchFixture uses a bare line feed, so both
    // line endings are exercised. A sample string must not contain a line break of its own or the
    // expected lines no longer match up.
    host.previewText = lines.join(QStringLiteral("\r\n"));
    // An empty title stands for a run without a typed title. The heading cases that pass one get
    // it back as an H1 line in front of the contents.
    host.titleText = title;
    host.untick = untick;
    fixture.Convert();
    // Body and shown list are copied before the second pass, because that pass calls the same
    // host's ConfirmHeadings again.
    ThroughRun result{BodyLines(host.clipboard), host.headingsShown};
    result.headingCursor = HeadingCursorAfterLines(fixture);
    return result;
}

// Source lines set up as the run sets them, for the detector and the search.
struct SearchFixture : RunFixture<> {
    // Takes plain default options rather than RunOptions, because the detector and the search
    // produce no document. Tests adjust options afterwards through the fixture's member.
    explicit SearchFixture(const QStringList &lines) : RunFixture(ConversionOptions()) {
        run.SetSourceText(lines.join(u'\n'));
    }
};

// Copies each entry's text out of its view, so the result stays valid on its own and compares as
// plain strings. Ticks are not part of it; AllConfirmed checks those.
QStringList EntryTexts(const HeadingList &headings) {
    QStringList texts;
    for (const HeadingEntry &entry : headings)
        texts.append(entry.text.toString());
    return texts;
}

// Also true for an empty list, so the tests compare the entry texts first and use this only as the
// second check.
bool AllConfirmed(const HeadingList &headings) {
    for (const HeadingEntry &entry : headings) {
        if (!entry.confirmed)
            return false;
    }
    return true;
}

// The number is the entry's place in the heading list, not its row in the contents: with BETA
// unticked, GAMMA is still number 2. The text is appended after arg(), so a percent sign in a
// heading is not taken for a placeholder. It must be given as it appears in the output, with
// replacements done.
QString TocLine(int number, const QString &text) {
    return QStringLiteral("<a class=\"toc\" href=\"#%1\">").arg(number) + text +
           QStringLiteral("</a><br>");
}

// Uses the same number as TocLine, which is what joins a contents entry to its heading. Cases
// without a table of contents expect the bare H2 element instead and do not use this helper.
QString Anchored(int number, const QString &heading) {
    return QStringLiteral("<a name=\"%1\"><H2>").arg(number) + heading + QStringLiteral("</H2>");
}

// Gives one framed row without the table tags, which tests add in front of a first row and behind
// a last one. An empty list still yields one empty cell here, so the row without cells for a lone
// separator is written out by hand in its case.
QString Row(const QStringList &cells) {
    return QStringLiteral("<tr><td>") + cells.join(QStringLiteral("</td><td>")) +
           QStringLiteral("</td></tr>");
}

// The address appears twice, as target and as visible text, in the exact form found in the line.
// Capitals and a trailing full stop or comma are therefore part of what is compared.
QString Link(const QString &address) {
    return QStringLiteral("<a href=\"") + address + QStringLiteral("\">") + address +
           QStringLiteral("</a>");
}

} // namespace

// Qt Test runs each slot once per row of the slot with the same name plus "_data". Detector,
// search, blank compression and row framing are called directly, where a wrong result is easiest
// to place. The rules go through a complete conversion, because their output depends on the order
// in which a line meets them and on the neighbouring lines.
class TestLineRules : public QObject {
    Q_OBJECT

private slots:
    // The pairing is by name alone. Renaming one slot of a pair without the other leaves the test
    // without its rows, and its QFETCH calls then find no data.
    void headingDetector_data();
    void headingDetector();
    void searchShowsProgressInCaption_data();
    void searchShowsProgressInCaption();
    void searchListsFoundLinesInTextOrder();
    void searchTicksEveryEntryOfTheList();
    void headingListOutlivesTheSearchedText();
    void headingListKeepsEachEntrysLineAndTick();
    void eachRunSearchesAfreshWithEveryEntryTicked();
    void escapeStopsTheSearch();
    void searchLetsInputThroughWhereNoLineIsAHeading();
    void headingRule_data();
    void headingRule();
    void headingRuleJudgesByOptionsChangedInConfirmation_data();
    void headingRuleJudgesByOptionsChangedInConfirmation();
    void horizontalLineRule_data();
    void horizontalLineRule();
    void tableRule_data();
    void tableRule();
    void listRule_data();
    void listRule();
    void searchAndReplace_data();
    void searchAndReplace();
    void manyPairs_data();
    void manyPairs();
    void blankCompression_data();
    void blankCompression();
    void wholeKeptCellsWriteTheRow_data();
    void wholeKeptCellsWriteTheRow();
    void links_data();
    void links();
};

// ---------------------------------------------------------------- detector

void TestLineRules::headingDetector_data() {
    // Each row streams its values in the order of these columns and with exactly these types. The
    // index picks the line being judged; the other lines are there as its neighbours.
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("index");
    QTest::addColumn<OptionsChange>("change");
    QTest::addColumn<bool>("expected");

    // A function that does nothing, not an empty OptionsChange: headingDetector calls the change
    // without checking it, and calling an empty std::function throws.
    const OptionsChange defaults = [](ConversionOptions &) {};
    // Switches the default criteria off so that a heading found can be credited to the indent
    // alone. Without this, blank neighbours or capitals could make a case pass for the wrong
    // reason.
    const OptionsChange onlyByLength = [](ConversionOptions &o) {
        o.Propis = o.EmpStr = o.ByString = false;
        o.ByLength = true;
    };
    // The same isolation for the leading digit test. A line such as "1. the beginning" is neither
    // in capitals nor between blank lines, yet the other criteria are off as well, so the sample
    // texts can be changed freely.
    const OptionsChange onlyFirstNum = [](ConversionOptions &o) {
        o.Propis = o.EmpStr = o.ByString = false;
        o.FirstNum = true;
    };
    // The usual neighbours are not blank and contain small letters, so they neither satisfy the
    // blank-lines test for the line between them nor look like headings themselves.
    const QString text = QStringLiteral("It was late.");
    const QString more = QStringLiteral("Rain fell.");

    QTest::newRow("line of capitals")
        << QStringList{text, QStringLiteral("THE LONG ROAD HOME"), more} << 1 << defaults << true;
    QTest::newRow("line starting with Chapter")
        << QStringList{text, QStringLiteral("Chapter 7: the storm"), more} << 1 << defaults << true;
    // Matches neither the default start text, which begins with a capital letter, nor the capitals
    // test, and both neighbours carry text.
    QTest::newRow("chapter in lower case between text lines")
        << QStringList{text, QStringLiteral("chapter seven began"), more} << 1 << defaults << false;
    QTest::newRow("line between blank lines")
        << QStringList{text, QString(), QStringLiteral("a quiet beginning"), QString(), more} << 2
        << defaults << true;
    // Blankness of a neighbour is judged by content: a space with a tab, or a no-break space with
    // a space, counts the same as an empty line.
    QTest::newRow("neighbours of blanks and no-break spaces count as blank")
        << QStringList{text, QStringLiteral(" \t"), QStringLiteral("a quiet beginning"),
                       QStringLiteral("\u00A0 "), more}
        << 2 << defaults << true;
    // The candidate itself must hold something other than blanks. The capitals test alone would
    // accept this line, since it has no small letter, so the blank check has to come first.
    QTest::newRow("line of no-break spaces between blank lines is no heading")
        << QStringList{text, QString(), QStringLiteral("\u00A0\u00A0 \u00A0"), QString(), more} << 2
        << defaults << false;
    QTest::newRow("line of other spaces between blank lines is no heading")
        << QStringList{text, QString(), QStringLiteral("\u2003\u3000 "), QString(), more} << 2
        << defaults << false;
    QTest::newRow("only one neighbour blank")
        << QStringList{text, QString(), QStringLiteral("a quiet beginning"), more} << 2 << defaults
        << false;
    // For the first line only the following line has to be blank. The absent line before it does
    // not stand in the way.
    QTest::newRow("first line before a blank line")
        << QStringList{QStringLiteral("an opening line"), QString(), more} << 0 << defaults << true;
    QTest::newRow("first line before a text line")
        << QStringList{QStringLiteral("an opening line"), more} << 0 << defaults << false;
    // The end of the text is not treated like a blank line here, although the line before is
    // empty. Only a one-line text gets that benefit, as the next case shows.
    QTest::newRow("last line after a blank line never by blank lines")
        << QStringList{text, QString(), QStringLiteral("the closing words")} << 2 << defaults
        << false;
    QTest::newRow("one-line text: the missing second line counts as blank")
        << QStringList{QStringLiteral("only one line of words")} << 0 << defaults << true;
    // Eight blanks and 55 letters make 63 characters, above the default limit of 60 that the cases
    // below pin down. The next case takes the blanks away and the same 55 letters pass.
    QTest::newRow("Maxlength counts leading blanks")
        << QStringList{text, QString(8, u' ') + QString(55, u'W'), more} << 1 << defaults << false;
    QTest::newRow("the same capitals without the indent")
        << QStringList{text, QString(55, u'W'), more} << 1 << defaults << true;
    // The limit is inclusive: 60 characters are accepted. In the following case one trailing blank
    // makes 61, and the line is refused although its visible text is unchanged.
    QTest::newRow("exactly Maxlength")
        << QStringList{text, QString(60, u'W'), more} << 1 << defaults << true;
    QTest::newRow("one over Maxlength counting trailing blanks")
        << QStringList{text, QString(60, u'W') + u' ', more} << 1 << defaults << false;
    // 58 letters, a space and the emoji are 60 characters but 61 UTF-16 units, since the emoji
    // takes a surrogate pair. Measuring with QString::size() would refuse the line.
    QTest::newRow("an emoji counts as one character of Maxlength")
        << QStringList{text, QString(58, u'W') + QStringLiteral(" \U0001F3C1"), more} << 1
        << defaults << true;
    // The capitals test asks whether upper-casing would change the line, not whether it contains a
    // capital. A line without any letters therefore passes.
    QTest::newRow("digits only pass the capitals test")
        << QStringList{text, QStringLiteral("1914 - 1918"), more} << 1 << defaults << true;
    QTest::newRow("punctuation only passes the capitals test")
        << QStringList{text, QStringLiteral("* * *"), more} << 1 << defaults << true;
    QTest::newRow("capitals with accents")
        << QStringList{text, QStringLiteral("ÉTÉ À PARIS"), more} << 1 << defaults << true;
    QTest::newRow("Cyrillic capitals")
        << QStringList{text, QStringLiteral("ГЛАВА ПЕРВАЯ"), more} << 1 << defaults << true;
    QTest::newRow("Cyrillic capitals with one small letter")
        << QStringList{text, QStringLiteral("ГЛАВА ПЕРВАя"), more} << 1 << defaults << false;
    // The line is 27 units long, so it covers three full groups of eight and a remainder. That
    // matters to a check that reads several units at a time.
    QTest::newRow("capitals and digits over sixteen units")
        << QStringList{text, QStringLiteral("0041 LATIN CAPITAL LETTER A"), more} << 1 << defaults
        << true;
    // Units 7 and 8 lie on either side of the first group of eight, and 16 opens the third. Each
    // of the five places holds a letter in the sample, so at 7 the line reads "0041 LAxIN CAPITAL
    // LETTER A" and differs from the accepted one in a single unit.
    for (int at : {7, 8, 9, 16, 20}) {
        QString line = QStringLiteral("0041 LATIN CAPITAL LETTER A");
        line[at] = u'x';
        QTest::addRow("capitals with a small letter at unit %d", at)
            << QStringList{text, line, more} << 1 << defaults << false;
        // U+0436 and U+0416 are the small and the capital form of one Cyrillic letter. Overwriting
        // the same unit again keeps the other 26 as they were, and the pair shows that letters
        // outside ASCII are judged by case and not simply refused or let through.
        line[at] = QChar(0x0436);
        QTest::addRow("capitals with a small Cyrillic letter at unit %d", at)
            << QStringList{text, line, more} << 1 << defaults << false;
        line[at] = QChar(0x0416);
        QTest::addRow("capitals with a Cyrillic capital at unit %d", at)
            << QStringList{text, line, more} << 1 << defaults << true;
    }
    // Upper-casing turns the sharp s into two letters, so the result differs from the line and
    // even grows. A comparison unit by unit must allow for that change of length.
    QTest::newRow("sharp s grows to SS in capitals")
        << QStringList{text, QStringLiteral("DIE STRAßE"), more} << 1 << defaults << false;
    // This letter has no capital form, so upper-casing leaves the line as it is and the line
    // counts as capitals.
    QTest::newRow("a small letter without a capital stays")
        << QStringList{text, QStringLiteral("ABCĸ"), more} << 1 << defaults << true;
    // These letters lie outside the basic plane and take two units each. In the next case the
    // second letter is the small form of the first, which can be seen only when the two halves are
    // read together as one character.
    QTest::newRow("Deseret capitals beyond the first plane")
        << QStringList{text, QStringLiteral("\U00010400\U00010401 I"), more} << 1 << defaults
        << true;
    QTest::newRow("a Deseret small letter")
        << QStringList{text, QStringLiteral("\U00010400\U00010428 I"), more} << 1 << defaults
        << false;
    // Short cries of dialogue would pass the capitals test, so a separate exclusion catches them.
    // In these samples it covers up to six characters ending in an exclamation mark, question mark
    // or full stop.
    QTest::newRow("short exclamation of dialogue")
        << QStringList{text, QStringLiteral("-NO!"), more} << 1 << defaults << false;
    // Exactly six characters, and the blank neighbours would make it a heading too. The exclusion
    // therefore outranks the blank-lines criterion as well as the capitals one.
    QTest::newRow("six-character exclamation between blank lines")
        << QStringList{text, QString(), QStringLiteral("-HALT!"), QString(), more} << 2 << defaults
        << false;
    QTest::newRow("short question")
        << QStringList{text, QStringLiteral("-WHO?"), more} << 1 << defaults << false;
    QTest::newRow("short statement")
        << QStringList{text, QStringLiteral("-OK."), more} << 1 << defaults << false;
    // One letter more makes seven characters, the first length at which such a line is judged by
    // the ordinary criteria again.
    QTest::newRow("seven-character exclamation is not excluded")
        << QStringList{text, QStringLiteral("-HALTS!"), more} << 1 << defaults << true;
    // Both the capitals and the blank neighbours speak for a heading, yet the line will be turned
    // into a horizontal line. The detector has to refuse it, or the confirmation list would offer
    // a line that never becomes a heading.
    QTest::newRow("rule line in capitals between blank lines")
        << QStringList{text, QString(), QStringLiteral("=== PART ONE ==="), QString(), more} << 2
        << defaults << false;
    QTest::newRow("rule line indented")
        << QStringList{text, QString(), QStringLiteral("   ***"), QString(), more} << 2 << defaults
        << false;
    // The refusal depends on the rule being active. With horizontal lines off nothing else claims
    // the line, and its capitals make it a heading.
    QTest::newRow("rule line with horizontal lines off")
        << QStringList{text, QString(), QStringLiteral("=== PART ONE ==="), QString(), more} << 2
        << OptionsChange([](ConversionOptions &o) { o.ProcessHR = false; }) << true;
    // Here the equal sign is taken out of the marker set, which has the same effect for this line
    // as switching the rule off. The blank neighbours are left out, so the capitals alone decide.
    QTest::newRow("rule character not among the rule markers")
        << QStringList{text, QStringLiteral("=== PART ONE ==="), more} << 1
        << OptionsChange([](ConversionOptions &o) { o.FirstHR = QStringLiteral("-_*"); }) << true;
    // Being a rule line takes three equal characters at the start. Two equal signs followed by a
    // dash do not meet that.
    QTest::newRow("three characters that are not the same")
        << QStringList{text, QStringLiteral("==- PART ONE"), more} << 1 << defaults << true;
    // Every text starts with an empty string, so clearing the start text makes the start criterion
    // accept any line that is not blank and short enough.
    QTest::newRow("empty start text accepts any line")
        << QStringList{text, QStringLiteral("just an ordinary sentence"), more} << 1
        << OptionsChange([](ConversionOptions &o) { o.TitStr.clear(); }) << true;
    QTest::newRow("empty start text never accepts a blank line")
        << QStringList{text, QStringLiteral(" \t "), more} << 1
        << OptionsChange([](ConversionOptions &o) { o.TitStr.clear(); }) << false;
    // The start text is PART and the line begins with Part, so the comparison must be exact in
    // case. The next case shows that the indent is skipped before comparing.
    QTest::newRow("start text compares case")
        << QStringList{text, QStringLiteral("Part two of it"), more} << 1
        << OptionsChange([](ConversionOptions &o) { o.TitStr = QStringLiteral("PART"); }) << false;
    QTest::newRow("start text after the indent")
        << QStringList{text, QStringLiteral("   Part two of it"), more} << 1
        << OptionsChange([](ConversionOptions &o) { o.TitStr = QStringLiteral("Part"); }) << true;
    // The indent has a threshold of eight columns; seven in the next case fall short. A single tab
    // reaches it at once, because a tab counts as eight columns and not as one character.
    QTest::newRow("indent of eight spaces")
        << QStringList{text, QStringLiteral("        indented words"), more} << 1 << onlyByLength
        << true;
    QTest::newRow("indent of seven spaces")
        << QStringList{text, QStringLiteral("       indented words"), more} << 1 << onlyByLength
        << false;
    QTest::newRow("a tab is eight wide")
        << QStringList{text, QStringLiteral("\tindented words"), more} << 1 << onlyByLength << true;
    // The digit has to be the first character after the indent. The following case has a digit
    // further into the line and is refused.
    QTest::newRow("starts with a digit")
        << QStringList{text, QStringLiteral("  1. the beginning"), more} << 1 << onlyFirstNum
        << true;
    QTest::newRow("digit later in the line")
        << QStringList{text, QStringLiteral("the 1st day"), more} << 1 << onlyFirstNum << false;
    // Capitals between blank lines satisfy two criteria at once, so this shows that nothing is
    // accepted by default when each of them is switched off.
    QTest::newRow("every criterion off")
        << QStringList{text, QString(), QStringLiteral("CAPITALS"), QString(), more} << 2
        << OptionsChange([](ConversionOptions &o) { o.Propis = o.EmpStr = o.ByString = false; })
        << false;
    QTest::newRow("blank line between blank lines")
        << QStringList{text, QString(), QStringLiteral("   "), QString(), more} << 2 << defaults
        << false;
}

void TestLineRules::headingDetector() {
    QFETCH(QStringList, lines);
    QFETCH(int, index);
    QFETCH(OptionsChange, change);
    QFETCH(bool, expected);
    // The fixture owns the source text and the line table, so it must outlive the line passed to
    // the detector.
    SearchFixture f(lines);
    change(f.options);
    // The detector gets the line and also its index: the text is enough for capitals, length and
    // start, but the blank-lines criterion has to fetch the neighbours by index.
    QCOMPARE(IsHeadingLine(f.ctx, f.run.Line(index), index), expected);
}

// ---------------------------------------------------------------- search

void TestLineRules::searchShowsProgressInCaption_data() {
    QTest::addColumn<int>("lineCount");
    // The percentages follow index * 100 / (count - 1), so the first line shows 0 and the last
    // 100. One line would mean dividing by zero and is given 100 instead.
    QTest::addColumn<QList<int>>("percents");
    QTest::newRow("one line shows 100 %") << 1 << QList<int>{100};
    // Two steps over three lines give 0, 50 and 100.
    QTest::newRow("three lines") << 3 << QList<int>{0, 50, 100};
    // Nine lines give steps of 12.5. The halves go to the even neighbour: 12.5 becomes 12, 37.5
    // becomes 38, 62.5 becomes 62 and 87.5 becomes 88. Ordinary rounding would show 13 and 63.
    QTest::newRow("nine lines round halves to even")
        << 9 << QList<int>{0, 12, 25, 38, 50, 62, 75, 88, 100};
}

void TestLineRules::searchShowsProgressInCaption() {
    QFETCH(int, lineCount);
    QFETCH(QList<int>, percents);
    QStringList lines;
    for (int i = 0; i < lineCount; ++i)
        lines.append(QStringLiteral("some words %1").arg(i));
    SearchFixture f(lines);
    // Taken before the search, which puts this caption in front of its progress text and restores
    // it at the end.
    const QString caption = f.host.caption;
    SearchHeadings(f.ctx);

    QStringList expected;
    // One caption is expected per line, in order, so a search that skipped repaints would fail
    // here as well as one that counted wrongly.
    for (int percent : percents)
        expected.append(caption + Messages::SearchingForHeadings() + QString::number(percent) +
                        QStringLiteral("%..."));
    // The restored caption counts as one more entry in the record, so n lines leave n + 1 captions
    // behind.
    expected.append(caption);
    QCOMPARE(f.host.captions, expected);
    QCOMPARE(f.host.caption, caption);
    // A one-line text is a heading by its missing neighbour (the blank-lines test).
    QCOMPARE(f.headings.size(), lineCount == 1 ? 1 : 0);
}

void TestLineRules::searchListsFoundLinesInTextOrder() {
    // The lines cover three ways of being found: capitals, the start text and a repeat of an
    // earlier heading. The repeat must get an entry of its own, and the blanks around CHAPTER ONE
    // must survive, because a later comparison uses the line as it stands.
    SearchFixture f({QStringLiteral("Preface words"), QStringLiteral("and more of them"), QString(),
                     QStringLiteral("  CHAPTER ONE  "), QString(), QStringLiteral("text of one"),
                     QStringLiteral("Chapter Two"), QStringLiteral("text of two"),
                     QStringLiteral("  CHAPTER ONE  "), QStringLiteral("the end")});
    // If the search did not clear an old request first, it would stop at once and the expected
    // three entries would be missing.
    f.host.cancel.Request(); // left from an earlier Escape
    SearchHeadings(f.ctx);
    QCOMPARE(EntryTexts(f.headings),
             (QStringList{QStringLiteral("  CHAPTER ONE  "), QStringLiteral("Chapter Two"),
                          QStringLiteral("  CHAPTER ONE  ")}));
    QVERIFY(AllConfirmed(f.headings));
    QVERIFY(!f.host.cancel.IsRequested());

    // Detection switched off: the search finds nothing at all.
    f.headings.clear();
    // With detection off the search still may be called and has to leave the list alone. The list
    // is cleared before, so anything in it afterwards would come from this second call.
    f.options.AutoTit = false;
    SearchHeadings(f.ctx);
    QVERIFY(f.headings.isEmpty());
}

void TestLineRules::searchTicksEveryEntryOfTheList() {
    // Emptying the list is the caller's part; the search adds to it and ticks
    // every entry, those already there included.
    SearchFixture f(
        {QStringLiteral("some words"), QStringLiteral("AN ENTRY"), QStringLiteral("more words")});
    // Has to come before the append, since an entry is stored as a place within the searched text.
    // Setting another text afterwards would also empty the list.
    f.headings.SetSearchedText(f.run.SourceText);
    // "some words" is not a heading by any default criterion, so its presence in the result proves
    // that the search keeps existing entries. It goes in unticked to show that the search ticks
    // it.
    f.headings.append(HeadingEntry{f.run.Line(0), false});
    SearchHeadings(f.ctx);
    QCOMPARE(EntryTexts(f.headings),
             (QStringList{QStringLiteral("some words"), QStringLiteral("AN ENTRY")}));
    QVERIFY(AllConfirmed(f.headings));
}

void TestLineRules::headingListOutlivesTheSearchedText() {
    // The entries are views: a copy of the list must stay readable after the
    // text it was searched in is gone (the heading dialog and the hosts keep it).
    HeadingList kept;
    {
        // The text lives only inside this block, while kept is read after it. The two capital
        // lines are the headings; the trailing line feeds add empty lines at the end that must not
        // become entries.
        QString text = QStringLiteral("some words\nAN ENTRY\nmore words\nLAST ONE\n\n");
        const LineStarts lines(text);
        HeadingList headings;
        RunObserver observer;
        CancelFlag cancel;
        // This overload takes the parts one by one, without a run context, so no host or renderer
        // is needed. The plain observer and cancel flag stand in for them.
        SearchHeadings(ConversionOptions(), text, lines, headings, observer, cancel);
        kept = headings;
        // Overwriting the text before it goes out of scope makes a mistake visible: entries that
        // pointed into this string without keeping its data would read as rows of x, where freed
        // memory might still happen to show the old letters.
        text.fill(u'x');
    }
    QCOMPARE(EntryTexts(kept),
             (QStringList{QStringLiteral("AN ENTRY"), QStringLiteral("LAST ONE")}));
}

void TestLineRules::headingListKeepsEachEntrysLineAndTick() {
    // An entry is its line's place and its tick packed together: each must
    // come back as it went in, and a tick change must leave the line alone.
    const QString text = QStringLiteral("ONE\n  TWO, LONGER  \n\nTHREE");
    const LineStarts lines(text);
    HeadingList headings;
    headings.SetSearchedText(text);
    headings.append(HeadingEntry{lines[0], true});
    headings.append(HeadingEntry{lines[1], false});
    headings.append(HeadingEntry{lines[3], true});
    // The three changes cover ticked to unticked, unticked to ticked, and ticked set to ticked
    // again. The last must not act as a toggle.
    headings.SetConfirmed(0, false);
    headings.SetConfirmed(1, true);
    headings.SetConfirmed(2, true);
    QCOMPARE(headings.size(), 3);
    QCOMPARE(headings.at(0), (HeadingEntry{u"ONE", false}));
    // The blanks at both ends and the comma are still there after the tick changed, so neither the
    // start nor the length of the stored line was disturbed.
    QCOMPARE(headings.at(1), (HeadingEntry{u"  TWO, LONGER  ", true}));
    QCOMPARE(headings.at(2), (HeadingEntry{u"THREE", true}));
    // Old places mean nothing in another text, so a new searched text has to leave the list empty.
    headings.SetSearchedText(QStringLiteral("other"));
    QVERIFY(headings.isEmpty());
}

void TestLineRules::eachRunSearchesAfreshWithEveryEntryTicked() {
    RunFixture<ReviewingHost> fixture(RunOptions());
    auto &[options, run, headings, host, ctx] = fixture;
    HeadingRules(options);
    host.previewText = QStringLiteral("Intro text\nmore intro\nALPHA\ntext\nBETA\ntext");
    // The same entry is unticked in both runs. Because the host records the list before unticking,
    // the second record shows the ticks that the second search produced.
    host.untick = {0};
    fixture.Convert();
    // The second call on the same fixture is the actual test: leftovers from the first would show
    // as four entries or as ALPHA unticked.
    fixture.Convert();
    QCOMPARE(host.confirmCalls, 2);
    // The dialog of the second run got a new list: two entries, both ticked again.
    QCOMPARE(EntryTexts(host.headingsShown),
             (QStringList{QStringLiteral("ALPHA"), QStringLiteral("BETA")}));
    QVERIFY(AllConfirmed(host.headingsShown));
}

void TestLineRules::escapeStopsTheSearch() {
    // Sequence under test: the first caption moves the clock past the interval, line ONE is found,
    // the throttle then lets pending input through, and that input asks to stop. The search must
    // notice this before it turns to TWO.
    RunFixture<SlowCaptionHost> fixture{ConversionOptions()};
    auto &[options, run, headings, host, ctx] = fixture;
    // Each of the four lines is a heading, so the length of the list tells exactly how far the
    // search got.
    const QString text = QStringLiteral("ONE\nTWO\nTHREE\nFOUR");
    run.SetSourceText(text);
    int eventCalls = 0;
    // Runs whenever the search lets input through and plays the part of the key press. The counter
    // shows that this happened once.
    host.onEvents = [&] {
        ++eventCalls;
        host.cancel.Request(); // the user pressed Escape
    };
    const QString caption = host.caption;
    SearchHeadings(ctx);

    QCOMPARE(eventCalls, 1);
    // What was found before the stop is kept and ticked, not thrown away.
    QCOMPARE(EntryTexts(headings), QStringList{QStringLiteral("ONE")});
    QVERIFY(AllConfirmed(headings));
    // The search uses up the request. Left standing, it would be seen by whatever step asks next.
    QVERIFY(!host.cancel.IsRequested());
    QCOMPARE(host.caption, caption);
    // The search stopped before the second line: its caption never showed.
    QCOMPARE(host.captions.size(), 2);
}

// A host whose clock moves on by 10 ms each time it is read, as a long text
// takes time line after line.
class BusyClockHost : public RecordingHost {
public:
    // Time advances by being read, so a search that asks for the time at each line sees 1000 lines
    // take at least 10 000 ms. The member is mutable because the interface declares this method
    // const.
    qint64 ClockMs() const override { return m_clockMs += 10; }

private:
    mutable qint64 m_clockMs = 0;
};

void TestLineRules::searchLetsInputThroughWhereNoLineIsAHeading() {
    // Complements the Escape test: there input came through after a heading was found, here no
    // line is a heading, so a search that handled events only on a find would make no calls at
    // all.
    RunFixture<BusyClockHost> fixture{ConversionOptions()};
    auto &[options, run, headings, host, ctx] = fixture;
    QStringList lines;
    for (int i = 0; i < 1000; ++i)
        lines.append(QStringLiteral("words of line %1 and more words").arg(i));
    run.SetSourceText(lines.join(u'\n'));
    // The limit below asks for one call per two intervals of the simulated time, half the full
    // rate, so a few more or fewer clock readings per line do not break the test.
    int eventCalls = 0;
    host.onEvents = [&] { ++eventCalls; };
    SearchHeadings(ctx);

    QVERIFY(headings.isEmpty());
    // At least once per 50 ms of the clock, found headings or not.
    QVERIFY2(eventCalls >= 1000 * 10 / (2 * EventThrottle::IntervalMs),
             qPrintable(QString::number(eventCalls)));
}

// ---------------------------------------------------------------- heading rule

void TestLineRules::headingRule_data() {
    // Columns run from input to outcome. The untick column holds list positions, and cursorAfter
    // is the final place of the cursor in that list, 0 where no list was built.
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<OptionsChange>("change");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QList<int>>("untick");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<int>("cursorAfter");

    // Without confirmation no list is built and each line is judged while it is converted. There
    // are no entry numbers then, and so no anchors and no contents either.
    const OptionsChange detectionOnly = [](ConversionOptions &o) { o.ConfirmHeading = false; };
    const OptionsChange withToc = [](ConversionOptions &o) { o.AddTOC = true; };
    // The contents open with a line break tag on a line of its own and end with this line. Both
    // appear even when no entry is left between them.
    const QString tocEnd = QStringLiteral("<br><p>");
    // The headings get the numbers 0, 1 and 2. The first line is plain text, so the contents are
    // expected after it; mid(1) cuts it off where a case needs a heading as the very first line.
    const QStringList alphaBetaGamma = {QStringLiteral("Contents follow below."),
                                        QStringLiteral("ALPHA"),
                                        QStringLiteral("first part"),
                                        QStringLiteral("BETA"),
                                        QStringLiteral("second part"),
                                        QStringLiteral("GAMMA"),
                                        QStringLiteral("third part")};

    QTest::newRow("detection mode marks capitals")
        << QStringList{QStringLiteral("It was a quiet town."), QStringLiteral("THE ARRIVAL"),
                       QStringLiteral("He came at night.")}
        << detectionOnly << QString() << QList<int>{}
        << QStringList{QStringLiteral("It was a quiet town."),
                       QStringLiteral("<H2>THE ARRIVAL</H2>"), QStringLiteral("He came at night.")}
        << 0;
    QTest::newRow("detection mode writes no anchor and no contents")
        << QStringList{QStringLiteral("It was a quiet town."), QStringLiteral("THE ARRIVAL"),
                       QStringLiteral("He came at night.")}
        << OptionsChange([](ConversionOptions &o) {
               o.ConfirmHeading = false;
               o.AddTOC = true;
           })
        << QString() << QList<int>{}
        << QStringList{QStringLiteral("It was a quiet town."),
                       QStringLiteral("<H2>THE ARRIVAL</H2>"), QStringLiteral("He came at night.")}
        << 0;
    // The line is found by its start text, in mixed case, and changed to capitals only on output.
    // Its neighbours stay as typed.
    QTest::newRow("detection mode in upper case")
        << QStringList{QStringLiteral("It was late."), QStringLiteral("Chapter two: the storm"),
                       QStringLiteral("Rain fell.")}
        << OptionsChange([](ConversionOptions &o) {
               o.ConfirmHeading = false;
               o.ConvertToUpperCase = true;
           })
        << QString() << QList<int>{}
        << QStringList{QStringLiteral("It was late."),
                       QStringLiteral("<H2>CHAPTER TWO: THE STORM</H2>"),
                       QStringLiteral("Rain fell.")}
        << 0;
    QTest::newRow("Smart Search closes the heading with a paragraph mark")
        << QStringList{QStringLiteral("It was late."), QStringLiteral("THE STORM"),
                       QStringLiteral("Rain fell.")}
        << OptionsChange([](ConversionOptions &o) { o.ParType = ParagraphRule::SmartSearch; })
        << QString() << QList<int>{}
        << QStringList{QStringLiteral("It was late.<p>"), QStringLiteral("<H2>THE STORM</H2><p>"),
                       QStringLiteral("Rain fell.<p>")}
        << 0;
    // Lines are matched by text against the entry under the cursor, not looked up from the start.
    // The first INTERLUDE matches entry 0 and moves the cursor to 1, so the second gets anchor 1.
    // A search by text would send both to 0.
    QTest::newRow("identical heading lines numbered by their own entries")
        << QStringList{QStringLiteral("Notes on the voyage"), QStringLiteral("INTERLUDE"),
                       QStringLiteral("The sea was calm."), QStringLiteral("INTERLUDE"),
                       QStringLiteral("The sea was rough.")}
        << withToc << QString() << QList<int>{}
        << QStringList{QStringLiteral("Notes on the voyage"),
                       QStringLiteral("<br>"),
                       TocLine(0, QStringLiteral("INTERLUDE")),
                       TocLine(1, QStringLiteral("INTERLUDE")),
                       tocEnd,
                       Anchored(0, QStringLiteral("INTERLUDE")),
                       QStringLiteral("The sea was calm."),
                       Anchored(1, QStringLiteral("INTERLUDE")),
                       QStringLiteral("The sea was rough.")}
        << 1;
    // ALPHA matches entry 0 and the cursor goes to 1. BETA equals entry 1, which is unticked, so
    // the line stays plain but the cursor still goes on to 2. If it waited at BETA, GAMMA would
    // never match.
    QTest::newRow("unticked entry is no heading and the cursor moves past it")
        << alphaBetaGamma << withToc << QString() << QList<int>{1}
        << QStringList{QStringLiteral("Contents follow below."),
                       QStringLiteral("<br>"),
                       TocLine(0, QStringLiteral("ALPHA")),
                       TocLine(2, QStringLiteral("GAMMA")),
                       tocEnd,
                       Anchored(0, QStringLiteral("ALPHA")),
                       QStringLiteral("first part"),
                       QStringLiteral("BETA"),
                       QStringLiteral("second part"),
                       Anchored(2, QStringLiteral("GAMMA")),
                       QStringLiteral("third part")}
        << 2;
    QTest::newRow("confirmed headings without contents have no anchor")
        << alphaBetaGamma << OptionsChange() << QString() << QList<int>{1}
        << QStringList{QStringLiteral("Contents follow below."),
                       QStringLiteral("<H2>ALPHA</H2>"),
                       QStringLiteral("first part"),
                       QStringLiteral("BETA"),
                       QStringLiteral("second part"),
                       QStringLiteral("<H2>GAMMA</H2>"),
                       QStringLiteral("third part")}
        << 2;
    // The title has already been written as H1 and replaces the first line, so a contents entry
    // for ALPHA would have no anchor to lead to. BETA is unticked, which leaves GAMMA, still with
    // its number 2.
    QTest::newRow("title equal to the first entry leaves the contents")
        << alphaBetaGamma.mid(1) << withToc << QStringLiteral("ALPHA") << QList<int>{1}
        << QStringList{QStringLiteral("<H1>ALPHA</H1>"),    QStringLiteral("<br>"),
                       TocLine(2, QStringLiteral("GAMMA")), tocEnd,
                       QStringLiteral("first part"),        QStringLiteral("BETA"),
                       QStringLiteral("second part"),       Anchored(2, QStringLiteral("GAMMA")),
                       QStringLiteral("third part")}
        << 2;
    // The typed title differs from the first line, so the first line follows as text after the
    // contents. It is not marked as a heading and has no entry, which leaves BETA as number 1.
    QTest::newRow("typed title: heading, contents, then the first line")
        << alphaBetaGamma.mid(1, 4) << withToc << QStringLiteral("My Book") << QList<int>{}
        << QStringList{QStringLiteral("<H1>My Book</H1>"), QStringLiteral("<br>"),
                       TocLine(1, QStringLiteral("BETA")), tocEnd,
                       // The title step moved the cursor past ALPHA already.
                       QStringLiteral("ALPHA"), QStringLiteral("first part"),
                       Anchored(1, QStringLiteral("BETA")), QStringLiteral("second part")}
        << 1;
    // Its anchor is never written: an entry would link to nothing.
    QTest::newRow("single entry equal to the title leaves the contents")
        << QStringList{QStringLiteral("THE ONLY HEADING"), QStringLiteral("some text"),
                       QStringLiteral("more text")}
        << withToc << QStringLiteral("THE ONLY HEADING") << QList<int>{}
        << QStringList{QStringLiteral("<H1>THE ONLY HEADING</H1>"), QStringLiteral("<br>"), tocEnd,
                       QStringLiteral("some text"), QStringLiteral("more text")}
        << 0;
    // "The end" occurs twice, first between blank lines and later after ordinary text. The search
    // takes only the first occurrence, so the list has one entry. Blank lines do not appear in the
    // converted body.
    const QStringList theEndTwice = {QStringLiteral("Some words first"),
                                     QStringLiteral("and more words"),
                                     QString(),
                                     QStringLiteral("The end"),
                                     QString(),
                                     QStringLiteral("But then more words"),
                                     QStringLiteral("The end"),
                                     QStringLiteral("closing words")};
    // The cursor never moves beyond the last entry. It is still on entry 0 when the second "The
    // end" arrives, so that line matches too and receives the same anchor number, although the
    // search had not listed it.
    QTest::newRow("cursor stays on the last entry and matches it again")
        << theEndTwice << withToc << QString() << QList<int>{}
        << QStringList{QStringLiteral("Some words first"),
                       QStringLiteral("<br>"),
                       TocLine(0, QStringLiteral("The end")),
                       tocEnd,
                       QStringLiteral("and more words"),
                       Anchored(0, QStringLiteral("The end")),
                       QStringLiteral("But then more words"),
                       Anchored(0, QStringLiteral("The end")),
                       QStringLiteral("closing words")}
        << 0;
    // The list is not empty, so the frame of the contents is written even though its single entry
    // is unticked. The same entry also decides both matching lines, and neither is marked.
    QTest::newRow("unticked last entry: empty contents, no heading")
        << theEndTwice << withToc << QString() << QList<int>{0}
        << QStringList{QStringLiteral("Some words first"),
                       QStringLiteral("<br>"),
                       tocEnd,
                       QStringLiteral("and more words"),
                       QStringLiteral("The end"),
                       QStringLiteral("But then more words"),
                       QStringLiteral("The end"),
                       QStringLiteral("closing words")}
        << 0;
    // Capitals are applied when the heading is written and do not reach the contents, which show
    // the line as it was found. The match against the list must therefore use the line before the
    // change of case.
    QTest::newRow("upper case heading, contents as found")
        << QStringList{QStringLiteral("Prologue words"), QStringLiteral("Chapter one"),
                       QStringLiteral("It began."), QStringLiteral("Chapter two"),
                       QStringLiteral("It ended.")}
        << OptionsChange([](ConversionOptions &o) {
               o.AddTOC = true;
               o.ConvertToUpperCase = true;
           })
        << QString() << QList<int>{}
        << QStringList{QStringLiteral("Prologue words"),
                       QStringLiteral("<br>"),
                       TocLine(0, QStringLiteral("Chapter one")),
                       TocLine(1, QStringLiteral("Chapter two")),
                       tocEnd,
                       Anchored(0, QStringLiteral("CHAPTER ONE")),
                       QStringLiteral("It began."),
                       Anchored(1, QStringLiteral("CHAPTER TWO")),
                       QStringLiteral("It ended.")}
        << 1;
    // An empty list writes no contents at all, unlike the unticked case above. The lines are then
    // judged by detection during conversion, which agrees with the search and marks nothing.
    QTest::newRow("nothing found: no contents and detection finds none")
        << QStringList{QStringLiteral("plain words"), QStringLiteral("more plain words"),
                       QStringLiteral("and the end")}
        << withToc << QString() << QList<int>{}
        << QStringList{QStringLiteral("plain words"), QStringLiteral("more plain words"),
                       QStringLiteral("and the end")}
        << 0;
    QTest::newRow("contents entry replaced by the pairs as its heading is")
        << QStringList{QStringLiteral("Start of the text"), QStringLiteral("PART \"ONE\" (C)"),
                       QStringLiteral("body text")}
        << OptionsChange([](ConversionOptions &o) {
               o.AddTOC = true;
               o.ProcessTags = true;
           })
        << QString() << QList<int>{}
        << QStringList{QStringLiteral("Start of the text"),
                       QStringLiteral("<br>"),
                       TocLine(0, QStringLiteral("PART &quot;ONE&quot; &copy;")),
                       tocEnd,
                       Anchored(0, QStringLiteral("PART &quot;ONE&quot; &copy;")),
                       QStringLiteral("body text")}
        << 0;
    // The blanks must stay in the entry because the source line is compared with it as it stands.
    // Trimming happens when the text is written out, for the contents and the heading alike.
    QTest::newRow("entry keeps its blanks, contents show it trimmed")
        << QStringList{QStringLiteral("Start of the text"), QStringLiteral("   INDENTED TITLE   "),
                       QStringLiteral("body text")}
        << withToc << QString() << QList<int>{}
        << QStringList{QStringLiteral("Start of the text"),           QStringLiteral("<br>"),
                       TocLine(0, QStringLiteral("INDENTED TITLE")),  tocEnd,
                       Anchored(0, QStringLiteral("INDENTED TITLE")), QStringLiteral("body text")}
        << 0;
    // Forty blanks put the line in epigraph territory, and with five letters it is 45 characters
    // long, still within the limit for headings. Both rules claim it, and the heading wins.
    QTest::newRow("a heading replaces the epigraph marks")
        << QStringList{QStringLiteral("Some text"), QString(40, u' ') + QStringLiteral("MOTTO"),
                       QStringLiteral("more text")}
        << OptionsChange([](ConversionOptions &o) { o.AutoEp = true; }) << QString() << QList<int>{}
        << QStringList{QStringLiteral("Some text"), QStringLiteral("<H2>MOTTO</H2>"),
                       QStringLiteral("more text")}
        << 0;
    // The same line with its entry unticked falls back to the epigraph, so the decision depends on
    // the tick and not on how the line looks.
    QTest::newRow("an unticked heading keeps the epigraph marks")
        << QStringList{QStringLiteral("Some text"), QString(40, u' ') + QStringLiteral("MOTTO"),
                       QStringLiteral("more text")}
        << OptionsChange([](ConversionOptions &o) { o.AutoEp = true; }) << QString()
        << QList<int>{0}
        << QStringList{QStringLiteral("Some text"),
                       QStringLiteral("<p class=\"epigraph\">MOTTO<p>"),
                       QStringLiteral("more text")}
        << 0;
}

void TestLineRules::headingRule() {
    QFETCH(QStringList, lines);
    QFETCH(OptionsChange, change);
    QFETCH(QString, title);
    QFETCH(QList<int>, untick);
    QFETCH(QStringList, expected);
    QFETCH(int, cursorAfter);
    // The body alone could match while the cursor stands in the wrong place, for instance when no
    // further heading follows, so the cursor is compared separately below.
    const ThroughRun result = ConvertThroughRun(lines, HeadingRules, change, title, untick);
    QCOMPARE(result.body, expected);
    QCOMPARE(result.headingCursor, cursorAfter);
}

// A host whose heading dialog changes the options ("Change settings") before OK.
class ChangingHost : public RecordingHost {
public:
    OptionsChange onConfirm;

    // The options arrive by reference, and what the callback changes is what the conversion then
    // works with. The search is already over at this point, so the changes can affect only the
    // judging of lines during conversion.
    bool ConfirmHeadings(HeadingList &headings, ConversionOptions &options) override {
        const bool confirmed = RecordingHost::ConfirmHeadings(headings, options);
        // An empty callback means the settings stay as they are; the first data row uses that.
        if (onConfirm)
            onConfirm(options);
        return confirmed;
    }
};

// The search finds no heading, and the rule then judges each line by the
// options as the confirmation left them.
void TestLineRules::headingRuleJudgesByOptionsChangedInConfirmation_data() {
    QTest::addColumn<OptionsChange>("onConfirm");
    QTest::addColumn<QStringList>("expected");
    // "2 numbered words" is the one line that a switched-on digit criterion would pick. The other
    // lines have no digit, no capitals and no blank neighbours.
    const QStringList plain = {QStringLiteral("some words"), QStringLiteral("2 numbered words"),
                               QStringLiteral("more words")};
    QTest::newRow("options unchanged: no heading") << OptionsChange() << plain;
    // The search has finished with an empty list when the criterion is switched on. The line can
    // therefore become a heading only if it is judged again with the new options, not with a
    // result remembered from the search.
    QTest::newRow("a criterion switched on: its line becomes a heading")
        << OptionsChange([](ConversionOptions &o) { o.FirstNum = true; })
        << QStringList{QStringLiteral("some words"), QStringLiteral("<H2>2 numbered words</H2>"),
                       QStringLiteral("more words")};
    // A lower limit can only remove headings. The row guards against treating any changed option
    // as a reason to mark lines.
    QTest::newRow("a shorter maximum length: still no heading")
        << OptionsChange([](ConversionOptions &o) { o.Maxlength = 3; }) << plain;
}

void TestLineRules::headingRuleJudgesByOptionsChangedInConfirmation() {
    QFETCH(OptionsChange, onConfirm);
    QFETCH(QStringList, expected);
    RunFixture<ChangingHost> fixture(RunOptions());
    auto &[options, run, headings, host, ctx] = fixture;
    HeadingRules(options);
    // Both criteria are turned off explicitly so that the search finds nothing, which is the
    // precondition for judging lines during conversion.
    options.FirstNum = false;
    options.EmpStr = false;
    host.previewText = QStringLiteral("some words\r\n2 numbered words\r\nmore words");
    host.onConfirm = onConfirm;
    fixture.Convert();
    // Confirms that precondition first. If a heading had been listed, the comparison below would
    // be testing the list and not the options.
    QVERIFY(host.headingsShown.isEmpty());
    QCOMPARE(BodyLines(host.clipboard), expected);
}

// ---------------------------------------------------------------- horizontal lines

void TestLineRules::horizontalLineRule_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<OptionsChange>("change");
    QTest::addColumn<QStringList>("expected");

    const OptionsChange on = [](ConversionOptions &o) { o.ProcessHR = true; };
    // Builds input and expectation in the same way, so each row states just the middle line and
    // what becomes of it, while the neighbours show that the rule leaves other lines alone.
    const auto between = [](const QString &line) {
        return QStringList{QStringLiteral("text"), line, QStringLiteral("more")};
    };

    QTest::newRow("three dashes") << between(QStringLiteral("---")) << on << between(HR);
    QTest::newRow("indented equal signs")
        << between(QStringLiteral("    =====")) << on << between(HR);
    QTest::newRow("underscores") << between(QStringLiteral("______")) << on << between(HR);
    // Only the first three characters decide, and the whole line is replaced. The words behind
    // them do not appear anywhere in the output.
    QTest::newRow("asterisks with words: the words are lost")
        << between(QStringLiteral("*** the end ***")) << on << between(HR);
    // Two equal characters are too few, and the next row shows that three marker characters must
    // also be the same one.
    QTest::newRow("two dashes are not a rule")
        << between(QStringLiteral("--")) << on << between(QStringLiteral("--"));
    QTest::newRow("dash, equal sign, dash are not a rule")
        << between(QStringLiteral("-=-")) << on << between(QStringLiteral("-=-"));
    QTest::newRow("character not among the markers")
        << between(QStringLiteral("###")) << on << between(QStringLiteral("###"));
    // The marker set is replaced, not extended: once it holds just the equal sign, the dashes that
    // made a rule before stay text.
    QTest::newRow("rule markers changed")
        << QStringList{QStringLiteral("---"), QStringLiteral("===")}
        << OptionsChange([](ConversionOptions &o) {
               o.ProcessHR = true;
               o.FirstHR = QStringLiteral("=");
           })
        << QStringList{QStringLiteral("---"), HR};
    // An empty OptionsChange is skipped by ConvertThroughRun, so PlainRules applies as it is, with
    // horizontal lines off.
    QTest::newRow("horizontal lines off")
        << between(QStringLiteral("---")) << OptionsChange() << between(QStringLiteral("---"));
    QTest::newRow("own markup") << between(QStringLiteral("***"))
                                << OptionsChange([](ConversionOptions &o) {
                                       o.ProcessHR = true;
                                       o.HR = QStringLiteral("<hr>");
                                   })
                                << between(QStringLiteral("<hr>"));
    QTest::newRow("Smart Search adds a paragraph mark")
        << QStringList{QStringLiteral("The end."), QStringLiteral("***"),
                       QStringLiteral("Next part.")}
        << OptionsChange([](ConversionOptions &o) {
               o.ProcessHR = true;
               o.ParType = ParagraphRule::SmartSearch;
           })
        << QStringList{QStringLiteral("The end.<p>"), HR + QStringLiteral("<p>"),
                       QStringLiteral("Next part.<p>")};
    // The asterisk is a list marker as well as a rule marker, so the line qualifies for both. The
    // rule is tried first and nothing of the item remains.
    QTest::newRow("a rule line is no list item")
        << between(QStringLiteral("*** more")) << OptionsChange([](ConversionOptions &o) {
               o.ProcessHR = true;
               o.ProcessLists = true;
           })
        << between(HR);
}

void TestLineRules::horizontalLineRule() {
    QFETCH(QStringList, lines);
    QFETCH(OptionsChange, change);
    QFETCH(QStringList, expected);
    QCOMPARE(ConvertThroughRun(lines, PlainRules, change).body, expected);
}

// ---------------------------------------------------------------- tables

void TestLineRules::tableRule_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<OptionsChange>("change");
    QTest::addColumn<QStringList>("expected");

    // In the rows below the first number selects the separator, 0 for the broken bar, 1 for the
    // semicolon and 2 for the comma, and the second the header character, 0 for equal signs and 1
    // for dashes. -1 means none. The values are captured by copy because the function is stored
    // and called later.
    const auto tables = [](int sepType, int headType) {
        return OptionsChange([sepType, headType](ConversionOptions &o) {
            o.ProcessTables = true;
            o.SepType = static_cast<ColumnSeparator>(sepType);
            o.HeadType = headType;
        });
    };
    const OptionsChange semicolons = tables(1, -1);
    const OptionsChange equalsBorders = tables(1, 0);
    const QString border = QString(10, u'=');

    // A row learns its place from its neighbours: no row before it opens the table, no row after
    // it closes it. The table tags share the line with the row, so the number of lines does not
    // change.
    QTest::newRow("first, inner and last row")
        << QStringList{QStringLiteral("Prices:"), QStringLiteral("tea;2"), QStringLiteral("milk;3"),
                       QStringLiteral("bread;1"), QStringLiteral("That is all.")}
        << semicolons
        << QStringList{QStringLiteral("Prices:"), TabStr + Row({"tea", "2"}), Row({"milk", "3"}),
                       Row({"bread", "1"}) + QStringLiteral("</table>"),
                       QStringLiteral("That is all.")};
    QTest::newRow("only row") << QStringList{QStringLiteral("Before"), QStringLiteral("a;b"),
                                             QStringLiteral("After")}
                              << semicolons
                              << QStringList{QStringLiteral("Before"),
                                             TabStr + Row({"a", "b"}) + "</table>",
                                             QStringLiteral("After")};
    // Splitting gives an empty piece before the first and after the last separator. Those two are
    // dropped, while the next row shows that an empty piece between two separators remains a cell.
    QTest::newRow("separators at both ends give no empty cells")
        << QStringList{QStringLiteral("Before"), QStringLiteral(";a;b;"), QStringLiteral("After")}
        << semicolons
        << QStringList{QStringLiteral("Before"), TabStr + Row({"a", "b"}) + "</table>",
                       QStringLiteral("After")};
    QTest::newRow("empty cell inside the row stays")
        << QStringList{QStringLiteral("a;;b")} << semicolons
        << QStringList{TabStr + Row({"a", "", "b"}) + "</table>"};
    // Both pieces of a lone separator are empty and lie at the edges, so no cell is left. The line
    // still counts as a row and opens and closes its own table.
    QTest::newRow("a lone separator gives an empty row")
        << QStringList{QStringLiteral("Before"), QStringLiteral(";"), QStringLiteral("After")}
        << semicolons
        << QStringList{QStringLiteral("Before"), TabStr + "<tr></tr></table>",
                       QStringLiteral("After")};
    // The indent of the line goes, but blanks next to the separator belong to the cells and are
    // kept.
    QTest::newRow("indented row is built from the trimmed line")
        << QStringList{QStringLiteral("   a ; b")} << semicolons
        << QStringList{TabStr + QStringLiteral("<tr><td>a </td><td> b</td></tr></table>")};
    // The line of equal signs produces no output. As it holds no separator it is no row either, so
    // the heading row has no following row and closes its table, and Ann's row opens a new one.
    QTest::newRow("header line ends one table and starts the next")
        << QStringList{QStringLiteral("Name;Age"), border, QStringLiteral("Ann;30"),
                       QStringLiteral("Bob;41")}
        << equalsBorders
        << QStringList{TabStr + Row({"Name", "Age"}) + "</table>", TabStr + Row({"Ann", "30"}),
                       Row({"Bob", "41"}) + "</table>"};
    // With both rules on, the line of equal signs becomes a visible horizontal line instead of
    // vanishing, which shows the order in which the two are tried. The tables on either side are
    // unaffected.
    QTest::newRow("header line is a rule first when rules are on")
        << QStringList{QStringLiteral("Name;Age"), border, QStringLiteral("Ann;30")}
        << OptionsChange([](ConversionOptions &o) {
               o.ProcessTables = true;
               o.SepType = ColumnSeparator::Semicolon;
               o.HeadType = 0;
               o.ProcessHR = true;
           })
        << QStringList{TabStr + Row({"Name", "Age"}) + "</table>", HR,
                       TabStr + Row({"Ann", "30"}) + "</table>"};
    // Looking for the separator comes before the header test, so a line of equal signs that
    // contains one is an ordinary row.
    QTest::newRow("header line holding the separator is a row")
        << QStringList{QStringLiteral("a;1"), QStringLiteral("===;======"), QStringLiteral("b;2")}
        << equalsBorders
        << QStringList{TabStr + Row({"a", "1"}), Row({"===", "======"}),
                       Row({"b", "2"}) + "</table>"};
    // Five characters are too short for a header line, which is why the line survives as text. The
    // samples of eight and ten are long enough.
    QTest::newRow("five header characters are text")
        << QStringList{QStringLiteral("Before"), QStringLiteral("====="), QStringLiteral("After")}
        << equalsBorders
        << QStringList{QStringLiteral("Before"), QStringLiteral("====="), QStringLiteral("After")};
    QTest::newRow("dashes as header character")
        << QStringList{QStringLiteral("Before"), QString(8, u'-'), QStringLiteral("After")}
        << tables(1, 1) << QStringList{QStringLiteral("Before"), QStringLiteral("After")};
    QTest::newRow("no header character: a border line stays")
        << QStringList{QStringLiteral("Before"), border, QStringLiteral("After")} << semicolons
        << QStringList{QStringLiteral("Before"), border, QStringLiteral("After")};
    QTest::newRow("no separator chosen") << QStringList{QStringLiteral("a;b")} << tables(-1, 0)
                                         << QStringList{QStringLiteral("a;b")};
    QTest::newRow("broken bar separator")
        << QStringList{QStringLiteral("a\u00A6b"), QStringLiteral("c;d")} << tables(0, -1)
        << QStringList{TabStr + Row({"a", "b"}) + "</table>", QStringLiteral("c;d")};
    QTest::newRow("comma separator") << QStringList{QStringLiteral("x,y,z")} << tables(2, -1)
                                     << QStringList{TabStr + Row({"x", "y", "z"}) + "</table>"};
    // Inner rows get no paragraph tag, since it would land inside the table. It follows once,
    // behind the closing tag.
    QTest::newRow("Smart Search ends the table with a paragraph mark")
        << QStringList{QStringLiteral("a;1"), QStringLiteral("b;2")}
        << OptionsChange([](ConversionOptions &o) {
               o.ProcessTables = true;
               o.SepType = ColumnSeparator::Semicolon;
               o.ParType = ParagraphRule::SmartSearch;
           })
        << QStringList{TabStr + Row({"a", "1"}), Row({"b", "2"}) + "</table><p>"};
    // "-debt" starts with a list marker but has rows before and after it, which makes it a middle
    // row. The list rule must not touch it.
    const QStringList debts = {QStringLiteral("Balance;10"), QStringLiteral("-debt;-4"),
                               QStringLiteral("Total;6")};
    const QStringList debtRows = {TabStr + Row({"Balance", "10"}), Row({"-debt", "-4"}),
                                  Row({"Total", "6"}) + "</table>"};
    QTest::newRow("inner row starting with a list marker is no item")
        << debts << OptionsChange([](ConversionOptions &o) {
               o.ProcessTables = true;
               o.SepType = ColumnSeparator::Semicolon;
               o.ProcessLists = true;
           })
        << debtRows;
    // Repeats the case with compression off, because the line then takes a different way through
    // the conversion and must still be kept from the list rule.
    QTest::newRow("inner row is no item without compression either")
        << debts << OptionsChange([](ConversionOptions &o) {
               o.ProcessTables = true;
               o.SepType = ColumnSeparator::Semicolon;
               o.ProcessLists = true;
               o.CompressHTML = false;
           })
        << debtRows;
    // The edge test and its cuts count characters: an emoji is one of the
    // five cut and can stand before "/t".
    QTest::newRow("an emoji is one character of the edge cut")
        << QStringList{QStringLiteral("q"), QStringLiteral("a/tx\U0001F600;b"),
                       QStringLiteral("\U0001F600/t;b"), QStringLiteral("q")}
        << semicolons
        << QStringList{QStringLiteral("q"), TabStr + QStringLiteral("<tr></td><td>b</td></tr>"),
                       QStringLiteral("<tr>td><td>b</td></tr></table>"), QStringLiteral("q")};
    // The paragraph tag comes from the paragraph mode, which reacts to the indent. The indent
    // itself must be gone even though the table rule looked at the line first and declined it.
    QTest::newRow("tables on: an indented line is still trimmed")
        << QStringList{QStringLiteral("Intro"), QStringLiteral("    indented paragraph"),
                       QStringLiteral("end")}
        << semicolons
        << QStringList{QStringLiteral("Intro"), QStringLiteral("<p>indented paragraph"),
                       QStringLiteral("end")};
    // Having tables on must not hide the marker behind the indent from the list rule.
    QTest::newRow("tables on: indented list items are still found")
        << QStringList{QStringLiteral("Shopping:"), QStringLiteral("   * apples"),
                       QStringLiteral("   * pears"), QStringLiteral("Done.")}
        << OptionsChange([](ConversionOptions &o) {
               o.ProcessTables = true;
               o.SepType = ColumnSeparator::Semicolon;
               o.ProcessLists = true;
           })
        << QStringList{QStringLiteral("Shopping:"), UL + QStringLiteral("<LI> apples"),
                       QStringLiteral("<LI> pears</UL>"), QStringLiteral("Done.")};
}

void TestLineRules::tableRule() {
    QFETCH(QStringList, lines);
    QFETCH(OptionsChange, change);
    QFETCH(QStringList, expected);
    QCOMPARE(ConvertThroughRun(lines, PlainRules, change).body, expected);
}

// ---------------------------------------------------------------- lists

void TestLineRules::listRule_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<OptionsChange>("change");
    QTest::addColumn<QStringList>("expected");

    const OptionsChange lists = [](ConversionOptions &o) { o.ProcessLists = true; };

    // Works like the table rows: no item before opens the list, no item after closes it. The
    // marker is replaced by the item tag, and the blank behind it stays.
    QTest::newRow("first, inner and last item")
        << QStringList{QStringLiteral("Fruit:"), QStringLiteral("* apples"),
                       QStringLiteral("* pears"), QStringLiteral("* plums"),
                       QStringLiteral("That is all.")}
        << lists
        << QStringList{QStringLiteral("Fruit:"), UL + QStringLiteral("<LI> apples"),
                       QStringLiteral("<LI> pears"), QStringLiteral("<LI> plums</UL>"),
                       QStringLiteral("That is all.")};
    QTest::newRow("only item") << QStringList{QStringLiteral("Fruit:"), QStringLiteral("* apples"),
                                              QStringLiteral("That is all.")}
                               << lists
                               << QStringList{QStringLiteral("Fruit:"),
                                              UL + QStringLiteral("<LI> apples</UL>"),
                                              QStringLiteral("That is all.")};
    // Items belong together only while the marker is the same, so a change from asterisk to dash
    // closes one list and opens another.
    QTest::newRow("a different marker ends the list")
        << QStringList{QStringLiteral("Fruit:"), QStringLiteral("* apples"),
                       QStringLiteral("- pears"), QStringLiteral("end")}
        << lists
        << QStringList{QStringLiteral("Fruit:"), UL + QStringLiteral("<LI> apples</UL>"),
                       UL + QStringLiteral("<LI> pears</UL>"), QStringLiteral("end")};
    // An item needs at least three characters. "*a" has two and passes through unchanged.
    QTest::newRow("two characters are no item")
        << QStringList{QStringLiteral("Fruit:"), QStringLiteral("*a"), QStringLiteral("end")}
        << lists
        << QStringList{QStringLiteral("Fruit:"), QStringLiteral("*a"), QStringLiteral("end")};
    // The marker and the emoji are three UTF-16 units but two characters. Counting units would
    // wrongly make this an item.
    QTest::newRow("a marker and an emoji are two characters, no item")
        << QStringList{QStringLiteral("Fruit:"), QStringLiteral("*\U0001F34E"),
                       QStringLiteral("end")}
        << lists
        << QStringList{QStringLiteral("Fruit:"), QStringLiteral("*\U0001F34E"),
                       QStringLiteral("end")};
    // Whether the list closes is decided by the marker of the next line alone, not by its length.
    // "*a" has the marker, so no closing tag follows the first item, although "*a" itself is
    // written as text.
    QTest::newRow("a too short next line with the marker keeps the list open")
        << QStringList{QStringLiteral("* apples"), QStringLiteral("*a")} << lists
        << QStringList{UL + QStringLiteral("<LI> apples"), QStringLiteral("*a")};
    // The full stop is among the default markers, so the first dot is taken as the marker and the
    // other two stay in the item text.
    QTest::newRow("ellipsis written as full stops")
        << QStringList{QStringLiteral("He said"), QStringLiteral("...and so it went"),
                       QStringLiteral("end")}
        << lists
        << QStringList{QStringLiteral("He said"), UL + QStringLiteral("<LI>..and so it went</UL>"),
                       QStringLiteral("end")};
    QTest::newRow("indented items")
        << QStringList{QStringLiteral("List:"), QStringLiteral("   - one"),
                       QStringLiteral("\t- two"), QStringLiteral("end")}
        << lists
        << QStringList{QStringLiteral("List:"), UL + QStringLiteral("<LI> one"),
                       QStringLiteral("<LI> two</UL>"), QStringLiteral("end")};
    // Blanks inside the item are reduced to one each, including the three right after the marker,
    // which leave the single blank behind the item tag.
    QTest::newRow("item text compressed")
        << QStringList{QStringLiteral("*   spaced    out")} << lists
        << QStringList{UL + QStringLiteral("<LI> spaced out</UL>")};
    // With the asterisk as sole marker, the dash neither starts an item nor continues the list, so
    // the first item also closes it.
    QTest::newRow("marker not among the list markers")
        << QStringList{QStringLiteral("* apples"), QStringLiteral("- pears")}
        << OptionsChange([](ConversionOptions &o) {
               o.ProcessLists = true;
               o.FirstList = QStringLiteral("*");
           })
        << QStringList{UL + QStringLiteral("<LI> apples</UL>"), QStringLiteral("- pears")};
    QTest::newRow("lists off") << QStringList{QStringLiteral("* apples")} << OptionsChange()
                               << QStringList{QStringLiteral("* apples")};
    QTest::newRow("Smart Search ends the list with a paragraph mark")
        << QStringList{QStringLiteral("Fruit:"), QStringLiteral("* apples"),
                       QStringLiteral("* pears"), QStringLiteral("More text.")}
        << OptionsChange([](ConversionOptions &o) {
               o.ProcessLists = true;
               o.ParType = ParagraphRule::SmartSearch;
           })
        << QStringList{QStringLiteral("Fruit:<p>"), UL + QStringLiteral("<LI> apples"),
                       QStringLiteral("<LI> pears</UL><p>"), QStringLiteral("More text.<p>")};
    // The line has a marker and is in capitals. Detection comes before the list rule, and the
    // asterisks stay because they are heading text here.
    QTest::newRow("a heading is no item")
        << QStringList{QStringLiteral("intro text"), QStringLiteral("* NOTE *"),
                       QStringLiteral("more text")}
        << OptionsChange([](ConversionOptions &o) {
               o.ProcessLists = true;
               o.AutoTit = true;
               o.ConfirmHeading = false;
           })
        << QStringList{QStringLiteral("intro text"), QStringLiteral("<H2>* NOTE *</H2>"),
                       QStringLiteral("more text")};
    // The first line goes to the table rule, so no list is opened. The second line looks only at
    // the marker of the line before, takes itself for a later item and therefore closes a list
    // without an opening tag.
    QTest::newRow("first row of a table is no item, yet its marker continues a list")
        << QStringList{QStringLiteral("* a;b"), QStringLiteral("* c")}
        << OptionsChange([](ConversionOptions &o) {
               o.ProcessLists = true;
               o.ProcessTables = true;
               o.SepType = ColumnSeparator::Semicolon;
           })
        << QStringList{TabStr + Row({"* a", "b"}) + "</table>", QStringLiteral("<LI> c</UL>")};
}

void TestLineRules::listRule() {
    QFETCH(QStringList, lines);
    QFETCH(OptionsChange, change);
    QFETCH(QStringList, expected);
    QCOMPARE(ConvertThroughRun(lines, PlainRules, change).body, expected);
}

// ---------------------------------------------------------------- search and replace

void TestLineRules::searchAndReplace_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<OptionsChange>("change");
    QTest::addColumn<QStringList>("expected");

    // Uses the pairs that RunOptions loaded from the default lines, so these cases also depend on
    // that default table.
    const OptionsChange defaultPairs = [](ConversionOptions &o) { o.ProcessTags = true; };
    const OptionsChange pairsAndTables = [](ConversionOptions &o) {
        o.ProcessTags = true;
        o.ProcessTables = true;
        o.SepType = ColumnSeparator::Semicolon;
    };
    // The list of pairs is copied into the returned function, since that function runs long after
    // this call has ended. The separator is set in both variants and matters only when tables are
    // on.
    const auto ownPairs = [](QList<ReplacePair> pairs, bool tables) {
        return OptionsChange([pairs, tables](ConversionOptions &o) {
            o.ProcessTags = true;
            o.ReplacePairs = pairs;
            o.ProcessTables = tables;
            o.SepType = ColumnSeparator::Semicolon;
        });
    };
    // Empties a cell through replacement, as opposed to a cell that was empty in the source. The
    // row rule treats the two differently.
    const ReplacePair notAvailableToEmpty{QStringLiteral("N/A"), QString()};

    QTest::newRow("escapes a plain line")
        << QStringList{QStringLiteral("if a < b and \"c\" > d")} << defaultPairs
        << QStringList{QStringLiteral("if a &lt; b and &quot;c&quot; &gt; d")};
    QTest::newRow("search ignores case, replacement as typed")
        << QStringList{QStringLiteral("(C) and (c), (R) -- done")} << defaultPairs
        << QStringList{QStringLiteral("&copy; and &copy;, &reg; \u2014 done")};
    // The first pair turns "a cat" into "b cbt". The second looks for a capital B, ignores case
    // and gives "c cct". Both letters written by the first pair are found again.
    QTest::newRow("each pair works on the result of the one before")
        << QStringList{QStringLiteral("a cat")}
        << ownPairs({{QStringLiteral("a"), QStringLiteral("b")},
                     {QStringLiteral("B"), QStringLiteral("c")}},
                    false)
        << QStringList{QStringLiteral("c cct")};
    QTest::newRow("a pair without search text changes nothing")
        << QStringList{QStringLiteral("text")}
        << ownPairs({{QString(), QStringLiteral("x")}}, false)
        << QStringList{QStringLiteral("text")};
    // Replacement has to work on the cells before the row tags are put around them. Applied to the
    // finished row, the pair for the angle bracket would escape the tags as well.
    QTest::newRow("table row: cells escaped, row tags intact")
        << QStringList{QStringLiteral("Before"), QStringLiteral("a<b;\"quoted\""),
                       QStringLiteral("After")}
        << pairsAndTables
        << QStringList{QStringLiteral("Before"),
                       TabStr + Row({"a&lt;b", "&quot;quoted&quot;"}) + "</table>",
                       QStringLiteral("After")};
    QTest::newRow("table row: every cell replaced")
        << QStringList{QStringLiteral("(c) Ann;x > y;A--B")} << pairsAndTables
        << QStringList{TabStr + Row({"&copy; Ann", "x &gt; y", "A\u2014B"}) + "</table>"};
    // The edge pieces are dropped as in a row without replacements, so replacing cell by cell
    // leaves no empty cells at the ends.
    QTest::newRow("table row: separators at both ends still dropped")
        << QStringList{QStringLiteral(";a<b;")} << pairsAndTables
        << QStringList{TabStr + Row({"a&lt;b"}) + "</table>"};
    // Whether an edge cell is dropped depends on its text in the source. "N/A" is not empty there,
    // so the cell stays in place and the columns of the row still line up.
    QTest::newRow("table row: a first cell replaced by nothing stays a cell")
        << QStringList{QStringLiteral("N/A;5;7")} << ownPairs({notAvailableToEmpty}, true)
        << QStringList{TabStr + Row({"", "5", "7"}) + "</table>"};
    QTest::newRow("table row: a last cell replaced by nothing stays a cell")
        << QStringList{QStringLiteral("5;7;N/A")} << ownPairs({notAvailableToEmpty}, true)
        << QStringList{TabStr + Row({"5", "7", ""}) + "</table>"};
    // The replacement itself ends in an opening cell tag. If the row's end were examined after the
    // replacement, that text could be taken for the row's own markup and cut away.
    QTest::newRow("table row: a replacement ending in a cell tag keeps the row closed")
        << QStringList{QStringLiteral("x;y")}
        << ownPairs({{QStringLiteral("y"), QStringLiteral("a<td>")}}, true)
        << QStringList{TabStr + Row({"x", "a<td>"}) + "</table>"};
    // The edge test sees "/t" or "<t" in a cell's own text: the row is cut
    // where the plain row is cut, and the cells left keep their text.
    QTest::newRow("table row: cells cut like the plain row")
        << QStringList{QStringLiteral("q"), QStringLiteral("a/t;b<c"), QStringLiteral("x;b<tt>"),
                       QStringLiteral("q")}
        << pairsAndTables
        << QStringList{QStringLiteral("q"), TabStr + QStringLiteral("<tr>td><td>b&lt;c</td></tr>"),
                       QStringLiteral("<tr><td>x</td><td>b</tr></table>"), QStringLiteral("q")};
    // Take the first cell followed by its closing tag: a, slash, t, x and the emoji are five
    // characters and are cut, which leaves the closing tag as the start of the row. Counted in
    // units the emoji is two, so a cut of five units would split it in half.
    QTest::newRow("table row: an emoji is one character of the edge cut")
        << QStringList{QStringLiteral("a/tx\U0001F600;b<c")} << pairsAndTables
        << QStringList{TabStr + QStringLiteral("<tr></td><td>b&lt;c</td></tr></table>")};
    // In the finished row there is no blank between the first address and the tags behind it, so a
    // search for the next blank would run into the markup. Handling each cell alone ends the first
    // address with its cell, and the second one at the blank before y.
    QTest::newRow("table row: an address ends at its cell")
        << QStringList{QStringLiteral("site;http://a.org;ftp://b.org/x y")}
        << OptionsChange([](ConversionOptions &o) {
               o.ConvertLinks = true;
               o.ProcessTables = true;
               o.SepType = ColumnSeparator::Semicolon;
           })
        << QStringList{TabStr +
                       Row({"site", "<a href=\"http://a.org\">http://a.org</a>",
                            "<a href=\"ftp://b.org/x\">ftp://b.org/x</a> y"}) +
                       "</table>"};
    // The heading tags are added after the pairs have worked on the text, so the bracket inside is
    // escaped and those of the tags are not.
    QTest::newRow("heading marks are not replaced")
        << QStringList{QStringLiteral("intro text"), QStringLiteral("A < B"),
                       QStringLiteral("more text")}
        << OptionsChange([](ConversionOptions &o) {
               o.ProcessTags = true;
               o.AutoTit = true;
               o.ConfirmHeading = false;
           })
        << QStringList{QStringLiteral("intro text"), QStringLiteral("<H2>A &lt; B</H2>"),
                       QStringLiteral("more text")};
    // The pairs run first and turn the closing bracket into an entity. The address then extends to
    // the next blank and takes the entity in, while the tags of the link are added afterwards and
    // stay unescaped.
    QTest::newRow("links come after the pairs and stay markup")
        << QStringList{QStringLiteral("Mail us at <http://a.org> now")}
        << OptionsChange([](ConversionOptions &o) {
               o.ProcessTags = true;
               o.ConvertLinks = true;
           })
        << QStringList{QStringLiteral("Mail us at &lt;") +
                       Link(QStringLiteral("http://a.org&gt;")) + QStringLiteral(" now")};
}

void TestLineRules::searchAndReplace() {
    QFETCH(QStringList, lines);
    QFETCH(OptionsChange, change);
    QFETCH(QStringList, expected);
    QCOMPARE(ConvertThroughRun(lines, PlainRules, change).body, expected);
}

namespace {

// Enough pairs for the one-pass search of a line: pairs that occur nowhere
// around the ones under test.
QList<ReplacePair> AmongManyPairs(const QList<ReplacePair> &pairs) {
    // Forty filler pairs surround the ones under test, twenty on each side, so their places in the
    // table shift but their order does not. The x after the number keeps one filler from being the
    // beginning of another, such as 1 and 10, and none occurs in the sample lines.
    QList<ReplacePair> all;
    for (int i = 0; i < 20; ++i)
        all.append({QStringLiteral("zq%1x").arg(i), QStringLiteral("never")});
    all += pairs;
    for (int i = 20; i < 40; ++i)
        all.append({QStringLiteral("zq%1x").arg(i), QStringLiteral("never")});
    return all;
}

} // namespace

void TestLineRules::manyPairs_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QList<ReplacePair>>("pairs");
    QTest::addColumn<QString>("expected");

    using P = QList<ReplacePair>;
    // Capital and small letters are matched one to one. The Greek and Cyrillic words are found in
    // any case, but STRASSE stays, because finding it would mean matching the sharp s against two
    // letters.
    QTest::newRow("case-insensitive beyond ASCII")
        << QStringLiteral("Дом, ДОМ и дом; STRASSE Straße; ΣΟΦΊΑ σοφία")
        << P{{QStringLiteral("дом"), QStringLiteral("house")},
             {QStringLiteral("straße"), QStringLiteral("street")},
             {QStringLiteral("Σοφία"), QStringLiteral("wisdom")}}
        << QStringLiteral("house, house и house; STRASSE street; wisdom wisdom");
    // The line becomes "dog" and then "wolf". A search in one pass over the source line would not
    // find DOG there, so it must look again at what was written.
    QTest::newRow("a later pair finds what an earlier one wrote")
        << QStringLiteral("cat")
        << P{{QStringLiteral("cat"), QStringLiteral("dog")},
             {QStringLiteral("DOG"), QStringLiteral("wolf")}}
        << QStringLiteral("wolf");
    // The same two steps in the opposite order. When "dog" appears, its pair has already had its
    // turn, so a second look must be limited to pairs further down the table.
    QTest::newRow("an earlier pair does not see what a later one wrote")
        << QStringLiteral("cat")
        << P{{QStringLiteral("dog"), QStringLiteral("wolf")},
             {QStringLiteral("cat"), QStringLiteral("dog")}}
        << QStringLiteral("dog");
    // Removing the dash gives "abcd", and only then do b and c stand side by side for the second
    // pair. A new match can therefore begin before the place that was replaced.
    QTest::newRow("a replacement joins with its neighbours")
        << QStringLiteral("ab-cd")
        << P{{QStringLiteral("-"), QString()}, {QStringLiteral("bc"), QStringLiteral("X")}}
        << QStringLiteral("aXd");
    // "she" begins earlier in the line, but "hers" comes first in the table and wins. After it the
    // line is "us[1]", where neither of the other two texts is left.
    QTest::newRow("overlapping search texts") << QStringLiteral("ushers")
                                              << P{{QStringLiteral("hers"), QStringLiteral("[1]")},
                                                   {QStringLiteral("she"), QStringLiteral("[2]")},
                                                   {QStringLiteral("he"), QStringLiteral("[3]")}}
                                              << QStringLiteral("us[1]");
    // Covers a surrogate pair both as text to step over and as a search text of its own.
    QTest::newRow("a line with an emoji") << QStringLiteral("smile \U0001F600 SMILE")
                                          << P{{QStringLiteral("smile"), QStringLiteral("grin")},
                                               {QStringLiteral("\U0001F600"), QStringLiteral(":)")}}
                                          << QStringLiteral("grin :) grin");
    QTest::newRow("a replacement that writes an emoji")
        << QStringLiteral("ok fine")
        << P{{QStringLiteral("ok"), QStringLiteral("\U0001F44D")},
             {QStringLiteral("FINE"), QStringLiteral("good")}}
        << QStringLiteral("\U0001F44D good");
    QTest::newRow("search texts without letters match exactly")
        << QStringLiteral("1/2 and 1/2, 3/4")
        << P{{QStringLiteral("1/2"), QStringLiteral("\u00BD")}}
        << QStringLiteral("\u00BD and \u00BD, 3/4");
}

// The same results with many pairs as with a few: the pairs work one after the
// other in table order, each on the result of the pair before.
void TestLineRules::manyPairs() {
    // Each row runs twice, alone and among the filler pairs, against the same expected line. A
    // failure in the second comparison alone points to the search used for large tables.
    QFETCH(QString, line);
    QFETCH(QList<ReplacePair>, pairs);
    QFETCH(QString, expected);
    const auto withPairs = [](const QList<ReplacePair> &chosen) {
        return OptionsChange([chosen](ConversionOptions &o) {
            o.ProcessTags = true;
            o.ReplacePairs = chosen;
        });
    };
    QCOMPARE(ConvertThroughRun({line}, PlainRules, withPairs(pairs)).body, QStringList{expected});
    QCOMPARE(ConvertThroughRun({line}, PlainRules, withPairs(AmongManyPairs(pairs))).body,
             QStringList{expected});
}

void TestLineRules::blankCompression_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("expected");
    // Seventeen letters are longer than two groups of eight, so the stretches copied between the
    // squeezed runs are long as well.
    const QString letters = QStringLiteral("abcdefghijklmnopq");
    QTest::newRow("single spaces stay")
        << QStringLiteral("The quick brown fox jumps over the lazy dog")
        << QStringLiteral("The quick brown fox jumps over the lazy dog");
    // The two blanks are units 7 and 8, the last of one group of eight and the first of the next.
    // A check confined to one group at a time would miss the pair.
    QTest::newRow("two spaces across eight units")
        << QStringLiteral("abcdefg  hijklmnop") << QStringLiteral("abcdefg hijklmnop");
    QTest::newRow("two spaces inside eight units")
        << QStringLiteral("abc  defghijklmnop") << QStringLiteral("abc defghijklmnop");
    // Tab and no-break space count as blanks like the space, so a mixed run becomes one space, not
    // a copy of its first character.
    QTest::newRow("tab and no-break space in a long line")
        << QStringLiteral("0123456789\t\u00A0abcdefghij \tklm")
        << QStringLiteral("0123456789 abcdefghij klm");
    QTest::newRow("text after a squeezed run moves up")
        << QStringLiteral("  ") + letters + QStringLiteral("   ") + letters + letters
        << QStringLiteral(" ") + letters + QStringLiteral(" ") + letters + letters;
    QTest::newRow("a tab before a space at the start of eight units")
        << QStringLiteral("abcdefg\t hijklmnopq") << QStringLiteral("abcdefg hijklmnopq");
    QTest::newRow("only spaces") << QString(20, u' ') << QStringLiteral(" ");
    QTest::newRow("runs of every blank, several in a line")
        << QStringLiteral("a \t\u00A0 b\t\tc  d\u00A0") << QStringLiteral("a b c d ");
    // A single blank of another kind is no run, yet it still has to be changed to a space. Looking
    // for doubled blanks alone would leave it.
    QTest::newRow("a no-break space alone between words")
        << QStringLiteral("word\u00A0word") << QStringLiteral("word word");
    QTest::newRow("a leading tab before a long word")
        << QStringLiteral("\tabcdefghijkl") << QStringLiteral(" abcdefghijkl");
    // Whole groups here consist of nothing but blanks, and the run must still give one space. The
    // tabs at the end become one space and are not trimmed away.
    QTest::newRow("a run over several eight-unit chunks, tabs at the end")
        << QStringLiteral("x") + QString(30, u' ') + QStringLiteral("y\t\t\t")
        << QStringLiteral("x y ");
    // The line has 13 units, so the two blanks at 10 and 11 lie in the remainder after the one
    // full group.
    QTest::newRow("two spaces in the units after the last eight")
        << QStringLiteral("abcdefghij  k") << QStringLiteral("abcdefghij k");
    QTest::newRow("a space ending eight units, another after them near the end")
        << QStringLiteral("abcdefg  ij") << QStringLiteral("abcdefg ij");
    QTest::newRow("a tab as the last unit after eight")
        << QStringLiteral("abcdefghi\t") << QStringLiteral("abcdefghi ");
    QTest::newRow("two spaces across the first eight units' end")
        << QStringLiteral("abcdefg  hijklmnop") << QStringLiteral("abcdefg hijklmnop");
    QTest::newRow("a second run right after eight units past the first")
        << QStringLiteral("a  bcdefghi  jklmnopqrs") << QStringLiteral("a bcdefghi jklmnopqrs");
    // The blanks stand at units 1, 9 and 17, eight apart. After the tab at 1 has been handled,
    // those at the same distance must not be taken for a continuation of it.
    QTest::newRow("spaces after a run, eight units on, are single")
        << QStringLiteral("a\tbcdefgh ijklmno p") << QStringLiteral("a bcdefgh ijklmno p");
    // The no-break space is unit 19 of a 20-unit line, behind two full groups, and has to be
    // changed although nothing follows it.
    QTest::newRow("a no-break space as the last unit past sixteen")
        << QStringLiteral("abcdefgh ijklmnopqr\u00A0") << QStringLiteral("abcdefgh ijklmnopqr ");
    // Lines of letters and blanks drawn with a fixed seed, against the rule
    // applied one unit at a time: blanks often, and blanks now and then.
    const QChar alphabet[] = {u'a', u'b', u' ', u' ', u'\t', QChar(0x00A0), u'c',
                              u'd', u'e', u'f', u'g', u'h',  u'i',          u'j'};
    QRandomGenerator random(15);
    for (int n = 0; n < 80; ++n) {
        QString line;
        // Lengths run from 0 to 47, so the empty line can come up as well.
        const int length = random.bounded(48);
        // The first 40 lines draw from the first six characters, four of which are blanks, and so
        // consist mostly of runs. The others draw from all 14 and have longer words. The order of
        // the alphabet matters for this.
        const int drawnFrom = n < 40 ? 6 : int(std::size(alphabet));
        for (int k = 0; k < length; ++k)
            line += alphabet[random.bounded(drawnFrom)];
        QString expected;
        for (QChar c : line) {
            // A deliberately simple reference: change each blank to a space and drop it if the
            // result already ends in one. It shares IsBlank with the code under test, so it checks
            // the squeezing and not the choice of blank characters.
            const QChar blank = IsBlank(c) ? QChar(u' ') : c;
            if (!(blank == u' ' && expected.endsWith(u' ')))
                expected += blank;
        }
        QTest::addRow("random line %d", n) << line << expected;
    }
}

void TestLineRules::blankCompression() {
    QFETCH(QString, line);
    QFETCH(QString, expected);
    // Built from the raw characters, so it shares no data with line. A plain copy would share the
    // buffer and change along with it, and the check further down could not fail.
    const QString original(line.constData(), line.size());
    // A line shared with another string, one of its own, and one read in
    // place from a longer text take different paths, to the same result.
    QString shared = line;
    // At this point shared and line use the same buffer, so the function must detach before
    // writing. The comparison of line with original shows whether it did.
    CompressBlanks(shared);
    QCOMPARE(shared, expected);
    QCOMPARE(line, original);
    // The constructor copies the characters, so this string is the sole owner of its data and may
    // be changed where it stands.
    QString own(line.constData(), line.size());
    CompressBlanks(own);
    QCOMPARE(own, expected);
    // The two blanks right after the line matter: code that read past the end of the view would
    // see a run there and change its result or the source.
    const QString source = line + QStringLiteral("  tail");
    // The string refers to the memory of source without copying it, so source has to outlive it
    // and must never be written through it. The last comparison checks that source is unchanged.
    QString inPlace = QString::fromRawData(source.constData(), line.size());
    CompressBlanks(inPlace);
    QCOMPARE(inPlace, expected);
    QCOMPARE(source, line + QStringLiteral("  tail"));
}

// ---------------------------------------------------------------- table row edges

void TestLineRules::wholeKeptCellsWriteTheRow_data() {
    QTest::addColumn<QStringList>("cells");
    // Whether the row's cells are told to be written whole.
    QTest::addColumn<bool>("whole");

    // Cells that can be written whole have edges the row rule would not cut into. An empty first
    // or last cell is then simply left out of the kept range, as the next rows show.
    QTest::newRow("plain cells") << QStringList{"a", "bc", "def"} << true;
    QTest::newRow("empty first cell dropped") << QStringList{"", "b", "c"} << true;
    QTest::newRow("empty last cell dropped") << QStringList{"a", "b", ""} << true;
    QTest::newRow("both edges empty") << QStringList{"", "b", ""} << true;
    QTest::newRow("empty inner cell kept") << QStringList{"a", "", "c"} << true;
    QTest::newRow("empty first of two") << QStringList{"", "b"} << true;
    QTest::newRow("empty last of two") << QStringList{"a", ""} << true;
    // With both cells empty and dropped, nothing would remain, so the whole-cell way is refused.
    // Three empty cells keep the middle one and are accepted.
    QTest::newRow("two empty cells") << QStringList{"", ""} << false;
    QTest::newRow("three empty cells") << QStringList{"", "", ""} << true;
    QTest::newRow("one cell") << QStringList{"abc"} << false;
    QTest::newRow("slash t in the first cell") << QStringList{"a/tb", "c"} << false;
    // The slash is the fifth character and the t the sixth, so the first five do not contain the
    // pair. In the row above it lies within them and the cell would be cut.
    QTest::newRow("slash t late in the first cell") << QStringList{"abcd/t", "c"} << true;
    // The last four characters of the cell are where an opening cell tag would be sought, and they
    // begin with the same two characters as one. In the next row these two stand far enough from
    // the end.
    QTest::newRow("cell tag start at the last cell's end") << QStringList{"a", "b<tt>"} << false;
    QTest::newRow("cell tag start early in the last cell") << QStringList{"a", "<t2345678"} << true;
    QTest::newRow("short last cells") << QStringList{"a", "<t"} << false;
    QTest::newRow("emoji first") << QStringList{u"\U0001F600/t"_qs, "c"} << false;
    QTest::newRow("emoji last") << QStringList{"a", u"x\U0001F600"_qs} << true;
    // The cell is four characters long but six units. The last four units are just the two emoji,
    // so the tag start is noticed only when characters are counted.
    QTest::newRow("cell tag start before two emoji at the end")
        << QStringList{"a", u"<t\U0001F600\U0001F600"_qs} << false;
    // Rows drawn with a fixed seed from the characters the edge tests look for.
    const QStringList pieces = {
        "", "", "a", "/", "t", "<", ">", "/t", "<t", u"\U0001F600"_qs, u"\U0001F600"_qs};
    QRandomGenerator random(29);
    for (int n = 0; n < 400; ++n) {
        QStringList cells;
        // Rows have one to four cells, and each cell is joined from zero to four pieces, so empty
        // cells at the edges and rows of a single cell occur too.
        const int count = 1 + random.bounded(4);
        for (int c = 0; c < count; ++c) {
            QString cell;
            const int length = random.bounded(5);
            for (int k = 0; k < length; ++k)
                cell += pieces[random.bounded(int(pieces.size()))];
            cells.append(cell);
        }
        // The false is a filler for the column and says nothing about the row. The test skips that
        // comparison for names beginning with "random", so no hand-written row may be given such a
        // name.
        QTest::addRow("random row %d", n) << cells << false;
    }
}

// Where the cells are told to be written whole, the row is exactly those cells
// framed, each cell's own text handed to the transform.
void TestLineRules::wholeKeptCellsWriteTheRow() {
    QFETCH(QStringList, cells);
    QFETCH(bool, whole);
    // The result is either nothing, meaning the row has to be built the general way, or a
    // half-open range of cell positions.
    const std::optional<KeptCells> kept = WholeKeptCells(cells);
    if (!QByteArray(QTest::currentDataTag()).startsWith("random"))
        QCOMPARE(kept.has_value(), whole);
    // Refused rows end here without a comparison. Their cut forms are covered by the table and
    // replacement cases.
    if (!kept)
        return;
    // The brackets make the transform visible: each kept cell must show exactly one pair around
    // its complete text, so a transform left out, applied twice or given cut text is noticed.
    const auto mark = [](const QString &cell) { return u'[' + cell + u']'; };
    QString framed = QStringLiteral("<tr>");
    // The range leaves out its end, so first 1 and end 3 stand for the cells 1 and 2.
    for (qsizetype k = kept->first; k < kept->end; ++k)
        framed += QStringLiteral("<td>") + mark(cells[k]) + QStringLiteral("</td>");
    framed += QStringLiteral("</tr>");
    QCOMPARE(ClassicTableRow(cells, mark), framed);
}

// ---------------------------------------------------------------- links

void TestLineRules::links_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<OptionsChange>("change");
    QTest::addColumn<QStringList>("expected");

    const OptionsChange links = [](ConversionOptions &o) { o.ConvertLinks = true; };
    // Compression would turn tabs into spaces, so the cases that are about tabs and trailing
    // blanks switch it off to see what the link rule itself produced.
    const OptionsChange linksUncompressed = [](ConversionOptions &o) {
        o.ConvertLinks = true;
        o.CompressHTML = false;
    };

    QTest::newRow("address alone") << QStringList{QStringLiteral("http://example.org/")} << links
                                   << QStringList{Link(QStringLiteral("http://example.org/"))};
    QTest::newRow("address inside a sentence")
        << QStringList{QStringLiteral("See http://example.org/docs for more.")} << links
        << QStringList{QStringLiteral("See ") + Link(QStringLiteral("http://example.org/docs")) +
                       QStringLiteral(" for more.")};
    // An address ends at the next space or at the end of the line, and punctuation does not end
    // it. The full stop therefore goes into the target and the visible text.
    QTest::newRow("full stop at the end belongs to the address")
        << QStringList{QStringLiteral("Visit http://example.org.")} << links
        << QStringList{QStringLiteral("Visit ") + Link(QStringLiteral("http://example.org."))};
    QTest::newRow("trailing space follows the anchor")
        << QStringList{QStringLiteral("Visit http://example.org ")} << linksUncompressed
        << QStringList{QStringLiteral("Visit ") + Link(QStringLiteral("http://example.org")) +
                       QStringLiteral(" ")};
    // A tab does not end an address; only the space after "now" does. The following case shows the
    // same line with compression, which works after the link has been made and changes the tab
    // inside it.
    QTest::newRow("address runs over a tab to the next space")
        << QStringList{QStringLiteral("Get http://example.org\tnow here")} << linksUncompressed
        << QStringList{QStringLiteral("Get ") + Link(QStringLiteral("http://example.org\tnow")) +
                       QStringLiteral(" here")};
    QTest::newRow("compression turns the tab inside the link into a space")
        << QStringList{QStringLiteral("Get http://example.org\tnow here")} << links
        << QStringList{QStringLiteral("Get ") + Link(QStringLiteral("http://example.org now")) +
                       QStringLiteral(" here")};
    // Each scheme is handled once per line, so a second address of the same scheme is left as
    // text. Different schemes in one line each get their link.
    QTest::newRow("two addresses of one scheme: only the first")
        << QStringList{QStringLiteral("http://a.org and http://b.org")} << links
        << QStringList{Link(QStringLiteral("http://a.org")) + QStringLiteral(" and http://b.org")};
    QTest::newRow("both schemes in one line")
        << QStringList{QStringLiteral("Web http://a.org or ftp://files.a.org/pub today")} << links
        << QStringList{QStringLiteral("Web ") + Link(QStringLiteral("http://a.org")) +
                       QStringLiteral(" or ") + Link(QStringLiteral("ftp://files.a.org/pub")) +
                       QStringLiteral(" today")};
    // The links come out right in either order, so handling one scheme must not depend on where
    // another one stands or shift its place.
    QTest::newRow("ftp before http")
        << QStringList{QStringLiteral("ftp://f.org/x then http://h.org")} << links
        << QStringList{Link(QStringLiteral("ftp://f.org/x")) + QStringLiteral(" then ") +
                       Link(QStringLiteral("http://h.org"))};
    // The scheme is found regardless of case, but the link is built from the characters in the
    // line and not from the search text.
    QTest::newRow("scheme in capitals keeps its case")
        << QStringList{QStringLiteral("Go to HTTP://Example.ORG/Path or Ftp://X.org")} << links
        << QStringList{QStringLiteral("Go to ") + Link(QStringLiteral("HTTP://Example.ORG/Path")) +
                       QStringLiteral(" or ") + Link(QStringLiteral("Ftp://X.org"))};
    QTest::newRow("https address alone")
        << QStringList{QStringLiteral("See https://example.org/docs now")} << links
        << QStringList{QStringLiteral("See ") + Link(QStringLiteral("https://example.org/docs")) +
                       QStringLiteral(" now")};
    // Three schemes side by side also show that the secure scheme is not mistaken for the plain
    // one. The comma has no space before it and so belongs to the first address.
    QTest::newRow("https, http and ftp in one line")
        << QStringList{QStringLiteral("HTTPS://s.org, http://h.org and ftp://f.org")} << links
        << QStringList{Link(QStringLiteral("HTTPS://s.org,")) + QStringLiteral(" ") +
                       Link(QStringLiteral("http://h.org")) + QStringLiteral(" and ") +
                       Link(QStringLiteral("ftp://f.org"))};
    QTest::newRow("second https address stays plain")
        << QStringList{QStringLiteral("https://a.org and https://b.org")} << links
        << QStringList{Link(QStringLiteral("https://a.org")) +
                       QStringLiteral(" and https://b.org")};
    // The inner scheme lies within an address that is already linked. Linking it again would put
    // tags inside the attribute of the outer link.
    QTest::newRow("ftp inside an http address is part of it")
        << QStringList{QStringLiteral("http://a.org/ftp://b")} << links
        << QStringList{Link(QStringLiteral("http://a.org/ftp://b"))};
    QTest::newRow("other schemes and bare addresses stay text")
        << QStringList{QStringLiteral("https://a.org www.a.org mail@a.org news://a.org")} << links
        << QStringList{Link(QStringLiteral("https://a.org")) +
                       QStringLiteral(" www.a.org mail@a.org news://a.org")};
    QTest::newRow("links off") << QStringList{QStringLiteral("http://a.org")} << OptionsChange()
                               << QStringList{QStringLiteral("http://a.org")};
    // The address follows the marker and one blank. List markup and link are both applied, and the
    // closing list tag must stay outside the link although no space separates them.
    QTest::newRow("link inside a list item")
        << QStringList{QStringLiteral("* http://a.org")} << OptionsChange([](ConversionOptions &o) {
               o.ConvertLinks = true;
               o.ProcessLists = true;
           })
        << QStringList{UL + QStringLiteral("<LI> ") + Link(QStringLiteral("http://a.org")) +
                       QStringLiteral("</UL>")};
}

void TestLineRules::links() {
    QFETCH(QStringList, lines);
    QFETCH(OptionsChange, change);
    QFETCH(QStringList, expected);
    QCOMPARE(ConvertThroughRun(lines, PlainRules, change).body, expected);
}

// Runs the slots with a core application and no GUI, which suffices because the hosts here only
// record what a window would show. The class is declared in a source file, so the moc output has
// to be included after it.
QTEST_GUILESS_MAIN(TestLineRules)
#include "test_linerules.moc"
