// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader and a keyboard need: every input of every window has a
// name (its label's, or its own), the labels of the main window lead to their
// boxes, and the clickable labels and the About box's link work from the
// keyboard.

#include "test_mainwindow_support.h"

#include "ui/common/clicklabel.h"
#include "ui/common/readablecolors.h"
#include "ui/dialogs/aboutdialog.h"
#include "ui/dialogs/headingdialog.h"
#include "ui/dialogs/statisticsdialog.h"
#include "ui/options/optionsdialog.h"
#include "ui/preview/previewedit.h"
#include "ui/preview/weblinks.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

using namespace quillmar;
using namespace quillmar::testing;

namespace {

// The controls that take input; the inner parts of combo and spin boxes
// belong to them.
bool TakesInput(const QWidget *widget) {
    // These come first because the checks below would accept them: the line edit inside a spin box
    // is a QLineEdit, and a header is itself a QAbstractItemView.
    if (qobject_cast<const QComboBox *>(widget->parentWidget()) ||
        qobject_cast<const QAbstractSpinBox *>(widget->parentWidget()) ||
        qobject_cast<const QHeaderView *>(widget))
        return false;
    return qobject_cast<const QLineEdit *>(widget) ||
           qobject_cast<const QAbstractSpinBox *>(widget) ||
           qobject_cast<const QComboBox *>(widget) || qobject_cast<const QTextEdit *>(widget) ||
           qobject_cast<const QPlainTextEdit *>(widget) ||
           qobject_cast<const QAbstractItemView *>(widget);
}

// The name assistive technology reads for `widget`.
QString SpokenName(QWidget *widget) {
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(widget);
    // A widget without an accessible interface gives an empty name, which IsNamed counts as no
    // name.
    return face ? face->text(QAccessible::Name) : QString();
}

// The name of the label that a screen reader announces with `widget`.
QString LabelName(QWidget *widget) {
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(widget);
    if (!face)
        return QString();
    // Returns at the first label; further ones are not looked at.
    for (const auto &[label, relation] : face->relations(QAccessible::Label))
        return label->text(QAccessible::Name);
    return QString();
}

// A combo box speaks its current item as its name; its label names it.
bool IsNamed(QWidget *widget) {
    // A name set on the widget or a label is enough for every kind of input, combo boxes included.
    if (!widget->accessibleName().isEmpty() || !LabelName(widget).isEmpty())
        return true;
    // A name of blanks only counts as none.
    return !qobject_cast<QComboBox *>(widget) && !SpokenName(widget).trimmed().isEmpty();
}

QWidget *WindowNamed(MainWindow &window, const QString &name) {
    if (name == QStringLiteral("OptionsDialog"))
        return window.OptionsWindow();
    if (name == QStringLiteral("StatisticsDialog"))
        return window.StatisticsWindow();
    if (name == QStringLiteral("HeadingDialog"))
        return window.HeadingWindow();
    // "MainWindow" ends here, and so would a misspelt name, which would then check the main window
    // again.
    return &window;
}

} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for the
// slot of the same name. Each test builds its own WindowFixture, so no window state passes from
// one to the next.
class TestAccessibility : public QObject {
    Q_OBJECT

private slots:
    void labelsLeadToTheirBoxes_data();
    void labelsLeadToTheirBoxes();
    void everyInputHasAName_data();
    void everyInputHasAName();
    void titleAccessLetterSelectsTheTitle();
    void paragraphAccessLetterTogglesLikeTheLabel();
    void aboutLinkByKeyboard();
    void aboutLinkReadableInADarkTheme();
};

void TestAccessibility::labelsLeadToTheirBoxes_data() {
    // label and box are object names to look up in the window; name is the text that should be
    // spoken. QFETCH finds the columns by these strings, so both places must change together.
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("name");
    QTest::newRow("Save as") << "outputNameLabel"
                             << "outputNameEdit"
                             << "Save as";
    QTest::newRow("Title") << "titleLabel"
                           << "titleEdit"
                           << "Title";
    QTest::newRow("Paragraph") << "paragraphRuleLabel"
                               << "paragraphRuleBox"
                               << "Paragraph";
}

void TestAccessibility::labelsLeadToTheirBoxes() {
    QFETCH(QString, label);
    QFETCH(QString, box);
    QFETCH(QString, name);
    WindowFixture fixture;
    auto *caption = fixture.window->findChild<QLabel *>(label);
    auto *input = fixture.window->findChild<QWidget *>(box);
    // Ends the test here if a name is not found, before the pointers are used.
    QVERIFY(caption && input);
    // The buddy is where the label's access letter sends the focus.
    QCOMPARE(caption->buddy(), input);
    // The label is announced with its box, without its access letter mark.
    QCOMPARE(LabelName(input), name);
    // A combo box speaks its current item, so only its label can be compared with the expected
    // name.
    if (!qobject_cast<QComboBox *>(input))
        QCOMPARE(SpokenName(input), name);
}

void TestAccessibility::everyInputHasAName_data() {
    QTest::addColumn<QString>("window");
    QTest::newRow("main window") << "MainWindow";
    QTest::newRow("Options") << "OptionsDialog";
    QTest::newRow("Statistics") << "StatisticsDialog";
    QTest::newRow("headings") << "HeadingDialog";
}

void TestAccessibility::everyInputHasAName() {
    QFETCH(QString, window);
    WindowFixture fixture;
    QWidget *top = WindowNamed(*fixture.window, window);
    QStringList nameless;
    int inputs = 0;
    for (QWidget *widget : top->findChildren<QWidget *>()) {
        // findChildren also returns the contents of dialogs that are children of the main window.
        // Comparing window() leaves those to their own rows.
        if (widget->window() != top || !TakesInput(widget))
            continue;
        ++inputs;
        if (!IsNamed(widget))
            nameless.append(widget->objectName());
    }
    // Without this, a window in which no input was found would pass with nothing checked.
    QVERIFY(inputs > 0);
    // Gathering the object names first lets one failure list every nameless input of the window.
    QVERIFY2(nameless.isEmpty(), qPrintable(nameless.join(u' ')));
}

void TestAccessibility::titleAccessLetterSelectsTheTitle() {
    WindowFixture fixture;
    MainWindow &window = *fixture.window;
    // Focus and access letters work only in the active window, so the test waits for that before
    // it sends keys.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    window.Preview()->SetPreviewText(QStringLiteral("A title\nbody"));
    // The focus starts away from the title box, so that finding it there afterwards shows that
    // Alt+T moved it.
    window.Preview()->setFocus();
    QTest::keyEvent(QTest::Click, window.Preview(), Qt::Key_T, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), window.TitleEdit());
    // Arriving by the access letter also selects the whole title, so that typing would replace it.
    QCOMPARE(window.TitleEdit()->selectedText(), QStringLiteral("A title"));
    // Only the focus moved: the preview's text is as it was.
    QCOMPARE(window.Preview()->PreviewText(), QStringLiteral("A title\nbody"));
}

void TestAccessibility::paragraphAccessLetterTogglesLikeTheLabel() {
    // Starts with the automatic rule off and a rule other than SpaceTab, so that the first key
    // press has to change the flag, the box's enabled state and its index.
    WindowFixture fixture([](ConversionOptions &o) {
        o.AutoPar = false;
        o.ParType = ParagraphRule::SmartSearch;
    });
    MainWindow &window = *fixture.window;
    QVERIFY(QTest::qWaitForWindowActive(&window));
    window.TitleEdit()->setFocus();
    // The key goes to the title box, which shows that the letter works from another control.
    QTest::keyEvent(QTest::Click, window.TitleEdit(), Qt::Key_P, Qt::AltModifier);
    QVERIFY(fixture.app.Options.AutoPar);
    QVERIFY(!window.ParagraphRuleBox()->isEnabled());
    // Comparing the index with the enum value relies on the box listing its rules in the order of
    // ParagraphRule.
    QCOMPARE(window.ParagraphRuleBox()->currentIndex(), int(ParagraphRule::SpaceTab));
    // The second press must undo the first: the flag goes off again and the box can be used.
    QTest::keyEvent(QTest::Click, window.TitleEdit(), Qt::Key_P, Qt::AltModifier);
    QVERIFY(!fixture.app.Options.AutoPar);
    QVERIFY(window.ParagraphRuleBox()->isEnabled());
}

void TestAccessibility::aboutLinkByKeyboard() {
    WindowFixture fixture;
    AboutDialog *about = fixture.window->AboutWindow();
    about->show();
    QVERIFY(QTest::qWaitForWindowActive(about));
    // From OK, Tab reaches the link.
    QWidget *start = QApplication::focusWidget();
    // The loop below sends keys to the focus widget, so there has to be one.
    QVERIFY(start);
    // Each Tab goes to whichever widget has the focus by then. Four steps are the limit, so a link
    // that Tab cannot reach fails the comparison below instead of looping for ever.
    for (int step = 0; step < 4 && QApplication::focusWidget() != about->ProductName(); ++step)
        QTest::keyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), about->ProductName());
    // The underline is checked while the link has the focus.
    QVERIFY(about->ProductName()->font().underline());
    QTest::keyEvent(QTest::Click, about->ProductName(), Qt::Key_Return);
    // Comparing the whole list also shows that Return opened the site once only.
    QCOMPARE(fixture.desktop.openedUrls, QList<QUrl>{QUrl(ProductWebSite)});
    // Enter on the link opens the site, not OK as well.
    QVERIFY(about->isVisible());
    QTest::keyEvent(QTest::Click, about->ProductName(), Qt::Key_Space);
    // Space has to work like Return, which makes this the second opening.
    QCOMPARE(fixture.desktop.openedUrls.size(), 2);
    about->hide();
}

void TestAccessibility::aboutLinkReadableInADarkTheme() {
    // The palette belongs to the whole application, so it is kept here and put back for the tests
    // that follow.
    const QPalette former = QApplication::palette();
    QPalette dark = former;
    dark.setColor(QPalette::Window, QColor(0x30, 0x30, 0x30));
    dark.setColor(QPalette::WindowText, QColor(0xEE, 0xEE, 0xEE));
    // By the usual WCAG formula this blue has a contrast of only about 1.1 to 1 against the window
    // colour above, so the test fails if the link takes it over unchanged.
    dark.setColor(QPalette::Link, QColor(0x00, 0x00, 0xC0)); // too dark for the window
    QApplication::setPalette(dark);
    // Created after the palette is set, so that the windows are built under the dark colours.
    WindowFixture fixture;
    AboutDialog *about = fixture.window->AboutWindow();
    // The link's colour is read from the label's WindowText role, the one a label draws its text
    // with.
    const QColor link = about->ProductName()->palette().color(QPalette::WindowText);
    const double contrast = ContrastRatio(link, about->palette().color(QPalette::Window));
    // Both colours are read before this, because widgets follow the application's palette. It also
    // has to come before the check: a failing QVERIFY2 returns at once and would leave the dark
    // palette to later tests.
    QApplication::setPalette(former);
    // A failure prints the colour that was chosen.
    QVERIFY2(contrast >= ReadableContrast, qPrintable(link.name()));
}

// Supplies main() with a QApplication, which the widgets need. The moc file is included below
// because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TestAccessibility)
#include "test_accessibility.moc"
