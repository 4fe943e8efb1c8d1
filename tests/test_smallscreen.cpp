// SPDX-License-Identifier: GPL-3.0-or-later
// The dialogs on a 1366x768 laptop screen at a scale factor of 1.5, which
// leaves about 910x512 pixels of room: every dialog fits, the Options pages
// scroll, and OK and Cancel stay within reach. Runs with that screen and
// scale factor set in its environment (tests/CMakeLists.txt).

#include "test_mainwindow_support.h"

#include "ui/dialogs/aboutdialog.h"
#include "ui/dialogs/headingdialog.h"
#include "ui/dialogs/statisticsdialog.h"
#include "ui/options/optionsdialog.h"

#include <QLayout>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTemporaryDir>

using namespace quillmar;
using namespace quillmar::testing;

namespace {

QRect Available() {
    return QGuiApplication::primaryScreen()->availableGeometry();
}

// The buttons of `dialog` that must stay in reach, each wholly inside it.
QStringList ButtonsOutOfReach(QWidget *dialog) {
    QStringList faults;
    for (const char *name : {"okButton", "cancelButton"}) {
        auto *button = dialog->findChild<QPushButton *>(QLatin1String(name));
        if (!button || !button->isVisible() ||
            !dialog->rect().contains(QRect(button->mapTo(dialog, QPoint()), button->size())))
            faults.append(QLatin1String(name) + QStringLiteral(" out of reach"));
    }
    return faults;
}

// Every control of the current Options page scrolled into view must show whole
// (those taller than the view at least from their top).
QStringList ControlsOutOfReach(OptionsDialog *dialog) {
    QStringList faults;
    auto *scroller = qobject_cast<QScrollArea *>(dialog->Pages()->currentWidget());
    if (!scroller)
        return {QStringLiteral("page without scrolling")};
    QWidget *page = scroller->widget();
    QWidget *view = scroller->viewport();
    for (QWidget *control : page->findChildren<QWidget *>()) {
        if (!control->isVisibleTo(page) || control->isWindow())
            continue;
        // Scrolled as a user would: the control's top left corner to the
        // view's, as far as the scroll bars go.
        const QPoint onPage = control->mapTo(page, QPoint());
        scroller->horizontalScrollBar()->setValue(onPage.x());
        scroller->verticalScrollBar()->setValue(onPage.y());
        const QRect shown(control->mapTo(view, QPoint()), control->size());
        const bool whole = view->rect().contains(shown);
        const bool topShown =
            shown.height() > view->height() && view->rect().contains(shown.topLeft());
        if (!whole && !topShown)
            faults.append(control->objectName() + QStringLiteral(" cannot be scrolled to ") +
                          QString::asprintf("%d,%d %dx%d in %dx%d", shown.x(), shown.y(),
                                            shown.width(), shown.height(), view->width(),
                                            view->height()));
    }
    return faults;
}

} // namespace

class TestSmallScreen : public QObject {
    Q_OBJECT

private slots:
    void screenIsALaptopAtScaleOneAndAHalf();
    void optionsDialogFitsAndScrolls_data();
    void optionsDialogFitsAndScrolls();
    void otherDialogsFit();
    void restoredWindowFitsTheScreen();
};

// Guards the test's environment: without it the checks below prove nothing.
void TestSmallScreen::screenIsALaptopAtScaleOneAndAHalf() {
    QCOMPARE(QGuiApplication::primaryScreen()->devicePixelRatio(), 1.5);
    QVERIFY2(Available().height() <= 512, qPrintable(QString::number(Available().height())));
}

void TestSmallScreen::optionsDialogFitsAndScrolls_data() {
    QTest::addColumn<bool>("smallest"); // resized down to its minimum size
    QTest::newRow("as it opens") << false;
    QTest::newRow("at its minimum size") << true;
}

void TestSmallScreen::optionsDialogFitsAndScrolls() {
    QFETCH(bool, smallest);
    WindowFixture fixture;
    OptionsDialog *dialog = fixture.window->OptionsWindow();
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    QVERIFY2(dialog->minimumSize() != dialog->maximumSize(), "the dialog cannot be resized");
    QVERIFY(dialog->minimumWidth() <= Available().width());
    QVERIFY(dialog->minimumHeight() <= Available().height());
    if (smallest)
        dialog->resize(dialog->minimumSize());
    QTRY_VERIFY(dialog->frameGeometry().height() <= Available().height());
    QVERIFY(dialog->frameGeometry().width() <= Available().width());
    QStringList faults;
    for (int page = 0; page < dialog->Pages()->count(); ++page) {
        dialog->Pages()->setCurrentIndex(page);
        dialog->layout()->activate();
        QApplication::processEvents();
        for (const QString &fault : ButtonsOutOfReach(dialog) + ControlsOutOfReach(dialog))
            faults.append(dialog->Pages()->tabText(page) + QStringLiteral(": ") + fault);
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    const QString folder = qEnvironmentVariable("QUILLMAR_SCREENSHOTS");
    if (!folder.isEmpty() && !smallest) {
        // A page taller than the room, shown scrolling.
        dialog->Pages()->setCurrentIndex(OptionsDialog::AdditionalPage);
        QApplication::processEvents();
        QVERIFY(
            dialog->grab().save(QDir(folder).filePath(QStringLiteral("options-scale-1.5.png"))));
    }
}

void TestSmallScreen::otherDialogsFit() {
    WindowFixture fixture;
    MainWindow &window = *fixture.window;
    for (QWidget *dialog : std::initializer_list<QWidget *>{
             window.HeadingWindow(), window.StatisticsWindow(), window.AboutWindow()}) {
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        QVERIFY2(dialog->frameGeometry().height() <= Available().height() &&
                     dialog->frameGeometry().width() <= Available().width(),
                 qPrintable(dialog->objectName()));
        dialog->hide();
    }
}

// A window saved at 1100 x 750 on a larger screen (or at scale 1) opens on
// this one whole, frame included, however often it is restarted.
void TestSmallScreen::restoredWindowFitsTheScreen() {
    QTemporaryDir folder;
    QFile ini(folder.filePath(QStringLiteral("quillmar.ini")));
    QVERIFY(ini.open(QIODevice::WriteOnly));
    ini.write("[POS]\r\nTop=60\r\nLeft=120\r\nHeight=750\r\nWidth=1100\r\n");
    ini.close();
    for (int start = 0; start < 2; ++start) {
        ApplicationState app;
        app.ProgramFolder = folder.path() + u'/';
        LoadSettingsAtStartUp(app);
        RecordingDesktop desktop;
        MainWindow window(app, desktop);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QRect frame = window.frameGeometry();
        QVERIFY2(Available().contains(frame), qPrintable(QStringLiteral("%1,%2 %3x%4 on %5x%6")
                                                             .arg(frame.x())
                                                             .arg(frame.y())
                                                             .arg(frame.width())
                                                             .arg(frame.height())
                                                             .arg(Available().width())
                                                             .arg(Available().height())));
        QVERIFY(window.close()); // saves the fitted place for the next start
    }
}

QTEST_MAIN(TestSmallScreen)
#include "test_smallscreen.moc"
