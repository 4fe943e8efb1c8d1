// SPDX-License-Identifier: GPL-3.0-or-later
// A large text in the main window: loading it shows its progress and can be
// cancelled, leaving the document shown before exactly as it was; the loaded
// text stays editable and its web addresses are shown as links wherever the
// user scrolls to.

#include "test_mainwindow_support.h"

#include "ui/mainwindow/commands.h"
#include "ui/mainwindow/statuspanels.h"
#include "ui/preview/previewedit.h"
#include "ui/preview/previewloading.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextLayout>

#include <algorithm>
#include <utility>

using namespace quillmar;
using namespace quillmar::testing;

namespace {

// A text of several megabytes, large enough to go into the preview in many
// steps: a title line, numbered body lines, a web address on the last line.
QByteArray LargeText() {
    QByteArray text = "Large Title\n";
    const QByteArray body = " words of an ordinary line of a long book, line number ";
    for (int line = 1; line <= 60000; ++line)
        text += QByteArray::number(line) + body + QByteArray::number(line) + '\n';
    text += "the end: www.example.org\n";
    return text;
}

// What the window showed while a file was being loaded.
struct LoadingSight {
    QList<int> percents;
    QStringList captions;
    bool barShown = true;
    bool cancelButtonShown = true;
    bool previewReadOnly = true;
    bool convertOff = true;
    bool openOff = true;
};

// The document a user had before opening another one: a file, a word typed
// into it, a title of their own and the proposed output name.
struct ShownDocument {
    QString text;
    QString title;
    QString outputName;
    QString caption;
    int caretPosition = 0;
};

ShownDocument StateOf(const MainWindow &window) {
    return {window.Preview()->PreviewText(), window.TitleEdit()->text(), window.OutputFileName(),
            window.windowTitle(), window.Preview()->textCursor().position()};
}

void PressEscapeIn(QWidget *widget) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
}

} // namespace

class TestLargeText : public QObject {
    Q_OBJECT

private slots:
    void loadingShowsItsProgress();
    void cancelledLoadKeepsTheDocument_data();
    void cancelledLoadKeepsTheDocument();
    void loadedTextStaysEditable();
    void paragraphRuleSwitchRefillsInSteps_data();
    void paragraphRuleSwitchRefillsInSteps();
    void linksAreShownWhereverTheUserScrolls();
    void loadingPartsEndAtLineBreaks_data();
    void loadingPartsEndAtLineBreaks();
    void caretPlaceCountsEveryLine();
    void loadedLinesGoInGroups_data();
    void loadedLinesGoInGroups();
    void loadingPartsFollowTheSpeed_data();
    void loadingPartsFollowTheSpeed();
    void loadedTextEndsWithAnEmptyLine_data();
    void loadedTextEndsWithAnEmptyLine();
    void tripleClickSelectsOneLine_data();
    void tripleClickSelectsOneLine();
};

void TestLargeText::loadingShowsItsProgress() {
    WindowFixture fixture;
    const QByteArray bytes = LargeText();
    const QString source = fixture.WriteFile(QStringLiteral("large.txt"), bytes);
    const QString caption = fixture.window->windowTitle();
    LoadingSight sight;
    MainWindow &window = *fixture.window;
    QObject::connect(&window, &MainWindow::LoadingProgress, &window, [&](int percent) {
        sight.percents.append(percent);
        sight.captions.append(window.windowTitle());
        sight.barShown &= window.StatusPanels()->ProgressBar() != nullptr &&
                          window.StatusPanels()->ProgressBar()->value() == percent;
        sight.cancelButtonShown &= window.StatusPanels()->CancelButton() != nullptr;
        sight.previewReadOnly &= window.Preview()->isReadOnly();
        sight.convertOff &= !window.Command(CommandId::Convert)->isEnabled();
        sight.openOff &= !window.Command(CommandId::OpenFile)->isEnabled();
        QVERIFY(window.IsLoading());
    });
    fixture.desktop.fileAnswers = {source};
    window.OpenFile();

    // Several steps, rising to 100 %, each shown in the caption and the bar.
    QVERIFY2(sight.percents.size() > 3, qPrintable(QString::number(sight.percents.size())));
    QCOMPARE(sight.percents.first(), 0);
    QCOMPARE(sight.percents.last(), 100);
    QVERIFY(std::is_sorted(sight.percents.begin(), sight.percents.end()));
    QCOMPARE(sight.captions.last(), caption + QStringLiteral(": Loading the file... 100%"));
    QVERIFY(sight.barShown);
    QVERIFY(sight.cancelButtonShown);
    QVERIFY(sight.previewReadOnly);
    QVERIFY(sight.convertOff);
    QVERIFY(sight.openOff);

    // Afterwards the window is as after any load; its title names the file.
    QVERIFY(!window.IsLoading());
    QCOMPARE(window.windowTitle(), QStringLiteral("large.txt[*] \u2013 ") + caption.mid(3));
    QVERIFY(window.StatusPanels()->ProgressBar() == nullptr);
    QVERIFY(window.StatusPanels()->CancelButton() == nullptr);
    QVERIFY(!window.Preview()->isReadOnly());
    QVERIFY(window.Command(CommandId::Convert)->isEnabled());
    QVERIFY(window.Command(CommandId::OpenFile)->isEnabled());
    QCOMPARE(window.Preview()->PreviewText(), QString::fromUtf8(bytes) + u'\n');
    QCOMPARE(window.Preview()->document()->toPlainText(), QString::fromUtf8(bytes) + u'\n');
    QCOMPARE(window.TitleEdit()->text(), QStringLiteral("Large Title"));
    QVERIFY(window.OutputFileName().endsWith(QStringLiteral("large.html")));
    QVERIFY(!window.Preview()->document()->isUndoAvailable());
    QVERIFY(!window.Preview()->document()->isModified());
    QVERIFY(fixture.desktop.messages.isEmpty());
}

void TestLargeText::cancelledLoadKeepsTheDocument_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("atPercent");
    QTest::newRow("Escape in the preview while the text goes in") << "escape" << 1;
    QTest::newRow("Escape in the title box while the text goes in") << "escape in title" << 1;
    QTest::newRow("Cancel button while the text goes in") << "button" << 1;
    QTest::newRow("Escape while the file is read") << "escape later" << 0;
    QTest::newRow("Escape just before the end") << "escape" << 90;
}

// Whenever the load is cancelled, the preview, its undo history and caret,
// the title the user typed, the output name and the caption are as before.
void TestLargeText::cancelledLoadKeepsTheDocument() {
    QFETCH(QString, how);
    QFETCH(int, atPercent);
    WindowFixture fixture;
    MainWindow &window = *fixture.window;
    PreviewEdit *preview = window.Preview();
    const QString first = fixture.WriteFile(QStringLiteral("first.txt"), "First Title\nbody\n");
    const QString large = fixture.WriteFile(QStringLiteral("large.txt"), LargeText());
    fixture.desktop.fileAnswers = {first};
    window.OpenFile();
    QTextCursor cursor(preview->document());
    cursor.movePosition(QTextCursor::End);
    preview->setTextCursor(cursor);
    QTest::keyClicks(preview, QStringLiteral("typed"));
    window.TitleEdit()->setText(QStringLiteral("A title of my own"));
    const ShownDocument before = StateOf(window);
    QVERIFY(preview->document()->isUndoAvailable());
    const QTextDocument *document = preview->document();

    bool cancelled = false;
    QObject::connect(&window, &MainWindow::LoadingProgress, &window, [&](int percent) {
        if (cancelled || percent < atPercent)
            return;
        cancelled = true;
        if (how == QStringLiteral("button"))
            window.StatusPanels()->CancelButton()->click();
        else if (how == QStringLiteral("escape in title"))
            PressEscapeIn(window.TitleEdit());
        else if (how == QStringLiteral("escape later")) // reaches the window while it reads
            QTimer::singleShot(0, preview, [preview] { PressEscapeIn(preview); });
        else
            PressEscapeIn(preview);
    });
    preview->setFocus();
    fixture.desktop.fileAnswers = {large};
    window.OpenFile();

    QVERIFY(cancelled);
    QVERIFY(!window.IsLoading());
    QCOMPARE(preview->document(), document);
    const ShownDocument after = StateOf(window);
    QCOMPARE(after.text, before.text);
    QCOMPARE(after.title, before.title);
    QCOMPARE(after.outputName, before.outputName);
    QCOMPARE(after.caption, before.caption);
    QCOMPARE(after.caretPosition, before.caretPosition);
    QVERIFY(window.StatusPanels()->ProgressBar() == nullptr);
    QVERIFY(!preview->isReadOnly());
    QVERIFY(window.Command(CommandId::Convert)->isEnabled());
    QVERIFY(fixture.desktop.messages.isEmpty());
    // The undo history is the one from before: undo takes the typed word away.
    QVERIFY(window.Command(CommandId::Undo)->isEnabled());
    QCOMPARE(window.Command(CommandId::Undo)->text(), QStringLiteral("&Undo typing"));
    window.UndoEdit();
    QCOMPARE(preview->PreviewText(), QStringLiteral("First Title\nbody\n\n"));
}

void TestLargeText::paragraphRuleSwitchRefillsInSteps_data() {
    QTest::addColumn<bool>("cancel");
    QTest::newRow("refilled") << false;
    QTest::newRow("cancelled half way") << true;
}

// Another paragraph rule puts a large text into the preview again by steps,
// as a load does; the text, title and edit state stay, and a cancel keeps the
// document that was there, with the new rule chosen.
void TestLargeText::paragraphRuleSwitchRefillsInSteps() {
    QFETCH(bool, cancel);
    WindowFixture fixture;
    MainWindow &window = *fixture.window;
    PreviewEdit *preview = window.Preview();
    const QString large = fixture.WriteFile(QStringLiteral("large.txt"), LargeText());
    fixture.desktop.fileAnswers = {large};
    window.OpenFile();
    const QString text = preview->PreviewText();
    const QString caption = window.windowTitle();
    const QTextDocument *loaded = preview->document();

    QStringList captions;
    QObject::connect(&window, &MainWindow::LoadingProgress, &window, [&](int percent) {
        captions.append(window.windowTitle());
        QVERIFY(!window.ParagraphRuleBox()->isEnabled());
        if (cancel && percent >= 50)
            PressEscapeIn(preview);
    });
    // As a user's choice in the list: the list shows it, the window acts on it.
    window.ParagraphRuleBox()->setCurrentIndex(int(ParagraphRule::EmptyString));
    window.ParagraphRuleChanged(int(ParagraphRule::EmptyString));

    QVERIFY2(captions.size() > 3, qPrintable(QString::number(captions.size())));
    QCOMPARE(captions.last(), caption + QStringLiteral(": Please wait. Updating Preview area..."));
    QVERIFY(!window.IsLoading());
    QCOMPARE(window.windowTitle(), caption);
    QCOMPARE(fixture.app.Options.ParType, ParagraphRule::EmptyString);
    QVERIFY(window.ParagraphRuleBox()->isEnabled());
    QCOMPARE(preview->PreviewText(), text);
    QCOMPARE(preview->document()->toPlainText(), text);
    QCOMPARE(preview->document() == loaded, cancel);
    QCOMPARE(window.TitleEdit()->text(), QStringLiteral("Large Title"));
    QVERIFY(!preview->document()->isModified());
    QVERIFY(!preview->isReadOnly());
}

// The loaded text is an ordinary document: typing changes it, undo reverts it,
// and a conversion reads the edit.
void TestLargeText::loadedTextStaysEditable() {
    WindowFixture fixture;
    MainWindow &window = *fixture.window;
    PreviewEdit *preview = window.Preview();
    const QByteArray bytes = LargeText();
    fixture.desktop.fileAnswers = {fixture.WriteFile(QStringLiteral("large.txt"), bytes)};
    window.OpenFile();
    preview->setFocus();
    preview->moveCursor(QTextCursor::Start);
    QTest::keyClicks(preview, QStringLiteral("Big"));
    QCOMPARE(window.TitleEdit()->text(), QStringLiteral("BigLarge Title"));
    QVERIFY(preview->PreviewText().startsWith(QStringLiteral("BigLarge Title\n1 words")));
    QCOMPARE(preview->PreviewText().size(), bytes.size() + 1 + 3);
    QVERIFY(preview->document()->isModified());
    window.UndoEdit();
    QCOMPARE(preview->PreviewText(), QString::fromUtf8(bytes) + u'\n');
    QCOMPARE(window.TitleEdit()->text(), QStringLiteral("Large Title"));
}

// True when the character at `position` is shown as part of a link. A loaded
// text holds several lines per block, so the marks are looked up by place.
bool ShowsLinkAt(const QTextDocument &document, int position) {
    const QTextBlock block = document.findBlock(position);
    const int inBlock = position - block.position();
    const QList<QTextLayout::FormatRange> formats = block.layout()->formats();
    return std::any_of(formats.begin(), formats.end(), [inBlock](const auto &range) {
        return range.format.fontUnderline() && inBlock >= range.start &&
               inBlock < range.start + range.length;
    });
}

// Only the lines in view are marked, so the marks must follow the view: at the
// end of the text, and on a line that becomes an address by an edit.
void TestLargeText::linksAreShownWhereverTheUserScrolls() {
    WindowFixture fixture;
    MainWindow &window = *fixture.window;
    PreviewEdit *preview = window.Preview();
    QByteArray bytes = "see http://example.org/start first\n" + LargeText();
    fixture.desktop.fileAnswers = {fixture.WriteFile(QStringLiteral("large.txt"), bytes)};
    window.OpenFile();
    QTextDocument *document = preview->document();
    QVERIFY(ShowsLinkAt(*document, static_cast<int>(bytes.indexOf("http://"))));
    QVERIFY(!ShowsLinkAt(*document, 0));

    preview->moveCursor(QTextCursor::End);
    preview->ensureCursorVisible();
    preview->viewport()->repaint();
    // The text ends with the address line, the file's last line break and
    // the empty line the loading adds.
    const QString shown = document->toPlainText();
    const int address = static_cast<int>(shown.lastIndexOf(QStringLiteral("www.example.org")));
    QVERIFY(shown.endsWith(QStringLiteral("www.example.org\n\n")));
    QVERIFY(ShowsLinkAt(*document, address));
    QVERIFY(!ShowsLinkAt(*document, address - 2));
    const auto addressLine = shown.lastIndexOf(QStringLiteral("the end: "));
    const int lineAbove = static_cast<int>(shown.lastIndexOf(u'\n', addressLine - 2) + 1);
    QVERIFY(shown.mid(lineAbove).startsWith(QStringLiteral("60000 words")));
    QVERIFY(!ShowsLinkAt(*document, lineAbove));

    // An edit that makes the line above an address marks it at the next paint.
    QTextCursor cursor(document);
    cursor.setPosition(lineAbove);
    cursor.insertText(QStringLiteral("www.example.net "));
    preview->viewport()->repaint();
    QVERIFY(ShowsLinkAt(*document, lineAbove));
    QVERIFY(ShowsLinkAt(*document, address + 16));
    // An edit that breaks the address takes the mark away.
    cursor.setPosition(lineAbove + 3);
    cursor.insertText(QStringLiteral(" "));
    preview->viewport()->repaint();
    QVERIFY(!ShowsLinkAt(*document, lineAbove));
    QVERIFY(ShowsLinkAt(*document, address + 17));
}

void TestLargeText::loadingPartsEndAtLineBreaks_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("part");
    QTest::newRow("cut after the last break in reach") << "ab\ncd\nef" << 0 << 7 << "ab\ncd\n";
    QTest::newRow("from the middle") << "ab\ncd\nef" << 3 << 4 << "cd\n";
    QTest::newRow("the rest, whole") << "ab\ncd\nef" << 6 << 4 << "ef";
    QTest::newRow("a line longer than a part") << "abcdef\n" << 0 << 4 << "abcd";
    const QString clef = QStringLiteral("ab\U0001D11E"); // a character of two UTF-16 units
    QTest::newRow("never inside a character") << clef + "cd" << 0 << 3 << "ab";
}

void TestLargeText::loadingPartsEndAtLineBreaks() {
    QFETCH(QString, text);
    QFETCH(int, from);
    QFETCH(int, size);
    QFETCH(QString, part);
    QCOMPARE(NextLoadingPart(text, from, size).toString(), part);
}

// The loaded lines share blocks, yet the caret's line, a copied stretch and
// the text stay those of the file, also after edits that split and join the
// lines.
void TestLargeText::caretPlaceCountsEveryLine() {
    WindowFixture fixture;
    MainWindow &window = *fixture.window;
    PreviewEdit *preview = window.Preview();
    fixture.desktop.fileAnswers = {fixture.WriteFile(QStringLiteral("large.txt"), LargeText())};
    window.OpenFile();
    QVERIFY(preview->document()->blockCount() < 60000 / 4); // several lines per block
    const QString shown = preview->document()->toPlainText();
    const auto lineOf40000 = shown.indexOf(QStringLiteral("\n40000 words")) + 1;
    QTextCursor cursor(preview->document());
    cursor.setPosition(static_cast<int>(lineOf40000 + 3));
    preview->setTextCursor(cursor);
    QCOMPARE(preview->CaretPlace().line, 40000);
    QCOMPARE(preview->CaretPlace().column, 3);

    // A line break typed in a line before it moves it one line down; deleting
    // it moves it back.
    QTextCursor early(preview->document());
    early.setPosition(static_cast<int>(shown.indexOf(QStringLiteral("\n17 words")) + 3));
    early.insertBlock();
    QCOMPARE(preview->CaretPlace().line, 40001);
    early.deletePreviousChar();
    QCOMPARE(preview->CaretPlace().line, 40000);
    QTextCursor joined(preview->document());
    joined.setPosition(static_cast<int>(shown.indexOf(QStringLiteral("\n18 words"))));
    joined.deleteChar(); // lines 17 and 18 become one
    QCOMPARE(preview->CaretPlace().line, 39999);
    QCOMPARE(preview->CaretPlace().column, 3);

    // Copying takes the line separators as line breaks.
    const auto lineStartNow = lineOf40000 - 1; // one character was joined away above
    cursor.setPosition(static_cast<int>(lineStartNow - 4));
    cursor.setPosition(static_cast<int>(lineStartNow + 5), QTextCursor::KeepAnchor);
    preview->setTextCursor(cursor);
    preview->copy();
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("999\n40000"));
    QVERIFY(preview->PreviewText().contains(QStringLiteral("line number 1718 words")));
    QVERIFY(preview->PreviewText().contains(QStringLiteral("line number 39999\n40000 words")));
}

void TestLargeText::loadedLinesGoInGroups_data() {
    QTest::addColumn<QString>("part");
    QTest::addColumn<QString>("grouped");
    const QString s(QChar::LineSeparator);
    QTest::newRow("groups of three") << "a\nb\nc\nd\ne\nf\ng\n"
                                     << "a" + s + "b" + s + "c\nd" + s + "e" + s + "f\ng\n";
    QTest::newRow("the part's last break stays") << "a\nb\n"
                                                 << "a" + s + "b\n";
    QTest::newRow("the last line without a break") << "a\nb\nc"
                                                   << "a" + s + "b\nc";
    QTest::newRow("empty lines count") << "\n\n\n\n\n" << s + s + "\n" + s + "\n";
    QTest::newRow("one line") << "abc"
                              << "abc";
}

void TestLargeText::loadedLinesGoInGroups() {
    QFETCH(QString, part);
    QFETCH(QString, grouped);
    QCOMPARE(WithLinesGrouped(part, 3), grouped);
}

void TestLargeText::loadingPartsFollowTheSpeed_data() {
    QTest::addColumn<qint64>("lastSize");
    QTest::addColumn<qint64>("lastNs");
    QTest::addColumn<qint64>("nextSize");
    QTest::newRow("on target") << qint64(1000) << qint64(25) << qint64(1000);
    QTest::newRow("twice too slow") << qint64(1000) << qint64(50) << qint64(500);
    QTest::newRow("quick: at most twice") << qint64(1000) << qint64(1) << qint64(2000);
    QTest::newRow("no time measured") << qint64(1000) << qint64(0) << qint64(2000);
    QTest::newRow("never below the smallest") << qint64(1000) << qint64(1000) << qint64(100);
}

void TestLargeText::loadingPartsFollowTheSpeed() {
    QFETCH(qint64, lastSize);
    QFETCH(qint64, lastNs);
    QFETCH(qint64, nextSize);
    QCOMPARE(NextLoadingPartSize(lastSize, lastNs, 25, 100), nextSize);
}

void TestLargeText::loadedTextEndsWithAnEmptyLine_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("loaded");
    QTest::newRow("empty") << ""
                           << "\n";
    QTest::newRow("no break at the end") << "a\nb"
                                         << "a\nb\n\n";
    QTest::newRow("a break at the end") << "a\n"
                                        << "a\n\n";
    QTest::newRow("a lone carriage return at the end") << "a\r"
                                                       << "a\r\n";
}

void TestLargeText::loadedTextEndsWithAnEmptyLine() {
    QFETCH(QString, text);
    QFETCH(QString, loaded);
    const QString kept = text;
    QCOMPARE(WithEmptyLineAppended(text), loaded);
    QCOMPARE(text, kept); // a copy grows, the caller's text stays
    QCOMPARE(WithEmptyLineAppended(std::move(text)), loaded);
}

void TestLargeText::tripleClickSelectsOneLine_data() {
    QTest::addColumn<int>("line");
    QTest::newRow("the first line") << 0;
    QTest::newRow("inside a block") << 5;
    QTest::newRow("the last line of a block") << 63;
    QTest::newRow("the first line of a block") << 64;
}

// Several lines of a loaded text share a block; a triple click still selects
// the one line under the pointer, with its line break.
void TestLargeText::tripleClickSelectsOneLine() {
    QFETCH(int, line);
    WindowFixture fixture;
    MainWindow &window = *fixture.window;
    PreviewEdit *preview = window.Preview();
    const QByteArray bytes = LargeText();
    fixture.desktop.fileAnswers = {fixture.WriteFile(QStringLiteral("large.txt"), bytes)};
    window.OpenFile();
    const QStringList lines = QString::fromUtf8(bytes).split(u'\n');
    const QString shown = preview->document()->toPlainText();
    const auto start = shown.indexOf(u'\n' + lines[line] + u'\n') + 1;
    QTextCursor cursor(preview->document());
    cursor.setPosition(line == 0 ? 2 : static_cast<int>(start + 2));
    preview->setTextCursor(cursor);
    preview->ensureCursorVisible();
    preview->viewport()->repaint(); // lays out the lines now in view
    const QPoint point = preview->cursorRect().center();
    QWidget *viewport = preview->viewport();
    QTest::mouseEvent(QTest::MouseDClick, viewport, Qt::LeftButton, {}, point);
    QTest::mouseEvent(QTest::MousePress, viewport, Qt::LeftButton, {}, point);
    QTest::mouseEvent(QTest::MouseRelease, viewport, Qt::LeftButton, {}, point);
    QCOMPARE(preview->textCursor().selection().toPlainText(), lines[line] + u'\n');
}

QTEST_MAIN(TestLargeText)
#include "test_largetext.moc"
