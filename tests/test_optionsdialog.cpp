// SPDX-License-Identifier: GPL-3.0-or-later
// The Options dialog: every control of every page edits its field and OK
// writes it to the settings file; Cancel brings the stored values back but
// keeps a chosen colour; the controls that act at once; the template marker
// check; the CSS editor's save proposal; the context-menu verbs in a
// temporary data folder; "Change settings" of the heading dialog.

#include "test_mainwindow_support.h"

#include "platform/filemanageractions.h"
#include "platform/nautilusscript.h"
#include "settings/contextmenuverbs.h"
#include "settings/desktopcontextmenuverbs.h"
#include "settings/pagestyles.h"
#include "settings/settingsschema.h"
#include "ui/common/clicklabel.h"
#include "ui/dialogs/headingdialog.h"
#include "ui/options/optionbinder.h"
#include "ui/options/optionsdialog.h"
#include "ui/preview/previewedit.h"
#include "workflow/messages.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>

#include <algorithm>

using namespace quillmar;
using namespace quillmar::testing;

namespace {

// Keeps a conversion from opening its result and from adding to the library page, so that a test
// which converts leaves nothing behind but what it looks at.
void QuietConversion(ConversionOptions &o) {
    o.ViewResults = false;
    o.Library = false;
}

// Reads the file from disk rather than the options in memory, so a check sees what was really
// saved. Splitting into lines makes contains() compare whole lines: "LastNum=7" does not match a
// stored "LastNum=70".
QStringList SettingsLines(const WindowFixture &fixture) {
    const QByteArray bytes = WindowFixture::ReadFile(fixture.Path(QStringLiteral("quillmar.ini")));
    return QString::fromUtf8(bytes).split(QStringLiteral("\r\n"));
}

// Answers the next modal dialog of type Dialog like DialogAnswer, but looks
// for up to half a minute: a dialog opened from inside another modal dialog
// can take seconds to come up on a busy machine, more so under the sanitizers.
template <typename Dialog> class NestedAnswer {
public:
    // Polling starts with the construction, so the object has to exist before the call that opens
    // the dialog. That call blocks in the dialog's own event loop, and it is from there that the
    // timer fires. The timer is a member, so no poll can come after the object is gone.
    explicit NestedAnswer(std::function<void(Dialog *)> answer) : m_answer(std::move(answer)) {
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { Poll(); });
        m_timer.start();
    }
    // Tells the test whether the answer has run. Without this check a dialog that did not open
    // would go unnoticed.
    bool answered() const { return m_answered; }

private:
    void Poll() {
        // This is the innermost modal widget. While just the outer dialog is open the cast gives
        // null, so the answer waits and does not act on the wrong dialog.
        auto *dialog = qobject_cast<Dialog *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible()) {
            // 3000 polls at 10 ms are the half minute named above. After that the timer stops and
            // answered() stays false.
            if (++m_polls > 3000)
                m_timer.stop();
            return;
        }
        // Stopped before the answer runs: the answer may enter an event loop of its own, in which
        // another tick would answer the same dialog a second time.
        m_timer.stop();
        m_answered = true;
        m_answer(dialog);
    }

    std::function<void(Dialog *)> m_answer;
    QTimer m_timer;
    int m_polls = 0;
    bool m_answered = false;
};

// Does what the user does to a control: "click", "value:N" (spin box),
// "text:T" (edit box), "index:N" (list).
void Edit(QWidget *control, const QString &action) {
    // Takes everything after the first colon, so a text may itself contain colons. For "click"
    // there is no colon and the argument is empty.
    const QString argument = action.section(u':', 1);
    // QAbstractButton covers push buttons, check boxes and radio buttons alike. click() does
    // nothing on a disabled button, and setValue() clamps to the range of the spin box, which the
    // rows with out-of-range values rely on.
    if (auto *button = qobject_cast<QAbstractButton *>(control))
        button->click();
    else if (auto *spin = qobject_cast<QSpinBox *>(control))
        spin->setValue(argument.toInt());
    else if (auto *edit = qobject_cast<QLineEdit *>(control))
        edit->setText(argument);
    else if (auto *list = qobject_cast<QComboBox *>(control))
        list->setCurrentIndex(argument.toInt());
    else
        QFAIL("no way to edit this control");
}

// Opens the dialog from the main window on `page`, lets `work` act on it and
// closes it with OK or Cancel.
bool RunDialog(WindowFixture &fixture, int page, bool ok,
               const std::function<void(OptionsDialog *)> &work) {
    // The answer is set up first, because ShowOptionsPage returns only after the dialog has
    // closed. By the time RunDialog returns, work has run and the variables it filled can be
    // checked. The closing click goes to the button as a mouse event; a null point means its
    // centre. The result is false if no dialog came up.
    DialogAnswer<OptionsDialog> answer([&](OptionsDialog *dialog) {
        work(dialog);
        const char *button = ok ? "okButton" : "cancelButton";
        QTest::mouseEvent(QTest::MouseClick,
                          dialog->findChild<QPushButton *>(QLatin1String(button)), Qt::LeftButton,
                          {}, QPoint());
    });
    fixture.window->ShowOptionsPage(page);
    return answer.answered();
}

// Finds a control by object name and type. Asking for QWidget accepts a control of any type, which
// the table-driven tests use. A missing name gives null and a warning that names it, since the
// test's own failure would not say which control was meant.
template <typename T> T *Control(QWidget *dialog, const QString &name) {
    T *control = dialog->findChild<T *>(name);
    if (!control)
        qWarning("no control %s", qPrintable(name));
    return control;
}

} // namespace

// Most tests follow one path: a WindowFixture supplies a main window with its own settings folder
// and a desktop that plays back prepared answers, RunDialog() opens the dialog, edits controls by
// object name and closes it, and the checks then read quillmar.ini or the options in memory.
// Results are carried out of the dialog in local variables and compared after it has closed.
// Fixtures are built anew per test; the data folder for the context-menu verbs is shared by all.
class TestOptionsDialog : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void everyOptionsKeyHasOneControl();
    void controlEditsItsField_data();
    void controlEditsItsField();
    void cancelBringsBackStoredValue_data();
    void cancelBringsBackStoredValue();
    void waysOfClosing_data();
    void waysOfClosing();
    void cancelKeepsChosenColour_data();
    void cancelKeepsChosenColour();
    void colourThatIsNotHexadecimal();
    void realColourDialogReturnsOnlyAConfirmedColour_data();
    void realColourDialogReturnsOnlyAConfirmedColour();
    void dontGenerateDisablesUltraFastSave();
    void autodetectParagraphsActsAtOnce();
    void pageStyleListOffersEveryRegisteredStyle();
    void dialogShowsOptionsChangedByTheMainWindow();
    void templateMarkerCheck_data();
    void templateMarkerCheck();
    void cssSaveProposal_data();
    void cssSaveProposal();
    void cssDefaultAndLoad();
    void cssFileThatCannotBeUsed_data();
    void cssFileThatCannotBeUsed();
    void replaceGridRows();
    void authorNameKeptNotSaved();
    void optionsCommandShowsPageLeftAtOk();
    void contextMenuVerbs();
    void changeSettingsFromHeadingDialog_data();
    void changeSettingsFromHeadingDialog();
    void everyPageShowsItsControlsWhole_data();
    void everyPageShowsItsControlsWhole();

private:
    // Lives as long as the test object, so files that one test leaves in it are still there for
    // the next.
    QTemporaryDir m_dataHome;
};

void TestOptionsDialog::initTestCase() {
    // The verbs go to a data folder of the test's own, never the user's.
    QVERIFY(m_dataHome.isValid());
    // Set once before the first test, and so before any window or dialog looks up the data folder.
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_dataHome.path()));
}

// A key added to the options part of the schema needs its control; the
// remembered folders are set by the file dialogs instead.
void TestOptionsDialog::everyOptionsKeyHasOneControl() {
    WindowFixture fixture;
    // The search goes through all levels, so it reaches the controls of each page and not just the
    // direct children of the dialog.
    const QList<QWidget *> widgets = fixture.window->OptionsWindow()->findChildren<QWidget *>();
    QStringList wrong;
    for (const SettingKey &key : SettingsSchema()) {
        if (key.Part != SettingPart::Options || key.Form == SettingForm::OutputFolder ||
            key.Form == SettingForm::OpenedFolder)
            continue;
        const QString name = QLatin1String(key.Section) + u'/' + QLatin1String(key.Key);
        // A control is tied to its setting by a property that holds section and key, for example
        // "Main/FontSize". The count goes by this property and not by the object name.
        const auto edits = [&name](QWidget *w) {
            return w->property(SettingKeyProperty).toString() == name;
        };
        const auto controls = std::count_if(widgets.begin(), widgets.end(), edits);
        // 0 means that a key has no control, 2 or more that several claim it. The faults are
        // collected, so one run names them all with their counts.
        if (controls != 1)
            wrong.append(name + QStringLiteral(": ") + QString::number(controls));
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u'|')));
}

void TestOptionsDialog::controlEditsItsField_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("line"); // what quillmar.ini holds after OK

    using P = OptionsDialog;
    // Each line must differ from what a fresh settings file holds, as the test first checks that
    // it is absent; "ConvertLinks=0" thus needs an option that starts as 1. Keys are spelled as
    // the file stores them, "EmtyLineAsLineFeed" included. The last two rows go beyond the range
    // of a spin box: 250 is saved as 100 and -5 as 0.
    const struct {
        const char *row;
        int page;
        const char *control, *action, *line;
    } rows[] = {
        {"Main: Process links", P::MainPage, "processLinksBox", "click", "ConvertLinks=0"},
        {"Main: Delete hyphens", P::MainPage, "deleteHyphensBox", "click", "Delete-=1"},
        {"Main: Autodetect paragraphs", P::MainPage, "autoParagraphsBox", "click", "AutoPar=1"},
        {"Main: Use <br>", P::MainPage, "useBrBox", "click", "UseBR=1"},
        {"Main: linefeeds", P::MainPage, "retainLinefeedsBox", "click", "Linefeeds=1"},
        {"Main: empty line", P::MainPage, "emptyLineAsLinefeedBox", "click",
         "EmtyLineAsLineFeed=1"},
        {"Main: compress", P::MainPage, "compressHtmlBox", "click", "CompressHTML=0"},
        {"Main: browser", P::MainPage, "runBrowserBox", "click", "ViewResults=0"},
        {"Main: exit", P::MainPage, "exitWhenDoneBox", "click", "ExitWhenDone=1"},
        {"Main: align left", P::MainPage, "textAlignGroupItem0", "click", "TextAlign=0"},
        {"Main: align right", P::MainPage, "textAlignGroupItem2", "click", "TextAlign=2"},
        {"Main: font size", P::MainPage, "fontSizeEdit", "value:5", "FontSize=5"},
        {"Main: text width", P::MainPage, "textWidthEdit", "value:100", "TableWidth=100"},
        {"Main: signature on", P::MainPage, "insertSignatureBox", "click", "SignText=0"},
        {"Main: signature", P::MainPage, "signatureEdit", "text:by <b>me</b>",
         "Signature=by <b>me</b>"},
        {"CSS: external only", P::CssPage, "externalCssOnlyBox", "click", "LoadCSS=1"},
        {"CSS: external path", P::CssPage, "externalCssEdit", "text:site.css", "CSSName=site.css"},
        {"CSS: modern pages", P::CssPage, "PageStyleList", "index:1", "PageStyle=1"},
        {"CSS: document language", P::CssPage, "DocumentLanguageEdit", "text:pt-BR",
         "DocumentLanguage=pt-BR"},
        {"Headings: structure by the analysis", P::HeadingsPage, "structureList", "index:1",
         "Structure=1"},
        {"Headings: autodetect", P::HeadingsPage, "detectHeadingsBox", "click", "AutoTit=0"},
        {"Headings: max length", P::HeadingsPage, "headingMaxLengthEdit", "value:40",
         "Maxlength=40"},
        {"Headings: by spaces", P::HeadingsPage, "headingsBySpacesBox", "click", "ByLength=1"},
        {"Headings: min spaces", P::HeadingsPage, "headingMinSpacesEdit", "value:0", "MinSpace=0"},
        {"Headings: upper case", P::HeadingsPage, "upperCaseHeadingsBox", "click", "Propis=0"},
        {"Headings: empty lines", P::HeadingsPage, "emptyLinesAroundHeadingBox", "click",
         "EmpStr=0"},
        {"Headings: starts with", P::HeadingsPage, "headingStartsWithBox", "click", "ByString=0"},
        {"Headings: word", P::HeadingsPage, "headingStartEdit", "text:Part", "TitStr=Part"},
        {"Headings: number", P::HeadingsPage, "headingStartsWithNumberBox", "click", "FirstNum=1"},
        {"Headings: confirm", P::HeadingsPage, "confirmHeadingsBox", "click", "ConfirmHeading=0"},
        {"Headings: to upper", P::HeadingsPage, "headingsToUpperCaseBox", "click",
         "ConvertToUpperCase=1"},
        {"Headings: epigraphs", P::HeadingsPage, "detectEpigraphsBox", "click", "AutoEp=1"},
        {"Headings: epigraph spaces", P::HeadingsPage, "epigraphIndentEdit", "value:12",
         "MinEpSpace=12"},
        {"Paths: save paths", P::PathsPage, "savePathsBox", "click", "SavePaths=0"},
        {"Paths: add .html", P::PathsPage, "extensionGroupItem0", "click", "Ext=0"},
        {"Paths: all files", P::PathsPage, "generateNamesGroupItem0", "click", "WayOfGen=0"},
        {"Paths: mask rule", P::PathsPage, "nameRuleGroupItem2", "click", "GenVariants=2"},
        {"Paths: mask", P::PathsPage, "nameMaskEdit", "text:%a-%n", "Mask=%a-%n"},
        {"Paths: counter", P::PathsPage, "nameCounterEdit", "value:7", "LastNum=7"},
        {"Paths: fast save", P::PathsPage, "fastSaveBox", "click", "FastSave=1"},
        {"Paths: ultra fast", P::PathsPage, "ultraFastSaveBox", "click", "UltraFastSave=1"},
        {"Additional: lists", P::AdditionalPage, "processListsBox", "click", "ProcessLists=1"},
        {"Additional: list tag", P::AdditionalPage, "listTagEdit", "text:<ol>", "UL=<ol>"},
        {"Additional: list marks", P::AdditionalPage, "listMarkersEdit", "text:+#", "FirstList=+#"},
        {"Additional: tables", P::AdditionalPage, "processTablesBox", "click", "ProcessTables=1"},
        {"Additional: table tag", P::AdditionalPage, "tableTagEdit", "text:<table>",
         "TabStr=<table>"},
        {"Additional: separator", P::AdditionalPage, "tableSeparatorBox", "index:1", "SepType=1"},
        {"Additional: border", P::AdditionalPage, "tableHeaderFooterBox", "index:2", "HeadType=2"},
        {"Additional: rules", P::AdditionalPage, "horizontalLineBox", "click", "ProcessHR=0"},
        {"Additional: rule tag", P::AdditionalPage, "horizontalLineEdit", "text:<hr>", "HR=<hr>"},
        {"Additional: rule marks", P::AdditionalPage, "horizontalLineStartEdit", "text:~",
         "FirstHR=~"},
        {"Additional: replace", P::AdditionalPage, "searchReplaceBox", "click", "ProcessTags=1"},
        {"Advanced: clipboard", P::AdvancedPage, "outputGroupItem0", "click", "Output=0"},
        {"Advanced: library", P::AdvancedPage, "createLibraryBox", "click", "Library=0"},
        {"Advanced: statistics", P::AdvancedPage, "statisticsBox", "click", "Stats=0"},
        {"Advanced: template", P::AdvancedPage, "templateEdit", "text:/t/page.html",
         "ExtName=/t/page.html"},
        {"Advanced: add to the end", P::AdvancedPage, "updateMethodGroupItem0", "click",
         "UpdateMethod=0"},
        {"Advanced: use template", P::AdvancedPage, "useTemplateBox", "click", "EnableExternal=1"},
        {"Main: font size above the range", P::MainPage, "fontSizeEdit", "value:250",
         "FontSize=100"},
        {"Headings: length below the range", P::HeadingsPage, "headingMaxLengthEdit", "value:-5",
         "Maxlength=0"},
    };
    for (const auto &row : rows)
        QTest::newRow(row.row) << row.page << QString::fromUtf8(row.control)
                               << QString::fromUtf8(row.action) << QString::fromUtf8(row.line);
}

void TestOptionsDialog::controlEditsItsField() {
    QFETCH(int, page);
    QFETCH(QString, control);
    QFETCH(QString, action);
    QFETCH(QString, line);
    // A template to use, so that "Use html template" is saved as ticked.
    WindowFixture fixture(
        [](ConversionOptions &o) { o.ExtName = QStringLiteral("/t/template.html"); });
    // Without this check a row whose line is already in the file would pass even if the control
    // did nothing.
    QVERIFY(!SettingsLines(fixture).contains(line));
    bool onItsPage = false;
    QVERIFY(RunDialog(fixture, page, true, [&](OptionsDialog *dialog) {
        QWidget *widget = Control<QWidget>(dialog, control);
        // A missing control leaves onItsPage false. RunDialog still presses OK, so the dialog
        // closes and the failure is reported after it.
        if (!widget)
            return;
        // findChild searches the whole dialog, so a control that had moved to another page would
        // still be found and edited. This is what ties it to the page of its row.
        onItsPage = dialog->Pages()->widget(page)->isAncestorOf(widget);
        Edit(widget, action);
    }));
    QVERIFY2(onItsPage, "the control is not on its page");
    QVERIFY2(SettingsLines(fixture).contains(line), qPrintable(SettingsLines(fixture).join(u'|')));
}

void TestOptionsDialog::cancelBringsBackStoredValue_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QByteArray>("stored");
    QTest::newRow("spin box") << "fontSizeEdit"
                              << "value:6" << QByteArray("[Main]\r\nFontSize=4\r\n");
    QTest::newRow("edit box") << "nameMaskEdit"
                              << "text:%s" << QByteArray("[Names]\r\nMask=%n-x\r\n");
    QTest::newRow("check box") << "exitWhenDoneBox"
                               << "click" << QByteArray("[Main]\r\nExitWhenDone=1\r\n");
    // The click picks item 1 while the file holds 0, so after the Cancel item 1 must be off again.
    QTest::newRow("radio group") << "outputGroupItem1"
                                 << "click" << QByteArray("[Main]\r\nOutput=0\r\n");
    // LastNum also grows without the dialog, when names are generated, so the stored 3 has to win
    // over both the edit and the value in memory.
    QTest::newRow("counter the names advanced")
        << "nameCounterEdit"
        << "value:50" << QByteArray("[Names]\r\nLastNum=3\r\n");
}

void TestOptionsDialog::cancelBringsBackStoredValue() {
    QFETCH(QString, control);
    QFETCH(QString, action);
    QFETCH(QByteArray, stored);
    WindowFixture fixture;
    // Written by hand while the program runs: the Cancel reads it.
    fixture.WriteFile(QStringLiteral("quillmar.ini"), stored);
    QVERIFY(RunDialog(fixture, OptionsDialog::MainPage, false, [&](OptionsDialog *dialog) {
        Edit(Control<QWidget>(dialog, control), action);
    }));
    OptionsDialog *dialog = fixture.window->OptionsWindow();
    // Takes key and value out of the ini text. From "[Main]\r\nFontSize=4\r\n" the part after the
    // first line feed is "FontSize=4\r\n", which gives the key FontSize; the part after the equals
    // sign, without the line end, is 4.
    const QString key = QString::fromLatin1(stored).section(u'\n', 1).section(u'=', 0, 0);
    const QString value = QString::fromLatin1(stored).section(u'=', 1).trimmed();
    QWidget *widget = Control<QWidget>(dialog, control);
    // Compares in the form each kind of control shows. For a radio button the name decides:
    // outputGroupItem1 should be on if the stored value is 1, so with Output=0 it is expected to
    // be off.
    if (auto *spin = qobject_cast<QSpinBox *>(widget))
        QCOMPARE(spin->value(), value.toInt());
    else if (auto *edit = qobject_cast<QLineEdit *>(widget))
        QCOMPARE(edit->text(), value);
    else if (auto *radio = qobject_cast<QRadioButton *>(widget))
        QCOMPARE(radio->isChecked(), control.endsWith(QLatin1String("Item") + value));
    else if (auto *box = qobject_cast<QCheckBox *>(widget))
        QCOMPARE(box->isChecked(), value == u'1');
    QCOMPARE(dialog->Pages()->currentIndex(), int(OptionsDialog::MainPage));
    // Saving now writes the stored value again, not the edit.
    fixture.window->close();
    QVERIFY2(SettingsLines(fixture).contains(key + u'=' + value),
             qPrintable(SettingsLines(fixture).join(u'|')));
}

void TestOptionsDialog::waysOfClosing_data() {
    QTest::addColumn<QString>("way");
    QTest::addColumn<bool>("saves");
    QTest::newRow("OK button") << "OK" << true;
    QTest::newRow("Enter") << "Enter" << true;
    QTest::newRow("Cancel button") << "Cancel" << false;
    QTest::newRow("Escape") << "Escape" << false;
    QTest::newRow("close box") << "close" << false;
}

void TestOptionsDialog::waysOfClosing() {
    QFETCH(QString, way);
    QFETCH(bool, saves);
    WindowFixture fixture;
    // Sets up its own answer instead of using RunDialog, which closes with the two buttons alone.
    // The box is ticked first, so each way of closing has one change to save or to drop.
    DialogAnswer<OptionsDialog> answer([&](OptionsDialog *dialog) {
        Control<QCheckBox>(dialog, QStringLiteral("exitWhenDoneBox"))->click();
        if (way == QLatin1String("OK"))
            Control<QPushButton>(dialog, QStringLiteral("okButton"))->click();
        else if (way == QLatin1String("Cancel"))
            Control<QPushButton>(dialog, QStringLiteral("cancelButton"))->click();
        else if (way == QLatin1String("close"))
            dialog->close();
        else
            QTest::keyEvent(QTest::Click, dialog,
                            way == QLatin1String("Enter") ? Qt::Key_Return : Qt::Key_Escape);
    });
    fixture.window->ShowOptionsPage(OptionsDialog::MainPage);
    QVERIFY(answer.answered());
    QVERIFY(fixture.window->OptionsWindow()->isHidden());
    // Checks memory and file separately: a way of closing that restores the file but leaves the
    // edited value in Options would write it with the next save.
    QCOMPARE(fixture.app.Options.ExitWhenDone, saves);
    QCOMPARE(SettingsLines(fixture).contains(QStringLiteral("ExitWhenDone=1")), saves);
}

void TestOptionsDialog::cancelKeepsChosenColour_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QColor>("offered"); // the stored colour the dialog opens with
    QTest::addColumn<bool>("confirmed"); // OK in the colour dialog
    QTest::addColumn<QString>("saved");  // what the next save writes
    QTest::addColumn<bool>("preview");   // the preview shows the colour chosen
    // Of the three colours just the background is drawn by the preview, so the link colour rows
    // expect no change there even when the colour is confirmed.
    QTest::newRow("Background color")
        << "backgroundColorButton"
        << "BackColor" << QColor(0xFF, 0xFF, 0xFF) << true << "123456" << true;
    // A cancelled colour dialog leaves the stored colour, so the next save writes the same value
    // that was offered.
    QTest::newRow("Background color, colour dialog cancelled")
        << "backgroundColorButton"
        << "BackColor" << QColor(0xFF, 0xFF, 0xFF) << false << "FFFFFF" << false;
    QTest::newRow("Link color") << "linkColorButton"
                                << "VColor" << QColor(0x00, 0x00, 0xFF) << true << "123456"
                                << false;
    QTest::newRow("Link color, colour dialog cancelled")
        << "linkColorButton"
        << "VColor" << QColor(0x00, 0x00, 0xFF) << false << "0000FF" << false;
    QTest::newRow("Visited link color")
        << "visitedLinkColorButton"
        << "VLColor" << QColor(0x8B, 0x8B, 0x8B) << true << "123456" << false;
}

void TestOptionsDialog::cancelKeepsChosenColour() {
    QFETCH(QString, button);
    QFETCH(QString, key);
    QFETCH(QColor, offered);
    QFETCH(bool, confirmed);
    QFETCH(QString, saved);
    QFETCH(bool, preview);
    WindowFixture fixture;
    const QColor chosen(0x12, 0x34, 0x56);
    // The fixture's desktop gives this answer in place of a real colour dialog. The flag is the
    // result of that dialog: with false the chosen colour is still handed over and must be
    // ignored.
    fixture.desktop.colorAnswers.append({chosen, confirmed});
    QVERIFY(RunDialog(fixture, OptionsDialog::MainPage, false, [&](OptionsDialog *dialog) {
        Control<QPushButton>(dialog, button)->click();
    }));
    // Comparing the whole list also checks that the button opened the colour dialog exactly once,
    // on the stored colour.
    QCOMPARE(fixture.desktop.offeredColors, QList<QColor>{offered});
    // Only the background shows in the preview, at once; a cancelled dialog
    // leaves the preview on the stored colour.
    const QColor base = fixture.window->Preview()->palette().color(QPalette::Base);
    // The preview column says whether the two should be equal, so the same line covers the rows
    // where the preview must not change.
    QCOMPARE(base == chosen, preview);
    if (button == QStringLiteral("backgroundColorButton") && !confirmed)
        QCOMPARE(base, offered);
    // Closing the window saves the options. A confirmed colour reaches the file this way, although
    // the Options dialog itself was cancelled.
    fixture.window->close();
    QVERIFY2(SettingsLines(fixture).contains(key + u'=' + saved),
             qPrintable(SettingsLines(fixture).join(u'|')));
}

// The desktop's own colour dialog: a colour picked and then cancelled must not
// come back, or the preview would show a colour that is never saved.
void TestOptionsDialog::realColourDialogReturnsOnlyAConfirmedColour_data() {
    QTest::addColumn<bool>("confirm");
    QTest::newRow("OK") << true;
    QTest::newRow("Cancel") << false;
}

void TestOptionsDialog::realColourDialogReturnsOnlyAConfirmedColour() {
    QFETCH(bool, confirm);
    const QColor stored(0xFF, 0xFF, 0xFF);
    const QColor picked(0x12, 0x34, 0x56);
    // This is the real Desktop and not the fixture's, so a QColorDialog does open and the answer
    // below operates it.
    Desktop desktop;
    // ChooseColor takes the colour in and gives it back through the same variable, so after a
    // reject it must still hold the stored value and not the one last picked.
    QColor color = stored;
    DialogAnswer<QColorDialog> answer([&](QColorDialog *dialog) {
        QCOMPARE(dialog->currentColor(), stored);
        dialog->setCurrentColor(picked);
        if (confirm)
            dialog->accept();
        else
            dialog->reject();
    });
    const bool chosen = desktop.ChooseColor(nullptr, color);
    QVERIFY(answer.answered());
    QCOMPARE(chosen, confirm);
    QCOMPARE(color, confirm ? picked : stored);
}

void TestOptionsDialog::colourThatIsNotHexadecimal() {
    // The message below shows the digits in the order blue, green, red: the stored "GG0000" turns
    // into "$0000GG". The bad value has to be reported before any colour dialog is opened.
    WindowFixture fixture([](ConversionOptions &o) { o.VColor = QStringLiteral("GG0000"); });
    QVERIFY(RunDialog(fixture, OptionsDialog::MainPage, false, [&](OptionsDialog *dialog) {
        Control<QPushButton>(dialog, QStringLiteral("linkColorButton"))->click();
    }));
    QVERIFY2(fixture.desktop.offeredColors.isEmpty(), "the colour dialog opened");
    QCOMPARE(fixture.desktop.messages,
             QStringList{QStringLiteral("'$0000GG' is not a valid integer value")});
}

void TestOptionsDialog::dontGenerateDisablesUltraFastSave() {
    WindowFixture fixture([](ConversionOptions &o) {
        o.WayOfGen = 1;
        o.UltraFastSave = true;
    });
    // Each flag starts as the opposite of what is expected, so the checks fail if the dialog's
    // part does not run.
    bool checkedAfterDont = true, enabledAfterDont = true, checkedAfterNew = true,
         enabledAfterNew = false;
    QVERIFY(RunDialog(fixture, OptionsDialog::PathsPage, true, [&](OptionsDialog *dialog) {
        auto *ultra = Control<QCheckBox>(dialog, QStringLiteral("ultraFastSaveBox"));
        QVERIFY(ultra->isChecked() && ultra->isEnabled());
        // Item 2 is the choice that must switch the box off and disable it; going back to item 1
        // enables the box again but does not bring the tick back.
        Control<QRadioButton>(dialog, QStringLiteral("generateNamesGroupItem2"))->click();
        checkedAfterDont = ultra->isChecked();
        enabledAfterDont = ultra->isEnabled();
        Control<QRadioButton>(dialog, QStringLiteral("generateNamesGroupItem1"))->click();
        checkedAfterNew = ultra->isChecked();
        enabledAfterNew = ultra->isEnabled();
    }));
    QVERIFY(!checkedAfterDont);
    QVERIFY(!enabledAfterDont);
    QVERIFY(!checkedAfterNew);
    QVERIFY(enabledAfterNew);
    // The option was on before the dialog opened, so this line shows that the cleared tick is
    // saved and not just displayed.
    QVERIFY(SettingsLines(fixture).contains(QStringLiteral("UltraFastSave=0")));
}

void TestOptionsDialog::autodetectParagraphsActsAtOnce() {
    WindowFixture fixture;
    // This list belongs to the main window and not to the dialog. The test watches it from inside
    // the open dialog to see that the box acts without waiting for OK.
    QComboBox *paragraphList = fixture.window->ParagraphRuleBox();
    QVERIFY(paragraphList->isEnabled());
    // Starts as true, the value that would be wrong, so the check depends on the dialog's part
    // having run.
    bool enabledWhileOpen = true;
    QVERIFY(RunDialog(fixture, OptionsDialog::MainPage, false, [&](OptionsDialog *dialog) {
        Control<QCheckBox>(dialog, QStringLiteral("autoParagraphsBox"))->click();
        enabledWhileOpen = paragraphList->isEnabled();
    }));
    QVERIFY(!enabledWhileOpen);
    // The Cancel loads AutoPar off again, and the list follows.
    QVERIFY(!fixture.app.Options.AutoPar);
    QVERIFY(paragraphList->isEnabled());
}

// The page-style list shows the registry: item i is the style numbered i,
// under its translated label, and choosing it stores that number.
void TestOptionsDialog::pageStyleListOffersEveryRegisteredStyle() {
    WindowFixture fixture;
    QStringList shown;
    QVERIFY(RunDialog(fixture, OptionsDialog::CssPage, true, [&](OptionsDialog *dialog) {
        auto *list = Control<QComboBox>(dialog, QStringLiteral("PageStyleList"));
        for (int i = 0; i < list->count(); ++i)
            shown << list->itemText(i);
        // Picks the last style, which cannot be the first one by accident as long as there is more
        // than one. The OK then has to store its number.
        list->setCurrentIndex(PageStyleCount - 1);
    }));
    QStringList registered;
    for (const PageStyleEntry &style : PageStyles)
        registered << QCoreApplication::translate("quillmar::OptionsDialog", style.label);
    // Compares the order too, since the index in the list is what picks the style.
    QCOMPARE(shown, registered);
    QCOMPARE(fixture.app.Options.PageStyle, PageStyles[PageStyleCount - 1].number);
}

// A click on the main window's "Paragraph" label toggles the option the
// dialog's "Autodetect paragraphs" box shows; the box must show it too, or OK
// would save what the user never saw.
void TestOptionsDialog::dialogShowsOptionsChangedByTheMainWindow() {
    WindowFixture fixture;
    // Shown once before, so that a dialog that keeps its old state is caught.
    QVERIFY(RunDialog(fixture, OptionsDialog::MainPage, true, [](OptionsDialog *) {}));
    QVERIFY(!fixture.app.Options.AutoPar);
    // The click goes through the label's own mouse handling. The option must then be on in memory
    // while the dialog is closed, and the next opening has to show it.
    QTest::mouseEvent(QTest::MouseClick, fixture.window->ParagraphRuleLabel(), Qt::LeftButton, {},
                      QPoint());
    QVERIFY(fixture.app.Options.AutoPar);
    // Written straight into the options, without any signal, so the dialog can learn of it only by
    // reading the options when it is shown.
    fixture.app.Options.LastNum = 5; // as the name generator raises the counter
    bool shownChecked = false;
    // No counter is expected to be -1, so a dialog that did not open cannot pass for one that
    // shows the right number.
    int shownCounter = -1;
    QVERIFY(RunDialog(fixture, OptionsDialog::MainPage, true, [&](OptionsDialog *dialog) {
        shownChecked = Control<QCheckBox>(dialog, QStringLiteral("autoParagraphsBox"))->isChecked();
        shownCounter = Control<QSpinBox>(dialog, QStringLiteral("nameCounterEdit"))->value();
    }));
    QVERIFY(shownChecked);
    QCOMPARE(shownCounter, 5);
    QVERIFY(SettingsLines(fixture).contains(QStringLiteral("AutoPar=1")));
}

void TestOptionsDialog::templateMarkerCheck_data() {
    QTest::addColumn<QByteArray>("content"); // of template.html
    QTest::addColumn<QString>("picked");     // the file chosen in the browse dialog
    QTest::addColumn<QString>("box");        // the file the box holds afterwards
    QTest::addColumn<QString>("message");    // none, "marker" or "file error"
    const QString chosen = QStringLiteral("template.html");
    const QString previous = QStringLiteral("old.html");
    // There are three outcomes for the box. An accepted file replaces the old one, a file without
    // the marker empties the box, and a file that cannot be read or a cancelled browse dialog
    // leaves old.html in it.
    QTest::newRow("marker line") << QByteArray("<html>\r\n<!--Here!-->\r\n</html>\r\n") << chosen
                                 << chosen << QString();
    QTest::newRow("marker inside a longer line")
        << QByteArray("<body>  <p><!--Here!--></p>\r\n") << chosen << chosen << QString();
    // The comment lacks the exclamation mark, so a search for just "Here" would wrongly accept it.
    QTest::newRow("no marker") << QByteArray("<html>\r\n<!--Here-->\r\n</html>\r\n") << chosen
                               << QString() << QStringLiteral("marker");
    // The marker is compared with case, so this template is refused as well.
    QTest::newRow("marker in another case")
        << QByteArray("<!--HERE!-->\r\n") << chosen << QString() << QStringLiteral("marker");
    // The empty content tells the test to write no template, and missing.html is not created
    // anywhere, so reading it has to fail.
    QTest::newRow("file that cannot be read") << QByteArray() << QStringLiteral("missing.html")
                                              << previous << QStringLiteral("file error");
    QTest::newRow("browse dialog cancelled") << QByteArray() << QString() << previous << QString();
}

void TestOptionsDialog::templateMarkerCheck() {
    QFETCH(QByteArray, content);
    QFETCH(QString, picked);
    QFETCH(QString, box);
    QFETCH(QString, message);
    WindowFixture fixture;
    const QString previous = fixture.WriteFile(QStringLiteral("old.html"), "<!--Here!-->\r\n");
    fixture.app.Options.EnableExternal = true;
    fixture.app.Options.ExtName = previous;
    // The options were set directly in memory; this brings them into the controls, so the dialog
    // starts with old.html in the box and its use ticked.
    fixture.window->OptionsWindow()->ShowOptions();
    if (!content.isEmpty())
        fixture.WriteFile(QStringLiteral("template.html"), content);
    const QString pickedPath = picked.isEmpty() ? QString() : fixture.Path(picked);
    const QString boxPath = box.isEmpty() ? QString() : fixture.Path(box);
    // An empty path is how a cancelled browse dialog answers. It is queued in that case too, since
    // the dialog is asked once in each row.
    fixture.desktop.fileAnswers.append(pickedPath);
    QString boxText, boxHint;
    bool useTemplate = false;
    QVERIFY(RunDialog(fixture, OptionsDialog::AdvancedPage, true, [&](OptionsDialog *dialog) {
        Control<QToolButton>(dialog, QStringLiteral("templateBrowseButton"))->click();
        auto *edit = Control<QLineEdit>(dialog, QStringLiteral("templateEdit"));
        // Read while the dialog is open, so the checks see the direct effect of the browse button
        // and not that of the OK that follows.
        boxText = edit->text();
        boxHint = edit->toolTip();
        useTemplate = Control<QCheckBox>(dialog, QStringLiteral("useTemplateBox"))->isChecked();
    }));
    QCOMPARE(fixture.desktop.askedFilters.size(), 1);
    QVERIFY2(fixture.desktop.askedFilters.first().contains(QLatin1String("*.htm")),
             qPrintable(fixture.desktop.askedFilters.first()));
    QCOMPARE(boxText, boxPath);
    // The hint repeats the path, so it has to follow the box, also when a refused file empties it.
    QCOMPARE(boxHint, boxPath);
    // Only a refused template switches its use off.
    QCOMPARE(useTemplate, message != QLatin1String("marker"));
    if (message.isEmpty()) {
        QCOMPARE(fixture.desktop.messages, QStringList());
    } else if (message == QLatin1String("marker")) {
        QCOMPARE(fixture.desktop.messages,
                 QStringList{QStringLiteral("Label \"<!--Here!-->\" was not found in this "
                                            "file.\rPlease, select another one.")});
    } else {
        QCOMPARE(fixture.desktop.messages.size(), 1);
        // After the path and the colon comes the reason, whose wording is left open here.
        QVERIFY2(fixture.desktop.messages.first().startsWith(pickedPath + u':'),
                 qPrintable(fixture.desktop.messages.first()));
    }
    // The next save stores what the dialog shows.
    const QStringList lines = SettingsLines(fixture);
    // For a refused template this expects an empty "ExtName=" together with "EnableExternal=0", so
    // the refused file is not used after a restart either.
    QVERIFY2(lines.contains(QStringLiteral("ExtName=") + boxPath), qPrintable(lines.join(u'|')));
    QVERIFY2(lines.contains(QStringLiteral("EnableExternal=") + (useTemplate ? u'1' : u'0')),
             qPrintable(lines.join(u'|')));
}

void TestOptionsDialog::cssSaveProposal_data() {
    QTest::addColumn<QStringList>("answers");   // names chosen in turn; empty: cancelled
    QTest::addColumn<QStringList>("proposals"); // names the save dialog offered in turn
    // The second column is one step behind the first: the name chosen at one save shapes the
    // proposal of the next. "style" does not contain ".css", so the next proposal is "style.css".
    QTest::newRow("first use proposes .css, a name without it gets it")
        << QStringList{"style", "style.css"} << QStringList{".css", "style.css"};
    QTest::newRow("a name with .css is proposed unchanged")
        << QStringList{"site.css", QString()} << QStringList{".css", "site.css"};
    QTest::newRow(".css inside the name counts")
        << QStringList{"site.css.bak", QString()} << QStringList{".css", "site.css.bak"};
    // "SITE.CSS" does not contain ".css" in lower case, so the ending is added and the proposal
    // becomes "SITE.CSS.css".
    QTest::newRow("the extension is compared with case")
        << QStringList{"SITE.CSS", QString()} << QStringList{".css", "SITE.CSS.css"};
    // The first save is cancelled, so the second still proposes ".css". Only the confirmed "style"
    // changes the proposal, to "style.css" at the third.
    QTest::newRow("a cancelled save keeps the proposal")
        << QStringList{QString(), "style", QString()} << QStringList{".css", ".css", "style.css"};
}

void TestOptionsDialog::cssSaveProposal() {
    QFETCH(QStringList, answers);
    QFETCH(QStringList, proposals);
    WindowFixture fixture;
    // Queues one answer for each click below, in the same order. An empty answer stands for a
    // cancelled save dialog.
    for (const QString &answer : answers)
        fixture.desktop.fileAnswers.append(answer.isEmpty() ? QString() : fixture.Path(answer));
    QVERIFY(RunDialog(fixture, OptionsDialog::CssPage, false, [&](OptionsDialog *dialog) {
        auto *editor = Control<QPlainTextEdit>(dialog, QStringLiteral("cssEditor"));
        editor->setPlainText(QStringLiteral("body { color: red }\np { margin: 0 }"));
        for (int i = 0; i < answers.size(); ++i)
            Control<QPushButton>(dialog, QStringLiteral("saveCssButton"))->click();
    }));
    QStringList offered;
    // The proposals are compared by file name alone, since the folder differs from run to run.
    for (const QString &proposal : fixture.desktop.proposedFiles)
        offered.append(QFileInfo(proposal).fileName());
    QCOMPARE(offered, proposals);
    QVERIFY(fixture.desktop.askedFilters.first().contains(QLatin1String("*.css")));
    // Each confirmed name is written as chosen, each line ended by CR LF.
    const QByteArray written("body { color: red }\r\np { margin: 0 }\r\n");
    // The file is looked up under the very name chosen: "style" is written as "style", because the
    // ending is added to the next proposal and not to the file. The last line of the editor has no
    // line end of its own but gets one in the file.
    for (const QString &answer : answers) {
        if (!answer.isEmpty())
            QCOMPARE(WindowFixture::ReadFile(fixture.Path(answer)), written);
    }
}

void TestOptionsDialog::cssDefaultAndLoad() {
    WindowFixture fixture;
    const QString other = fixture.WriteFile(QStringLiteral("other.css"), "h1 { }\r\nh2 { }\r\n");
    fixture.WriteFile(QStringLiteral("default.css"), "body { margin: 0 }\r\n");
    // One answer is enough, as the button for the default style sheet reads a fixed file and asks
    // for no name.
    fixture.desktop.fileAnswers.append(other);
    QStringList afterLoad, afterDefault;
    QVERIFY(RunDialog(fixture, OptionsDialog::CssPage, false, [&](OptionsDialog *dialog) {
        Control<QPushButton>(dialog, QStringLiteral("loadCssButton"))->click();
        // Read inside the dialog, because both buttons change the options at once and the Cancel
        // that follows loads the stored ones again.
        afterLoad = fixture.app.Options.CSSText;
        Control<QPushButton>(dialog, QStringLiteral("loadDefaultCssButton"))->click();
        afterDefault = fixture.app.Options.CSSText;
    }));
    // The text is kept as a list of lines without their CR LF.
    QCOMPARE(afterLoad, (QStringList{QStringLiteral("h1 { }"), QStringLiteral("h2 { }")}));
    QCOMPARE(afterDefault, QStringList{QStringLiteral("body { margin: 0 }")});
    QVERIFY(fixture.desktop.messages.isEmpty());
}

void TestOptionsDialog::cssFileThatCannotBeUsed_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("file"); // the file the button fails on
    QTest::newRow("Load: a missing file") << "loadCssButton"
                                          << "missing.css";
    QTest::newRow("default.css: missing in the program folder") << "loadDefaultCssButton"
                                                                << "default.css";
    QTest::newRow("Save: a folder that does not exist") << "saveCssButton"
                                                        << "no/such/folder/site.css";
}

void TestOptionsDialog::cssFileThatCannotBeUsed() {
    QFETCH(QString, button);
    QFETCH(QString, file);
    WindowFixture fixture;
    const QString path = fixture.Path(file);
    // The fixture may already hold a default.css, which would let the row for that button succeed.
    // For the other rows there is nothing to remove.
    QFile::remove(path);
    fixture.desktop.fileAnswers.append(path);
    const QString text = QStringLiteral("p { color: blue }");
    QString afterwards;
    QStringList messages; // the Cancel's reload may report a missing file again
    QVERIFY(RunDialog(fixture, OptionsDialog::CssPage, false, [&](OptionsDialog *dialog) {
        auto *editor = Control<QPlainTextEdit>(dialog, QStringLiteral("cssEditor"));
        // A text that no file holds, so it shows whether the failed action has touched the editor.
        editor->setPlainText(text);
        Control<QPushButton>(dialog, button)->click();
        afterwards = editor->toPlainText();
        messages = fixture.desktop.messages;
    }));
    QCOMPARE(afterwards, text);
    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages.first().startsWith(path + u':'), qPrintable(messages.first()));
    // A failed save must not leave a file behind, and the two loading buttons must not create the
    // one they miss.
    QVERIFY(!QFile::exists(path));
}

void TestOptionsDialog::replaceGridRows() {
    WindowFixture fixture;
    const QList<ReplacePair> before = fixture.app.Options.ReplacePairs;
    // The test edits row 0 and deletes row 1, so it needs at least two pairs to start with.
    QVERIFY(before.size() >= 2);
    QVERIFY(RunDialog(fixture, OptionsDialog::AdditionalPage, true, [&](OptionsDialog *dialog) {
        auto *grid = Control<QTableWidget>(dialog, QStringLiteral("replaceGrid"));
        QCOMPARE(grid->rowCount(), int(before.size()));
        grid->item(0, 1)->setText(QStringLiteral("edited"));
        // The delete button works on the row of the current cell, so the cell has to be chosen
        // first.
        grid->setCurrentCell(1, 0);
        Control<QPushButton>(dialog, QStringLiteral("DeleteRowButton"))->click();
        Control<QPushButton>(dialog, QStringLiteral("AddRowButton"))->click();
        // Taken after the delete and the first add, so it is the index of the new row at the end.
        // The second add then appends row last + 1.
        const int last = grid->rowCount() - 1;
        grid->item(last, 0)->setText(QStringLiteral("(c)"));
        grid->item(last, 1)->setText(QStringLiteral("&copy;"));
        // Duplicate search texts are allowed.
        Control<QPushButton>(dialog, QStringLiteral("AddRowButton"))->click();
        grid->item(last + 1, 0)->setText(QStringLiteral("(c)"));
    }));
    QStringList expected;
    // Builds the expected pairs from the old ones: from A, B and C the result is A with "edited",
    // then C, then the two added rows. The second added row has no replacement and must survive as
    // "(c)=".
    for (int i = 0; i < before.size(); ++i) {
        if (i != 1)
            expected.append(before[i].search + u'=' +
                            (i == 0 ? QStringLiteral("edited") : before[i].replacement));
    }
    expected << QStringLiteral("(c)=&copy;") << QStringLiteral("(c)=");
    // What change.ini now holds, read back as a Cancel reads it.
    fixture.app.Options.ReplacePairs.clear();
    fixture.window->OptionsWindow()->ReloadOptions();
    QStringList reloaded;
    for (const ReplacePair &pair : fixture.app.Options.ReplacePairs)
        reloaded.append(pair.search + u'=' + pair.replacement);
    QCOMPARE(reloaded, expected);
    // The reload has to refresh the grid as well; otherwise the dialog would show other rows than
    // the options hold.
    QCOMPARE(Control<QTableWidget>(fixture.window->OptionsWindow(), QStringLiteral("replaceGrid"))
                 ->rowCount(),
             int(expected.size()));
}

void TestOptionsDialog::authorNameKeptNotSaved() {
    // Variant 2 builds names from the mask, and this mask is nothing but %a, so the generated name
    // shows directly what the author box holds.
    WindowFixture fixture([](ConversionOptions &o) {
        o.GenVariants = 2;
        o.Mask = QStringLiteral("%a");
    });
    QVERIFY(RunDialog(fixture, OptionsDialog::PathsPage, true, [&](OptionsDialog *dialog) {
        Control<QLineEdit>(dialog, QStringLiteral("AuthorName"))->setText(QStringLiteral("Ann"));
    }));
    // Runs after the dialog has closed: the name must still be at hand then, although it is not
    // written to the settings file.
    fixture.window->GenerateOutputName(); // generate a name with the mask
    QVERIFY2(fixture.window->OutputFileName().contains(QLatin1String("Ann")),
             qPrintable(fixture.window->OutputFileName()));
    const QString saved =
        QString::fromUtf8(WindowFixture::ReadFile(fixture.Path(QStringLiteral("quillmar.ini"))));
    // Searches the whole file and not for one key, so the name may not turn up under any other key
    // either.
    QVERIFY(!saved.contains(QLatin1String("Ann")));
    // A Cancel leaves it too: it is not one of the stored options.
    QVERIFY(RunDialog(fixture, OptionsDialog::PathsPage, false, [](OptionsDialog *) {}));
    QCOMPARE(
        Control<QLineEdit>(fixture.window->OptionsWindow(), QStringLiteral("AuthorName"))->text(),
        QStringLiteral("Ann"));
}

void TestOptionsDialog::optionsCommandShowsPageLeftAtOk() {
    WindowFixture fixture;
    QAction *options = fixture.window->Command(CommandId::Options);
    QVERIFY(options->isEnabled());
    QList<int> shownPages;
    // Opens the dialog through the menu command, notes the page it comes up with, then turns to
    // the page given and closes it. The page noted is therefore the effect of the call before.
    auto openWith = [&](bool ok, int choose) {
        DialogAnswer<OptionsDialog> answer([&](OptionsDialog *dialog) {
            shownPages.append(dialog->Pages()->currentIndex());
            dialog->Pages()->setCurrentIndex(choose);
            ok ? dialog->accept() : dialog->reject();
        });
        options->trigger();
        return answer.answered();
    };
    // The three openings show Main, Additional and Main: the OK on Additional is remembered, while
    // the Cancel on CSS sets the page back. The page chosen in the third call has no effect on the
    // result.
    QVERIFY(openWith(true, OptionsDialog::AdditionalPage));
    QVERIFY(openWith(false, OptionsDialog::CssPage));
    QVERIFY(openWith(false, OptionsDialog::CssPage));
    // After a start "Main"; after an OK the page left; after a Cancel "Main".
    QCOMPARE(shownPages, (QList<int>{OptionsDialog::MainPage, OptionsDialog::AdditionalPage,
                                     OptionsDialog::MainPage}));
}

void TestOptionsDialog::contextMenuVerbs() {
    // The FileManager-Actions entry stands for the extension's action files;
    // the Dolphin menu and the Nautilus script name it too.
    const QStringList actions = ExtensionActionPaths(m_dataHome.path(), QStringLiteral(".txt"))
                                << DolphinServiceMenuPath(m_dataHome.path())
                                << NautilusScriptPath(m_dataHome.path());
    // The second path of the list is the entry that is read and replaced by hand further down, so
    // the order of ExtensionActionPaths matters here.
    const QString entry = actions[1];
    // The data folder is shared with the other tests, so leftovers are removed before the window
    // is built and the box for .txt starts unticked.
    for (const QString &action : actions)
        QFile::remove(action);
    WindowFixture fixture;
    bool txtEnabled = false;
    QVERIFY(RunDialog(fixture, OptionsDialog::AdvancedPage, true, [&](OptionsDialog *dialog) {
        // The seven boxes, in their order; only extensions the desktop knows
        // a file type for can be ticked.
        const DesktopContextMenuVerbs verbs = DesktopContextMenuVerbs::ForRunningProgram();
        for (int i = 0; i < ContextMenuExtensionCount; ++i) {
            // The name of a box is derived from its extension without the dot: ".txt" gives
            // txtContextMenuBox.
            const QString name =
                QStringLiteral("%1ContextMenuBox").arg(ContextMenuExtensions[i].mid(1));
            auto *box = Control<QCheckBox>(dialog, name);
            QCOMPARE(box->text(), ContextMenuExtensions[i]);
            // A box must be enabled exactly when the desktop has a file type for its extension, so
            // both a wrongly enabled and a wrongly disabled box fail.
            QVERIFY2(box->isEnabled() == !verbs.FileTypeOf(ContextMenuExtensions[i]).isEmpty(),
                     qPrintable(name));
        }
        auto *txt = Control<QCheckBox>(dialog, QStringLiteral("txtContextMenuBox"));
        txtEnabled = txt->isEnabled();
        QVERIFY(!txt->isChecked());
        txt->click();
        auto *asc = Control<QCheckBox>(dialog, QStringLiteral("ascContextMenuBox"));
        // The box may be disabled on a desktop without a type for .asc, and it may already be
        // ticked, in which case a click would untick it.
        if (asc->isEnabled() && !asc->isChecked())
            asc->click();
    }));
    // ".asc" shares the type of ".txt"; unticking it leaves ".txt" ticked.
    QVERIFY(RunDialog(fixture, OptionsDialog::AdvancedPage, true, [&](OptionsDialog *dialog) {
        Control<QCheckBox>(dialog, QStringLiteral("ascContextMenuBox"))->click();
    }));
    // Reads the state back from the files, so the two checks below do not just see what the
    // controls were left with.
    fixture.window->OptionsWindow()->ReloadOptions();
    QVERIFY(Control<QCheckBox>(fixture.window->OptionsWindow(), QStringLiteral("txtContextMenuBox"))
                ->isChecked());
    QVERIFY(
        !Control<QCheckBox>(fixture.window->OptionsWindow(), QStringLiteral("ascContextMenuBox"))
             ->isChecked());
    // Checked on its own, because a click on a disabled box does nothing and the later failures
    // would not show the cause.
    QVERIFY(txtEnabled);
    const QString text = QString::fromUtf8(WindowFixture::ReadFile(entry));
    // The program path is in quotes, so a path with spaces stays one argument; %f stands for the
    // chosen file.
    QVERIFY2(text.contains(QStringLiteral("Exec=\"") + QCoreApplication::applicationFilePath() +
                           QStringLiteral("\" %f")),
             qPrintable(text));

    // Another program removes them: the next reload shows it gone; made by
    // hand without Exec, it loads as registered.
    for (const QByteArray &hand : {QByteArray(), QByteArray("[Desktop Entry]\nName=x\n")}) {
        if (hand.isEmpty()) {
            for (const QString &action : actions)
                QFile::remove(action);
        } else {
            QFile file(entry);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(hand);
        }
        fixture.window->OptionsWindow()->ReloadOptions();
        QCOMPARE(
            Control<QCheckBox>(fixture.window->OptionsWindow(), QStringLiteral("txtContextMenuBox"))
                ->isChecked(),
            !hand.isEmpty());
    }
    // Unticking removes it.
    QVERIFY(RunDialog(fixture, OptionsDialog::AdvancedPage, true, [&](OptionsDialog *dialog) {
        // Both boxes are cleared, since the two extensions share one file type and a tick left at
        // .asc could keep the files in place.
        for (const char *name : {"txtContextMenuBox", "ascContextMenuBox"}) {
            auto *box = Control<QCheckBox>(dialog, QLatin1String(name));
            if (box->isChecked())
                box->click();
        }
    }));
    for (const QString &action : actions + QStringList{NautilusScriptPath(m_dataHome.path())})
        QVERIFY2(!QFile::exists(action), qPrintable(action));
}

void TestOptionsDialog::changeSettingsFromHeadingDialog_data() {
    QTest::addColumn<bool>("ok");
    QTest::newRow("OK searches again with the new settings") << true;
    QTest::newRow("Cancel keeps the list and drops the edit") << false;
}

void TestOptionsDialog::changeSettingsFromHeadingDialog() {
    QFETCH(bool, ok);
    // Confirming headings is what opens the heading dialog during the conversion, and the preview
    // as target keeps the conversion away from output files.
    WindowFixture fixture([](ConversionOptions &o) {
        QuietConversion(o);
        o.ConfirmHeading = true;
        o.ApplyTitle = false;
        o.Output = OutputTarget::Preview;
    });
    // Two short lines stand between empty lines and are found as headings, one by its upper case
    // and one by its first word; the other lines are running text.
    fixture.window->Preview()->SetPreviewText(
        QStringLiteral("intro text\nmore intro\n\nCHAPTER ONE\n\nsome words here\nand more\n\n"
                       "Chapter two\n\nmore words\nend"));
    fixture.window->SetOutputFileName(fixture.Path(QStringLiteral("page.html")));
    int pageShown = -1;
    QStringList before, after;
    QString caption;
    // Three loops are nested here: Convert() waits in the heading dialog, this answer runs inside
    // it, and the click on its settings button waits in the Options dialog. The inner answer is
    // therefore a NestedAnswer, which waits longer.
    DialogAnswer<HeadingDialog> headings([&](HeadingDialog *dialog) {
        QAbstractItemModel *list = dialog->FoundHeadingsList()->model();
        for (int i = 0; i < list->rowCount(); ++i)
            before.append(list->index(i, 0).data().toString());
        // Unticks the first heading as a trace: if the list is kept it is still off afterwards,
        // and if the list is searched again the tick is lost.
        list->setData(list->index(0, 0), Qt::Unchecked, Qt::CheckStateRole);
        {
            NestedAnswer<OptionsDialog> options([&](OptionsDialog *optionsDialog) {
                pageShown = optionsDialog->Pages()->currentIndex();
                Control<QCheckBox>(optionsDialog, QStringLiteral("detectHeadingsBox"))->click();
                ok ? optionsDialog->accept() : optionsDialog->reject();
            });
            // Returns when the Options dialog has closed, so the list read below already shows the
            // effect of OK or Cancel.
            dialog->ChangeSettingsButton()->click();
            QVERIFY(options.answered());
        }
        // Notes the tick together with the text, so a list that was rebuilt with the same headings
        // can be told from one that was left alone.
        for (int i = 0; i < list->rowCount(); ++i)
            after.append(list->index(i, 0).data().toString() +
                         (list->index(i, 0).data(Qt::CheckStateRole) == Qt::Checked
                              ? QString()
                              : QStringLiteral(" (off)")));
        caption = dialog->findChild<QGroupBox *>(QStringLiteral("foundHeadingsGroup"))->title();
        // Ends the heading dialog, so that Convert() can return.
        dialog->reject();
    });
    fixture.window->Convert();
    QVERIFY(headings.answered());
    QCOMPARE(pageShown, int(OptionsDialog::HeadingsPage));
    QCOMPARE(before, (QStringList{QStringLiteral("CHAPTER ONE"), QStringLiteral("Chapter two")}));
    if (ok) {
        // Headings are no longer detected: the list is searched again, empty.
        QCOMPARE(after, QStringList());
        QCOMPARE(caption, Messages::Headings() + QStringLiteral(" 0 ") + Messages::Found());
        QVERIFY(SettingsLines(fixture).contains(QStringLiteral("AutoTit=0")));
    } else {
        QCOMPARE(after,
                 (QStringList{QStringLiteral("CHAPTER ONE (off)"), QStringLiteral("Chapter two")}));
        QVERIFY(fixture.app.Options.AutoTit);
        // The window is still open and the dialog was cancelled, so nothing has had a reason to
        // write the settings file.
        QVERIFY(!QFile::exists(fixture.Path(QStringLiteral("quillmar.ini"))));
    }
}

void TestOptionsDialog::everyPageShowsItsControlsWhole_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("picture"); // written when QUILLMAR_SCREENSHOTS names a folder
    QTest::newRow("Main") << int(OptionsDialog::MainPage) << "options-main.png";
    QTest::newRow("CSS") << int(OptionsDialog::CssPage) << "options-css.png";
    QTest::newRow("Headings") << int(OptionsDialog::HeadingsPage) << "options-headings.png";
    QTest::newRow("Paths and names") << int(OptionsDialog::PathsPage) << "options-paths.png";
    QTest::newRow("Additional") << int(OptionsDialog::AdditionalPage) << "options-additional.png";
    QTest::newRow("Advanced") << int(OptionsDialog::AdvancedPage) << "options-advanced.png";
}

// No caption is cut short and no control sticks out of its page. With
// QUILLMAR_SCREENSHOTS set (under a real display) the page is also saved as
// a picture for the documentation.
void TestOptionsDialog::everyPageShowsItsControlsWhole() {
    QFETCH(int, page);
    QFETCH(QString, picture);
    WindowFixture fixture;
    QStringList faults;
    QImage image;
    QVERIFY(RunDialog(fixture, page, false, [&](OptionsDialog *dialog) {
        QWidget *sheet = dialog->Pages()->widget(page);
        for (QWidget *control : sheet->findChildren<QWidget *>()) {
            // Asks whether the control would show if its page did, so controls that are hidden on
            // purpose are left out.
            if (!control->isVisibleTo(sheet))
                continue;
            const QString name = control->objectName();
            // Controls often sit inside a group box, so the position is first converted to the
            // page's coordinates; without this the comparison with the page's rectangle would be
            // meaningless.
            const QRect onSheet(control->mapTo(sheet, QPoint(0, 0)), control->size());
            if (!sheet->rect().contains(onSheet))
                faults.append(name + QStringLiteral(" sticks out"));
            // Just widgets with a fixed caption are measured. An edit box or a list may be
            // narrower than its content, which can be scrolled or opened.
            const bool captioned = qobject_cast<QAbstractButton *>(control) ||
                                   qobject_cast<QLabel *>(control) ||
                                   qobject_cast<QGroupBox *>(control);
            // The minimum size hint has room for the whole caption, so a narrower control cuts it
            // off.
            if (captioned && control->width() < control->minimumSizeHint().width())
                faults.append(name + QStringLiteral(" is cut short"));
            if (auto *table = qobject_cast<QTableWidget *>(control)) {
                // The length of the header is the sum of the column widths. If it exceeds the
                // visible area, part of the table can be reached only by scrolling.
                if (table->horizontalHeader()->length() > table->viewport()->width())
                    faults.append(name + QStringLiteral(" hides part of its columns"));
            }
        }
        // Taken while the dialog is open and laid out, after the measuring and before the Cancel
        // closes it.
        image = dialog->grab().toImage();
    }));
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'|')));
    QVERIFY(!image.isNull());
    const QString folder = qEnvironmentVariable("QUILLMAR_SCREENSHOTS");
    // The picture is taken in each run but saved just on request, and a folder that cannot be
    // written to fails the test.
    if (!folder.isEmpty())
        QVERIFY(image.save(QDir(folder).filePath(picture)));
}

// Creates a full QApplication, which the widgets and modal dialogs of these tests need.
QTEST_MAIN(TestOptionsDialog)
#include "test_optionsdialog.moc"
