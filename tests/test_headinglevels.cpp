// SPDX-License-Identifier: GPL-3.0-or-later
// The heading dialog with the document analysis's levels, as real windows:
// rows indented by level, the level of the selected headings changed by the
// level box, the buttons and the keyboard within its limits, ticks kept
// apart from levels, a very long list; the classic list without any of it;
// a run from the main window whose page follows the confirmed headings; the
// paragraph list and the Options dialog while the analysis is chosen.

#include "test_mainwindow_support.h"

#include "engine/conversionrun.h"
#include "settings/settingsschema.h"
#include "ui/dialogs/headingdialog.h"
#include "ui/dialogs/headinglistmodel.h"
#include "ui/options/classicrulescontrols.h"
#include "ui/options/optionbinder.h"
#include "ui/options/optionsdialog.h"
#include "ui/preview/previewedit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

#include <functional>
#include <variant>

using namespace quillmar;
using namespace quillmar::testing;

namespace {

// A list with levels, as the analysis gives it: "H0" ... one entry a level.
struct LevelledList {
    // Writes one line of text for each level and then cuts the entries out of that text, so entry
    // i is titled "Heading i" and has levels[i].
    explicit LevelledList(const QList<int> &levels) {
        QString text;
        for (int i = 0; i < levels.size(); ++i)
            text += QStringLiteral("Heading %1\n").arg(i);
        // Must come before the entries are appended, because they are views into the text the list
        // holds. The classic tests leave out the second argument, and their list reports no
        // levels.
        headings.SetSearchedText(text, true);
        qsizetype start = 0;
        for (int level : levels) {
            // The views leave out the line feed. For "Heading 0\nHeading 1\n" the first entry is
            // characters 0 to 8 with end at 9, and the next one starts at 10.
            const qsizetype end = text.indexOf(u'\n', start);
            headings.append(HeadingEntry{
                QStringView(headings.SearchedText()).sliced(start, end - start), true, level});
            start = end + 1;
        }
    }
    // Read in list order, so the result can be compared directly with the expected levels of a
    // test row.
    QList<int> Levels() const {
        QList<int> levels;
        for (const HeadingEntry &entry : headings)
            levels.append(entry.level);
        return levels;
    }
    QList<bool> Ticks() const {
        QList<bool> ticks;
        for (const HeadingEntry &entry : headings)
            ticks.append(entry.confirmed);
        return ticks;
    }
    // The dialog is given this list by reference and changes it in place, which is why Levels()
    // and Ticks() show the outcome after the dialog closes, and even while it is open.
    HeadingList headings;
};

// Shows `headings` in a real dialog, lets `work` act on it and closes it with OK.
bool ConfirmIn(HeadingList &headings, const std::function<void(HeadingDialog &)> &work,
               ConversionOptions &options) {
    HeadingDialog dialog(options, nullptr);
    // Confirm() does not return before the dialog is closed, so the work is queued first and runs
    // from the dialog's event loop. The references stay valid because this function is still
    // waiting in Confirm() then.
    QTimer::singleShot(0, [&] {
        work(dialog);
        // Without this the dialog would stay open and Confirm() would wait on.
        dialog.accept();
    });
    return dialog.Confirm(headings);
}

// Selects exactly the given rows and leaves the current row where it is. With an empty list
// nothing is selected but a current row remains, which the row "nothing selected: the current row"
// depends on.
void Select(HeadingDialog &dialog, const QList<int> &rows) {
    QListView *list = dialog.FoundHeadingsList();
    list->clearSelection();
    for (int row : rows)
        list->selectionModel()->select(list->model()->index(row, 0), QItemSelectionModel::Select);
}

// The key goes to the list widget itself, where Ctrl with an arrow is expected to change levels.
void PressInList(HeadingDialog &dialog, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(dialog.FoundHeadingsList(), key, modifiers);
}

// The button is looked up by its object name, which must match the dialog's exactly. As click()
// does nothing on a disabled button, a test also notices a button that is wrongly off.
void Click(HeadingDialog &dialog, const char *button) {
    dialog.findChild<QPushButton *>(QLatin1String(button))->click();
}

// The first column from the left in which row `row` of the list draws anything.
int FirstDrawnColumn(const QImage &image, const QRect &row) {
    // The background is read near the right edge at half the row's height. This needs a title too
    // short to reach that point and a row without selection colour, so callers clear the selection
    // first.
    const QRgb background = image.pixel(image.width() - 2, row.center().y());
    // Columns are the outer loop, so the first pixel that differs is also the leftmost one.
    for (int x = 0; x < image.width(); ++x) {
        // The top and bottom pixel lines of the row are left out, so that a neighbouring row or an
        // edge line is not taken for its content.
        for (int y = row.top() + 1; y < row.bottom(); ++y) {
            if (image.pixel(x, y) != background)
                return x;
        }
    }
    // The row shows nothing but background; the caller checks for this before it compares
    // positions.
    return -1;
}

// The window tests call this first in their setup and then set the options they are about, so a
// run has a file to write and none of the extras switched on.
void QuietRun(ConversionOptions &o) {
    o.Output = OutputTarget::File;
    o.ViewResults = false;
    o.Library = false;
    o.Stats = false;
}

// Three kinds of underline give three depths: windowRunUsesTheConfirmedHeadings() expects Field
// Guide at level 0, Usage and Limits at 1 and Details at 2. That test also addresses the headings
// by their row, so their order matters.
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

// A text on which the classic rules' options have much to do: hyphens,
// capital and numbered headings, an epigraph, lists, tables, rules.
const QString EveryRuleText =
    QStringLiteral("THE TITLE OF IT\n"
                   "\n"
                   "                                        An epigraph standing far in\n"
                   "\n"
                   "Chapter 1 Beginnings\n"
                   "\n"
                   "    A paragraph that breaks a word at its end with a hy-\n"
                   "phen and goes on for a while with more words.\n"
                   "Another line\n"
                   "\n"
                   "1 A numbered line\n"
                   "\n"
                   "* one item\n"
                   "- another item\n"
                   "\n"
                   "name;value;more\n"
                   "a;b;c\n"
                   "====\n"
                   "\n"
                   "-----------------\n"
                   "\n"
                   "        INDENTED CAPITALS\n"
                   "\n"
                   "The end, at https://example.org/ today.\n");

// Converts EveryRuleText directly, without a window. The structure and the confirmation are set
// after the options are copied, so whatever the caller passes for these two has no effect and no
// dialog is asked for.
QString AnalysedPage(const ConversionOptions &options) {
    RunInput input;
    input.Options = options;
    input.Options.Structure = StructureAnalysis;
    input.Options.ConfirmHeading = false;
    input.Text = EveryRuleText;
    input.Caption = QStringLiteral("Quillmar");
    OutputBuffer page;
    RunObserver observer;
    CancelFlag cancel;
    ConvertDocument(input, page, observer, cancel);
    return page.ToText();
}

// Gives the field of `key` a value other than the one it has.
bool ChangeOption(ConversionOptions &options, const QString &key) {
    // Keys have the form section, slash, key, as in "Title/TitStr", the form ClassicRulesKeys()
    // and the controls' property use too.
    for (const SettingKey &setting : SettingsSchema()) {
        if (QLatin1String(setting.Section) + u'/' + QLatin1String(setting.Key) != key)
            continue;
        // The schema stores each field as a pointer to a member of ConversionOptions, and the type
        // of that member decides how a different value is made. The value returned by the chosen
        // branch is the result of the whole function.
        return std::visit(
            [&](auto field) {
                using Field = decltype(field);
                // The branches must be chosen at compile time: negating a string or adding 1 to it
                // would not compile for the other field types.
                if constexpr (std::is_same_v<Field, bool ConversionOptions::*>) {
                    options.*field = !(options.*field);
                    return true;
                } else if constexpr (std::is_same_v<Field, int ConversionOptions::*>) {
                    const int value = options.*field;
                    // Moves to the lower limit, or one above it when the value is there already.
                    // With a range from 1 to 6, a 4 becomes 1 and a 1 becomes 2.
                    options.*field = value == setting.Range.Min ? value + 1 : setting.Range.Min;
                    return true;
                } else if constexpr (std::is_same_v<Field, QString ConversionOptions::*>) {
                    // Appending makes the text differ from any former value, an empty one
                    // included.
                    options.*field += QStringLiteral("*=-x");
                    return true;
                } else if constexpr (std::is_same_v<Field, ColumnSeparator ConversionOptions::*>) {
                    // A semicolon becomes a comma and every other separator becomes a semicolon,
                    // so the value differs in each case.
                    options.*field = options.*field == ColumnSeparator::Semicolon
                                         ? ColumnSeparator::Comma
                                         : ColumnSeparator::Semicolon;
                    return true;
                } else {
                    // A field type without a branch is reported as unchanged. The test then fails,
                    // where comparing two pages made with equal options would pass and prove
                    // nothing.
                    return false;
                }
            },
            setting.Field);
    }
    // No setting has this key, which fails the calling test in the same way.
    return false;
}

} // namespace

// The first tests drive a HeadingDialog of their own, the later ones go through WindowFixture, and
// the last pair converts without a window. A slot whose name ends in _data supplies the rows for
// the slot named before it.
class TestHeadingLevels : public QObject {
    Q_OBJECT
private slots:
    void levelChanges_data();
    void levelChanges();
    void untickedHeadingKeepsItsLevel();
    void rowsAreIndentedByLevel();
    void levelBoxShowsTheCurrentRow();
    void classicListHasNoLevels();
    void classicListAfterALevelledOneShowsAsBefore();
    void veryLongListChangesItsLevelsAtOnce();
    void windowRunUsesTheConfirmedHeadings();
    void paragraphListShowsTheAnalysisChoice();
    void classicParagraphRuleOutlivesTheAnalysis();
    void classicOptionsGreyedWhileAnalysisIsChosen_data();
    void classicOptionsGreyedWhileAnalysisIsChosen();
    void otherOptionsStayOn_data();
    void otherOptionsStayOn();
    void greyedOptionsChangeNothingOnTheAnalysedPage_data();
    void greyedOptionsChangeNothingOnTheAnalysedPage();
};

void TestHeadingLevels::levelChanges_data() {
    // The columns are the levels at the start, the rows to select, the action as text and the
    // levels after OK. An empty selection is a case of its own.
    QTest::addColumn<QList<int>>("levels");
    QTest::addColumn<QList<int>>("selected");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QList<int>>("expected");
    const QList<int> start{0, 1, 2, 1};
    QTest::newRow("lower button") << start << QList<int>{1} << "lower" << QList<int>{0, 2, 2, 1};
    QTest::newRow("raise button") << start << QList<int>{2} << "raise" << QList<int>{0, 1, 1, 1};
    QTest::newRow("Ctrl+Right lowers")
        << start << QList<int>{3} << "ctrl+right" << QList<int>{0, 1, 2, 2};
    QTest::newRow("Ctrl+Left raises")
        << start << QList<int>{1} << "ctrl+left" << QList<int>{0, 0, 2, 1};
    // Each row moves one level from where it stands, so 1, 2, 1 becomes 2, 3, 2 and the
    // differences between the headings remain.
    QTest::newRow("every selected row moves")
        << start << QList<int>{1, 2, 3} << "lower" << QList<int>{0, 2, 3, 2};
    // Level 0 is the upper limit. The first row stays there while the second goes from 1 to 0, so
    // a row at its limit does not hold back the others.
    QTest::newRow("raise stops at the title")
        << start << QList<int>{0, 1} << "raise" << QList<int>{0, 0, 2, 1};
    // Level 5 is the lower limit: the second row stays at 5 and the third still goes from 4 to 5.
    // This case has a list of its own because the shared one is not deep enough.
    QTest::newRow("lower stops at the deepest level")
        << QList<int>{0, 5, 4} << QList<int>{1, 2} << "lower" << QList<int>{0, 5, 5};
    // The box gives a level and not a step, so both rows end at 4 wherever they started.
    QTest::newRow("the level box sets every selected row")
        << start << QList<int>{1, 3} << "box:4" << QList<int>{0, 4, 2, 4};
    QTest::newRow("the level box to the title")
        << start << QList<int>{2} << "box:0" << QList<int>{0, 1, 0, 1};
    // The current row of a newly opened dialog is the first one, so its level goes from 0 to 1.
    QTest::newRow("nothing selected: the current row")
        << start << QList<int>{} << "lower" << QList<int>{1, 1, 2, 1};
    // The counterpart of the Ctrl+Right row: the arrow without Ctrl must leave the levels as they
    // are.
    QTest::newRow("Right alone moves nothing")
        << start << QList<int>{1} << "right" << QList<int>{0, 1, 2, 1};
}

void TestHeadingLevels::levelChanges() {
    QFETCH(QList<int>, levels);
    QFETCH(QList<int>, selected);
    QFETCH(QString, action);
    QFETCH(QList<int>, expected);
    LevelledList list(levels);
    ConversionOptions options;
    const bool confirmed = ConfirmIn(
        list.headings,
        [&](HeadingDialog &dialog) {
            // The selection has to stand before the action, since the buttons, the keys and the
            // box act on the rows selected at that moment.
            Select(dialog, selected);
            dialog.FoundHeadingsList()->setFocus();
            // The text of the data row picks the control to use. For "box:4" the first four
            // characters are dropped and the rest is the level to set; a text that fits no branch
            // leaves the list unchanged.
            if (action == QLatin1String("lower"))
                Click(dialog, "lowerLevelButton");
            else if (action == QLatin1String("raise"))
                Click(dialog, "raiseLevelButton");
            else if (action == QLatin1String("ctrl+right"))
                PressInList(dialog, Qt::Key_Right, Qt::ControlModifier);
            else if (action == QLatin1String("ctrl+left"))
                PressInList(dialog, Qt::Key_Left, Qt::ControlModifier);
            else if (action == QLatin1String("right"))
                PressInList(dialog, Qt::Key_Right, Qt::NoModifier);
            else if (action.startsWith(QLatin1String("box:")))
                dialog.LevelBox()->setValue(action.mid(4).toInt());
        },
        options);
    QVERIFY(confirmed);
    QCOMPARE(list.Levels(), expected);
    // The entries start ticked and must all still be ticked, as changing a level may not touch a
    // tick.
    QCOMPARE(list.Ticks(), QList<bool>(levels.size(), true));
}

// Unticked and ticked again by the buttons and by a click on its tick: the
// level given in between stays.
void TestHeadingLevels::untickedHeadingKeepsItsLevel() {
    // The third heading starts at level 1, is lowered to 2 while unticked, and must still be at 2
    // after its tick has been set, cleared and set again.
    LevelledList list({0, 1, 1});
    ConversionOptions options;
    QList<bool> ticksBetween;
    ConfirmIn(
        list.headings,
        [&](HeadingDialog &dialog) {
            Select(dialog, {2});
            Click(dialog, "uncheckSelectedButton");
            Click(dialog, "lowerLevelButton");
            // Read from the list while the dialog is open. This works because the dialog edits the
            // caller's list itself and does not wait for OK to hand over its changes.
            ticksBetween = list.Ticks();
            Click(dialog, "checkSelectedButton");
            // After the single row has been ticked again, the whole list goes off and on, so the
            // buttons for all rows are covered as well.
            Click(dialog, "uncheckAllButton");
            Click(dialog, "checkAllButton");
        },
        options);
    QCOMPARE(ticksBetween, (QList<bool>{true, true, false}));
    QCOMPARE(list.Levels(), (QList<int>{0, 1, 2}));
    QCOMPARE(list.Ticks(), (QList<bool>{true, true, true}));
}

// Deeper rows start further right, each level by the same step; the tick
// drawn there is the one a click finds.
void TestHeadingLevels::rowsAreIndentedByLevel() {
    // Levels 1, 2 and 3 give two steps to compare. The last row repeats the first one's level, to
    // show that the indent depends on the level and not on the position in the list.
    LevelledList list({1, 2, 3, 1});
    ConversionOptions options;
    QList<int> starts;
    // Starts with the value the test rejects, so the test also fails if the click was never made.
    bool tickedByClick = true;
    ConfirmIn(
        list.headings,
        [&](HeadingDialog &dialog) {
            // A selected row would be painted in the highlight colour, and FirstDrawnColumn()
            // could not tell that from content.
            dialog.FoundHeadingsList()->clearSelection();
            QListView *view = dialog.FoundHeadingsList();
            // The image is taken of the viewport because visualRect() and the click below use the
            // viewport's coordinates; an image of the whole view would be shifted by its frame.
            const QImage image = view->viewport()->grab().toImage();
            for (int row = 0; row < 4; ++row)
                starts.append(
                    FirstDrawnColumn(image, view->visualRect(view->model()->index(row, 0))));
            // A click on the drawn tick of the third row unticks it.
            const QRect third = view->visualRect(view->model()->index(2, 0));
            // A few pixels right of the first drawn column and at half the row's height, which is
            // inside the tick box. If painting and hit testing used different indents, this click
            // would miss.
            const QPoint tick(starts[2] + 6, third.center().y());
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, tick);
            tickedByClick = list.headings.at(2).confirmed;
        },
        options);
    // The first condition rules out the -1 of a row in which nothing was found. The message shows
    // the three positions, as the bare condition would not tell which one is wrong.
    QVERIFY2(starts[0] >= 0 && starts[1] > starts[0] && starts[2] > starts[1],
             qPrintable(QStringLiteral("%1 %2 %3").arg(starts[0]).arg(starts[1]).arg(starts[2])));
    // Equal steps are required whatever their width: starts at 4, 24 and 44 would pass, 4, 24 and
    // 34 would not.
    QCOMPARE(starts[2] - starts[1], starts[1] - starts[0]);
    QCOMPARE(starts[3], starts[0]);
    QVERIFY(!tickedByClick);
}

void TestHeadingLevels::levelBoxShowsTheCurrentRow() {
    // Three different levels, so the value in the box shows which row it came from.
    LevelledList list({0, 3, 1});
    ConversionOptions options;
    QList<int> shown;
    QString titleText;
    ConfirmIn(
        list.headings,
        [&](HeadingDialog &dialog) {
            // A failure here leaves just this function; ConfirmIn() still closes the dialog, and
            // the values not collected make the comparisons below fail too.
            QVERIFY(dialog.LevelBox()->isVisible());
            shown.append(dialog.LevelBox()->value()); // the first row's at first
            // Taken while the box stands at 0, the level it shows as a word and not as a number.
            titleText = dialog.LevelBox()->text();
            QListView *view = dialog.FoundHeadingsList();
            view->setCurrentIndex(view->model()->index(1, 0));
            shown.append(dialog.LevelBox()->value());
            // The current row stays the same while its level goes from 3 to 2, so the box has to
            // follow a change of the level and not just a change of the row.
            Click(dialog, "raiseLevelButton");
            shown.append(dialog.LevelBox()->value());
        },
        options);
    QCOMPARE(shown, (QList<int>{0, 3, 2}));
    QCOMPARE(titleText, QStringLiteral("Title"));
}

// The classic rules' list: no level controls, keys change nothing, the
// settings can be changed, rows are drawn as they always were.
void TestHeadingLevels::classicListHasNoLevels() {
    // The entries below are views into this string, so it is declared before the list and outlives
    // it.
    const QString text = QStringLiteral("ONE\nTWO\n");
    HeadingList headings;
    headings.SetSearchedText(text);
    // Characters 0 to 2 are "ONE"; the line feed is at 3, so "TWO" starts at 4. The entries are
    // given no level.
    headings.append(HeadingEntry{QStringView(text).sliced(0, 3), true});
    headings.append(HeadingEntry{QStringView(text).sliced(4, 3), true});
    ConversionOptions options;
    HeadingDialog dialog(options, nullptr);
    // The functions do nothing, since the test looks at whether the button is enabled and does not
    // press it.
    dialog.SetChangeSettings([] { return false; }, [](HeadingList &) {});
    // Both flags start with the value the test rejects, so they show that the queued function
    // really ran.
    bool levelsShown = true;
    bool changeSettingsOn = false;
    QVariant level;
    QTimer::singleShot(0, [&] {
        levelsShown = dialog.findChild<QWidget *>(QStringLiteral("levelControls"))->isVisible();
        changeSettingsOn = dialog.ChangeSettingsButton()->isEnabled();
        Select(dialog, {0});
        PressInList(dialog, Qt::Key_Right, Qt::ControlModifier);
        // An invalid value is how the model says that a row has no level. Level 0 would be a valid
        // value and mean the title.
        level = dialog.FoundHeadingsList()->model()->index(0, 0).data(HeadingListModel::LevelRole);
        dialog.accept();
    });
    QVERIFY(dialog.Confirm(headings));
    QVERIFY(!levelsShown);
    QVERIFY(changeSettingsOn);
    QVERIFY(!level.isValid());
    // Compared as a whole with a newly made entry, so that the Ctrl+Right sent above shows if it
    // left a trace in the list.
    QCOMPARE(headings.at(0), (HeadingEntry{u"ONE", true}));
    QVERIFY(!headings.HasLevels());
}

// One dialog serves both: after a list with levels, a classic list has the
// dialog's first size and controls again.
void TestHeadingLevels::classicListAfterALevelledOneShowsAsBefore() {
    const QString text = QStringLiteral("ONE\n");
    HeadingList classic;
    classic.SetSearchedText(text);
    classic.append(HeadingEntry{QStringView(text).sliced(0, 3), true});
    LevelledList levelled({0, 1});
    ConversionOptions options;
    // The same dialog is used for all three lists, so anything the levelled list leaves behind in
    // it would show in the third round.
    HeadingDialog dialog(options, nullptr);
    dialog.SetChangeSettings([] { return false; }, [](HeadingList &) {});
    auto *levelControls = dialog.findChild<QWidget *>(QStringLiteral("levelControls"));
    QList<bool> shown;
    QList<bool> changeSettings;
    QList<QSize> sizes;
    // The classic list comes before and after the levelled one: the first round gives the values
    // the third has to match.
    for (HeadingList *list : {&classic, &levelled.headings, &classic}) {
        // A single-shot timer fires once, so each round queues its own. The values are read while
        // the dialog is open, as the controls are not visible once it has closed.
        QTimer::singleShot(0, [&] {
            shown.append(levelControls->isVisible());
            changeSettings.append(dialog.ChangeSettingsButton()->isEnabled());
            sizes.append(dialog.size());
            dialog.accept();
        });
        QVERIFY(dialog.Confirm(*list));
    }
    QCOMPARE(shown, (QList<bool>{false, true, false}));
    QCOMPARE(changeSettings, (QList<bool>{true, false, true}));
    // The list with levels must make the dialog taller, or the return to the first size checked
    // next would prove nothing.
    QVERIFY(sizes[1].height() > sizes[0].height());
    QCOMPARE(sizes[2], sizes[0]);
}

// A million rows: all selected and lowered in one step, every level moved.
void TestHeadingLevels::veryLongListChangesItsLevelsAtOnce() {
    constexpr int Count = 1000000;
    QString text;
    // The longest line, "H99" with its line feed, has four characters, so this is enough for the
    // whole text and it is not moved while it grows.
    text.reserve(Count * 4);
    for (int i = 0; i < Count; ++i)
        text += QStringLiteral("H%1\n").arg(i % 100);
    HeadingList headings;
    headings.SetSearchedText(text, true);
    qsizetype start = 0;
    // The same walk from line feed to line feed as in LevelledList, but the views point into the
    // local string. That string must stay unchanged until the dialog is done.
    for (int i = 0; i < Count; ++i) {
        const qsizetype end = text.indexOf(u'\n', start);
        headings.append(HeadingEntry{QStringView(text).sliced(start, end - start), true, 1});
        start = end + 1;
    }
    ConversionOptions options;
    int rows = 0;
    ConfirmIn(
        headings,
        [&](HeadingDialog &dialog) {
            // Shows that the model offers the whole list and does not stop at some limit.
            rows = dialog.FoundHeadingsList()->model()->rowCount();
            // Selects everything as a whole, where Select() would add a million rows one by one.
            // No time is asserted here; work repeated for every row would show as a very slow
            // test.
            dialog.FoundHeadingsList()->selectAll();
            Click(dialog, "lowerLevelButton");
        },
        options);
    QCOMPARE(rows, Count);
    // The first, middle and last rows stand for all of them; each began at level 1.
    QCOMPARE(headings.at(0).level, 2);
    QCOMPARE(headings.at(Count / 2).level, 2);
    QCOMPARE(headings.at(Count - 1).level, 2);
}

// From the main window with the analysis chosen: the dialog lists the
// analysis's headings with levels, and the page follows what was confirmed.
void TestHeadingLevels::windowRunUsesTheConfirmedHeadings() {
    // The setup function changes the options the window works with, so the analysis and the
    // confirmation are already chosen when the run starts.
    WindowFixture fixture([](ConversionOptions &o) {
        QuietRun(o);
        o.Structure = StructureAnalysis;
        o.ConfirmHeading = true;
        o.AddTOC = true;
    });
    fixture.window->Preview()->SetPreviewText(Manual);
    const QString target = fixture.Path(QStringLiteral("page.html"));
    fixture.window->SetOutputFileName(target);
    QStringList rows;
    bool changeSettingsOn = true;
    // Has to exist before Convert() is called, because the dialog opens inside that call and holds
    // it until it is answered.
    DialogAnswer<HeadingDialog> answer([&](HeadingDialog *dialog) {
        QAbstractItemModel *model = dialog->FoundHeadingsList()->model();
        // The rows are noted before anything is changed, as title, colon and level, so they show
        // what the analysis itself found.
        for (int row = 0; row < model->rowCount(); ++row)
            rows.append(model->index(row, 0).data().toString() + u':' +
                        model->index(row, 0).data(HeadingListModel::LevelRole).toString());
        changeSettingsOn = dialog->ChangeSettingsButton()->isEnabled();
        // Sets the tick through the model, by the role a view uses for a click on a tick box.
        model->setData(model->index(1, 0), Qt::Unchecked, Qt::CheckStateRole); // Usage
        Select(*dialog, {3});                                                  // Limits
        Click(*dialog, "lowerLevelButton");
        dialog->accept();
    });
    fixture.window->Convert();

    // Without this a run that never opened the dialog would be reported as a wrong list of rows.
    QVERIFY(answer.answered());
    QCOMPARE(rows, (QStringList{QStringLiteral("Field Guide:0"), QStringLiteral("Usage:1"),
                                QStringLiteral("Details:2"), QStringLiteral("Limits:1")}));
    // Off here although the classic lists have it on; the flag started as true, so it must have
    // been read in the dialog.
    QVERIFY(!changeSettingsOn);
    const QString page = QString::fromUtf8(WindowFixture::ReadFile(target));
    // The heading that lost its tick stays in the page as an ordinary paragraph.
    QVERIFY2(page.contains(QLatin1String("<p>Usage</p>")), qPrintable(page));
    QVERIFY(page.contains(QLatin1String("<h2 id=\"section-1\">Details</h2>")));
    // Limits was found at level 1 and lowered to 2, hence h2. Its number is 2 because Usage is no
    // longer counted and the title takes no number.
    QVERIFY(page.contains(QLatin1String("<h2 id=\"section-2\">Limits</h2>")));
    // The two entries must follow each other directly, which shows that they stand at the same
    // depth of the contents and that Usage is not listed.
    QVERIFY(page.contains(QLatin1String("<li><a href=\"#section-1\">Details</a></li>\r\n"
                                        "<li><a href=\"#section-2\">Limits</a></li>")));
}

// The list is off while the analysis is chosen, and shows the rule naming
// what the analysis found after a run; with the classic rules it is on again.
void TestHeadingLevels::paragraphListShowsTheAnalysisChoice() {
    // The rule set here differs from the one the run is expected to show, so the change in the box
    // can be seen.
    WindowFixture fixture([](ConversionOptions &o) {
        QuietRun(o);
        o.Structure = StructureAnalysis;
        o.ConfirmHeading = false;
        o.ParType = ParagraphRule::SmartSearch;
    });
    QComboBox *rule = fixture.window->ParagraphRuleBox();
    QVERIFY(!rule->isEnabled());
    QVERIFY2(rule->toolTip().contains(QLatin1String("document analysis")),
             qPrintable(rule->toolTip()));
    QString text;
    // Ten paragraphs whose first line is indented by four blanks and whose second starts at the
    // margin, a layout in which the indent marks the paragraph.
    for (int i = 0; i < 10; ++i)
        text += QStringLiteral("    Paragraph %1 starts in from the body of the text\nand goes "
                               "on here at the body's indent.\n")
                    .arg(i);
    fixture.window->Preview()->SetPreviewText(text);
    fixture.window->SetOutputFileName(fixture.Path(QStringLiteral("page.html")));
    fixture.window->Convert();
    // The entries of the box stand in the order of the enumeration, so an index can be compared
    // with a rule. Putting either in another order breaks this.
    QCOMPARE(rule->currentIndex(), int(ParagraphRule::SpaceTab));
    QVERIFY(!rule->isEnabled());

    DialogAnswer<OptionsDialog> answer([](OptionsDialog *dialog) {
        // Index 0 is the classic rules. The choice reaches the main window through the OK button,
        // after which the paragraph list must be on again.
        dialog->findChild<QComboBox *>(QStringLiteral("structureList"))->setCurrentIndex(0);
        dialog->findChild<QPushButton *>(QStringLiteral("okButton"))->click();
    });
    fixture.window->ShowOptionsPage(OptionsDialog::HeadingsPage);
    QVERIFY(answer.answered());
    QVERIFY(rule->isEnabled());
    QVERIFY(!rule->toolTip().contains(QLatin1String("document analysis")));
}

// What the list shows for the analysis is not the user's rule: the classic
// rules get the rule chosen before, in the window and in the settings saved.
void TestHeadingLevels::classicParagraphRuleOutlivesTheAnalysis() {
    // Enter is the user's rule here, and the analysis is expected to show SpaceTab. The two must
    // differ, or a rule overwritten by the shown one would go unnoticed.
    WindowFixture fixture([](ConversionOptions &o) {
        QuietRun(o);
        o.Structure = StructureAnalysis;
        o.ConfirmHeading = false;
        o.AutoPar = false;
        o.ParType = ParagraphRule::Enter;
    });
    QComboBox *rule = fixture.window->ParagraphRuleBox();
    QString text;
    for (int i = 0; i < 10; ++i)
        text += QStringLiteral("    Paragraph %1 starts in from the body of the text\nand goes "
                               "on here at the body's indent.\n")
                    .arg(i);
    fixture.window->Preview()->SetPreviewText(text);
    fixture.window->SetOutputFileName(fixture.Path(QStringLiteral("page.html")));
    fixture.window->Convert();
    // The box and the option now hold different rules: SpaceTab is shown, while the option stays
    // at Enter.
    QCOMPARE(rule->currentIndex(), int(ParagraphRule::SpaceTab));
    QCOMPARE(fixture.app.Options.ParType, ParagraphRule::Enter);
    // Closing the window stores its state in the settings and saves them.
    QVERIFY(fixture.window->close());
    // Reading the rule from the box at this point would have stored SpaceTab, so the option is
    // compared again after the closing.
    QCOMPARE(fixture.app.Options.ParType, ParagraphRule::Enter);
    // Closing has hidden the window, and the remaining steps use it again.
    fixture.window->show();

    DialogAnswer<OptionsDialog> answer([](OptionsDialog *dialog) {
        dialog->findChild<QComboBox *>(QStringLiteral("structureList"))->setCurrentIndex(0);
        dialog->findChild<QPushButton *>(QStringLiteral("okButton"))->click();
    });
    fixture.window->ShowOptionsPage(OptionsDialog::HeadingsPage);
    QVERIFY(answer.answered());
    QVERIFY(rule->isEnabled());
    // With the classic rules back, the box has to drop the rule of the analysis and show the
    // user's own.
    QCOMPARE(rule->currentIndex(), int(ParagraphRule::Enter));
    QCOMPARE(fixture.app.Options.ParType, ParagraphRule::Enter);
}

void TestHeadingLevels::classicOptionsGreyedWhileAnalysisIsChosen_data() {
    QTest::addColumn<QString>("key");
    // The rows come from the program's own list of keys, so a key added there is tested without a
    // change here.
    for (const QString &key : ClassicRulesKeys())
        QTest::newRow(qPrintable(key)) << key;
}

// Each control of a classic rules' option: off with the reason while the
// analysis is chosen, on with its own hint with the classic rules or a
// template (whose page keeps the classic rules); its label follows it.
void TestHeadingLevels::classicOptionsGreyedWhileAnalysisIsChosen() {
    QFETCH(QString, key);
    WindowFixture fixture;
    // Gives the dialog without running it, so the test can work on its controls directly and needs
    // no DialogAnswer.
    OptionsDialog *dialog = fixture.window->OptionsWindow();
    QWidget *control = nullptr;
    // The controls carry their setting's key as a property, which finds them whatever their type
    // or object name.
    for (QWidget *widget : dialog->findChildren<QWidget *>()) {
        if (widget->property(SettingKeyProperty).toString() == key)
            control = widget;
    }
    QVERIFY2(control, "no control edits the key");
    // Stays null for a control without a label of its own, such as one that shows its text itself;
    // the label checks are skipped then.
    QLabel *label = nullptr;
    for (QLabel *candidate : dialog->findChildren<QLabel *>()) {
        if (candidate->buddy() == control)
            label = candidate;
    }
    auto *structure = dialog->findChild<QComboBox *>(QStringLiteral("structureList"));
    auto *useTemplate = dialog->findChild<QCheckBox *>(QStringLiteral("useTemplateBox"));
    // Kept before the analysis is chosen, as the hint is replaced by the reason while the control
    // is off.
    const QString ownHint = control->toolTip();

    structure->setCurrentIndex(StructureAnalysis);
    QVERIFY(!control->isEnabled());
    QVERIFY2(control->toolTip().contains(QLatin1String("classic rules")),
             qPrintable(control->toolTip()));
    if (label)
        QVERIFY(!label->isEnabled());

    // The template takes precedence over the chosen structure: the control comes on with its own
    // hint although the analysis is still selected in the list.
    useTemplate->setChecked(true);
    QVERIFY(control->isEnabled());
    QCOMPARE(control->toolTip(), ownHint);
    // Taking the template away must switch the control off again without the structure being
    // chosen anew.
    useTemplate->setChecked(false);
    QVERIFY(!control->isEnabled());

    structure->setCurrentIndex(StructureClassic);
    QVERIFY(control->isEnabled());
    QCOMPARE(control->toolTip(), ownHint);
    if (label)
        QVERIFY(label->isEnabled());
}

void TestHeadingLevels::otherOptionsStayOn_data() {
    QTest::addColumn<QString>("name");
    // These are object names of the Options dialog, so renaming a control there means changing
    // this list.
    for (const char *name : {"processLinksBox", "searchReplaceBox", "confirmHeadingsBox",
                             "insertSignatureBox", "fontSizeEdit", "textAlignGroup",
                             "DocumentLanguageEdit", "structureList", "useTemplateBox"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

// What the analysed page reads stays on while the analysis is chosen.
void TestHeadingLevels::otherOptionsStayOn() {
    QFETCH(QString, name);
    WindowFixture fixture;
    OptionsDialog *dialog = fixture.window->OptionsWindow();
    dialog->findChild<QComboBox *>(QStringLiteral("structureList"))
        ->setCurrentIndex(StructureAnalysis);
    // Looked up as a plain widget, because the names belong to controls of different types.
    auto *control = dialog->findChild<QWidget *>(name);
    QVERIFY(control);
    QVERIFY(control->isEnabled());
}

void TestHeadingLevels::greyedOptionsChangeNothingOnTheAnalysedPage_data() {
    QTest::addColumn<QString>("key");
    // The same keys as in the test of the greyed controls, so each option that is greyed out is
    // also shown to have no effect.
    for (const QString &key : ClassicRulesKeys())
        QTest::newRow(qPrintable(key)) << key;
}

// What the greyed-out controls say holds: their options, each changed with
// the others at their defaults and with every classic rule on, leave the
// analysed page as it was.
void TestHeadingLevels::greyedOptionsChangeNothingOnTheAnalysedPage() {
    QFETCH(QString, key);
    ConversionOptions plain;
    plain.RefreshDerivedValues();
    // The second base is needed because an option can depend on another rule being on. With the
    // defaults alone, its effect could stay hidden.
    ConversionOptions everyRule = plain;
    everyRule.ProcessLists = everyRule.ProcessTables = everyRule.AutoEp = true;
    everyRule.FirstNum = everyRule.ByLength = everyRule.AutoPar = true;
    // Fits the rows "name;value;more" and "a;b;c" of the text, and ChangeOption() turns it into a
    // comma, so the change concerns a separator the text really uses.
    everyRule.SepType = ColumnSeparator::Semicolon;
    for (const ConversionOptions &base : {plain, everyRule}) {
        ConversionOptions changed = base;
        // Fails for a key that is unknown or of a type without a branch, before two equal sets of
        // options could be compared.
        QVERIFY2(ChangeOption(changed, key), "no way to change the option");
        QCOMPARE(AnalysedPage(changed), AnalysedPage(base));
    }
}

// The dialogs and windows are real widgets, so this test needs the full application object and not
// the one without a GUI.
QTEST_MAIN(TestHeadingLevels)
#include "test_headinglevels.moc"
