// SPDX-License-Identifier: GPL-3.0-or-later
// The document analysis, one table per decision: each heading form and each
// veto, the paragraph conventions, lists, preformatted blocks, tables, the
// text's own contents, scene breaks, rules, quotations and an info file's
// navigation. Each row is a small text and the blocks it must give, written
// compactly (see Summary).
#include "analysis/blocktext.h"
#include "analysis/documentanalysis.h"
#include "analysis/linefacts.h"
#include "analysis/preformatted.h"

#include <QElapsedTimer>
#include <QTest>

using namespace quillmar;

namespace {

// The text is taken by value, so the replacement never reaches the caller's string. A blank line
// inside a block comes out as "//". A slash of the text itself looks the same as a line feed, as
// in "GNU/Linux".
QString Flat(QString text) {
    return text.replace(u'\n', u'/');
}

// Commas inside an item's text aren't escaped, so an item that holds one reads like two in the
// expected string. A list without items gives "[]".
QString ItemsOf(const DocumentBlock &block) {
    QStringList items;
    for (const BlockItem &item : block.Items())
        items.append(QString::number(item.depth) + u':' + Flat(item.text));
    return u'[' + items.join(u',') + u']';
}

// H<level>:text  P:text  DT:term  L[depth:text,...] (Lo when ordered)  C[...] contents
// PRE:text  T<rows>x<columns>h<header rows>:first row  Q:text  S scene break
// R rule  N navigation; line feeds inside a text shown as '/'.
QString Summary(const QList<DocumentBlock> &blocks, const QList<QStringView> &lines) {
    // Headings and preformatted blocks carry their own text, while paragraphs, terms and
    // quotations are read back through BlockText. So the lines passed here must be the ones the
    // blocks were made from. A kind added to BlockKind needs a case in this switch, or its blocks
    // vanish from the summary without a trace.
    QStringList parts;
    for (const DocumentBlock &b : blocks) {
        switch (b.kind) {
        case BlockKind::Heading:
            parts.append(u'H' + QString::number(b.level) + u':' + Flat(b.Text()));
            break;
        case BlockKind::Paragraph:
            parts.append(u"P:"_qs + Flat(BlockText(b, lines)));
            break;
        case BlockKind::Term:
            parts.append(u"DT:"_qs + Flat(BlockText(b, lines)));
            break;
        case BlockKind::List:
            parts.append((b.ordered ? u"Lo"_qs : u"L"_qs) + ItemsOf(b));
            break;
        case BlockKind::Contents:
            parts.append(u'C' + ItemsOf(b));
            break;
        case BlockKind::Preformatted:
            parts.append(u"PRE:"_qs + Flat(b.Text()));
            break;
        case BlockKind::Table:
            // The row count includes header rows, and the column count is that of the first row. A
            // pipe table with a header and one row under it gives T2x2h1. The cells are appended
            // after the last arg(), so a percent sign in a cell can't be taken for a place marker.
            // The isEmpty() tests keep first() off an empty list.
            parts.append(u"T%1x%2h%3:"_qs.arg(b.Rows().size())
                             .arg(b.Rows().isEmpty() ? 0 : b.Rows().first().size())
                             .arg(b.headerRows) +
                         (b.Rows().isEmpty() ? QString() : b.Rows().first().join(u'|')));
            break;
        case BlockKind::Quotation:
            parts.append(u"Q:"_qs + Flat(BlockText(b, lines)));
            break;
        case BlockKind::SceneBreak:
            parts.append(u"S"_qs);
            break;
        case BlockKind::Rule:
            parts.append(u"R"_qs);
            break;
        case BlockKind::Navigation:
            parts.append(u"N"_qs);
            break;
        }
    }
    return parts.join(u" ; "_qs);
}

// The lines are views into the text, which the caller keeps alive for the whole call. Splitting
// keeps empty parts: blank lines stay in the list, and a text ending in a line feed has one empty
// line last.
QString Analysed(const QString &text) {
    const QList<QStringView> lines = QStringView(text).split(u'\n');
    return Summary(AnalyseDocument(lines), lines);
}

// Two full-width sentences that end in a full stop. Rows use them where the analysis has to see
// running prose, and so learn the body's indent and width.
const QString kProse = u"The harbour master watched the nets along the quay before the tide."_qs;
const QString kProse2 = u"Nobody in the village remembered the key to the chapel that winter."_qs;

// Columns() has to run first in the same data function, because the two values are streamed in the
// order in which it declares the columns.
void AddRow(const char *name, const QString &text, const QString &expected) {
    QTest::newRow(name) << text << expected;
}

} // namespace

// Qt Test runs each private slot as a test. Where a slot with the same name and a _data ending
// exists, it runs first and the test is then called once for each row it added. A slot without one
// runs once. A new table of texts needs just a _data slot that starts with Columns() and a test
// slot that calls Check().
class TestAnalysis : public QObject {
    Q_OBJECT

private slots:
    void headings_data();
    void headings() { Check(); }
    void headingVetoes_data();
    void headingVetoes() { Check(); }
    void paragraphs_data();
    void paragraphs() { Check(); }
    void lists_data();
    void lists() { Check(); }
    void preformatted_data();
    void preformatted() { Check(); }
    void tables_data();
    void tables() { Check(); }
    void tableVetoes_data();
    void tableVetoes() { Check(); }
    void restMarkup_data();
    void restMarkup() { Check(); }
    void otherBlocks_data();
    void otherBlocks() { Check(); }
    void lineFacts_data();
    void lineFacts();
    void codeSymbolsMakeCode_data();
    void codeSymbolsMakeCode();
    void linesThatDoNotPackAreKeptWhole();
    void spansCoverTheirLines();
    void timeGrowsLinearly();

private:
    // The names and types must match the QFETCH lines in Check(), which looks the values up by
    // name at run time.
    static void Columns() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
    }
    // The comparison is the last statement because QCOMPARE leaves only this function when it
    // fails, not the slot that called it.
    static void Check() {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(Analysed(text), expected);
    }
};

void TestAnalysis::headings_data() {
    Columns();
    // The character alone sets the level: "=" is met first and gets 1, "-" comes next and gets 2,
    // and the later "=" goes back to 1.
    AddRow("underlined, levels in the order the characters first appear",
           u"Some text first.\n\nFirst\n=====\n\nBody.\n\nSub\n---\n\nBody.\n\nSecond\n======\n"_qs,
           u"P:Some text first. ; H1:First ; P:Body. ; H2:Sub ; P:Body. ; H1:Second"_qs);
    // The line above the title sets it apart from the underlined sections. It takes level 0, so
    // "=" still begins at level 1 although "*" came before it.
    AddRow("an overlined title over underlined sections",
           u"*****\nGuide\n*****\n\nText.\n\nPart\n====\n\nText.\n\nOther\n=====\n"_qs,
           u"H0:Guide ; P:Text. ; H1:Part ; P:Text. ; H1:Other"_qs);
    // Three dashes stand under 34 characters. The text stays a paragraph and the dashes become a
    // block of their own, though no blank line parts them.
    AddRow("an underline far shorter than its text is a rule",
           u"A line of some length that is long\n---\n"_qs,
           u"P:A line of some length that is long ; R"_qs);
    // The depth of the number gives the level, and the number stays in the heading's text. In a
    // list item it's dropped.
    AddRow(
        "numbered sections, deeper numbers one level down",
        u"1. Introduction\n\nText of it.\n\n1.1 Scope of Work\n\nMore.\n\n2. Usage\n\nEven more.\n"_qs,
        u"H1:1. Introduction ; P:Text of it. ; H2:1.1 Scope of Work ; P:More. ; H1:2. Usage ; P:Even more."_qs);
    // A.1 has two parts, yet it gets level 1, since no shallower number stands in this text. In
    // the row above, 1.1 has a section 1 over it and gets level 2.
    AddRow("appendix numbers", u"A.1 Tables of Things\n\nText.\n\nA.2 Other Things\n\nText.\n"_qs,
           u"H1:A.1 Tables of Things ; P:Text. ; H1:A.2 Other Things ; P:Text."_qs);
    // The two lines are joined with a space and not a line feed, so no "/" shows between "Linux"
    // and "distributions?".
    AddRow(
        "a wrapped numbered heading is joined",
        u"1.5. What is the difference between Debian GNU/Linux and other Linux\n"
        "distributions? Why should I choose this one\n\nText.\n\n1.6. Next Question\n\nText.\n"_qs,
        u"H1:1.5. What is the difference between Debian GNU/Linux and other Linux "
        "distributions? Why should I choose this one ; P:Text. ; H1:1.6. Next Question ; P:Text."_qs);
    // The title is found across a blank line and joined with a colon. "She wrote it down." stands
    // alone in the same way but isn't drawn in.
    AddRow(
        "Chapter N takes the title line after it",
        u"Chapter 1\n\nThe Letter\n\nShe wrote it down.\n\nChapter 2\n\nThe Answer\n\nHe did not.\n"_qs,
        u"H1:Chapter 1: The Letter ; P:She wrote it down. ; H1:Chapter 2: The Answer ; P:He did not."_qs);
    // The first line in capitals becomes the title at level 0, which leaves level 1 to the
    // chapters.
    AddRow(
        "a title and chapters in capitals",
        u"THE BOOK\n\nCHAPTER I. THE HARBOUR\n\nText goes here.\n\nCHAPTER II. THE MARSH\n\nMore.\n"_qs,
        u"H0:THE BOOK ; H1:CHAPTER I. THE HARBOUR ; P:Text goes here. ; H1:CHAPTER II. THE MARSH ; P:More."_qs);
    // Parts push the chapters down to level 2, where chapters without parts get level 1. Here the
    // second line of the part follows with no blank line between.
    AddRow(
        "parts above chapters, a part on two lines in capitals",
        u"PART ONE\nTHE NORTH\n\nChapter 1\n\nText.\n\nChapter 2\n\nText.\n\nPART TWO\nTHE SOUTH\n"_qs,
        u"H1:PART ONE: THE NORTH ; H2:Chapter 1 ; P:Text. ; H2:Chapter 2 ; P:Text. ; H1:PART TWO: THE SOUTH"_qs);
    // The body's lines are 67 and 68 characters long: these stand in their middle.
    const QString title = QString(30, u' ') + u"Lanterns"_qs;
    // The middles have to agree, not the indents. The title is 30 blanks and 8 letters, so its
    // middle is at column 34. "I" after 33 blanks has its middle at 33.5 and "II" at 34, all close
    // to half the width of the body's lines.
    const QString one = QString(33, u' ') + u"I"_qs;
    const QString two = QString(33, u' ') + u"II"_qs;
    // The expected string names %1 twice, and the one arg() call fills both places with the same
    // two-line paragraph.
    AddRow("centred roman numerals under a centred title",
           title + u"\n\n"_qs + one + u"\n\n"_qs + kProse + u'\n' + kProse2 + u"\n\n"_qs + two +
               u"\n\n"_qs + kProse + u'\n' + kProse2 + u'\n',
           u"H0:Lanterns ; H1:I ; P:%1 ; H1:II ; P:%1"_qs.arg(kProse + u'/' + kProse2));
    AddRow("a title in title case standing alone", u"Notes on Mending Nets\n\n"_qs + kProse + u'\n',
           u"H0:Notes on Mending Nets ; P:"_qs + kProse);
    // The body stands at column 3, so lines at column 0 and at column 2 are both left of it. They
    // become levels 1 and 2. "basics of it" is a heading here despite its small first letter,
    // which rules out a heading in the veto table.
    const QString body = u"   "_qs + kProse + u"\n   "_qs + kProse2 + u"\n\n"_qs;
    AddRow(
        "headings left of an indented body, levels by their indent",
        u"Using it\n\n"_qs + body + u"  basics of it\n\n"_qs + body + u"Going on\n\n"_qs + body +
            u"  more of it\n\n"_qs + body,
        u"H1:Using it ; P:%1 ; H2:basics of it ; P:%1 ; H1:Going on ; P:%1 ; H2:more of it ; P:%1"_qs
            .arg(kProse + u'/' + kProse2));
}

void TestAnalysis::headingVetoes_data() {
    Columns();
    // The line under test stands by itself between two plain paragraphs, so its position speaks
    // for a heading and something in its words must speak against it.
    const QString before = u"Text before it.\n\n"_qs;
    const QString after = u"\n\nText after it.\n"_qs;
    // The place marker sits between the two neighbours, so a row also fails when a vetoed line is
    // merged with the paragraph before or after it.
    const QString around = u"P:Text before it. ; P:%1 ; P:Text after it."_qs;
    // Each word has a capital and the line stands alone, as a title would. The colon at the end is
    // what marks it as leading in to something.
    AddRow("a lead-in ending in a colon", before + u"You Will Need These:"_qs + after,
           around.arg(u"You Will Need These:"_qs));
    AddRow("a short sentence", before + u"It Takes Patience."_qs + after,
           around.arg(u"It Takes Patience."_qs));
    // The words are in title case, so the quotation marks have to decide. The next row does the
    // same for speech set off by dashes.
    AddRow("dialogue in quotes", before + u"\"Door On,\" She Said"_qs + after,
           around.arg(u"\"Door On,\" She Said"_qs));
    AddRow("dialogue after a dash", before + u"\u2014 Where Is It? \u2014 She Asked"_qs + after,
           around.arg(u"\u2014 Where Is It? \u2014 She Asked"_qs));
    // There isn't one letter in this line: digits and hyphens don't count towards the two.
    AddRow("fewer than two letters", before + u"2021-03-04"_qs + after,
           around.arg(u"2021-03-04"_qs));
    // Three of the 19 units are code symbols: the two parentheses and the semicolon. Three times
    // eight is 24, which is over 19, so the line passes the one-in-eight test that
    // codeSymbolsMakeCode checks. The comma isn't counted.
    AddRow("code", before + u"int foo (int, int);"_qs + after,
           around.arg(u"int foo (int, int);"_qs));
    AddRow("a small first letter", before + u"by Ann Example"_qs + after,
           around.arg(u"by Ann Example"_qs));
    // Just the first word has a capital, as in a sentence that lost its full stop.
    AddRow("not in title case", before + u"Then we went home"_qs + after,
           around.arg(u"Then we went home"_qs));
    // The line isn't left as a paragraph here but becomes a list, so the expected string is
    // written out instead of filled into the pattern above.
    AddRow("a bullet", before + u"* Not A Heading"_qs + after,
           u"P:Text before it. ; L[0:Not A Heading] ; P:Text after it."_qs);
    // Compare "1. Introduction" in the headings table: the same number form is a heading there and
    // a list item here, where small letters follow it.
    AddRow("a number and a sentence is a list item", before + u"1. install the package"_qs + after,
           u"P:Text before it. ; Lo[0:install the package] ; P:Text after it."_qs);
    // The body is at column 0 and the numbers at column 2, so even words in capitals don't make
    // headings. The deeper paragraph belongs to item 0 across the blank line, which shows as "//".
    AddRow("a number in from the body opens a list item",
           kProse + u"\n\n  0. PREAMBLE\n\n     The purpose of it.\n\n  1. MORE\n"_qs,
           u"P:"_qs + kProse + u" ; Lo[0:PREAMBLE//The purpose of it.,0:MORE]"_qs);
    // The number 2.1 and the capitals would suit a section heading. The no-break spaces are kept
    // in the paragraph's text.
    AddRow("a caption", before + u"Figure\u00a02.1.\u00a0Commands Of The Menu"_qs + after,
           around.arg(u"Figure\u00a02.1.\u00a0Commands Of The Menu"_qs));
    // The title case is right, but the line touches its neighbours, so all three lines stay one
    // paragraph.
    AddRow("not standing alone", u"Text before it.\nA Title Case Line\nText after it.\n"_qs,
           u"P:Text before it./A Title Case Line/Text after it."_qs);
}

void TestAnalysis::paragraphs_data() {
    Columns();
    AddRow("blank lines separate, line breaks inside are kept for the renderer",
           u"One line\nand its second.\n\nAnother one.\n"_qs,
           u"P:One line/and its second. ; P:Another one."_qs);
    // The middle line holds two no-break spaces and an em space. If it counted as text, the two
    // paragraphs would run together.
    AddRow("lines of no-break spaces are blank", u"First.\n\u00a0\u00a0\u2003\nSecond.\n"_qs,
           u"P:First. ; P:Second."_qs);
    // The paragraphs follow one another with no blank line, so the four-column indent is the one
    // sign of where each starts. It's repeated four times to make it a habit of the text, and the
    // expected text has the indent removed.
    QString indented;
    QString expected;
    for (int k = 0; k < 4; ++k) {
        indented += u"    "_qs + kProse + u'\n' + kProse2 + u'\n';
        expected += (k ? u" ; P:"_qs : u"P:"_qs) + kProse + u'/' + kProse2;
    }
    AddRow("an indented first line starts a paragraph when the text says so", indented, expected);
    // Each line is over 200 characters, three sentences in a row. A line that long isn't a piece
    // of a wrapped paragraph, so a line feed ends the paragraph even without a blank line.
    const QString longLine = kProse + u' ' + kProse2 + u' ' + kProse;
    AddRow("one paragraph per line in a text of long lines",
           longLine + u'\n' + longLine + u'\n' + longLine + u'\n',
           u"P:%1 ; P:%1 ; P:%1"_qs.arg(longLine));
    // Just the first of the two lines is deeper than the body. The second is back at column 0,
    // which makes this an indented opening.
    AddRow("a paragraph's indented first line alone is no quotation",
           kProse + u"\n\n   "_qs + kProse2 + u"\n"_qs + kProse + u"\n"_qs,
           u"P:"_qs + kProse + u" ; P:"_qs + kProse2 + u'/' + kProse);
    // Two option names on adjacent lines share one term block. The text at column 5 below them is
    // a quotation, a block of its own.
    AddRow("a term and its description deeper under it",
           kProse + u"\n\n'--help'\n'-h'\n     "_qs + kProse2 + u"\n"_qs,
           u"P:"_qs + kProse + u" ; DT:'--help'/'-h' ; Q:"_qs + kProse2);
    // The header is itself one column in from the body and still counts as the term, because its
    // description is deeper still. Its leading blank is dropped.
    AddRow("a macro's header over its description is a term",
           kProse + u"\n\n -- Macro: AC_INIT (package)\n     "_qs + kProse2 + u"\n"_qs,
           u"P:"_qs + kProse + u" ; DT:-- Macro: AC_INIT (package) ; Q:"_qs + kProse2);
    // The layout is that of a term over a description, but the colon makes the first line a
    // paragraph, and the deeper lines are code.
    AddRow("a lead-in over what it leads to is no term",
           kProse + u"\n\nFor instance:\n     ac_init(x)\n     ac_output\n"_qs,
           u"P:"_qs + kProse + u" ; P:For instance: ; PRE:ac_init(x)/ac_output"_qs);
    // Six lines stand at column 5 and three at column 0. Going by the larger number would make
    // column 5 the body. The shallower one wins, so the six deeper lines are a quotation.
    AddRow("the body's indent is the shallowest one that many prose lines share",
           (kProse + u'\n').repeated(3) + u"\n     "_qs + (kProse2 + u"\n     "_qs).repeated(5) +
               kProse2 + u"\n"_qs,
           u"P:"_qs + (kProse + u'/').repeated(2) + kProse + u" ; Q:"_qs +
               (kProse2 + u'/').repeated(5) + kProse2);
    // The doubled colon does two jobs: it announces the listing and it's shortened to one in the
    // text shown.
    AddRow("a paragraph ending in :: shows one colon", u"See this::\n\n    x = 1\n"_qs,
           u"P:See this: ; PRE:x = 1"_qs);
}

// Markers are dropped from the item text, "Lo" tells an ordered list from a plain one, and the
// number before each colon is the depth of nesting.
void TestAnalysis::lists_data() {
    Columns();
    // The second line is indented to the item's text and stays in the item, with its line break
    // kept and its indent removed.
    AddRow("bullets with a continuation line", u"* one\n  goes on\n* two\n"_qs,
           u"L[0:one/goes on,0:two]"_qs);
    AddRow("a blank line between items does not end the list",
           u"- a thing\n\n- another\n\nText.\n"_qs, u"L[0:a thing,0:another] ; P:Text."_qs);
    // Depth goes up by one for the deeper bullets and back to 0 for "d", and all four items stay
    // in a single list.
    AddRow("nesting by indent", u"* a\n  * b\n  * c\n* d\n"_qs, u"L[0:a,1:b,1:c,0:d]"_qs);
    // Two numbered lines in a row make a list, although a numbered line standing alone may be a
    // section heading.
    AddRow("numbered items", u"1. first one\n2. second one\n"_qs,
           u"Lo[0:first one,0:second one]"_qs);
    AddRow("capital letters", u"A. Use the title.\nB. List the authors.\n"_qs,
           u"Lo[0:Use the title.,0:List the authors.]"_qs);
    AddRow("lettered items in parentheses", u"(a) alpha\n(b) beta\n"_qs, u"Lo[0:alpha,0:beta]"_qs);
    AddRow("a no-break space after the bullet", u"\u2022\u00a0one\n\u2022\u00a0two\n"_qs,
           u"L[0:one,0:two]"_qs);
    // Depth is relative to the list and not to the page: bullets at column 3 are still at depth 0.
    AddRow("minus signs as bullets", u"   \u2212 one thing\n   \u2212 another\n"_qs,
           u"L[0:one thing,0:another]"_qs);
    AddRow("round bullets", u"\u2022 round\n\u2022 again\n"_qs, u"L[0:round,0:again]"_qs);
    // The blank line is kept inside the item as "//". The next bullet joins the same list, so the
    // paragraph between them hasn't ended it.
    AddRow("an indented continuation paragraph after a blank line",
           u"* item\n\n  more of it\n* next\n"_qs, u"L[0:item//more of it,0:next]"_qs);
    // No blank line parts the bullet from the text above, so the bullet itself has to end the
    // paragraph.
    AddRow("a bullet right after a lead-in", u"You need:\n* salt\n* nets\n"_qs,
           u"P:You need: ; L[0:salt,0:nets]"_qs);
}

void TestAnalysis::preformatted_data() {
    Columns();
    // The indent shared by the lines is removed: 4 columns here, so "second" at column 6 keeps 2.
    // The blank line before "After." belongs to no block, while the one inside the listing is
    // kept.
    AddRow("after a paragraph ending in ::, blank lines kept inside",
           u"Example::\n\n    first\n\n      second\n\nAfter.\n"_qs,
           u"P:Example: ; PRE:first//  second ; P:After."_qs);
    // These lines stand at the body's own column, so the prompts and not an indent make them
    // preformatted.
    AddRow("shell prompt lines", u"Type it:\n\n$ make install\n$ make check\n"_qs,
           u"P:Type it: ; PRE:$ make install/$ make check"_qs);
    // The output line "2" has no prompt of its own. It's kept with the prompt line above it.
    AddRow("an interpreter session", u">>> 1 + 1\n2\n"_qs, u"PRE:>>> 1 + 1/2"_qs);
    AddRow("code deeper than the body",
           u"Text.\n\n    int main() {\n        return 0;\n    }\n\nText.\n"_qs,
           u"P:Text. ; PRE:int main() {/    return 0;/} ; P:Text."_qs);
    // This body is put before and after the block under test, so the body's indent is settled at
    // column 0 and the text after the block shows where it ended.
    const QString body = kProse + u'\n' + kProse2 + u"\n\n"_qs;
    const QString bodyAgain = u"P:"_qs + kProse + u'/' + kProse2;
    AddRow("short indented lines that are not prose",
           body + u"     diff -u old new\n     cmp a b\n\n"_qs + body,
           bodyAgain + u" ; PRE:diff -u old new/cmp a b ; "_qs + bodyAgain);
    // Both parts stand at column 5 with one blank line between them. A listing may hold blank
    // lines, so the change from commands to prose has to end it.
    AddRow("a listing ends where prose begins at its depth",
           body + u"     ac_init(x)\n     ac_output\n\n     "_qs + kProse + u"\n     "_qs +
               kProse2 + u"\n\n"_qs + body,
           bodyAgain + u" ; PRE:ac_init(x)/ac_output ; Q:"_qs + kProse + u'/' + kProse2 +
               u" ; "_qs + bodyAgain);
    AddRow("indented prose is a quotation, not preformatted",
           body + u"      "_qs + kProse + u"\n      "_qs + kProse2 + u"\n\n"_qs + body,
           bodyAgain + u" ; Q:"_qs + kProse + u'/' + kProse2 + u" ; "_qs + bodyAgain);
    // The sentence runs over the line break and its full stop comes on the second line. That marks
    // wrapped prose, even though the lines are short.
    AddRow(
        "short lines that end a sentence are prose, not a listing",
        body +
            u"     This macro caches its result in the\n     \u2018ac_cv_x\u2019 variable.\n\n"_qs +
            body,
        bodyAgain +
            u" ; Q:This macro caches its result in the/\u2018ac_cv_x\u2019 variable. ; "_qs +
            bodyAgain);
    // The opposite case: each line has its own full stop, so neither goes on in the next. Joining
    // them as prose would lose the one-per-line layout.
    AddRow(
        "short lines that each end a sentence are a listing of lines",
        body +
            u"     2021 Klar\u00e4lvdalens Datakonsult AB.\n     2021 The Qt Company Ltd.\n\n"_qs +
            body,
        bodyAgain +
            u" ; PRE:2021 Klar\u00e4lvdalens Datakonsult AB./2021 The Qt Company Ltd. ; "_qs +
            bodyAgain);
    AddRow("a name over a bulleted line is a listing of lines",
           body + u"     [ Timo Aaltonen ]\n     * control: Bump libdrm-dev build-dep.\n\n"_qs +
               body,
           bodyAgain + u" ; PRE:[ Timo Aaltonen ]/* control: Bump libdrm-dev build-dep. ; "_qs +
               bodyAgain);
    AddRow("lines that all open with a year are a listing of lines",
           body + u"     2022 Intel Corporation\n     2020 The Qt Company Ltd.\n\n"_qs + body,
           bodyAgain + u" ; PRE:2022 Intel Corporation/2020 The Qt Company Ltd. ; "_qs + bodyAgain);
    // The indents go 5, 7, 5, 7. The shared 5 columns are removed and the inner 2 are kept, which
    // a quotation's flowing text couldn't show.
    AddRow("lines that change their indent under a lead-in are a listing of lines",
           body +
               u"     Valid Responses:\n       Willing\n     Problems/Solutions:\n"
               u"       Identical to the other query.\n\n"_qs +
               body,
           bodyAgain +
               u" ; PRE:Valid Responses:/  Willing/Problems/Solutions:/  Identical to the other "
               u"query. ; "_qs +
               bodyAgain);
    // A full stop alone doesn't make prose, so the two commands stay on lines of their own.
    AddRow("short lines of commands ending in a full stop stay a listing",
           body + u"     cd src.\n     make all.\n\n"_qs + body,
           bodyAgain + u" ; PRE:cd src./make all. ; "_qs + bodyAgain);
    // The lead-in is at column 5 and the code at column 10, and the step between them splits the
    // run in two. The listing then loses its own 10 columns, not just 5.
    AddRow("words leading in to a deeper listing with no blank line are prose of their own",
           body + u"     Here is an example:\n          fubar=42\n          echo $fubar\n\n"_qs +
               body,
           bodyAgain + u" ; Q:Here is an example: ; PRE:fubar=42/echo $fubar ; "_qs + bodyAgain);
    // The step in depth is the same as in the row above, but the second line is an attribution and
    // not code, so no split takes place.
    AddRow(
        "an epigraph over its deeper attribution stays one quotation",
        body +
            u"     The sea remembers what the land forgets.\n          -- a saying of the coast\n\n"_qs +
            body,
        bodyAgain +
            u" ; Q:The sea remembers what the land forgets./-- a saying of the coast ; "_qs +
            bodyAgain);
    // The colon would split the line from what's under it if it were words. As one block, the
    // marks under the arguments keep their 5 columns relative to the first line.
    AddRow("a line of Python code ending in a colon leads in to nothing",
           body +
               u"     def f(pos1, pos2, /, pos_or_kwd, *, kwd1, kwd2):\n"
               u"          -----------    ----------\n\n"_qs +
               body,
           bodyAgain +
               u" ; PRE:def f(pos1, pos2, /, pos_or_kwd, *, kwd1, kwd2):/     -----------    "
               u"----------"
               u" ; "_qs +
               bodyAgain);
    AddRow("a listing whose first line is code keeps its deeper lines",
           body + u"     if (x) {\n          run();\n     }\n\n"_qs + body,
           bodyAgain + u" ; PRE:if (x) {/     run();/} ; "_qs + bodyAgain);
    // The line holding just "::" has no words to show, so it leaves no block. Everything after it
    // down to the body is one listing, over a blank line and over changes of indent.
    AddRow("a quotation ending in :: announces the listing under it",
           body +
               u"   ::\n\n     >>> run()\n     usage: PROG [-h]\n\n     positional arguments:\n"
               u"       a     a help\n       b     b help\n\n"_qs +
               body,
           bodyAgain +
               u" ; PRE:>>> run()/usage: PROG [-h]//positional arguments:/  a     a help/"
               u"  b     b help ; "_qs +
               bodyAgain);
}

void TestAnalysis::tables_data() {
    Columns();
    // In a grid a rule ends a row, not a line feed. No rule stands between "1" and "one", so those
    // two lines are one row, and with the header that makes 2 rows. The "=" rule marks the header.
    AddRow(
        "a grid table with a header",
        u"+-----+-----+\n| a   | b   |\n+=====+=====+\n| 1   | 2   |\n| one | two |\n+-----+-----+\n"_qs,
        u"T2x2h1:a|b"_qs);
    // The line between the two rows is an ordinary one, so nothing marks "a|b" as a header and the
    // count stays 0.
    AddRow("a table drawn with box lines",
           u"\u250c\u2500\u2500\u2500\u2500\u252c\u2500\u2500\u2500\u2500\u2510\n"
           "\u2502 a  \u2502 b  \u2502\n"
           "\u251c\u2500\u2500\u2500\u2500\u253c\u2500\u2500\u2500\u2500\u2524\n"
           "\u2502 1  \u2502 2  \u2502\n"
           "\u2514\u2500\u2500\u2500\u2500\u2534\u2500\u2500\u2500\u2500\u2518\n"_qs,
           u"T2x2h0:a|b"_qs);
    AddRow("a pipe table", u"| a | b |\n|---|---|\n| 1 | 2 |\n"_qs, u"T2x2h1:a|b"_qs);
    AddRow("a pipe table without outer bars", u"a | b\n--|--\n1 | 2\n"_qs, u"T2x2h1:a|b"_qs);
    // Here each line is a row, unlike in the grid table: the header, foo and bar give 3.
    AddRow("a table between rules of =",
           u"=====  =====\nName   Value\n=====  =====\nfoo    1\nbar    2\n=====  =====\n"_qs,
           u"T3x2h1:Name|Value"_qs);
    // Without a rule under it the first line is counted as a plain row, however much its words
    // look like column names.
    AddRow("columns aligned by spaces",
           u"Name      Size    Year\nfoo.txt   12      2020\nbar.txt   300     2021\n"_qs,
           u"T3x3h0:Name|Size|Year"_qs);
    // The columns start at 0, 17 and 34. The gap before the second runs from column 7 to 16, and
    // the one before the third from 21 to 33, so each of them crosses two multiples of eight.
    AddRow("wide columns, their gaps across the eight-unit steps of the search",
           u"Name             Size             Year\nfoo.txt          12               2020\n"
           u"bar.txt          300              2021\n"_qs,
           u"T3x3h0:Name|Size|Year"_qs);
    AddRow("aligned columns over a rule of dashes",
           u"Name    Value\n----    -----\nfoo     1\nbar     2\n"_qs, u"T3x2h1:Name|Value"_qs);
    // Four lines give 3 rows: the line with nothing but its last column filled goes on with the
    // row above. The single blank in "-a, --all" doesn't split the cell.
    AddRow(
        "a row that goes on in its last column",
        u"-a, --all       show every entry\n-l              long\n                listing\n-r              reverse\n"_qs,
        u"T3x2h0:-a, --all|show every entry"_qs);
    // The double blanks come after full stops and at a different column in each line, so no gap
    // runs down through the lines.
    AddRow(
        "two spaces after full stops make no columns",
        u"It was late.  We went home.\nThe sea was calm.  Then rain.\nNo one came.  It was dark.\n"_qs,
        u"P:It was late.  We went home./The sea was calm.  Then rain./No one came.  It was dark."_qs);
}

void TestAnalysis::tableVetoes_data() {
    Columns();
    const QString body = kProse + u'\n' + kProse2 + u"\n\n"_qs;
    const QString bodyAgain = u"P:"_qs + kProse + u'/' + kProse2;
    // The frame has the shape of a grid table, but with one column there's nothing to tabulate, so
    // the drawing is kept with its borders.
    AddRow("a box of one column around a picture is no table",
           body + u"     +------+\n     | 2... |\n     | 11.. |\n     +------+\n\n"_qs + body,
           bodyAgain + u" ; PRE:+------+/| 2... |/| 11.. |/+------+ ; "_qs + bodyAgain);
    // The gaps have to be shared by several lines. Here just one line has them, and it's deeper
    // than the two below, so two separate listings come out.
    AddRow("one line with gaps over lines without is no table",
           u"    a   b   c\n  first\n  second\n"_qs, u"PRE:a   b   c ; PRE:first/second"_qs);
    // The blanks before each "#" line up in all three lines like a column, and splitting there
    // would tear the comments from their code.
    AddRow("code with its comments lined up is no table",
           body +
               u"     s/keep me/kept/g  # a\n     t end             # b\n"
               u"     :end              # c\n\n"_qs +
               body,
           bodyAgain +
               u" ; PRE:s/keep me/kept/g  # a/t end             # b/:end              # c ; "_qs +
               bodyAgain);
    // The "#" is in one row of three, so it's taken for a cell's content.
    AddRow("columns with a comment in one row only stay a table",
           u"Name      Size    Year\nfoo.txt   12      # none\nbar.txt   300     2021\n"_qs,
           u"T3x3h0:Name|Size|Year"_qs);
}

// A text is read as reStructuredText when it has a directive or a link target.
void TestAnalysis::restMarkup_data() {
    Columns();
    // The link target in front switches the reStructuredText reading on for the whole text. The
    // target line itself still shows as a paragraph, which is why each expected string here starts
    // with it.
    const QString rest = u".. _intro:\n\n"_qs;
    const QString target = u"P:.. _intro: ; "_qs;
    AddRow("a role shows its content", rest + u"Call :meth:`Logger.setLevel` first.\n"_qs,
           target + u"P:Call Logger.setLevel first."_qs);
    // The tilde shortens the dotted name to what follows its last dot.
    AddRow("a role with a tilde shows the last part",
           rest + u"Use :class:`~logging.handlers.QueueHandler` here.\n"_qs,
           target + u"P:Use QueueHandler here."_qs);
    AddRow("a role with a target shows its text",
           rest + u"See :ref:`the tutorial <logging-basic>` now.\n"_qs,
           target + u"P:See the tutorial now."_qs);
    AddRow("a role's name may hold colons", rest + u"See :py:meth:`dict.get` too.\n"_qs,
           target + u"P:See dict.get too."_qs);
    // The colon form counts as a role only where a word doesn't run into it: in a:b:`c` a letter
    // stands right before the first colon.
    AddRow("a literal in double backquotes and a role inside a word are left",
           rest + u"Use ``x_`` and a:b:`c` here.\n"_qs,
           target + u"P:Use ``x_`` and a:b:`c` here."_qs);
    AddRow("a proposal shows its series and number",
           rest + u"Since :pep:`517` and :rfc:`2822` it works.\n"_qs,
           target + u"P:Since PEP 517 and RFC 2822 it works."_qs);
    // The trailing underscore is removed inside list items too, after the bullet has been taken
    // off.
    AddRow("a reference to a name shows the name",
           rest + u"* prog_ - the name of the program\n* usage_ - the usage\n"_qs,
           target + u"L[0:prog - the name of the program,0:usage - the usage]"_qs);
    // The directive leaves no block, unlike the link target above it, and its effect is that the
    // indented lines are preformatted.
    AddRow("a directive of code announces its code and shows nothing",
           rest + u".. code-block:: none\n\n   fubar = 42\n   done\n"_qs,
           target + u"PRE:fubar = 42/done"_qs);
    AddRow("a quoted reference keeps its web address",
           rest + u"Try `Pylint <https://pylint.org>`_ on it.\n"_qs,
           target + u"P:Try Pylint <https://pylint.org> on it."_qs);
    // An underscore at the start or inside of a word isn't a reference, and neither is the one
    // ending a path with a slash in it. Removing it would change the identifier.
    AddRow("identifiers with underscores are kept",
           rest + u"Set __init__ and max_size and path/to_ here.\n"_qs,
           target + u"P:Set __init__ and max_size and path/to_ here."_qs);
    AddRow("table cells lose their roles",
           rest + u"Name      Value\n--------  -----\naction_   :class:`int`\nnargs_    ``2``\n"_qs,
           target + u"T3x2h1:Name|Value"_qs);
    // This is the one row without the link target in front. Nothing marks the text as
    // reStructuredText, so marks that other rows remove are left as written.
    AddRow("a text without directives keeps its underscores and colons",
           u"Set count_ to :x:`y` here.\n"_qs, u"P:Set count_ to :x:`y` here."_qs);
}

void TestAnalysis::otherBlocks_data() {
    Columns();
    AddRow("a scene break", u"Text.\n\n* * *\n\nMore.\n"_qs, u"P:Text. ; S ; P:More."_qs);
    // The dashes have blank lines on both sides, so there's no text right above them to underline.
    AddRow("a rule", u"Text.\n\n----------\n\nMore.\n"_qs, u"P:Text. ; R ; P:More."_qs);
    // The entries repeat the headings that follow, and the "Contents" line isn't shown as a block.
    // An entry keeps its number, and its depth follows the number: 1.1 is one deeper than 1.
    AddRow(
        "the text's own contents, nested by number",
        u"Contents\n\n1. Intro\n1.1 Scope\n2. End\n\n1. Intro\n\nText.\n\n1.1 Scope\n\nText.\n\n2. End\n\nText.\n"_qs,
        u"C[0:1. Intro,1:1.1 Scope,0:2. End] ; H1:1. Intro ; P:Text. ; H2:1.1 Scope ; P:Text. ; H1:2. End ; P:Text."_qs);
    // The dots and page numbers are cut off, which leaves the same words as the headings further
    // down.
    AddRow(
        "contents without a title line, entries with page numbers",
        u"Intro ........ 1\nUsage ........ 4\nEnd .......... 9\n\nIntro\n=====\n\nText.\n\nUsage\n=====\n\nText.\n\nEnd\n===\n"_qs,
        u"C[0:Intro,0:Usage,0:End] ; H1:Intro ; P:Text. ; H1:Usage ; P:Text. ; H1:End"_qs);
    // The first N covers both entries and "Group Title", which would otherwise stand alone like a
    // heading. The node line ends the menu and gives the second N.
    AddRow(
        "an info menu runs to the next node, the titles of its groups in it",
        u"* Menu:\n\n* A::   The a.\n\nGroup Title\n\n* B::   The b.\n\nFile: x.info,  Node: A,  Up: Top\n\nNode A\n******\n"_qs,
        u"N ; N ; H0:Node A"_qs);
    // The four lines at the top give two navigation blocks, and the text after them is read as
    // usual.
    AddRow(
        "an info directory entry is navigation",
        u"INFO-DIR-SECTION Tools\nSTART-INFO-DIR-ENTRY\n* X: (x).   The x.\nEND-INFO-DIR-ENTRY\n\nText.\n"_qs,
        u"N ; N ; P:Text."_qs);
    // With no further node line the menu runs to the end of the text. The starred underline gives
    // the node's title level 0.
    AddRow(
        "an info file's node line and menu",
        u"File: x.info,  Node: Top,  Next: A,  Up: (dir)\n\nTop Node\n********\n\nText.\n\n* Menu:\n\n* A::      The a.\n* B::      The b.\n"_qs,
        u"N ; H0:Top Node ; P:Text. ; N"_qs);
    // Headings stand left of the body (three of them alone), and so does a screen.
    const QString outdented = u"First\n\n   "_qs + kProse + u"\n\nSecond\n\n   "_qs + kProse2 +
                              u"\n\nThird\n\n   "_qs + kProse + u"\n\n"_qs;
    // Three headings at column 0 over a body at column 3 settle the body's indent before the lines
    // at column 1 come.
    const QString headed = u"H1:First ; P:"_qs + kProse + u" ; H1:Second ; P:"_qs + kProse2 +
                           u" ; H1:Third ; P:"_qs + kProse;
    // The "---" line stands at column 3, the same as the body, but follows the screen with no
    // blank line between and so belongs to it. One blank line is kept inside, and the prose after
    // the three blank lines is outside.
    AddRow(
        "a screen left of the body goes on over its own blank line and indented lines",
        outdented +
            u" Menu  Help\n aptitude 0.2\n   --- admin\n\n Packages in admin.\n more\n\n\n\n   "_qs +
            kProse2 + u'\n',
        headed + u" ; PRE:Menu  Help/aptitude 0.2/  --- admin//Packages in admin./more ; P:"_qs +
            kProse2);
    // The layout is close to the row above, with the lines at column 1 and a blank line between
    // them. The content isn't that of a screen, so the blank line splits it in two.
    AddRow(
        "lines left of the body that are no screen end at a blank line",
        outdented +
            u" libmad - MPEG audio decoder\n Copyright (C) 2004\n\n Version 1\n note\n\n   "_qs +
            kProse2 + u'\n',
        headed +
            u" ; PRE:libmad - MPEG audio decoder/Copyright (C) 2004 ; PRE:Version 1/note ; P:"_qs +
            kProse2);
    // A blank line alone doesn't end a screen, but a blank line followed by text at the body's
    // column 3 does.
    AddRow("a screen ends at a line of the body after a blank line",
           outdented + u" Menu  Help\n aptitude 0.2\n\n   "_qs + kProse2 + u'\n',
           headed + u" ; PRE:Menu  Help/aptitude 0.2 ; P:"_qs + kProse2);
}

// What every decision reads of a line: its text's place and length, indent,
// letters, capitals and words; counted eight ASCII units at a time where it
// can, so the rows put words and scripts across those eight-unit steps.
void TestAnalysis::lineFacts_data() {
    QTest::addColumn<QString>("line");
    // The order has to match the list built in lineFacts(), since the six numbers are compared by
    // place.
    QTest::addColumn<QList<int>>("facts"); // start, length, indent, letters, uppers, words
    QTest::newRow("empty") << QString() << QList<int>{0, 0, 0, 0, 0, 0};
    // In a blank line the start is the full length, 6 here, and the indent is 0 in spite of the
    // tab.
    QTest::newRow("blanks only, of every kind")
        << u" \t\u00a0\f\u3000\x7f"_qs << QList<int>{6, 0, 0, 0, 0, 0};
    // The middle word takes units 3 to 10, so the step at 8 falls inside it. Counting each step
    // afresh would give 4 words and not 3.
    QTest::newRow("a word across the first eight units")
        << u"ab cdefghij KL"_qs << QList<int>{0, 14, 0, 12, 2, 3};
    QTest::newRow("blanks inside a run of eight are no letters")
        << u"A B C D E F G H I J"_qs << QList<int>{0, 19, 0, 10, 10, 10};
    // The tab stands at column 2 and moves on to 8, while the start counts units and is 3. The
    // blanks at the end aren't in the length of 14.
    QTest::newRow("tab indent to the next multiple of eight")
        << u"  \tSalt and  nets\t "_qs << QList<int>{3, 14, 8, 11, 1, 3};
    // Ten blanks and a tab give column 16, the next multiple of eight after 10.
    QTest::newRow("spaces past eight units, then a tab")
        << u"          \tx"_qs << QList<int>{11, 1, 16, 1, 0, 1};
    // A no-break space and an ideographic space each count as one column, so start and indent are
    // both 18.
    QTest::newRow("blanks of other kinds inside a run of spaces")
        << u"    \u00a0          \u3000  x"_qs << QList<int>{18, 1, 18, 1, 0, 1};
    // "@" and "[" stand right beside the capitals in ASCII, and "`" and "{" beside the small
    // letters, so a range that is one too wide would count them. A word needs no letter: there are
    // 3 words and 0 letters.
    QTest::newRow("digits and symbols are neither letters nor blanks")
        << u"[@`{] 1234567890 _~"_qs << QList<int>{0, 19, 0, 0, 0, 3};
    QTest::newRow("control characters and DEL between words are blanks")
        << u"one\x01two\x7fthree four"_qs << QList<int>{0, 18, 0, 15, 0, 4};
    QTest::newRow("Cyrillic after eight ASCII units")
        << u"Salt and \u041c\u043e\u0440\u0435 \u043c\u043e\u0440\u0435"_qs
        << QList<int>{0, 18, 0, 15, 2, 4};
    QTest::newRow("Cyrillic first, then ASCII")
        << u"\u041c\u041e\u0420\u0415 sea and salt"_qs << QList<int>{0, 17, 0, 14, 4, 4};
    QTest::newRow("no-break and em spaces part words")
        << u"one\u00a0two\u2003three"_qs << QList<int>{0, 13, 0, 11, 0, 3};
    // The first word ends at unit 14 and the blank is unit 15, the last of its sixteen. The next
    // word starts at unit 16, so the count has to remember the blank from the step before.
    QTest::newRow("a word that starts at the seventeenth unit, after a blank")
        << u"abcdefghijklmno Pqrstuvwxyzabcdefghij klm"_qs << QList<int>{0, 41, 0, 39, 1, 3};
    // The first word is 32 letters long and fills two runs of sixteen exactly. It must count once,
    // although its second half starts a run.
    QTest::newRow("a word across two runs of sixteen units")
        << u"abcdefghijklmnopqrstuvwxyzABCDEF GH"_qs << QList<int>{0, 35, 0, 34, 8, 2};
    QTest::newRow("a unit beyond ASCII in the second eight of sixteen")
        << u"abcdefghijkl\u00e9mno pqrstu vwxyz"_qs << QList<int>{0, 29, 0, 27, 0, 3};
    // None of the six letters raises the count of capitals, not even the title case one at the
    // start.
    QTest::newRow("title case, modifier and other letters are letters, not capitals")
        << u"\u01c5x \u02b0y \u4e2d\u6587"_qs << QList<int>{0, 8, 0, 6, 0, 3};
    QTest::newRow("next line, line separator, C1 control and BOM part words")
        << u"a\u0085b\u2028c\u0090d\ufeffe"_qs << QList<int>{0, 9, 0, 5, 0, 5};
    // Such units turn negative when read as signed 16-bit numbers, which would upset a plain
    // comparison with the ASCII range. The full-width A counts as a capital, and the last sign
    // makes a word without a letter.
    QTest::newRow("units above 0x7FFF after eight ASCII units")
        << u"Salt and \uff21\uff42 \ufffd"_qs << QList<int>{0, 13, 0, 9, 2, 4};
    QTest::newRow("a long ASCII line")
        << QString(u"Word "_qs.repeated(40)).trimmed() << QList<int>{0, 199, 0, 160, 40, 40};
    // The 320,000 letters and 160,000 capitals are both more than 16 bits can hold, so partial
    // counts have to be added up along the way.
    QTest::newRow("a line longer than a lane counts before it is summed")
        << u"Ab"_qs.repeated(160000) << QList<int>{0, 320000, 0, 320000, 160000, 1};
}

void TestAnalysis::lineFacts() {
    QFETCH(QString, line);
    QFETCH(QList<int>, facts);
    const LineFacts f = FactsOf(line);
    // The outer parentheses are needed: the macro would otherwise take the commas inside the
    // braces as separators between its arguments.
    QCOMPARE((QList<int>{f.start, f.length, f.indent, f.letters, f.uppers, f.words}), facts);
}

// A line is code when one unit in eight or more is a code symbol (two at
// least); they are counted sixteen ASCII units at a time, so the rows put
// them across those steps, beside the characters next to them that are none.
void TestAnalysis::codeSymbolsMakeCode_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("code");
    // Two symbols times eight is 16, which just reaches the length. One more letter in the next
    // row makes it 17, and the line is no longer code.
    QTest::newRow("two symbols in sixteen units") << u"ab(cd)efghijklmn"_qs << true;
    QTest::newRow("two symbols in seventeen units") << u"ab(cd)efghijklmno"_qs << false;
    // There are 23 symbols, and 23 times 8 is 184. The letters must then number 161 for exactly
    // one in eight, and 162 for just under it.
    const QString symbols = u"#$%&()*+;<=>[\\]^{|}~/@`"_qs;
    const QString letters = u"abcdefghijklmnopqrstuvwxyz"_qs.repeated(7);
    // The symbols take units 26 to 48, so they lie across the steps at 32 and 48.
    QTest::newRow("every symbol, one in eight")
        << letters.left(26) + symbols + letters.left(161 - 26) << true;
    QTest::newRow("every symbol, fewer than one in eight")
        << letters.left(26) + symbols + letters.left(162 - 26) << false;
    // Four symbols in forty units, the rest letters and the symbols' neighbours.
    QTest::newRow("the symbols' neighbours are none")
        << u"abcdefghijkz(m)n*o%\"',.:?_0!-ABCDEFGHIJZ"_qs << false;
    // The hyphen has become a plus sign. Five symbols times eight is 40, the length of the line,
    // where four gave 32.
    QTest::newRow("a fifth symbol among them")
        << u"abcdefghijkz(m)n*o%\"',.:?_0!+ABCDEFGHIJZ"_qs << true;
    // The two parentheses are the ASCII symbols among 30 units, and 16 is below 30. Several of the
    // other signs match a symbol in their low bits: U+0128 ends in 28, the code of "(". Two of
    // them counted by mistake would give 32 and make the line code.
    QTest::newRow("units beyond ASCII are none, in the first sixteen and after")
        << u"a\u00a3b\u0128c\uff08d\u207ee(f)ghijklmnop\u00bbq\u00a9rstuv"_qs << false;
}

void TestAnalysis::codeSymbolsMakeCode() {
    QFETCH(QString, line);
    QFETCH(bool, code);
    // The facts must come from the same line, as the length in them is what the symbols are
    // weighed against.
    QCOMPARE(IsCodeLike(line, FactsOf(line)), code);
}

// A line of 64 K units or more, a line indented past 64 K columns, and lines
// that are views into another text are read as the others are.
void TestAnalysis::linesThatDoNotPackAreKeptWhole() {
    // The line has 14,000 times 5 units and 4 more, 70,004 in all, and 16 bits end at 65,535. The
    // 70,000 tabs put "x" at column 560,000, far deeper than the body, so it's expected as a
    // quotation.
    const QString longLine = u"Salt "_qs.repeated(14000) + u"end."_qs;
    const QString text = u"Title\n=====\n\n"_qs + longLine + u"\n\n"_qs + QString(70000, u'\t') +
                         u"x\n\nAfter it.\n"_qs;
    const QString expected = u"H0:Title ; P:"_qs + longLine + u" ; Q:x ; P:After it."_qs;
    QCOMPARE(Analysed(text), expected);
    // The same lines, every other one a view into a copy of the text.
    const QString copy = text;
    const QList<QStringView> lines = QStringView(text).split(u'\n');
    QList<QStringView> mixed = QStringView(copy.constData(), copy.size()).split(u'\n');
    for (qsizetype k = 0; k < mixed.size(); k += 2)
        mixed[k] = lines[k];
    QCOMPARE(Summary(AnalyseDocument(mixed), mixed), expected);
}

void TestAnalysis::spansCoverTheirLines() {
    const QString text = u"Title\n=====\n\nA para\nof two lines.\n\n* item\n\nAfter the list.\n"_qs;
    const QList<QStringView> lines = QStringView(text).split(u'\n');
    const QList<DocumentBlock> blocks = AnalyseDocument(lines);
    // This comes first because a failed QCOMPARE returns from the test, so the indexing below
    // can't run past the end of a shorter list.
    QCOMPARE(blocks.size(), 4);
    QCOMPARE(std::pair(blocks[0].firstLine, blocks[0].lastLine), std::pair(0, 1));
    QCOMPARE(std::pair(blocks[1].firstLine, blocks[1].lastLine), std::pair(3, 4));
    QCOMPARE(std::pair(blocks[2].firstLine, blocks[2].lastLine), std::pair(6, 6));
    QCOMPARE(std::pair(blocks[3].firstLine, blocks[3].lastLine), std::pair(8, 8));
}

// Ten times the text may take at most thirty times as long (linear, with room
// for the machine's noise), for text of every kind of block.
void TestAnalysis::timeGrowsLinearly() {
    // One copy holds an underlined heading, prose, a list, code, a pipe table, aligned columns and
    // a scene break. Repeating it lengthens the text without changing the mix.
    const QString unit =
        u"Heading Of Part\n===============\n\n"_qs + kProse + u'\n' + kProse2 +
        u"\n\n* item one\n  goes on\n* item two\n\n    code(x);\n\n| a | b |\n|---|---|\n| 1 | 2 "
        u"|\n\n"
        u"Name      Size    Year\nfoo.txt   12      2020\nbar.txt   300     2021\n\n* * *\n\n"_qs;
    // The text is built and split before the clock starts, so just the analysis is timed. The
    // number of blocks goes out through the pointer, for the caller to check that the work was
    // done.
    auto timed = [&unit](int copies, qsizetype *blocks) {
        const QString text = unit.repeated(copies);
        const QList<QStringView> lines = QStringView(text).split(u'\n');
        QElapsedTimer clock;
        clock.start();
        *blocks = AnalyseDocument(lines).size();
        return clock.nsecsElapsed();
    };
    qsizetype blocks = 0;
    // The result is thrown away: this run takes the cost of first use, such as cold caches, out of
    // the first measurement.
    timed(200, &blocks);
    // At least 1 ns is kept, since a reading of 0 would make the limit below 0 as well, and no
    // time could be under it.
    const qint64 small = std::max<qint64>(timed(2000, &blocks), 1);
    // Six blocks a copy means at least 12,000 here and 120,000 in the larger run. An analysis that
    // gave up early would be fast, and this keeps it from passing.
    QVERIFY(blocks >= qsizetype(2000) * 6);
    const qint64 large = timed(20000, &blocks);
    QVERIFY(blocks >= qsizetype(20000) * 6);
    // Work growing with the square of the length would take about 100 times as long for ten times
    // the text, well over the limit of 30.
    QVERIFY2(large < small * 30,
             qPrintable(u"%1 ns for 2,000 copies, %2 ns for 20,000"_qs.arg(small).arg(large)));
}

// The main function made here creates no application object, so nothing in these tests may rely on
// one. The class with Q_OBJECT is defined in a source file, so the generated moc code has to be
// included after it.
QTEST_APPLESS_MAIN(TestAnalysis)
#include "test_analysis.moc"
