// SPDX-License-Identifier: GPL-3.0-or-later
// The analysis's headings on their way to the page: the confirmation list
// with levels, what the user's ticks and levels make of the blocks and the
// page, the table of contents nested by level for every sequence of levels,
// and the paragraph rule the run reports for what the analysis found.

#include "support/htmlstructure.h"

#include "engine/analysedheadings.h"
#include "engine/conversionrun.h"
#include "engine/nestedcontents.h"

#include <QRegularExpression>
#include <QTest>

#include <functional>

using namespace quillmar;
using namespace quillmar::testing;

// QTest carries the "rule" column of runReportsTheParagraphRuleFound in a QVariant, and this makes
// ParagraphRule known to it. The macro specialises a Qt template, so it stands at global scope
// with the full name, outside the namespaces below.
Q_DECLARE_METATYPE(quillmar::ParagraphRule)

namespace {

// Builds a heading as the analysis would hand it over. The tests use level 0 for the title and 1
// and up for the sections below it.
DocumentBlock Heading(const QString &text, int level) {
    DocumentBlock block;
    block.kind = BlockKind::Heading;
    block.MutableText() = text;
    block.level = level;
    return block;
}

// Sets no kind, so it relies on a new DocumentBlock being a paragraph. The "as found" row of
// confirmedListReachesTheBlocks would fail if that default changed.
DocumentBlock Paragraph(const QString &text) {
    DocumentBlock block;
    block.MutableText() = text;
    return block;
}

// An observer that answers the heading dialog as `answer` says and
// remembers what it was shown and told.
class AnsweringObserver : public RunObserver {
public:
    // Gets the run's own list by reference, so ticks and levels a test sets here are what the run
    // goes on with. The return value stands for the dialog's OK. By default the list is accepted
    // as it was found.
    std::function<bool(HeadingList &)> answer = [](HeadingList &) { return true; };
    int asked = 0;
    bool shownWithLevels = false;
    // Collects over all calls and is not cleared, so each run needs an observer of its own if its
    // levels are to be compared.
    QList<int> shownLevels;
    QList<ParagraphRule> chosenRules;

    // Everything is recorded before `answer` runs. The levels remembered are therefore the ones
    // the analysis found, not the ones the test's answer puts in their place.
    bool ConfirmHeadings(HeadingList &headings, ConversionOptions &) override {
        ++asked;
        shownWithLevels = headings.HasLevels();
        for (const HeadingEntry &entry : headings)
            shownLevels.append(entry.level);
        return answer(headings);
    }
    // Appends instead of overwriting, so that a rule reported twice shows up as a list of two.
    void ParagraphRuleChosen(ParagraphRule rule) override { chosenRules.append(rule); }
};

// The common starting point of the tests that run a whole conversion: analysis on and the heading
// dialog on. A test that needs something else, such as AddTOC or no confirmation, changes its own
// copy.
ConversionOptions AnalysisOptions() {
    ConversionOptions options;
    options.Structure = StructureAnalysis;
    options.ConfirmHeading = true;
    options.SignText = false;
    return options;
}

struct AnalysedRun {
    RunResult result;
    QString page;
};

// Runs one conversion in memory, with a fresh buffer and a fresh cancel flag that nothing sets.
// The observer belongs to the caller, who reads from it afterwards what the run asked and
// reported.
AnalysedRun Convert(const QString &text, const ConversionOptions &options,
                    AnsweringObserver &observer) {
    RunInput input;
    input.Options = options;
    input.Text = text;
    input.Caption = QStringLiteral("Quillmar");
    OutputBuffer page;
    CancelFlag cancel;
    const RunResult result = ConvertDocument(input, page, observer, cancel);
    // The page is taken whatever the outcome was, which lets pageWithoutOkHasNoPage check that a
    // refused run left it empty.
    return {result, page.ToText()};
}

// A manual: a title, two sections, a subsection under the first.
const QString Manual = QStringLiteral("Field Guide\n"
                                      "===========\n"
                                      "\n"
                                      "Usage\n"
                                      "-----\n"
                                      "\n"
                                      "Words of the usage part.\n"
                                      "\n"
                                      "Details\n"
                                      "~~~~~~~\n"
                                      "\n"
                                      "Words of the details.\n"
                                      "\n"
                                      "Limits\n"
                                      "------\n"
                                      "\n"
                                      "Words of the limits.\n");

// The body's contents list: its lines from the <nav> to its end.
QString ContentsOf(const QString &page) {
    const qsizetype start = page.indexOf(QLatin1String("<nav class=\"toc\">"));
    // A page without contents gives an empty string, which contentsOfThePageFollowTheLevels relies
    // on when it turns the option off.
    if (start < 0)
        return {};
    const qsizetype end = page.indexOf(QLatin1String("</nav>"), start);
    // The 6 is the length of "</nav>", so the closing tag is part of the result. The carriage
    // returns go, and the expected texts can be written with plain line feeds.
    return page.sliced(start, end + 6 - start).remove(u'\r');
}

} // namespace

// Two kinds of test stand side by side: some call the heading list and NestedContents directly on
// small hand-made input, the others send Manual through a whole conversion. QTest fills the rows
// of a test from the slot of the same name ending in _data.
class TestAnalysedHeadings : public QObject {
    Q_OBJECT
private slots:
    void listHoldsEveryHeadingWithItsLevel();
    void confirmedListReachesTheBlocks_data();
    void confirmedListReachesTheBlocks();
    void contentsNestByLevel_data();
    void contentsNestByLevel();
    void runAsksWithLevelsOnlyWhenConfirmationIsOn_data();
    void runAsksWithLevelsOnlyWhenConfirmationIsOn();
    void userTicksAndLevelsReachThePage();
    void pageWithoutOkHasNoPage();
    void contentsOfThePageFollowTheLevels();
    void headingsNestAsTheContents_data();
    void headingsNestAsTheContents();
    void runReportsTheParagraphRuleFound_data();
    void runReportsTheParagraphRuleFound();
};

void TestAnalysedHeadings::listHoldsEveryHeadingWithItsLevel() {
    const QList<DocumentBlock> blocks{Heading(QStringLiteral("Title"), 0),
                                      Paragraph(QStringLiteral("words")),
                                      Heading(QStringLiteral("A long heading\nof two lines"), 1),
                                      Heading(QStringLiteral("Deeper"), 3)};
    // The paragraph between the headings gets no entry, so an entry's index is not its block's
    // index: "Deeper" is block 3 but entry 2.
    const HeadingList list = AnalysedHeadingList(blocks);
    QVERIFY(list.HasLevels());
    QCOMPARE(list.size(), 3);
    QCOMPARE(list.at(0), (HeadingEntry{u"Title", true, 0}));
    // The line feed inside a heading of two lines is kept in the entry's text.
    QCOMPARE(list.at(1), (HeadingEntry{u"A long heading\nof two lines", true, 1}));
    // Level 3 straight after level 1 stays 3 here. Jumps are levelled out when the contents and
    // the page are written, not in the list.
    QCOMPARE(list.at(2), (HeadingEntry{u"Deeper", true, 3}));
}

// "entry" counts headings only. Among the blocks Title, words, One, Two, entry 1 is "One", which
// is block 2, and entry 2 is "Two", which is block 3.
void TestAnalysedHeadings::confirmedListReachesTheBlocks_data() {
    QTest::addColumn<int>("entry");
    QTest::addColumn<bool>("ticked");
    QTest::addColumn<int>("level");
    QTest::addColumn<QList<int>>("kinds");  // of the four blocks, as BlockKind
    QTest::addColumn<QList<int>>("levels"); // of the headings left
    const int h = int(BlockKind::Heading);
    const int p = int(BlockKind::Paragraph);
    QTest::newRow("as found") << 1 << true << 1 << QList<int>{h, p, h, h} << QList<int>{0, 1, 2};
    // The second h of the kinds turns into p and its level 1 drops out of the levels, leaving 0
    // and 2 for "Title" and "Two".
    QTest::newRow("unticked heading becomes a paragraph")
        << 1 << false << 1 << QList<int>{h, p, p, h} << QList<int>{0, 2};
    QTest::newRow("unticked title becomes a paragraph")
        << 0 << false << 0 << QList<int>{p, p, h, h} << QList<int>{1, 2};
    QTest::newRow("level lowered")
        << 1 << true << 4 << QList<int>{h, p, h, h} << QList<int>{0, 4, 2};
    // Making "Two" a title does not demote the first one: both headings end with level 0.
    QTest::newRow("section made the title")
        << 2 << true << 0 << QList<int>{h, p, h, h} << QList<int>{0, 1, 0};
}

void TestAnalysedHeadings::confirmedListReachesTheBlocks() {
    QFETCH(int, entry);
    QFETCH(bool, ticked);
    QFETCH(int, level);
    QFETCH(QList<int>, kinds);
    QFETCH(QList<int>, levels);
    QList<DocumentBlock> blocks{
        Heading(QStringLiteral("Title"), 0), Paragraph(QStringLiteral("words")),
        Heading(QStringLiteral("One"), 1), Heading(QStringLiteral("Two"), 2)};
    // The list is made from the same blocks it is later applied to, and the blocks stay untouched
    // in between. Only ApplyConfirmedHeadings carries the edits over to them.
    HeadingList list = AnalysedHeadingList(blocks);
    list.SetConfirmed(entry, ticked);
    list.SetLevel(entry, level);
    ApplyConfirmedHeadings(list, blocks);
    QList<int> gotKinds;
    QList<int> gotLevels;
    for (const DocumentBlock &block : blocks) {
        gotKinds.append(int(block.kind));
        // Paragraphs add no level, so gotLevels is shorter than gotKinds whenever the blocks are
        // not all headings.
        if (block.kind == BlockKind::Heading)
            gotLevels.append(block.level);
    }
    QCOMPARE(gotKinds, kinds);
    QCOMPARE(gotLevels, levels);
    // The text stays the block's, whatever it became.
    QCOMPARE(blocks[2].Text(), QStringLiteral("One"));
}

// The levels are what the caller passes, the nesting is what must be written. Entries are numbered
// from 1 in the order given, so "(1(2)3)" is a list of entries 1 and 3 with entry 2 in a list
// inside entry 1.
void TestAnalysedHeadings::contentsNestByLevel_data() {
    QTest::addColumn<QList<int>>("levels");
    QTest::addColumn<QString>("nesting"); // each entry's number, ( opens a list, ) closes one
    QTest::newRow("one entry") << QList<int>{1} << QStringLiteral("(1)");
    QTest::newRow("flat") << QList<int>{1, 1, 1} << QStringLiteral("(1 2 3)");
    // Entry 3 sits two lists below entry 1. Going back to level 2 closes one list, so 4 stands
    // beside 2, and level 1 closes another, so 5 stands beside 1.
    QTest::newRow("down and back up: 1,2,3,2,1")
        << QList<int>{1, 2, 3, 2, 1} << QStringLiteral("(1(2(3)4)5)");
    // The first entry opens the outermost list whatever its level. A later, higher entry has no
    // list above to go to and joins the same one.
    QTest::newRow("starting at 2, then 1: one list")
        << QList<int>{2, 2, 1} << QStringLiteral("(1 2 3)");
    QTest::newRow("starting at 2, then 3") << QList<int>{2, 3, 2} << QStringLiteral("(1(2)3)");
    QTest::newRow("jump 1->3 nests one list deeper")
        << QList<int>{1, 3, 1} << QStringLiteral("(1(2)3)");
    // The 3 opens just one list below the 1. Level 2 is still below 1, so its entry stays in that
    // list beside the 3, and only the final 1 closes it.
    QTest::newRow("jump 1->3, then 2: same list as the 3")
        << QList<int>{1, 3, 2, 1} << QStringLiteral("(1(2 3)4)");
    // Once the 2 has joined the list of the first 3, the list counts as level 2 for what follows:
    // the next 3 is deeper and opens a list under entry 3.
    QTest::newRow("jump 1->3, then 2, then 3 below the 2")
        << QList<int>{1, 3, 2, 3} << QStringLiteral("(1(2 3(4)))");
    QTest::newRow("deep to top at once")
        << QList<int>{1, 2, 3, 4, 5, 1} << QStringLiteral("(1(2(3(4(5))))6)");
    // Nothing comes after the deepest entry, so the three closing brackets are all the work of
    // Finish.
    QTest::newRow("ends deep") << QList<int>{1, 2, 3} << QStringLiteral("(1(2(3)))");
}

// The lists written, read back as their nesting, and checked as HTML.
void TestAnalysedHeadings::contentsNestByLevel() {
    QFETCH(QList<int>, levels);
    QFETCH(QString, nesting);
    OutputBuffer page;
    page.Append(QStringLiteral("<main>"));
    // Writes straight into `page`, so the calls and the appends around them must keep this order.
    // Finish closes the lists still open and has to come before the closing </main>, or the tags
    // would cross.
    NestedContents contents(page);
    for (int i = 0; i < levels.size(); ++i)
        contents.Entry(levels[i], QStringLiteral("s%1").arg(i + 1), QString::number(i + 1));
    contents.Finish();
    page.Append(QStringLiteral("</main>"));
    QString html = page.ToText();
    for (int i = 0; i < levels.size(); ++i)
        html += QStringLiteral("<h2 id=\"s%1\">x</h2>").arg(i + 1); // the links' targets
    const QStringList problems = HtmlStructureCheck::Problems(html);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n') + u'\n' + html));
    // An <li> holds text or a nested list, never a list straight inside a list.
    QVERIFY2(!html.contains(QLatin1String("<ol>\r\n<ol>")), qPrintable(html));
    // Two lists in a row would mean that an entry got a list of its own where it should have
    // joined the one before, for instance the 2 in 1, 3, 2.
    QVERIFY2(!html.contains(QLatin1String("</ol>\r\n<ol>")), qPrintable(html));

    QString read;
    // Matches only the list tags and the links, in the order of the page. The group holds the
    // entry's number, taken from its id: "#s3" gives 3.
    static const QRegularExpression token(QStringLiteral("<ol>|</ol>|<a href=\"#s(\\d+)\">"));
    for (auto it = token.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (m.captured(0) == QLatin1String("<ol>")) {
            read += u'(';
        } else if (m.captured(0) == QLatin1String("</ol>")) {
            read += u')';
        } else {
            // A blank is put only between two neighbours in one list, where nothing else would
            // part their digits. After a bracket none is needed: "(1 2 3)" but "(1(2)3)".
            if (!read.isEmpty() && read.back().isDigit())
                read += u' ';
            read += m.captured(1);
        }
    }
    QCOMPARE(read, nesting);
}

void TestAnalysedHeadings::runAsksWithLevelsOnlyWhenConfirmationIsOn_data() {
    QTest::addColumn<bool>("confirm");
    QTest::addColumn<int>("asked");
    QTest::newRow("confirmation on: asked once") << true << 1;
    QTest::newRow("confirmation off: never asked") << false << 0;
}

void TestAnalysedHeadings::runAsksWithLevelsOnlyWhenConfirmationIsOn() {
    QFETCH(bool, confirm);
    QFETCH(int, asked);
    ConversionOptions options = AnalysisOptions();
    options.ConfirmHeading = confirm;
    AnsweringObserver observer;
    const AnalysedRun run = Convert(Manual, options, observer);
    QCOMPARE(run.result.Outcome, RunOutcome::Completed);
    QCOMPARE(observer.asked, asked);
    // With the confirmation off the observer was not called and has no levels to compare.
    if (asked) {
        QVERIFY(observer.shownWithLevels);
        // The underlines of Manual decide the levels: "=" gives the title 0, "-" gives "Usage" and
        // "Limits" 1, and "~" gives "Details" 2.
        QCOMPARE(observer.shownLevels, (QList<int>{0, 1, 2, 1}));
    }
    // Holds for both rows: switching the dialog off skips the question, not the headings.
    QVERIFY(run.page.contains(QLatin1String("<h2 id=\"section-1\">Usage</h2>")));
}

// "Usage" unticked, "Details" lowered a level: the first section, it nests
// no deeper than <h2>, and "Limits" beside it.
void TestAnalysedHeadings::userTicksAndLevelsReachThePage() {
    AnsweringObserver observer;
    // Entry 0 is the title, so 1 is "Usage" and 2 is "Details".
    observer.answer = [](HeadingList &headings) {
        headings.SetConfirmed(1, false);
        headings.SetLevel(2, 3);
        return true;
    };
    const AnalysedRun run = Convert(Manual, AnalysisOptions(), observer);
    QCOMPARE(run.result.Outcome, RunOutcome::Completed);
    QVERIFY2(run.page.contains(QLatin1String("<p>Usage</p>")), qPrintable(run.page));
    QVERIFY(!run.page.contains(QLatin1String(">Usage</h")));
    // Sections are numbered after the ticks are applied. "Usage" uses up no number, so "Details"
    // is section-1 and "Limits" section-2, while the title has no id.
    QVERIFY2(run.page.contains(QLatin1String("<h2 id=\"section-1\">Details</h2>")),
             qPrintable(run.page));
    QVERIFY(run.page.contains(QLatin1String("<h2 id=\"section-2\">Limits</h2>")));
    QVERIFY(run.page.contains(QLatin1String("<h1>Field Guide</h1>")));
}

// A false answer stands for the dialog being cancelled. The run then ends with an outcome of its
// own and writes nothing, not even the start of a page.
void TestAnalysedHeadings::pageWithoutOkHasNoPage() {
    AnsweringObserver observer;
    observer.answer = [](HeadingList &) { return false; };
    const AnalysedRun run = Convert(Manual, AnalysisOptions(), observer);
    QCOMPARE(run.result.Outcome, RunOutcome::HeadingsNotConfirmed);
    QVERIFY(run.page.isEmpty());
}

// The contents follow the levels the user gave, after the title, as valid HTML.
void TestAnalysedHeadings::contentsOfThePageFollowTheLevels() {
    ConversionOptions options = AnalysisOptions();
    options.AddTOC = true;
    AnsweringObserver observer;
    observer.answer = [](HeadingList &headings) {
        headings.SetLevel(3, 3); // "Limits" under "Details"
        return true;
    };
    const AnalysedRun run = Convert(Manual, options, observer);
    const QStringList problems = HtmlStructureCheck::Problems(run.page);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
    // The levels are now 1, 2, 3, so each entry holds the next one's list. That list opens inside
    // the <li>, right after the link, and the </li> comes only after it is closed.
    QCOMPARE(ContentsOf(run.page), QStringLiteral("<nav class=\"toc\">\n<ol>\n"
                                                  "<li><a href=\"#section-1\">Usage</a><ol>\n"
                                                  "<li><a href=\"#section-2\">Details</a><ol>\n"
                                                  "<li><a href=\"#section-3\">Limits</a></li>\n"
                                                  "</ol></li>\n</ol></li>\n</ol>\n</nav>"));
    QVERIFY(run.page.indexOf(QLatin1String("<h1>Field Guide</h1>")) <
            run.page.indexOf(QLatin1String("<nav class=\"toc\">")));
    // Without a jump in the levels the element is the level plus one: level 3 becomes <h4>, since
    // <h1> is the title's.
    QVERIFY(run.page.contains(QLatin1String("<h4 id=\"section-3\">Limits</h4>")));

    // Without the option, no contents.
    options.AddTOC = false;
    // A fresh observer with the default answer, so this run keeps the levels as found and differs
    // from the first in more than the option.
    AnsweringObserver plain;
    QVERIFY(ContentsOf(Convert(Manual, options, plain).page).isEmpty());
}

void TestAnalysedHeadings::headingsNestAsTheContents_data() {
    QTest::addColumn<QList<int>>("levels");    // of Usage, Details, Limits
    QTest::addColumn<QStringList>("elements"); // they are written as
    QTest::newRow("as found: 1,2,1") << QList<int>{1, 2, 1} << QStringList{"h2", "h3", "h2"};
    // The second 3 stands beside the first, so both are <h3>: the element follows the nesting and
    // not the number of the level.
    QTest::newRow("jump 1->3 is one element deeper")
        << QList<int>{1, 3, 3} << QStringList{"h2", "h3", "h3"};
    QTest::newRow("jump 1->3, then 2 beside it")
        << QList<int>{1, 3, 2} << QStringList{"h2", "h3", "h3"};
    // The first section is <h2> even at level 2, and the 1 after it can go no higher, because <h1>
    // is the title's.
    QTest::newRow("starting at 2, then 1") << QList<int>{2, 2, 1} << QStringList{"h2", "h2", "h2"};
    QTest::newRow("deepest levels") << QList<int>{1, 5, 5} << QStringList{"h2", "h3", "h3"};
}

// The page's headings skip no level, whatever levels the user gave, and
// stand as deep as their entries in the contents.
void TestAnalysedHeadings::headingsNestAsTheContents() {
    QFETCH(QList<int>, levels);
    QFETCH(QStringList, elements);
    ConversionOptions options = AnalysisOptions();
    options.AddTOC = true;
    AnsweringObserver observer;
    observer.answer = [&levels](HeadingList &headings) {
        // The offset of one leaves out the title, which is entry 0 and keeps its level 0.
        for (int i = 0; i < levels.size(); ++i)
            headings.SetLevel(i + 1, levels[i]);
        return true;
    };
    const AnalysedRun run = Convert(Manual, options, observer);
    const QStringList texts{QStringLiteral("Usage"), QStringLiteral("Details"),
                            QStringLiteral("Limits")};
    QStringList written;
    // Asks for an id, which the title's <h1> does not have, so only the three sections are found.
    // The pattern takes headings of a single word, as those of Manual are.
    static const QRegularExpression heading(QStringLiteral("<(h\\d) id=\"section-\\d\">(\\w+)<"));
    for (auto it = heading.globalMatch(run.page); it.hasNext();)
        written.append(it.next().captured(1));
    QCOMPARE(written, elements);
    // The contents' depth of each entry is its element's level less one.
    const QString contents = ContentsOf(run.page);
    for (int i = 0; i < texts.size(); ++i) {
        // If the text is missing, `at` is -1 and left() returns the whole string. Its lists
        // balance to depth 0, which gives "h1" and fails the comparison.
        const qsizetype at = contents.indexOf(texts[i]);
        // Lists opened minus lists closed before the entry is the depth it stands at. For levels
        // 1, 3, 2 two lists are open before "Limits", so its depth is 2 and its element must be
        // h3.
        const qsizetype depth = contents.left(at).count(QLatin1String("<ol>")) -
                                contents.left(at).count(QLatin1String("</ol>"));
        QCOMPARE(QStringLiteral("h%1").arg(depth + 1), elements[i]);
    }
}

void TestAnalysedHeadings::runReportsTheParagraphRuleFound_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<ParagraphRule>("rule");
    QString blankLines;
    QString indented;
    QString perLine;
    // Each sample repeats one paragraph shape twelve times, so that a single way of parting
    // paragraphs runs through the whole text.
    for (int i = 0; i < 12; ++i) {
        blankLines +=
            QStringLiteral("The first line of paragraph %1 runs on\nand ends here.\n\n").arg(i);
        // No blank line parts these paragraphs; the four blanks before each first line are the
        // only sign of a new one.
        indented += QStringLiteral("    Paragraph %1 starts in from the body of the text\nand "
                                   "goes on here at the body's indent.\n")
                        .arg(i);
        // Each paragraph is one line of about 160 characters, with neither an indent nor a blank
        // line to mark it.
        perLine += QStringLiteral("Paragraph %1 is one long line of running text that goes on "
                                  "and on well past the width of any ordinary line of a text "
                                  "written by hand, as exported texts have them.\n")
                       .arg(i);
    }
    QTest::newRow("blank lines between paragraphs") << blankLines << ParagraphRule::EmptyString;
    QTest::newRow("indented first lines") << indented << ParagraphRule::SpaceTab;
    QTest::newRow("one paragraph a line") << perLine << ParagraphRule::Enter;
}

void TestAnalysedHeadings::runReportsTheParagraphRuleFound() {
    QFETCH(QString, text);
    QFETCH(ParagraphRule, rule);
    AnsweringObserver observer;
    Convert(text, AnalysisOptions(), observer);
    // Comparing with a list of one also checks that the rule is reported exactly once in a run.
    QCOMPARE(observer.chosenRules, QList<ParagraphRule>{rule});
}

// Starts the tests with a QCoreApplication, so no display is needed. The .moc file included below
// is required because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestAnalysedHeadings)
#include "test_analysedheadings.moc"
