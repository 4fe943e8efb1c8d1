// SPDX-License-Identifier: GPL-3.0-or-later
// The preview and the controls around it: the Undo and Redo captions, the
// caret display, the "Title" and "Paragraph" labels, the paragraph rule's
// wrapping, web links, the hint panel, and the About and Statistics dialogs.

#include "quillmarversion.h"
#include "test_mainwindow_support.h"

#include "ui/common/clicklabel.h"
#include "ui/common/readablecolors.h"
#include "ui/dialogs/aboutdialog.h"
#include "ui/dialogs/statisticsdialog.h"
#include "ui/mainwindow/statuspanels.h"
#include "ui/options/optionsdialog.h"
#include "ui/preview/previewedit.h"
#include "ui/preview/weblinks.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTextBlock>
#include <QTextFrame>

using namespace quillmar;
using namespace quillmar::testing;

namespace {

// The text includes the ampersand that marks the shortcut letter, so expected captions have to
// contain it too.
QString UndoCaption(const MainWindow &window) {
    return window.Command(CommandId::Undo)->text();
}
QString RedoCaption(const MainWindow &window) {
    return window.Command(CommandId::Redo)->text();
}

void MoveCaret(PreviewEdit *preview, int position) {
    // textCursor() returns a copy, so the moved cursor has to be handed back to the editor. Moving
    // it without keeping the anchor also drops any selection.
    QTextCursor cursor = preview->textCursor();
    cursor.setPosition(position);
    preview->setTextCursor(cursor);
}

// A dark desktop theme: light text and links meant for a dark background.
QPalette DarkPalette() {
    // Only the roles set below differ from the default palette.
    QPalette palette;
    palette.setColor(QPalette::Window, QColor(0x35, 0x35, 0x35));
    palette.setColor(QPalette::WindowText, QColor(0xEE, 0xEE, 0xEE));
    palette.setColor(QPalette::Base, QColor(0x20, 0x20, 0x20));
    palette.setColor(QPalette::Text, QColor(0xEE, 0xEE, 0xEE));
    palette.setColor(QPalette::Link, QColor(0x8A, 0xB4, 0xF8));
    return palette;
}

// Sets the application's palette for one test and puts the former one back.
class ApplicationPalette {
public:
    // The member is initialised before the body runs, so it holds the palette as it was before the
    // replacement.
    explicit ApplicationPalette(const QPalette &palette) : m_former(QApplication::palette()) {
        QApplication::setPalette(palette);
    }
    // Runs on every way out of the scope, including the early return of a failed check, so later
    // tests do not inherit the palette.
    ~ApplicationPalette() { QApplication::setPalette(m_former); }

private:
    QPalette m_former;
};

// The colour the highlighter gave the first characters of the first line.
QColor ShownLinkColor(const PreviewEdit *preview) {
    // These are the extra formats a highlighter lays over the text. They are not part of the
    // document's own character formats, so they have to be read from the block's layout.
    const QList<QTextLayout::FormatRange> formats =
        preview->document()->firstBlock().layout()->formats();
    // With nothing highlighted the result is an invalid colour.
    return formats.isEmpty() ? QColor() : formats.first().format.foreground().color();
}

} // namespace

// Tests that need a window create a WindowFixture as a local variable, so it is destroyed at the
// end of that run even when a check fails. A slot ending in _data fills the table for the slot of
// the same name, which then runs once for each row.
class TestUiPreview : public QObject {
    Q_OBJECT

private slots:
    void undoRedoCaptionsNameTheEdit_data();
    void undoRedoCaptionsNameTheEdit();
    void freshPreviewCannotUndo();
    void loadedTextKeepsTheMargins();
    void loadedTextReadsBackAsTheDocumentHoldsIt_data();
    void loadedTextReadsBackAsTheDocumentHoldsIt();
    void caretDisplay_data();
    void caretDisplay();
    void firstLineFeedsTitleBoxAndTitleLabelWritesItBack();
    void paragraphLabelTogglesAutoPar();
    void smartSearchWrapsThePreview();
    void webAddressesFound_data();
    void webAddressesFound();
    void leftClickOnWebAddressOpensIt();
    void hintPanelShowsStatusTips();
    void statisticsDialogShowsCounters();
    void aboutBoxLinkOpensSite();
    void aboutShortcutFromEveryControl_data();
    void aboutShortcutFromEveryControl();
    void longFirstLineShowsFromItsStart();
    void contrastRatio_data();
    void contrastRatio();
    void readableTextColor_data();
    void readableTextColor();
    void previewReadableInEveryTheme_data();
    void previewReadableInEveryTheme();
    void previewFollowsAThemeChange();
};

// The edit column picks the branch in the test below. "label" has no branch of its own and takes
// the final else.
void TestUiPreview::undoRedoCaptionsNameTheEdit_data() {
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("undoCaption");
    QTest::newRow("nominal: typing") << "type"
                                     << "&Undo typing";
    QTest::newRow("pasting") << "paste"
                             << "&Undo paste";
    QTest::newRow("deleting with Backspace") << "backspace"
                                             << "&Undo delete";
    QTest::newRow("cutting") << "cut"
                             << "&Undo cut";
    // With no kind to name, the caption stops after the space that follows "Undo".
    QTest::newRow("the title label's replacement has no kind") << "label"
                                                               << "&Undo ";
}

void TestUiPreview::undoRedoCaptionsNameTheEdit() {
    QFETCH(QString, edit);
    QFETCH(QString, undoCaption);
    WindowFixture fixture;
    MainWindow &window = *fixture.window;
    PreviewEdit *preview = window.Preview();
    preview->SetPreviewText(QStringLiteral("some text"));
    preview->setFocus();
    // Position 4 lies between "some" and the space. Backspace needs a character before the caret,
    // since at position 0 it would delete nothing and leave no step to undo.
    MoveCaret(preview, 4);
    if (edit == QLatin1String("type")) {
        QTest::keyClicks(preview, QStringLiteral("xyz"));
    } else if (edit == QLatin1String("paste")) {
        // The clipboard has to be filled before the paste, which takes its text from there.
        QApplication::clipboard()->setText(QStringLiteral("PASTED"));
        window.PasteText();
    } else if (edit == QLatin1String("backspace")) {
        QTest::keyEvent(QTest::Click, preview, Qt::Key_Backspace);
    } else if (edit == QLatin1String("cut")) {
        // Cutting acts on a selection, so the whole text is selected first.
        window.SelectAllText();
        window.CutText();
    } else {
        // The title box already follows the first line, so it gets a different text to make the
        // replacement a real edit.
        window.TitleEdit()->setText(QStringLiteral("New title"));
        window.ReplaceFirstLineWithTitle();
    }

    QCOMPARE(UndoCaption(window), undoCaption);
    QVERIFY(window.Command(CommandId::Undo)->isEnabled());
    QVERIFY(window.Command(CommandId::PopupUndo)->isEnabled());
    // The popup menu's entry keeps its plain caption whatever the edit was.
    QCOMPARE(window.Command(CommandId::PopupUndo)->text(), QStringLiteral("&Undo"));
    QVERIFY(!window.Command(CommandId::Redo)->isEnabled());

    // One undo has to bring the text back completely, so the three typed letters must form a
    // single step.
    window.UndoEdit();
    QCOMPARE(preview->PreviewText(), QStringLiteral("some text"));
    QVERIFY(window.Command(CommandId::Redo)->isEnabled());
    QVERIFY(window.Command(CommandId::PopupRedo)->isEnabled());
    // The Redo caption is derived from the Undo one: "&Undo typing" becomes "&Redo typing", and
    // "&Undo " becomes "&Redo ".
    QCOMPARE(RedoCaption(window),
             QString(undoCaption).replace(QLatin1String("&Undo"), QLatin1String("&Redo")));
    QCOMPARE(window.Command(CommandId::PopupRedo)->text(), QStringLiteral("&Redo"));
    // Loading the text is not a step of its own, so nothing is left to undo here.
    QVERIFY(!window.Command(CommandId::Undo)->isEnabled());

    window.RedoEdit();
    // Redoing the step restores its name as well as the edit.
    QCOMPARE(UndoCaption(window), undoCaption);
    QVERIFY(!window.Command(CommandId::Redo)->isEnabled());
}

void TestUiPreview::freshPreviewCannotUndo() {
    WindowFixture fixture;
    QVERIFY(!fixture.window->Command(CommandId::Undo)->isEnabled());
    QVERIFY(!fixture.window->Command(CommandId::Redo)->isEnabled());
    // A typed word, then a paste: each step keeps its own name.
    PreviewEdit *preview = fixture.window->Preview();
    preview->setFocus();
    QTest::keyClicks(preview, QStringLiteral("word"));
    QApplication::clipboard()->setText(QStringLiteral(" more"));
    // Here the paste goes through the editor's own key handling, not through the window's
    // PasteText, and must be named all the same.
    QTest::keySequence(preview, QKeySequence::Paste);
    QCOMPARE(UndoCaption(*fixture.window), QStringLiteral("&Undo paste"));
    // The undo takes back the paste alone. Undo then names the typing beneath it, while Redo names
    // the paste just undone.
    QTest::keySequence(preview, QKeySequence::Undo);
    QCOMPARE(UndoCaption(*fixture.window), QStringLiteral("&Undo typing"));
    QCOMPARE(RedoCaption(*fixture.window), QStringLiteral("&Redo paste"));
    QCOMPARE(preview->PreviewText(), QStringLiteral("word"));
}

// The text stays 6 pixels from the left and right edges and touches the top,
// whichever way it came in.
void TestUiPreview::loadedTextKeepsTheMargins() {
    WindowFixture fixture;
    PreviewEdit *preview = fixture.window->Preview();
    // The argument names the load being checked and appears in the failure message. A failed check
    // returns from the lambda only, and the loads after it still run.
    const auto checkMargins = [&](const char *after) {
        const QTextFrameFormat format = preview->document()->rootFrame()->frameFormat();
        QVERIFY2(format.leftMargin() == 6 && format.rightMargin() == 6, after);
        QVERIFY2(format.topMargin() == 0, after);
        // Loading must not leave an undo step, or the user could undo back to the previous
        // document.
        QVERIFY2(!preview->document()->isUndoAvailable(), after);
    };
    preview->SetPreviewText(QStringLiteral("first\nsecond"));
    checkMargins("plain text");
    // Rich text is loaded in between so that the next plain load has to set the margins again
    // after a different kind of content.
    preview->SetPreviewHtml(QStringLiteral("<p>rich</p>"));
    preview->SetPreviewText(QStringLiteral("again"));
    checkMargins("plain text after rich text");
    // The format run covers the four characters of "bold". The CR LF that follows reads back as a
    // single line feed.
    preview->SetPreviewDocument(QStringLiteral("bold\r\nline"), {{0, 4, {true, false, false, 0}}});
    checkMargins("formatted text");
    QCOMPARE(preview->PreviewText(), QStringLiteral("bold\nline"));
}

void TestUiPreview::loadedTextReadsBackAsTheDocumentHoldsIt_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("nominal: lines") << QStringLiteral("first\nsecond\n\nthird\n");
    QTest::newRow("CR LF and lone CR") << QStringLiteral("a\r\nb\rc");
    QTest::newRow("tabs, no-break spaces, byte-order mark") << QStringLiteral("\tx\u00A0y\uFEFFz");
    // Each of the two characters takes two UTF-16 units, so the size is 2 + 1 + 2 = 5. The
    // formatted pass covers 5 / 2 = 2 units, which ends exactly after the first character and does
    // not split a pair.
    QTest::newRow("letters outside the basic plane") << QStringLiteral("\U0001F600 \U00010348");
    QTest::newRow("line and paragraph separators") << QStringLiteral("a\u2028b\u2029c");
    // QTextDocument marks the start and end of frames with U+FDD0 and U+FDD1 and embedded objects
    // with U+FFFC, so text containing them is a hard case for reading back.
    QTest::newRow("frame marks and object character") << QStringLiteral("a\uFDD0b\uFDD1c\uFFFCd");
    // QStringLiteral takes its length from the literal, so the string has three characters. A
    // plain char pointer would end at the NUL.
    QTest::newRow("NUL") << QString(QStringLiteral("a\0b"));
    QTest::newRow("empty") << QString();
}

// Right after loading, the conversion reads the loaded text instead of the
// document; it must be exactly what the document itself gives back.
void TestUiPreview::loadedTextReadsBackAsTheDocumentHoldsIt() {
    QFETCH(QString, text);
    WindowFixture fixture;
    PreviewEdit *preview = fixture.window->Preview();
    // The first pass loads plain text, the second the same text with its first half formatted.
    // Both ways of loading have to keep the rule.
    for (int formatted = 0; formatted < 2; ++formatted) {
        if (formatted)
            preview->SetPreviewDocument(text, {{0, text.size() / 2, {false, true, false, 0}}});
        else
            preview->SetPreviewText(text);
        // Has to be read before the edit below, while the text is still as loaded.
        const QString atLoad = preview->PreviewText();
        // An edit and its reversal leave the text as it was, read from the document.
        QTextCursor cursor(preview->document());
        // A new cursor stands at position 0, so the x goes in front of the text and
        // deletePreviousChar() removes just that x. This also works for the empty row.
        cursor.insertText(QStringLiteral("x"));
        cursor.deletePreviousChar();
        QCOMPARE(atLoad, preview->PreviewText());
    }
}

void TestUiPreview::caretDisplay_data() {
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("wrapped");
    QTest::addColumn<QString>("expected");
    // Lines and columns are given from 0 and shown from 1. The numbers are right-aligned in five
    // places after the colon.
    QTest::newRow("nominal: the very start") << 0 << 0 << false << "Line:    1  Col:    1";
    QTest::newRow("before the fifth character of the twelfth line")
        << 11 << 4 << false << "Line:   12  Col:    5";
    // Wrapping splits a 200-character line into several rows on screen, yet the column is still
    // counted from the start of the line: 150 + 1 = 151.
    QTest::newRow("wrapped rows do not count as lines")
        << 2 << 150 << true << "Line:    3  Col:  151";
}

void TestUiPreview::caretDisplay() {
    QFETCH(int, line);
    QFETCH(int, column);
    QFETCH(bool, wrapped);
    QFETCH(QString, expected);
    WindowFixture fixture;
    PreviewEdit *preview = fixture.window->Preview();
    preview->SetWrapping(wrapped);
    QStringList lines;
    // Fifteen lines of 200 equal letters, from a to o, so that every line and column in the table
    // exists.
    for (int i = 0; i < 15; ++i)
        lines.append(QString(200, QChar(u'a' + i)));
    preview->SetPreviewText(lines.join(u'\n'));
    MoveCaret(preview, preview->document()->findBlockByNumber(line).position() + column);
    QCOMPARE(fixture.window->StatusPanels()->CaretText(), expected);
}

void TestUiPreview::firstLineFeedsTitleBoxAndTitleLabelWritesItBack() {
    WindowFixture fixture;
    MainWindow &window = *fixture.window;
    PreviewEdit *preview = window.Preview();
    preview->SetPreviewText(QStringLiteral("  Old title \nbody"));
    // The title box shows the first line without its outer spaces, although the preview keeps
    // them.
    QCOMPARE(window.TitleEdit()->text(), QStringLiteral("Old title"));
    preview->setFocus();
    // Position 5 is after the two leading spaces and "Old", so typing X gives "OldX title" in the
    // title box.
    MoveCaret(preview, 5);
    QTest::keyClicks(preview, QStringLiteral("X"));
    QCOMPARE(window.TitleEdit()->text(), QStringLiteral("OldX title"));

    window.TitleEdit()->setText(QStringLiteral("  Typed title  "));
    // A null point makes Qt Test click the middle of the widget.
    QTest::mouseEvent(QTest::MouseClick, window.TitleLabel(), Qt::LeftButton, {}, QPoint());
    // The label writes the box's text back with its spaces. The changed first line then feeds the
    // box again, which trims it to "Typed title".
    QCOMPARE(preview->PreviewText(), QStringLiteral("  Typed title  \nbody"));
    QCOMPARE(window.TitleEdit()->text(), QStringLiteral("Typed title"));
}

void TestUiPreview::paragraphLabelTogglesAutoPar() {
    // Sets the options the window starts with: the rule is chosen by hand and is the one that
    // wraps the preview.
    WindowFixture fixture([](ConversionOptions &o) {
        o.AutoPar = false;
        o.ParType = ParagraphRule::SmartSearch;
    });
    MainWindow &window = *fixture.window;
    QVERIFY(window.ParagraphRuleBox()->isEnabled());
    QVERIFY(window.Preview()->lineWrapMode() != QPlainTextEdit::NoWrap);

    QTest::mouseEvent(QTest::MouseClick, window.ParagraphRuleLabel(), Qt::LeftButton, {}, QPoint());
    QVERIFY(fixture.app.Options.AutoPar);
    QVERIFY(!window.ParagraphRuleBox()->isEnabled());
    // Switching AutoPar on also replaces the chosen rule, in the box and in the options, and that
    // rule turns wrapping off.
    QCOMPARE(window.ParagraphRuleBox()->currentIndex(), int(ParagraphRule::SpaceTab));
    QCOMPARE(fixture.app.Options.ParType, ParagraphRule::SpaceTab);
    QCOMPARE(window.Preview()->lineWrapMode(), QPlainTextEdit::NoWrap);

    QTest::mouseEvent(QTest::MouseClick, window.ParagraphRuleLabel(), Qt::LeftButton, {}, QPoint());
    QVERIFY(!fixture.app.Options.AutoPar);
    QVERIFY(window.ParagraphRuleBox()->isEnabled());
    // Switching AutoPar off enables the box again but does not bring back Smart Search, the rule
    // chosen before.
    QCOMPARE(window.ParagraphRuleBox()->currentIndex(), int(ParagraphRule::SpaceTab));
}

void TestUiPreview::smartSearchWrapsThePreview() {
    // Starts from another rule, so that choosing Smart Search below is a real change.
    WindowFixture fixture([](ConversionOptions &o) { o.ParType = ParagraphRule::Enter; });
    MainWindow &window = *fixture.window;
    QCOMPARE(window.ParagraphRuleBox()->count(), 5);
    QCOMPARE(window.ParagraphRuleBox()->itemText(4), QStringLiteral("Smart Search"));
    window.Preview()->SetPreviewHtml(QStringLiteral("<b>bold</b> words"));
    // Taken before the rule changes, to show later that reloading the text leaves the window title
    // alone.
    const QString caption = window.windowTitle();

    // The rule's number is also its index in the box. The box is set first and the handler is then
    // called with the same value, so both agree.
    window.ParagraphRuleBox()->setCurrentIndex(int(ParagraphRule::SmartSearch));
    window.ParagraphRuleChanged(int(ParagraphRule::SmartSearch));
    QCOMPARE(window.Preview()->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    QCOMPARE(fixture.app.Options.ParType, ParagraphRule::SmartSearch);
    // Reloading as plain text drops the formatting.
    QVERIFY(!window.Preview()->document()->firstBlock().charFormat().font().bold());
    // The text's own formatting sits in its fragments, apart from the block's character format, so
    // both places are checked for leftover bold.
    QVERIFY(!window.Preview()->document()->begin().begin().fragment().charFormat().font().bold());
    QCOMPARE(window.Preview()->PreviewText(), QStringLiteral("bold words"));
    QCOMPARE(window.windowTitle(), caption);

    window.ParagraphRuleBox()->setCurrentIndex(int(ParagraphRule::SpaceTab));
    window.ParagraphRuleChanged(int(ParagraphRule::SpaceTab));
    QCOMPARE(window.Preview()->lineWrapMode(), QPlainTextEdit::NoWrap);
}

void TestUiPreview::webAddressesFound_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QStringList>("addresses");
    // The comma right after the address belongs to the sentence and is not part of the match.
    QTest::newRow("nominal: http in a sentence")
        << "see http://example.com/page, then go" << QStringList{"http://example.com/page"};
    // An address may start with www alone, and a full stop that ends the sentence is left out.
    QTest::newRow("www and ftp") << "www.example.org and ftp://files.example.net."
                                 << QStringList{"www.example.org", "ftp://files.example.net"};
    // The query after the question mark belongs to the address, the closing bracket does not.
    QTest::newRow("in brackets") << "(https://example.com/a?b=c)"
                                 << QStringList{"https://example.com/a?b=c"};
    // A colon between digits does not make an address.
    QTest::newRow("robustness: no address") << "time: 12:30, nothing here" << QStringList{};
}

void TestUiPreview::webAddressesFound() {
    QFETCH(QString, line);
    QFETCH(QStringList, addresses);
    QStringList found;
    // Each result is a start and a length within the line. Cutting the text out checks both at
    // once, and comparing the lists also checks their order.
    for (const WebAddress &address : FindWebAddresses(line))
        found.append(line.mid(address.start, address.length));
    QCOMPARE(found, addresses);
}

void TestUiPreview::leftClickOnWebAddressOpensIt() {
    WindowFixture fixture;
    PreviewEdit *preview = fixture.window->Preview();
    preview->SetPreviewText(QStringLiteral("www.example.org is a site\nplain line"));
    // The position of the text on screen is needed next, so the test waits until the preview is
    // shown.
    QTRY_VERIFY(preview->isVisible());
    // findBlock(3) finds the block that contains position 3, but a cursor made from a block stands
    // at its start. The rectangle is therefore the one before the first letter of the address.
    const QRect link = preview->cursorRect(QTextCursor(preview->document()->findBlock(3)));
    // cursorRect() gives viewport coordinates, so the click goes to the viewport. Four pixels to
    // the right move it from the caret onto the address.
    QTest::mouseEvent(QTest::MouseClick, preview->viewport(), Qt::LeftButton, {},
                      link.center() + QPoint(4, 0));
    QCOMPARE(fixture.desktop.openedUrls, QList<QUrl>{QUrl("http://www.example.org")});

    QTextCursor plain(preview->document()->findBlockByNumber(1));
    plain.setPosition(plain.position() + 3);
    QTest::mouseEvent(QTest::MouseClick, preview->viewport(), Qt::LeftButton, {},
                      preview->cursorRect(plain).center());
    // A right click on the same spot as before must not open the address.
    QTest::mouseEvent(QTest::MouseClick, preview->viewport(), Qt::RightButton, {},
                      link.center() + QPoint(4, 0));
    // Still the one address from the first click, so neither the click on plain text nor the right
    // click opened anything.
    QCOMPARE(fixture.desktop.openedUrls.size(), 1);
}

void TestUiPreview::hintPanelShowsStatusTips() {
    WindowFixture fixture;
    QStatusTipEvent tip(QStringLiteral("Current title"));
    // sendEvent() delivers at once and does not take ownership, so the event can live on the stack
    // and the hint can be read on the next line.
    QApplication::sendEvent(fixture.window->TitleEdit(), &tip);
    QCOMPARE(fixture.window->StatusPanels()->HintText(), QStringLiteral("Current title"));
    QCOMPARE(fixture.window->TitleEdit()->toolTip(), QStringLiteral("Current title"));
    fixture.window->SetOutputFileName(fixture.Path(QStringLiteral("out.html")));
    // The file name box carries the full path as its status tip.
    QCOMPARE(fixture.window->OutputNameEdit()->statusTip(),
             fixture.Path(QStringLiteral("out.html")));
}

void TestUiPreview::statisticsDialogShowsCounters() {
    WindowFixture fixture;
    fixture.app.State.Statistics.FilesProcessed = 1024;
    fixture.app.State.Statistics.LinesProcessed = 1048576;
    StatisticsDialog *dialog = fixture.window->StatisticsWindow();
    // The counters have to be set before this call, which puts them into the grid.
    dialog->Fill(fixture.app.State.Statistics);
    QTableWidget *grid = dialog->CountersGrid();
    QCOMPARE(grid->columnCount(), 2);
    QCOMPARE(grid->rowCount(), 3);
    QCOMPARE(grid->item(0, 0)->text(), QStringLiteral("Files processed"));
    QCOMPARE(grid->item(1, 0)->text(), QStringLiteral("Lines processed"));
    QCOMPARE(grid->item(2, 0)->text(), QStringLiteral("Total"));
    // Counts are shown with a comma between groups of three digits: 1024 becomes 1,024 and 1048576
    // becomes 1,048,576.
    QCOMPARE(grid->item(0, 1)->text(), QStringLiteral("1,024"));
    QCOMPARE(grid->item(1, 1)->text(), QStringLiteral("1,048,576"));
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Statistics"));
}

void TestUiPreview::aboutBoxLinkOpensSite() {
    WindowFixture fixture;
    AboutDialog *about = fixture.window->AboutWindow();
    QCOMPARE(about->windowTitle(), QStringLiteral("About"));
    // The version is joined to the literal at compile time, so QUILLMAR_VERSION has to be a string
    // literal.
    QCOMPARE(about->ProductName()->text(), QStringLiteral("Quillmar v" QUILLMAR_VERSION));
    QCOMPARE(about->ProductName()->toolTip(), QStringLiteral("Visit Quillmar site."));
    about->show();
    QTest::mouseEvent(QTest::MouseClick, about->ProductName(), Qt::LeftButton, {}, QPoint());
    QCOMPARE(fixture.desktop.openedUrls, QList<QUrl>{QUrl(ProductWebSite)});
    about->hide();
}

void TestUiPreview::aboutShortcutFromEveryControl_data() {
    // The values are object names, which the test uses to look up the widget.
    QTest::addColumn<QString>("control");
    QTest::newRow("nominal: the preview") << "previewEdit";
    QTest::newRow("the title box, which knows Ctrl+E itself") << "titleEdit";
    QTest::newRow("the read-only Save as box") << "outputNameEdit";
}

void TestUiPreview::aboutShortcutFromEveryControl() {
    QFETCH(QString, control);
    WindowFixture fixture;
    // Keyboard shortcuts and focus need an active window, so the test waits for it before giving a
    // control the focus.
    QVERIFY(QTest::qWaitForWindowActive(fixture.window.get()));
    auto *widget = fixture.window->findChild<QWidget *>(control);
    // findChild() returns null for an unknown name, and the focus call below would then crash.
    QVERIFY(widget);
    widget->setFocus();
    // Has to be in place before the key press that opens the dialog. It closes the dialog by
    // rejecting it, and answered() then shows that the dialog really appeared.
    DialogAnswer<AboutDialog> answer([](AboutDialog *about) { about->reject(); });
    QTest::keyEvent(QTest::Click, widget, Qt::Key_E, Qt::ControlModifier);
    QVERIFY(answer.answered());
}

void TestUiPreview::longFirstLineShowsFromItsStart() {
    WindowFixture fixture;
    QString line = QStringLiteral("Beginning of a long first line");
    // Each round adds 15 characters to the first 30, so the loop stops after 132 rounds at 2010
    // characters.
    while (line.size() < 2000)
        line += QStringLiteral(" and it goes on");
    fixture.window->Preview()->SetPreviewText(line + QStringLiteral("\nbody"));
    QLineEdit *title = fixture.window->TitleEdit();
    // QLineEdit leaves the caret at the end after setText(), which would scroll a line this long
    // to its end.
    QCOMPARE(title->text(), line);
    // The caret at the start keeps the start of the line in view.
    QCOMPARE(title->cursorPosition(), 0);
}

void TestUiPreview::contrastRatio_data() {
    QTest::addColumn<QColor>("first");
    QTest::addColumn<QColor>("second");
    QTest::addColumn<double>("ratio");
    // The ratio is (lighter + 0.05) / (darker + 0.05) of the two luminances, here 1.05 / 0.05 =
    // 21, the highest possible.
    QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
    QTest::newRow("order does not matter") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
    // Equal luminances give 1, the lowest possible ratio.
    QTest::newRow("same colour") << QColor(0x80, 0x40, 0x20) << QColor(0x80, 0x40, 0x20) << 1.0;
    // This grey and the next are one step apart in each channel and fall on either side of 4.5, so
    // a small error in the luminance formula would show.
    QTest::newRow("grey just below 4.5") << QColor(0x77, 0x77, 0x77) << QColor(Qt::white) << 4.48;
    QTest::newRow("grey just above 4.5") << QColor(0x76, 0x76, 0x76) << QColor(Qt::white) << 4.54;
    QTest::newRow("pure blue on white") << QColor(Qt::blue) << QColor(Qt::white) << 8.59;
    // Green has a luminance of 0.7152, so against black the ratio is 0.7652 / 0.05, about 15.3.
    QTest::newRow("green weighs most") << QColor(Qt::green) << QColor(Qt::black) << 15.3;
}

void TestUiPreview::contrastRatio() {
    QFETCH(QColor, first);
    QFETCH(QColor, second);
    QFETCH(double, ratio);
    // The expected ratios are rounded, so a difference below 0.01 is allowed.
    QVERIFY2(qAbs(ContrastRatio(first, second) - ratio) < 0.01,
             qPrintable(QString::number(ContrastRatio(first, second))));
}

void TestUiPreview::readableTextColor_data() {
    QTest::addColumn<QColor>("preferred");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<QColor>("expected");
    const QColor white(Qt::white);
    const QColor black(Qt::black);
    QTest::newRow("readable preferred kept")
        << QColor(0x30, 0x30, 0x30) << white << QColor(0x30, 0x30, 0x30);
    QTest::newRow("dark theme text on white") << QColor(0xEE, 0xEE, 0xEE) << white << black;
    QTest::newRow("light theme text on black") << QColor(0x11, 0x11, 0x11) << black << white;
    // The ratio of 4.48 falls just short, so the preferred grey gives way to black.
    QTest::newRow("grey 4.48 fails on white") << QColor(0x77, 0x77, 0x77) << white << black;
    // Against this background black has a ratio of about 6.6 and white only about 3.2, so black is
    // taken.
    QTest::newRow("mid grey background takes black")
        << QColor(0x80, 0x80, 0x80) << QColor(0x90, 0x90, 0x90) << black;
    // White reaches a ratio of about 18 here, black hardly more than 1.
    QTest::newRow("dark blue background takes white")
        << QColor(0x00, 0x00, 0x80) << QColor(0x00, 0x00, 0x60) << white;
    // An invalid preferred colour is never returned; the choice falls to black or white as for an
    // unreadable one.
    QTest::newRow("no preferred colour") << QColor() << QColor(0x20, 0x20, 0x20) << white;
}

void TestUiPreview::readableTextColor() {
    QFETCH(QColor, preferred);
    QFETCH(QColor, background);
    QFETCH(QColor, expected);
    QCOMPARE(ReadableTextColor(preferred, background), expected);
    // A link colour is held to the same contrast.
    QVERIFY(ContrastRatio(ReadableLinkColor(preferred, background), background) >=
            ReadableContrast);
}

void TestUiPreview::previewReadableInEveryTheme_data() {
    QTest::addColumn<bool>("darkTheme");
    QTest::addColumn<QString>("backColor");
    QTest::addColumn<qint32>("fontColor");
    QTest::addColumn<QColor>("expectedText");
    // Qt Test requires a value to have exactly the type of its column, hence the qint32 here and
    // in the rows with a number.
    const qint32 systemText = WindowTextSystemColor;
    QTest::newRow("dark theme, white page: black text")
        << true << "FFFFFF" << systemText << QColor(Qt::black);
    // The theme's text is light and so is readable on the dark page; it is kept instead of being
    // replaced by pure white.
    QTest::newRow("dark theme, dark page: theme's text")
        << true << "202020" << systemText << QColor(0xEE, 0xEE, 0xEE);
    QTest::newRow("light theme, black page: white text")
        << false << "000000" << systemText << QColor(Qt::white);
    // A colour the user chose stays, readable or not.
    QTest::newRow("dark theme, chosen pale text kept")
        << true << "FFFFFF" << qint32(0xE0E0E0) << QColor(0xE0, 0xE0, 0xE0);
    // The font colour holds red in its lowest byte, so 0x0000FF is red, not blue.
    QTest::newRow("chosen red kept") << false << "FFFFFF" << qint32(0x0000FF) << QColor(Qt::red);
}

void TestUiPreview::previewReadableInEveryTheme() {
    QFETCH(bool, darkTheme);
    QFETCH(QString, backColor);
    QFETCH(qint32, fontColor);
    QFETCH(QColor, expectedText);
    // A fixed light palette, so the light rows do not depend on the desktop the test runs on.
    const QPalette light(Qt::black, QColor(0xEF, 0xEF, 0xEF), Qt::white, Qt::darkGray, Qt::gray,
                         Qt::black, Qt::white);
    // Declared before the fixture, so the window is created under this palette and destroyed
    // before the former one returns.
    ApplicationPalette theme(darkTheme ? DarkPalette() : light);
    WindowFixture fixture([&](ConversionOptions &o) {
        o.BackColor = backColor;
        o.Font.Color = fontColor;
    });
    PreviewEdit *preview = fixture.window->Preview();
    preview->SetPreviewText(QStringLiteral("www.example.org is a site"));
    const QColor background = preview->palette().color(QPalette::Base);
    // name() gives "#rrggbb", so the first character is dropped and the rest put in capitals to
    // match the option. The contrast below is measured against this colour, so it is checked
    // first.
    QCOMPARE(background.name().mid(1).toUpper(), backColor);
    QCOMPARE(preview->palette().color(QPalette::Text), expectedText);
    const QColor link = ShownLinkColor(preview);
    // Holds in every row, also where a pale text colour chosen by the user is kept: that choice
    // does not extend to links.
    QVERIFY2(ContrastRatio(link, background) >= ReadableContrast, qPrintable(link.name()));
    QCOMPARE(preview->LinkColor(), link);
}

void TestUiPreview::previewFollowsAThemeChange() {
    WindowFixture fixture;
    PreviewEdit *preview = fixture.window->Preview();
    preview->SetPreviewText(QStringLiteral("www.example.org"));
    {
        // The window exists already, so this tests the response to a change of theme, not the
        // colours at creation. The former palette returns at the end of the block.
        ApplicationPalette theme(DarkPalette());
        // The page colour comes from the options, so the dark theme's own base colour must not
        // show through, and the text stays black to suit the white page.
        QCOMPARE(preview->palette().color(QPalette::Base), QColor(Qt::white));
        QCOMPARE(preview->palette().color(QPalette::Text), QColor(Qt::black));
        // The theme's pale blue would vanish on the white page.
        QVERIFY(ContrastRatio(ShownLinkColor(preview), Qt::white) >= ReadableContrast);
    }
    // Choosing a dark page while the theme is light turns the text light.
    fixture.desktop.colorAnswers.append({QColor(0x10, 0x10, 0x10), true});
    auto *backgroundButton = fixture.window->OptionsWindow()->findChild<QPushButton *>(
        QStringLiteral("backgroundColorButton"));
    QVERIFY(backgroundButton);
    // The click takes the colour queued above, which therefore has to be there first.
    backgroundButton->click();
    QCOMPARE(preview->palette().color(QPalette::Base), QColor(0x10, 0x10, 0x10));
    QVERIFY(ContrastRatio(preview->palette().color(QPalette::Text), QColor(0x10, 0x10, 0x10)) >=
            ReadableContrast);
    // The text was loaded once, at the start, so the highlighter has to recolour the existing
    // address when the page colour changes.
    QVERIFY(ContrastRatio(ShownLinkColor(preview), QColor(0x10, 0x10, 0x10)) >= ReadableContrast);
}

// Widgets, the clipboard and palettes need a full QApplication, which this macro creates.
QTEST_MAIN(TestUiPreview)
#include "test_ui_preview.moc"
