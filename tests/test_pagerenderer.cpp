// SPDX-License-Identifier: GPL-3.0-or-later
// The seam between the rules and the page: the events a run sends to a page
// renderer of its own (no markup in them), and the classic page's markup for
// the events it receives.
#include "engine/classicrenderer.h"
#include "engine/conversionrun.h"
#include "engine/inlinetext.h"
#include "engine/modernrenderer.h"
#include "engine/pagestylerenderers.h"
#include "settings/sidefiles.h"
#include "support/recordinghost.h"
#include "workflow/documentrun.h"

#include <QTest>

using namespace quillmar;
using namespace quillmar::testing;

using OptionsChange = std::function<void(ConversionOptions &)>;
// Test columns hold their values as QVariant, so a type of our own must be declared as a metatype
// before `addColumn` and `QFETCH` can carry it.
Q_DECLARE_METATYPE(OptionsChange)
Q_DECLARE_METATYPE(quillmar::LineEvent)

namespace {

// Only links are marked. A markup piece reads the same as plain text here, so a test that must
// tell those two apart uses `DescribeKinds` instead.
QString Describe(const InlineText &text) {
    QString described;
    for (const InlinePiece &piece : text)
        described += piece.kind == InlinePiece::Kind::Link
                         ? QStringLiteral("[link:") + piece.text + u']'
                         : piece.text;
    return described;
}

// There is no default case, so that a compiler can warn when a new enumerator has no name here.
// `None` leaves the switch and gives the empty string, though `Describe` asks for a name only when
// a block does start.
const char *StartName(BlockStart start) {
    switch (start) {
    case BlockStart::Epigraph:
        return "Epigraph";
    case BlockStart::Heading:
        return "Heading";
    case BlockStart::HorizontalRule:
        return "Rule";
    case BlockStart::Table:
        return "Table";
    case BlockStart::List:
        return "List";
    case BlockStart::ListItem:
        return "Item";
    case BlockStart::None:
        break;
    }
    return "";
}

const char *EndName(BlockEnd end) {
    switch (end) {
    case BlockEnd::EpigraphLineBreak:
        return "LineBreak";
    case BlockEnd::Epigraph:
        return "Epigraph";
    case BlockEnd::Heading:
        return "Heading";
    case BlockEnd::HorizontalRule:
        return "Rule";
    case BlockEnd::Table:
        return "Table";
    case BlockEnd::List:
        return "List";
    case BlockEnd::None:
        break;
    }
    return "";
}

// "[Heading#0]TEXT[/Heading+p]", a row as "{cell|cell}", a paragraph break
// before or after as "¶" on that side.
QString Describe(const LineEvent &line) {
    QString described;
    if (line.paragraph == ParagraphBreak::Before)
        described += u'¶';
    if (line.start != BlockStart::None) {
        described += u'[' + QLatin1String(StartName(line.start));
        // A negative anchor stands for no anchor; 0 is a real one and is printed as "#0".
        if (line.anchor >= 0)
            described += u'#' + QString::number(line.anchor);
        described += u']';
    }
    // A row takes the place of the text: when it is set, `line.text` does not appear in the
    // description at all. The cells go through `CellContent`, so the expected strings show them as
    // a page would receive them, not as they were split.
    if (line.row) {
        QStringList cells;
        for (const QString &cell : line.row->cells)
            cells.append(Describe(line.row->CellContent(cell)));
        described += u'{' + cells.join(u'|') + u'}';
    } else {
        described += Describe(line.text);
    }
    // The "+p" is written inside the closing bracket, so `paragraphAfterBlock` on a line that ends
    // no block leaves no trace in the description.
    if (line.end != BlockEnd::None)
        described += QStringLiteral("[/") + QLatin1String(EndName(line.end)) +
                     (line.paragraphAfterBlock ? QStringLiteral("+p]") : QStringLiteral("]"));
    if (line.paragraph == ParagraphBreak::After)
        described += u'¶';
    return described;
}

// A page renderer that writes no markup: it lists the events it receives.
class RecordingRenderer final : public PageRenderer {
public:
    // One string for each call, in the order of the calls. Tests compare whole lists, so an extra
    // event or a changed order fails as surely as a wrong text.
    QStringList events;

    void BeginPage(const PageHead &head) override {
        events.append(QStringLiteral("page ") + head.title);
    }
    void TemplateLine(const QString &line) override {
        events.append(QStringLiteral("template ") + line);
    }
    // `rulesSendEvents` trims its list by the exact strings "/pre" and "end" and by the prefixes
    // "first " and "toc ", so a change to these words must be made there too.
    void BeginPreformatted() override { events.append(QStringLiteral("pre")); }
    void EndPreformatted() override { events.append(QStringLiteral("/pre")); }
    void Title(const QString &title) override { events.append(QStringLiteral("title ") + title); }
    void TableOfContents(const ContentsEntries &entries) override {
        QStringList described;
        for (const TocEntry &entry : entries)
            described.append(QString::number(entry.anchor) + u':' + entry.text.toString());
        events.append(QStringLiteral("toc ") + described.join(u' '));
    }
    void Line(const LineEvent &line, bool first) override {
        events.append((first ? QStringLiteral("first ") : QString()) + Describe(line));
    }
    void Signature(const QString &signature) override {
        events.append(QStringLiteral("signature ") + signature);
    }
    void EndPage() override { events.append(QStringLiteral("end")); }
};

// The common starting point of the tests: the default style sheet and replacement pairs, with the
// result sent to the clipboard of the recording host, and the extras that would add events or
// output switched off. The derived values are refreshed last, when the fields above have been set;
// a test's own changes come after that.
ConversionOptions TestOptions() {
    ConversionOptions options;
    options.CSSText = DefaultCssLines();
    options.ReplacePairs = ParseReplacePairs(DefaultChangeLines());
    options.Output = OutputTarget::Clipboard;
    options.ViewResults = false;
    options.Library = false;
    options.Stats = false;
    options.SignText = false;
    options.ApplyTitle = false;
    options.RefreshDerivedValues();
    return options;
}

struct RecordedRun {
    QStringList events;
    QString clipboard;
};

// Runs a whole document through `RunDocument` with a recording renderer in place of the page's
// own. The lines become the host's preview text, and the result pairs the events the renderer saw
// with what reached the host's clipboard, so a test can check either side.
RecordedRun RecordRun(const QStringList &lines, const OptionsChange &change,
                      const QString &title = QString()) {
    ConversionOptions options = TestOptions();
    // An empty std::function throws when called, so the check lets callers pass {} for no change.
    if (change)
        change(options);
    RecordingHost host;
    // The lines are joined, not ended, by line breaks, so the last one has no break after it and
    // adds no empty line to the events.
    host.previewText = lines.join(QStringLiteral("\r\n"));
    host.titleText = title;
    RecordingRenderer renderer;
    RunDocument(host, options, host.cancel, &renderer);
    return {renderer.events, host.clipboard};
}

// Deep enough an indent for the epigraph row below, where three lines that begin with it are taken
// as one epigraph.
const QString Indent = QString(40, u' ');

} // namespace

class TestPageRenderer : public QObject {
    Q_OBJECT

private slots:
    void rulesSendEvents_data();
    void rulesSendEvents();
    void pageEventsInOrder();
    void givenRendererWritesThePage();
    void registeredStyleRenderer_data();
    void registeredStyleRenderer();
    void classicLineMarkup_data();
    void classicLineMarkup();
    void linksInText_data();
    void linksInText();
    void bothStylesReadTextOnOneEngine_data();
    void bothStylesReadTextOnOneEngine();
};

void TestPageRenderer::rulesSendEvents_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<OptionsChange>("change");
    QTest::addColumn<QStringList>("expected");

    // Switches off three rules so that a row shows just the one it turns on again. The rows
    // capture it by value because their lambdas are stored in the test data and run after this
    // function has returned.
    const OptionsChange plain = [](ConversionOptions &o) {
        o.AutoTit = false;
        o.ConvertLinks = false;
        o.ParType = ParagraphRule::LeaveAsIs;
    };
    // The block is spread over three events: the first line opens it, the inner one carries just a
    // line break, and the last one closes it. The indent is gone from the text.
    QTest::newRow("epigraph first, inner and last line")
        << QStringList{QStringLiteral("Text"), Indent + QStringLiteral("One"),
                       Indent + QStringLiteral("Two"), Indent + QStringLiteral("Three")}
        << OptionsChange([plain](ConversionOptions &o) {
               plain(o);
               o.AutoEp = true;
           })
        << QStringList{QStringLiteral("first Text"), QStringLiteral("[Epigraph]One[/LineBreak]"),
                       QStringLiteral("Two[/LineBreak]"), QStringLiteral("Three[/Epigraph]")};
    // The first item is sent as the start of the list and not as an item as well. The asterisk is
    // removed but the space after it stays, hence " one".
    QTest::newRow("list first, inner and last item; the marker is not content")
        << QStringList{QStringLiteral("Text"), QStringLiteral("* one"), QStringLiteral("* two"),
                       QStringLiteral("* three")}
        << OptionsChange([plain](ConversionOptions &o) {
               plain(o);
               o.ProcessLists = true;
           })
        << QStringList{QStringLiteral("first Text"), QStringLiteral("[List] one"),
                       QStringLiteral("[Item] two"), QStringLiteral("[Item] three[/List]")};
    // The line must be split before the pairs are applied. Done the other way round, "<b>" would
    // first become "&lt;b&gt;", and the semicolons in it would be taken as column separators.
    QTest::newRow("table rows carry their cells, each through the pairs")
        << QStringList{QStringLiteral("Text"), QStringLiteral("a;<b>;c"), QStringLiteral("d;e;f")}
        << OptionsChange([plain](ConversionOptions &o) {
               plain(o);
               o.ProcessTables = true;
               o.SepType = ColumnSeparator::Semicolon;
               o.ProcessTags = true;
           })
        << QStringList{QStringLiteral("first Text"), QStringLiteral("[Table]{a|&lt;b&gt;|c}"),
                       QStringLiteral("{d|e|f}[/Table]")};
    // The event has a start and an end with nothing between them: "gone" must not reach the page.
    // The "+p" is the paragraph mark that follows the block.
    QTest::newRow("rule line drops its text; Smart Search ends the paragraph after it")
        << QStringList{QStringLiteral("Text"), QStringLiteral("--- gone ---")}
        << OptionsChange([](ConversionOptions &o) {
               o.AutoTit = false;
               o.ParType = ParagraphRule::SmartSearch;
           })
        << QStringList{QStringLiteral("first Text"), QStringLiteral("[Rule][/Rule+p]")};
    // The contents come after the first line and before the second, and their entry has the same
    // number, 0, as the heading's anchor, which is what ties the two together. Empty lines are
    // sent as events of their own.
    QTest::newRow("confirmed heading with its anchor, and the contents")
        << QStringList{QStringLiteral("Text"),
                       QStringLiteral("more"),
                       QString(),
                       QStringLiteral("CHAPTER ONE"),
                       QString(),
                       QStringLiteral("Words")}
        << OptionsChange([](ConversionOptions &o) {
               o.ConvertLinks = false;
               o.ParType = ParagraphRule::LeaveAsIs;
               o.AddTOC = true;
           })
        << QStringList{QStringLiteral("first Text"),
                       QStringLiteral("toc 0:CHAPTER ONE"),
                       QStringLiteral("more"),
                       QString(),
                       QStringLiteral("[Heading#0]CHAPTER ONE[/Heading]"),
                       QString(),
                       QStringLiteral("Words")};
    QTest::newRow("addresses are link pieces, the pairs' replacements plain text")
        << QStringList{QStringLiteral("Text"), QStringLiteral("see http://x.org/a <b>")}
        << OptionsChange([](ConversionOptions &o) {
               o.AutoTit = false;
               o.ParType = ParagraphRule::LeaveAsIs;
               o.ProcessTags = true;
           })
        << QStringList{QStringLiteral("first Text"),
                       QStringLiteral("see [link:http://x.org/a] &lt;b&gt;")};
    QTest::newRow("paragraph breaks: every line, before")
        << QStringList{QStringLiteral("One"), QStringLiteral("Two")}
        << OptionsChange([plain](ConversionOptions &o) {
               plain(o);
               // This must come after `plain(o)`, which sets `ParType` to `LeaveAsIs` and would
               // undo it.
               o.ParType = ParagraphRule::Enter;
           })
        << QStringList{QStringLiteral("first ¶One"), QStringLiteral("¶Two")};
    // A line ending in an address ends no sentence; before a lower-case line
    // Smart Search does not break, before an upper-case one after a full stop it does.
    QTest::newRow("Smart Search: sentence ends, addresses do not")
        << QStringList{QStringLiteral("See http://x.org"), QStringLiteral("Then."),
                       QStringLiteral("Next one"), QStringLiteral("goes on")}
        << OptionsChange([](ConversionOptions &o) {
               // `ConvertLinks` is left as the options have it, since the row needs the address to
               // be found as a link in order to show that it ends no sentence.
               o.AutoTit = false;
               o.ParType = ParagraphRule::SmartSearch;
           })
        << QStringList{QStringLiteral("first See [link:http://x.org]"), QStringLiteral("Then.¶"),
                       QStringLiteral("Next one"), QStringLiteral("goes on¶")};
}

void TestPageRenderer::rulesSendEvents() {
    QFETCH(QStringList, lines);
    QFETCH(OptionsChange, change);
    QFETCH(QStringList, expected);
    // Drops the head of the page, which is not what these rows are about. If neither a first line
    // nor contents were sent, the list runs empty and the comparison below fails without reading
    // past its end.
    QStringList events = RecordRun(lines, change).events;
    // Only the body: from the table of contents or the first line to the end.
    while (!events.isEmpty() && !events.first().startsWith(QStringLiteral("first ")) &&
           !events.first().startsWith(QStringLiteral("toc ")))
        events.removeFirst();
    // Only the two closing events are taken off. Another event after the body, such as a
    // signature, stops the trimming and shows up in the comparison.
    while (!events.isEmpty() &&
           (events.last() == QStringLiteral("end") || events.last() == QStringLiteral("/pre")))
        events.removeLast();
    QCOMPARE(events, expected);
}

void TestPageRenderer::pageEventsInOrder() {
    // The first line of the text equals the title and is sent as a title event only. "Words." is
    // then the first line event, yet it comes without the "first " mark. The signature follows
    // "/pre", so it stands outside the preformatted part.
    const RecordedRun run = RecordRun(
        {QStringLiteral("The Title"), QStringLiteral("Words.")},
        [](ConversionOptions &o) {
            o.ApplyTitle = true;
            o.SignText = true;
            o.Signature = QStringLiteral("Me");
            o.ParType = ParagraphRule::LeaveAsIs;
            o.AutoTit = false;
        },
        QStringLiteral("The Title"));
    QCOMPARE(run.events, (QStringList{QStringLiteral("page The Title"), QStringLiteral("pre"),
                                      QStringLiteral("title The Title"), QStringLiteral("Words."),
                                      QStringLiteral("/pre"), QStringLiteral("signature Me"),
                                      QStringLiteral("end")}));
}

// The run delivers what the given renderer wrote: nothing here, since it
// writes no line at all; the classic page is not written beside it.
void TestPageRenderer::givenRendererWritesThePage() {
    const RecordedRun run = RecordRun({QStringLiteral("Some words")}, {});
    // Without this check, a run that never reached the renderer would also leave the clipboard
    // empty and pass.
    QVERIFY(!run.events.isEmpty());
    QCOMPARE(run.clipboard, QString());
}

void TestPageRenderer::classicLineMarkup_data() {
    QTest::addColumn<LineEvent>("line");
    QTest::addColumn<OptionsChange>("change");
    QTest::addColumn<QString>("expected");

    // Fields that a row does not set keep their defaults, so each event holds just what its markup
    // needs. Here anchor 3 gives the name tag, the start and end give the H2 pair, and
    // `paragraphAfterBlock` gives the final <p>.
    LineEvent heading;
    heading.start = BlockStart::Heading;
    heading.anchor = 3;
    heading.end = BlockEnd::Heading;
    heading.paragraphAfterBlock = true;
    heading.text = PlainInline(QStringLiteral("ONE"));
    QTest::newRow("heading with anchor and Smart Search mark")
        << heading << OptionsChange() << QStringLiteral("<a name=\"3\"><H2>ONE</H2><p>");

    // A copy of the heading above with another text, so that a difference in the result can come
    // only from the text: the script tags are escaped, while the <b> pair stays markup.
    LineEvent activeHeading = heading;
    activeHeading.text = PlainInline(QStringLiteral("<script>x</script> <b>ONE</b>"));
    QTest::newRow("heading's active content as text, the page's markup and the text's kept")
        << activeHeading << OptionsChange()
        << QStringLiteral("<a name=\"3\"><H2>&lt;script&gt;x&lt;/script&gt; <b>ONE</b></H2><p>");

    // Both rows use this event, which asks for a paragraph break before the line. With the rule's
    // markup present the <p> is left out; with `HR` cleared the <p> is all that remains.
    LineEvent rule;
    rule.start = BlockStart::HorizontalRule;
    rule.end = BlockEnd::HorizontalRule;
    rule.paragraph = ParagraphBreak::Before;
    QTest::newRow("rule") << rule << OptionsChange()
                          << QStringLiteral("<hr width=90% size=1 color=black>");
    QTest::newRow("rule with empty markup leaves the line to the paragraph mark")
        << rule << OptionsChange([](ConversionOptions &o) { o.HR.clear(); })
        << QStringLiteral("<p>");

    // The mark after the epigraph's last line follows `UseBR`: with it on, the line ends in <br>.
    LineEvent epigraphEnd;
    epigraphEnd.end = BlockEnd::Epigraph;
    epigraphEnd.text = PlainInline(QStringLiteral("last"));
    QTest::newRow("epigraph end with <br> as paragraph mark")
        << epigraphEnd << OptionsChange([](ConversionOptions &o) { o.UseBR = true; })
        << QStringLiteral("last<br>");

    // The content function turns its cell to upper case, so "A" and "B" in the result prove that
    // the cells went through it and were not written raw. Of the four cells, the empty first and
    // last give no <td>.
    LineEvent row;
    row.row = TableRow{
        {QString(), QStringLiteral("a"), QStringLiteral("b"), QString()},
        [](const QString &cell, InlineText &content) { content = PlainInline(cell.toUpper()); }};
    QTest::newRow("row drops its empty edge cells; cells through their content")
        << row << OptionsChange() << QStringLiteral("<tr><td>A</td><td>B</td></tr>");
    LineEvent cutRow;
    cutRow.row =
        TableRow{{QStringLiteral("x/tab"), QStringLiteral("c")},
                 [](const QString &cell, InlineText &content) { content = PlainInline(cell); }};
    QTest::newRow("row whose first cell holds \"/t\" at its second character is cut")
        << cutRow << OptionsChange() << QStringLiteral("<tr></td><td>c</td></tr>");

    // The quote opened in the first cell is closed in the second. Read as one string, the cell
    // border would lie inside the title and `onclick` would become an attribute of the link.
    // Treated cell by cell, the unfinished tag's "<" is escaped, and the second cell has no "<" to
    // open a tag.
    LineEvent openCell;
    openCell.row =
        TableRow{{QStringLiteral("<a title=\"x"), QStringLiteral("y\" onclick=z>")},
                 [](const QString &cell, InlineText &content) { content = PlainInline(cell); }};
    QTest::newRow("a tag a cell leaves open is text in that cell")
        << openCell << OptionsChange()
        << QStringLiteral("<tr><td>&lt;a title=\"x</td><td>y\" onclick=z></td></tr>");

    // The quote inside the address would end the href early and leave `onclick` as an attribute of
    // its own. The opening tag is therefore written as text, with its brackets escaped, while the
    // closing </a> stays as it is.
    LineEvent handlerLink;
    handlerLink.text = {{InlinePiece::Kind::Text, QStringLiteral("see ")},
                        {InlinePiece::Kind::Link, QStringLiteral("http://x\"onclick=\"z")}};
    QTest::newRow("an address that closes its href and adds a handler is text")
        << handlerLink << OptionsChange()
        << QStringLiteral("see &lt;a href=\"http://x\"onclick=\"z\"&gt;http://x\"onclick=\"z</a>");

    // A list of one item starts and ends on the same line, so a single event must give the opening
    // tag, the item and the closing tag. The link piece has no target of its own, and its text
    // serves as the address.
    LineEvent item;
    item.start = BlockStart::List;
    item.end = BlockEnd::List;
    item.text = {{InlinePiece::Kind::Text, QStringLiteral("see ")},
                 {InlinePiece::Kind::Link, QStringLiteral("ftp://f")}};
    QTest::newRow("single list item with a link")
        << item << OptionsChange()
        << QStringLiteral("<ul type=square title=\"List\"><LI>see <a href=\"ftp://f\">ftp://f</a>"
                          "</UL>");
}

// The last two rows lie on either side of the known numbers: 7 and -1 must both fall back to the
// classic style, renderer and inline rules alike.
void TestPageRenderer::registeredStyleRenderer_data() {
    QTest::addColumn<int>("pageStyle");
    QTest::addColumn<bool>("modern");
    QTest::newRow("classic") << int(PageStyleClassic) << false;
    QTest::newRow("modern") << int(PageStyleModern) << true;
    QTest::newRow("a number no style has is classic") << 7 << false;
    QTest::newRow("a negative number is classic") << -1 << false;
}

// The registry gives each stored style number its renderer and the inline
// rules that go with it.
void TestPageRenderer::registeredStyleRenderer() {
    QFETCH(int, pageStyle);
    QFETCH(bool, modern);
    ConversionOptions options = TestOptions();
    options.PageStyle = pageStyle;
    OutputBuffer out;
    const std::unique_ptr<PageRenderer> renderer = MakePageRenderer(options, out);
    // Both casts are checked because a null pointer makes either of them null. On a classic row a
    // missing renderer would pass the first comparison but fail the second.
    QCOMPARE(dynamic_cast<ModernRenderer *>(renderer.get()) != nullptr, modern);
    QCOMPARE(dynamic_cast<ClassicRenderer *>(renderer.get()) != nullptr, !modern);
    const InlineRules rules = InlineRulesOf(options);
    const InlineRules expected = modern ? ModernInlineRules : ClassicInlineRules;
    // The rules are compared field by field, so that a failure names the one that differs.
    QCOMPARE(rules.shown, expected.shown);
    QCOMPARE(rules.links, expected.links);
    QCOMPARE(rules.pairsBetweenLinks, expected.pairsBetweenLinks);
}

void TestPageRenderer::classicLineMarkup() {
    QFETCH(LineEvent, line);
    QFETCH(OptionsChange, change);
    QFETCH(QString, expected);
    ConversionOptions options = TestOptions();
    if (change)
        change(options);
    OutputBuffer out;
    // `LineMarkup` is called directly and returns the markup of one line, so no document run is
    // needed and no page head or closing tags get into the expected strings.
    const ClassicRenderer renderer(options, out);
    QCOMPARE(renderer.LineMarkup(line), expected);
}

void TestPageRenderer::linksInText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("none") << QStringLiteral("a://b c") << QStringLiteral("a://b c");
    QTest::newRow("each scheme once, in text order")
        << QStringLiteral("ftp://f x HTTP://h y https://s http://again")
        << QStringLiteral("[link:ftp://f] x [link:HTTP://h] y [link:https://s] http://again");
    QTest::newRow("a scheme inside an address belongs to it")
        << QStringLiteral("http://a/?u=ftp://b end")
        << QStringLiteral("[link:http://a/?u=ftp://b] end");
    QTest::newRow("address at the end of the line")
        << QStringLiteral("at https://x") << QStringLiteral("at [link:https://x]");
}

void TestPageRenderer::linksInText() {
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(Describe(InlineWithLinks(text)), expected);
}

// Pieces with their kinds: [link:text>target] (the target when it is not
// the text) and {markup}.
QString DescribeKinds(const InlineText &text) {
    // Unlike `Describe`, this shows markup pieces and link targets. A target that is empty and one
    // equal to the text look the same here, so an expected string without ">" allows both.
    QString described;
    for (const InlinePiece &piece : text) {
        switch (piece.kind) {
        case InlinePiece::Kind::Text:
            described += piece.text;
            break;
        case InlinePiece::Kind::Markup:
            described += u'{' + piece.text + u'}';
            break;
        case InlinePiece::Kind::Link:
            described +=
                QStringLiteral("[link:") + piece.text +
                (piece.target.isEmpty() || piece.target == piece.text ? QString()
                                                                      : u'>' + piece.target) +
                u']';
            break;
        }
    }
    return described;
}

void TestPageRenderer::bothStylesReadTextOnOneEngine_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("pairs");
    QTest::addColumn<QString>("classic");
    QTest::addColumn<QString>("modern");
    // The columns are the text, whether the pairs are on, the classic reading and the modern one.
    // QTest stores these plain literals as QString, which is the type the columns were declared
    // with.
    QTest::newRow("nominal: words alone are one piece in both")
        << "just words" << true << "just words"
        << "just words";
    QTest::newRow("classic: up to the next space; modern: without the sentence's punctuation")
        << "see (https://a.org/x), then" << false << "see ([link:https://a.org/x),] then"
        << "see ([link:https://a.org/x]), then";
    QTest::newRow("classic: the first address of each scheme; modern: every one")
        << "http://a.org and http://b.org" << false << "[link:http://a.org] and http://b.org"
        << "[link:http://a.org] and [link:http://b.org]";
    QTest::newRow("www. addresses are links on the modern page only")
        << "at www.example.org today" << false << "at www.example.org today"
        << "at [link:www.example.org>http://www.example.org] today";
    // The order of the steps shows in the result. Classic replaces "--" first and then looks for
    // links, so the address changes too; modern finds the link first and applies the pairs only to
    // the text around it.
    QTest::newRow("classic: pairs rewrite the text and the address; modern: never the address")
        << "http://e.org/a--b -- c" << true << "[link:http://e.org/a&mdash;b] &mdash; c"
        << "[link:http://e.org/a--b] {&mdash;} c";
    QTest::newRow("classic: a replacement joins the words; modern: a markup piece")
        << "x -- y" << true << "x &mdash; y"
        << "x {&mdash;} y";
    QTest::newRow("pairs off: the same text in both") << "x -- y" << false << "x -- y"
                                                      << "x -- y";
    // Overstrike is a letter, a backspace and the same letter again, once used for bold print.
    // "b\bb" thus reads as a single "b", and the whole string as "bold"; classic passes the
    // backspaces on untouched.
    QTest::newRow("the modern page reads overstrike as shown")
        << "b\bbo\bol\bld" << false << "b\bbo\bol\bld"
        << "bold";
}

// One engine reads the text for both styles: the same pairs and piece
// kinds, the classic page's specified links and the modern page's web
// addresses, the pairs before the links or between them.
void TestPageRenderer::bothStylesReadTextOnOneEngine() {
    QFETCH(QString, text);
    QFETCH(bool, pairs);
    QFETCH(QString, classic);
    QFETCH(QString, modern);
    ConversionOptions options = TestOptions();
    options.ProcessTags = pairs;
    options.ConvertLinks = true;
    // Replaces the default list by a single pair, so the expected strings depend on no other
    // replacement.
    options.ReplacePairs = {{QStringLiteral("--"), QStringLiteral("&mdash;")}};
    InlineText content;
    // The style is set before `InlineRulesOf` is called, because the rules are chosen from the
    // options at that moment.
    options.PageStyle = PageStyleClassic;
    AssignInline(content, InlineRulesOf(options), options, text);
    QCOMPARE(DescribeKinds(content), classic);
    options.PageStyle = PageStyleModern;
    // `content` still holds the classic pieces. The call has to replace them and not add to them,
    // or the modern reading would begin with the classic one.
    AssignInline(content, InlineRulesOf(options), options, text);
    QCOMPARE(DescribeKinds(content), modern);
}

// Makes a main function with a core application only, so the tests run without a display.
QTEST_GUILESS_MAIN(TestPageRenderer)
#include "test_pagerenderer.moc"
