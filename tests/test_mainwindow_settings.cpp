// SPDX-License-Identifier: GPL-3.0-or-later
// The main window and the files it keeps: closing saves the settings and
// Exit does not, a failed save never keeps the window open, the window shows
// what the settings file holds, the library page gets a row per written
// document and opens on "Library", and Statistics shows the stored total.

#include "test_mainwindow_support.h"

#include "ui/dialogs/statisticsdialog.h"
#include "ui/preview/previewedit.h"
#include "workflow/messages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QScreen>
#include <QTableWidget>

using namespace quillmar;
using namespace quillmar::testing;

namespace {

// Runs a real main window over a temporary program folder, acts on it through its widgets,
// commands or close(), and then checks the three places where results show: the files in that
// folder, the shared ApplicationState, and the calls logged by the recording desktop. All tests
// but one get these from WindowFixture, which loads settings and shows the window in its
// constructor, so options that must be set before the window exists go in through its callback.
// Restarts are imitated by loading a fresh ApplicationState from the same folder. A missing
// settings file reads as empty text here, so a search in it fails the test.
QString IniText(const WindowFixture &fixture) {
    return QString::fromUtf8(WindowFixture::ReadFile(fixture.Path(QStringLiteral("quillmar.ini"))));
}

} // namespace

// Qt Test runs each private slot as a test of its own; a slot named with the suffix _data supplies
// the rows for the test of the same name, which then runs once per row. The tests share no
// members, as each builds its own folder and window, so their order does not matter.
class TestMainWindowSettings : public QObject {
    Q_OBJECT

private slots:
    void closingSavesWindowStateAndCounters();
    void exitSavesNothing();
    void failedSaveStillCloses();
    void windowShowsStoredSettings();
    void fontCommandSetsFaceSizeStyleAndColour_data();
    void fontCommandSetsFaceSizeStyleAndColour();
    void convertedFileGetsLibraryRow();
    void libraryCommandOpensThePage();
    void noBrowserIsReported_data();
    void noBrowserIsReported();
    void windowPlacementSurvivesARestart_data();
    void windowPlacementSurvivesARestart();
    void statisticsShowTheStoredTotal_data();
    void statisticsShowTheStoredTotal();
};

void TestMainWindowSettings::closingSavesWindowStateAndCounters() {
    WindowFixture fixture;
    fixture.window->ApplyTitleBox()->setChecked(false);
    fixture.window->ParagraphRuleBox()->setCurrentIndex(int(ParagraphRule::Enter));
    // Setting the index from code does not emit activated(), the signal of a user's pick, so the
    // handler is called directly with the same index.
    fixture.window->ParagraphRuleChanged(int(ParagraphRule::Enter));
    // Changed in memory only, so FC=41 in the file shows that closing writes the live counters.
    fixture.app.State.Statistics.FilesProcessed = 41;
    QVERIFY(fixture.window->close());

    const QString ini = IniText(fixture);
    QVERIFY2(ini.contains(QStringLiteral("ApplyTitle=0")), qPrintable(ini));
    QVERIFY(ini.contains(QStringLiteral("ParType=2")));
    QVERIFY(ini.contains(QStringLiteral("FC=41")));
    QVERIFY(ini.contains(QStringLiteral("[POS]")));
    // A save that succeeds is silent.
    QVERIFY(fixture.desktop.messages.isEmpty());
}

void TestMainWindowSettings::exitSavesNothing() {
    WindowFixture fixture;
    fixture.window->ExitProgram();
    QCOMPARE(fixture.desktop.quitRequests, 1);
    // The fixture has already loaded settings and built a window by now, so this also holds that
    // starting up writes no settings file.
    QVERIFY(!QFile::exists(fixture.Path(QStringLiteral("quillmar.ini"))));
    // The recording desktop only counts the quit request, so the window is still there afterwards;
    // Exit must not close it on its own, since closing saves.
    QVERIFY(fixture.window->isVisible());
}

void TestMainWindowSettings::failedSaveStillCloses() {
    WindowFixture fixture;
    // A program folder below a plain file cannot hold a settings file.
    fixture.WriteFile(QStringLiteral("plain"), "x");
    // Redirected after the window is made, so start-up used the good folder and it is the save on
    // closing that fails. The trailing slash matches the form ProgramFolder has elsewhere.
    fixture.app.ProgramFolder = fixture.Path(QStringLiteral("plain/sub/"));
    QVERIFY(fixture.window->close());
    QVERIFY(!fixture.window->isVisible());
    QCOMPARE(fixture.desktop.messages.size(), 1);
    QVERIFY(fixture.desktop.messages.first().contains(QStringLiteral("quillmar.ini")));
}

// Does without WindowFixture, whose constructor loads the settings before a test could write a
// settings file for it to find.
void TestMainWindowSettings::windowShowsStoredSettings() {
    QTemporaryDir folder;
    QFile ini(folder.filePath(QStringLiteral("quillmar.ini")));
    QVERIFY(ini.open(QIODevice::WriteOnly));
    ini.write("[Main]\r\nApplyTitle=0\r\nParType=9\r\nAutopar=1\r\nBackColor=00FF00\r\n");
    // Closing flushes the buffered bytes to disk, which must happen before the settings are loaded
    // below.
    ini.close();
    ApplicationState app;
    app.ProgramFolder = folder.path() + u'/';
    LoadSettingsAtStartUp(app);
    RecordingDesktop desktop;
    // Declared after app and desktop, so it is destroyed before the two objects it was given.
    MainWindow window(app, desktop);

    QVERIFY(!window.ApplyTitleBox()->isChecked());
    QCOMPARE(window.ParagraphRuleBox()->currentIndex(),
             int(ParagraphRule::SmartSearch));        // 9 names no rule
    QVERIFY(!window.ParagraphRuleBox()->isEnabled()); // AutoPar on
    QCOMPARE(window.Preview()->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    QCOMPARE(window.Preview()->palette().color(QPalette::Base), QColor(0, 0xFF, 0));
    // Missing side files and the library page are created at start-up.
    QVERIFY(QFile::exists(folder.filePath(QStringLiteral("default.css"))));
    QVERIFY(QFile::exists(folder.filePath(QStringLiteral("change.ini"))));
    QVERIFY(QFile::exists(folder.filePath(QStringLiteral("library.html"))));
}

void TestMainWindowSettings::fontCommandSetsFaceSizeStyleAndColour_data() {
    QTest::addColumn<bool>("fontChosen");
    QTest::addColumn<bool>("colourChosen");
    QTest::newRow("nominal: font and colour") << true << true;
    QTest::newRow("font, colour dialog cancelled") << true << false;
    // A cancelled font dialog ends the command, so there is no row with a colour but no font.
    QTest::newRow("font dialog cancelled") << false << false;
}

void TestMainWindowSettings::fontCommandSetsFaceSizeStyleAndColour() {
    QFETCH(bool, fontChosen);
    QFETCH(bool, colourChosen);
    WindowFixture fixture;
    // A copy, not a reference, because the command changes the options in place and the cancelled
    // rows compare against the old values.
    const ConversionOptions before = fixture.app.Options;
    QFont font(QStringLiteral("DejaVu Serif"), 14);
    font.setBold(true);
    font.setItalic(true);
    if (fontChosen)
        fixture.desktop.fontAnswers = {font};
    // Queued in all rows, even when no font is chosen, so that an answer left in the list
    // afterwards shows the colour was never asked for.
    fixture.desktop.colorAnswers = {{QColor(0x12, 0x34, 0x56), colourChosen}};
    fixture.window->ChooseFont();

    const ConversionOptions &o = fixture.app.Options;
    QCOMPARE(o.Font.Name, fontChosen ? font.family() : before.Font.Name);
    QCOMPARE(o.Font.Size, fontChosen ? 14 : before.Font.Size);
    // Bold and italic together are stored as 3.
    QCOMPARE(o.Font.Style, fontChosen ? 3 : before.Font.Style);
    // The number holds red in its lowest byte: 0x12 + (0x34 << 8) + (0x56 << 16) = 0x563412.
    // TextHex below holds the same colour with red first, "123456". With the colour dialog
    // cancelled, both keep their old values while the face, size and style still change.
    QCOMPARE(o.Font.Color, fontChosen && colourChosen ? 0x563412 : before.Font.Color);
    // The page's face and text colour always follow the font.
    QCOMPARE(o.FontFace, o.Font.Name);
    QCOMPARE(o.TextHex, fontChosen && colourChosen ? QStringLiteral("123456") : before.TextHex);
    // The colour is asked for only after a chosen font.
    QCOMPARE(fixture.desktop.colorAnswers.isEmpty(), fontChosen);
    QCOMPARE(fixture.window->Preview()->font().family(), o.Font.Name);
}

void TestMainWindowSettings::convertedFileGetsLibraryRow() {
    WindowFixture fixture([](ConversionOptions &o) {
        o.ConfirmHeading = false;
        o.Library = true;
        o.ViewResults = true;
    });
    // The first line is expected back as the title cell of the library row and the second as its
    // sample text.
    fixture.window->Preview()->SetPreviewText(QStringLiteral("Library Title\nsample words"));
    const QString target = fixture.Path(QStringLiteral("entry.html"));
    fixture.window->SetOutputFileName(target);
    fixture.window->Convert();

    // Comparing the whole list also rules out any further message. No answer is queued for the
    // box, so the desktop replies Close, and the single opened address below comes from
    // ViewResults.
    QCOMPARE(fixture.desktop.messages, QStringList{Messages::Complete()});
    QCOMPARE(fixture.desktop.openedUrls, QList<QUrl>{QUrl::fromLocalFile(target)});
    const QString page =
        QString::fromUtf8(WindowFixture::ReadFile(fixture.Path(QStringLiteral("library.html"))));
    QVERIFY2(page.contains(QStringLiteral("<td>Library Title</td>")), qPrintable(page));
    QVERIFY(page.contains(QStringLiteral("entry.html</a>")));
    QVERIFY(page.contains(QStringLiteral("sample words")));
}

void TestMainWindowSettings::libraryCommandOpensThePage() {
    WindowFixture fixture;
    fixture.window->Command(CommandId::Library)->trigger();
    // The page exists without any conversion, since start-up creates it.
    QCOMPARE(fixture.desktop.openedUrls,
             QList<QUrl>{QUrl::fromLocalFile(fixture.Path(QStringLiteral("library.html")))});
}

void TestMainWindowSettings::noBrowserIsReported_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("file"); // the file opened, in the program folder; any when empty
    QTest::newRow("nominal: Library") << "Library"
                                      << "library.html";
    QTest::newRow("Help (F1): whichever help page it found") << "Help" << QString();
    QTest::newRow("the written page (Run browser)") << "Convert"
                                                    << "page.html";
}

// When no browser or viewer can be started, a message says so and names the
// file instead of nothing happening at all.
void TestMainWindowSettings::noBrowserIsReported() {
    QFETCH(QString, command);
    QFETCH(QString, file);
    WindowFixture fixture([](ConversionOptions &o) {
        o.ConfirmHeading = false;
        o.Library = false;
        o.ViewResults = true;
    });
    // The desktop still records the address before it reports failure, which lets the checks below
    // learn which file was tried.
    fixture.desktop.browserStarts = false;
    if (command == QLatin1String("Library")) {
        fixture.window->Command(CommandId::Library)->trigger();
    } else if (command == QLatin1String("Help")) {
        fixture.window->Command(CommandId::Help)->trigger();
    } else {
        fixture.window->Preview()->SetPreviewText(QStringLiteral("Page\ntext"));
        fixture.window->SetOutputFileName(fixture.Path(file));
        fixture.window->Convert();
    }

    QCOMPARE(fixture.desktop.openedUrls.size(), 1);
    const QString opened = fixture.desktop.openedUrls.first().toLocalFile();
    // An empty file name in the row skips the name check, leaving the message to be compared with
    // whatever page was tried.
    QVERIFY2(file.isEmpty() || opened.endsWith(u'/' + file), qPrintable(opened));
    // value(0) gives an empty string when nothing was reported, so the test fails instead of
    // reading past the list. For Convert it also requires this message to come before any
    // "Complete!".
    QCOMPARE(fixture.desktop.messages.value(0),
             opened + QStringLiteral(": no browser or viewer could be started for it"));
}

void TestMainWindowSettings::windowPlacementSurvivesARestart_data() {
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<bool>("largerThanTheScreen");
    QTest::newRow("nominal") << QRect(173, 142, 640, 455) << false;
    QTest::newRow("near the top left corner") << QRect(1, 1, 500, 400) << false;
    // Usable here because QTEST_MAIN creates the application before the data slots run. On a room
    // of 1920 by 1040, the last row asks for 2220 by 1200.
    const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
    QTest::newRow("larger than the screen: made to fit it")
        << QRect(40, 30, room.width() + 300, room.height() + 160) << true;
}

// Closing saves the frame's corner and the window's size; the next start puts
// the frame back at the same place with the same size, every time. A window
// larger than the screen comes back on it, as large as its room.
void TestMainWindowSettings::windowPlacementSurvivesARestart() {
    QFETCH(QRect, frame);
    QFETCH(bool, largerThanTheScreen);
    WindowFixture fixture;
    // move() places the outer frame, while resize() sets the size without it. The later checks
    // therefore pair frameGeometry().topLeft() with size(); mixing the two would be off by the
    // title bar and borders.
    fixture.window->move(frame.topLeft());
    fixture.window->resize(frame.size());
    // Makes sure the window really went where it was sent before its position is saved.
    QCOMPARE(fixture.window->frameGeometry().topLeft(), frame.topLeft());
    QVERIFY(fixture.window->close());
    const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
    QRect firstStart;
    // Each round loads what the previous close saved, so a small error that adds up, such as a
    // shift by the title bar's height, shows even if one restart looks right.
    for (int start = 0; start < 3; ++start) {
        ApplicationState app;
        app.ProgramFolder = fixture.app.ProgramFolder;
        LoadSettingsAtStartUp(app);
        MainWindow window(app, fixture.desktop);
        window.show();
        // The frame's margins may not be known until the window system has shown the window, so
        // geometry is read after this wait.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        if (largerThanTheScreen) {
            QVERIFY2(room.contains(window.frameGeometry()),
                     qPrintable(QStringLiteral("%1,%2 %3x%4")
                                    .arg(window.frameGeometry().x())
                                    .arg(window.frameGeometry().y())
                                    .arg(window.frameGeometry().width())
                                    .arg(window.frameGeometry().height())));
            // The fitted size depends on the screen, so the first start supplies the reference and
            // the later two must reproduce it exactly.
            if (start == 0)
                firstStart = window.frameGeometry();
            QCOMPARE(window.frameGeometry(), firstStart);
        } else {
            QCOMPARE(window.frameGeometry().topLeft(), frame.topLeft());
            QCOMPARE(window.size(), frame.size());
        }
        // Saves the placement again for the next round.
        QVERIFY(window.close());
    }
}

void TestMainWindowSettings::statisticsShowTheStoredTotal_data() {
    QTest::addColumn<double>("characters");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("expectedUnit");
    QTest::newRow("nominal: a fresh counter in kb") << 0.0 << ""
                                                    << "kb";
    // 10485760 is 10 * 1024 * 1024. The unit passed in is still "kb", and filling the table has to
    // change it.
    QTest::newRow("ten megabytes switch to Mb") << 10485760.0 << "kb"
                                                << "Mb";
    QTest::newRow("robustness: an unknown unit leaves the cell empty") << 5.0 << "GB"
                                                                       << "GB";
}

void TestMainWindowSettings::statisticsShowTheStoredTotal() {
    QFETCH(double, characters);
    QFETCH(QString, unit);
    QFETCH(QString, expectedUnit);
    WindowFixture fixture;
    fixture.app.State.Statistics.CharactersProcessed = characters;
    fixture.app.State.Statistics.TotalUnit = unit;
    fixture.window->StatisticsWindow()->Fill(fixture.app.State.Statistics);
    // Fill() also updates the unit in the statistics it is given: an empty one becomes "kb", and
    // an unknown one stays as it was.
    QCOMPARE(fixture.app.State.Statistics.TotalUnit, expectedUnit);
    // item() returns null for a cell that was never set, so the unknown unit accepts either null
    // or empty text and returns before the null check that the other rows need.
    QTableWidgetItem *total = fixture.window->StatisticsWindow()->CountersGrid()->item(2, 1);
    if (expectedUnit == QLatin1String("GB")) {
        QVERIFY(!total || total->text().isEmpty());
        return;
    }
    QVERIFY(total);
    QVERIFY2(total->text().endsWith(u' ' + expectedUnit), qPrintable(total->text()));
}

// Supplies main() with a QApplication, which widgets need. The include after it brings in the
// meta-object code, required because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestMainWindowSettings)
#include "test_mainwindow_settings.moc"
