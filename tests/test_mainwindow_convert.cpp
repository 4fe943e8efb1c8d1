// SPDX-License-Identifier: GPL-3.0-or-later
// Starting conversions from the main window: Convert to a file, the
// clipboard and the preview, the checks Convert makes first, Choose path with
// the fast-save options, the heading dialog, Escape during a run, and the
// windowed batch of `quillmar PATTERN`.

#include "test_mainwindow_support.h"

#include "ui/dialogs/headingdialog.h"
#include "ui/mainwindow/statuspanels.h"
#include "ui/options/optionsdialog.h"
#include "ui/preview/previewedit.h"
#include "workflow/messages.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

using namespace quillmar;
using namespace quillmar::testing;

namespace {

// Clears the options that would add a dialog, a viewer or a library row to a run. Tests that need
// one of these call this first and then set it again, as the heading tests do with ConfirmHeading;
// calling it last would undo their setting.
void QuietConversion(ConversionOptions &o) {
    o.ConfirmHeading = false;
    o.ViewResults = false;
    o.Library = false;
}

// The first line comes out as the page's title, which the tests look for as "<title>My
// Title</title>". The last line serves as proof that the body was written to its end.
const QString ShortDocument = QStringLiteral("My Title\nfirst paragraph\nsecond paragraph\n");

// Decodes file contents so they can be searched with QString literals. Where bytes must be
// unchanged, as in the library test, the raw QByteArray is compared instead.
QString Text(const QByteArray &bytes) {
    return QString::fromUtf8(bytes);
}

} // namespace

// QtTest runs each private slot as a test and pairs it with the slot of the same name ending in
// _data, whose rows it goes through one by one. Each test function builds its own WindowFixture,
// so messages, counters and files start afresh for every row, and exact counts such as one message
// or one processed file can be expected.
class TestMainWindowConvert : public QObject {
    Q_OBJECT

private slots:
    void convertDeliversToEachTarget_data();
    void convertDeliversToEachTarget();
    void convertChecksTheOutputName_data();
    void convertChecksTheOutputName();
    void convertRefusesMissingTemplate_data();
    void convertRefusesMissingTemplate();
    void choosePathAppendsHtml_data();
    void choosePathAppendsHtml();
    void choosePathWithFastSave_data();
    void choosePathWithFastSave();
    void headingDialogOkAndCancel_data();
    void headingDialogOkAndCancel();
    void escapeDuringLargeRun_data();
    void escapeDuringLargeRun();
    void convertCommandsDisabledDuringRun();
    void windowActsOnHowTheRunEnded_data();
    void windowActsOnHowTheRunEnded();
    void windowedBatchConvertsEveryMatchAndEnds();
    void windowedBatchWithoutMatchSaysSoAndEnds();
    void windowedBatchReportsUnreadableMatchAndGoesOn();
    void libraryPageWithoutMarkerIsReportedInTheWindow_data();
    void libraryPageWithoutMarkerIsReportedInTheWindow();
};

// The target travels as an int and is cast back in the test, so the enum needs no metatype
// registration for QFETCH.
void TestMainWindowConvert::convertDeliversToEachTarget_data() {
    QTest::addColumn<int>("output");
    QTest::newRow("nominal: to the file") << int(OutputTarget::File);
    QTest::newRow("to the clipboard") << int(OutputTarget::Clipboard);
    QTest::newRow("into the preview") << int(OutputTarget::Preview);
}

// Runs the same text with the same output name for each target, so the rows differ only in where
// the page arrives. The output name is set even for the clipboard and the preview, which lets the
// test check that no file appears there.
void TestMainWindowConvert::convertDeliversToEachTarget() {
    QFETCH(int, output);
    WindowFixture fixture([&](ConversionOptions &o) {
        QuietConversion(o);
        o.Output = static_cast<OutputTarget>(output);
    });
    // Text left from an earlier row or another program could otherwise pass for the result of this
    // run.
    QApplication::clipboard()->clear();
    fixture.window->Preview()->SetPreviewText(ShortDocument);
    const QString target = fixture.Path(QStringLiteral("page.html"));
    fixture.window->SetOutputFileName(target);
    fixture.window->Convert();

    // Comparing the whole list proves that this message came once and that no other message came
    // with it.
    QCOMPARE(fixture.desktop.messages, QStringList{Messages::Complete()});
    const QString expectedTitle = QStringLiteral("<html><head><title>My Title</title>");
    switch (static_cast<OutputTarget>(output)) {
    case OutputTarget::File:
        QVERIFY(Text(WindowFixture::ReadFile(target)).contains(expectedTitle));
        QVERIFY(Text(WindowFixture::ReadFile(target)).contains(QStringLiteral("second paragraph")));
        break;
    case OutputTarget::Clipboard:
        QVERIFY(!QFile::exists(target));
        QVERIFY(QApplication::clipboard()->text().startsWith(expectedTitle));
        break;
    // The source text was in this same preview, so finding the page's opening at the very start
    // shows that the result replaced the source and was not added after it.
    case OutputTarget::Preview:
        QVERIFY(!QFile::exists(target));
        QVERIFY(fixture.window->Preview()->PreviewText().startsWith(expectedTitle));
        break;
    // No row uses None. The case keeps the switch covering the enumerators named here and makes a
    // wrongly added row fail instead of passing without a check.
    case OutputTarget::None:
        QFAIL("every row names a target");
    }
    // The run counts as one processed file whatever the target was. The next two checks show that
    // the window is back at rest: Convert can be used again and the progress bar is gone.
    QCOMPARE(fixture.app.State.Statistics.FilesProcessed, 1);
    QVERIFY(fixture.window->Command(CommandId::Convert)->isEnabled());
    QVERIFY(!fixture.window->StatusPanels()->ProgressBar());
}

// The rows hold placeholders because the fixture's folder does not exist until the test body runs;
// the body puts the real paths in.
void TestMainWindowConvert::convertChecksTheOutputName_data() {
    QTest::addColumn<QString>("outputName"); // "<folder>" is the fixture folder with "/"
    QTest::addColumn<QString>("nameOfferedAfterwards");
    QTest::newRow("robustness: no name yet") << ""
                                             << "";
    QTest::newRow("robustness: a bare folder") << "<folder>"
                                               << "<current>/default.html";
}

// Convert reports a name without a file part and then opens the save dialog itself. No file answer
// is given to the fixture, so the dialog counts as cancelled and nothing is converted.
void TestMainWindowConvert::convertChecksTheOutputName() {
    QFETCH(QString, outputName);
    QFETCH(QString, nameOfferedAfterwards);
    WindowFixture fixture(QuietConversion);
    fixture.window->Preview()->SetPreviewText(ShortDocument);
    if (outputName == QLatin1String("<folder>"))
        outputName = fixture.app.ProgramFolder;
    // With a current folder of /work, the second row expects /work/default.html. The first row has
    // no placeholder, so its expected name stays empty.
    nameOfferedAfterwards.replace(QLatin1String("<current>"), QDir::currentPath());
    fixture.window->SetOutputFileName(outputName);
    fixture.window->Convert(); // the save dialog that follows is cancelled

    QCOMPARE(fixture.desktop.messages, QStringList{Messages::SelectAnotherHtmlName()});
    QVERIFY2(fixture.desktop.windowDialogFolders.size() == 1, "Convert goes on to the save dialog");
    // The window keeps its output name apart from the text in the box, and here the two differ:
    // for a bare folder the name has become the default file while the box still shows the folder.
    QCOMPARE(fixture.window->OutputFileName(), nameOfferedAfterwards);
    QCOMPARE(fixture.window->OutputNameEdit()->text(), outputName); // the box is not refreshed
    QCOMPARE(fixture.app.State.Statistics.FilesProcessed, 0);
}

void TestMainWindowConvert::convertRefusesMissingTemplate_data() {
    QTest::addColumn<bool>("folder"); // a folder stands at the template's path
    QTest::newRow("no such file") << false;
    QTest::newRow("a folder") << true;
}

// Convert must stop before it writes anything when the external template is not a readable file.
// The folder row matters because a plain test for existence would accept a folder at that path.
void TestMainWindowConvert::convertRefusesMissingTemplate() {
    QFETCH(bool, folder);
    QTemporaryDir place;
    const QString templatePath = folder ? place.path() + QStringLiteral("/template.html")
                                        : QStringLiteral("/nonexistent/template.html");
    if (folder)
        QVERIFY(QDir().mkpath(templatePath));
    WindowFixture fixture([&](ConversionOptions &o) {
        QuietConversion(o);
        o.EnableExternal = true;
        o.ExtName = templatePath;
    });
    fixture.window->Preview()->SetPreviewText(ShortDocument);
    fixture.window->SetOutputFileName(fixture.Path(QStringLiteral("page.html")));
    // The refusal opens the Options dialog on its template page; close it.
    bool optionsShown = false;
    // The timer has to be set before Convert, because Convert does not return while the modal
    // dialog is open; the callback runs in the dialog's own event loop. Without the reject the
    // test would hang there. The flag stays false if no dialog was active, so a missing dialog is
    // noticed below.
    QTimer::singleShot(0, [&optionsShown] {
        if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
            optionsShown = true;
            dialog->reject();
        }
    });
    fixture.window->Convert();

    QVERIFY(optionsShown);
    QCOMPARE(fixture.desktop.messages, QStringList{Messages::TemplateMissing()});
    QVERIFY(!QFile::exists(fixture.Path(QStringLiteral("page.html"))));
    QCOMPARE(fixture.app.State.Statistics.FilesProcessed, 0);
}

// The rows pin down when the suffix is added: a lower-case ".html" anywhere in the path, even in a
// folder name, leaves the name as it is, while ".htm" and ".HTML" do not count and get ".html"
// appended.
void TestMainWindowConvert::choosePathAppendsHtml_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");
    QTest::newRow("nominal: report") << "report"
                                     << "report.html";
    QTest::newRow("report.htm gets .html") << "report.htm"
                                           << "report.htm.html";
    QTest::newRow("report.HTML gets .html") << "report.HTML"
                                            << "report.HTML.html";
    QTest::newRow("a folder named my.html.files") << "my.html.files/report.txt"
                                                  << "my.html.files/report.txt";
}

// The typed name is handed over as the save dialog's answer, and the completed name must then
// appear both in the window and in the text box, unlike after a cancelled dialog.
void TestMainWindowConvert::choosePathAppendsHtml() {
    QFETCH(QString, typed);
    QFETCH(QString, expected);
    WindowFixture fixture(QuietConversion);
    // Needed by the last row only, whose chosen file lies inside this folder; for the other rows
    // it does no harm.
    QDir(fixture.folder.path()).mkdir(QStringLiteral("my.html.files"));
    fixture.desktop.fileAnswers = {fixture.Path(typed)};
    fixture.window->ChoosePath();

    QCOMPARE(fixture.desktop.windowDialogFolders.size(), 1);
    QCOMPARE(fixture.window->OutputFileName(), fixture.Path(expected));
    QCOMPARE(fixture.window->OutputNameEdit()->text(), fixture.Path(expected));
    // SavePath remembers the folder of the chosen file with a slash at its end. In the last row
    // that is the my.html.files folder and not the fixture folder itself.
    QCOMPARE(fixture.app.Options.SavePath, QFileInfo(fixture.Path(expected)).absolutePath() + u'/');
    QVERIFY(fixture.desktop.messages.isEmpty()); // FastSave is off: nothing converted
}

// FastSave converts once the dialog is confirmed, and UltraFastSave skips the dialog altogether.
// In the UltraFastSave row the confirm value has no effect, since the prepared answer is not asked
// for.
void TestMainWindowConvert::choosePathWithFastSave_data() {
    QTest::addColumn<bool>("fastSave");
    QTest::addColumn<bool>("ultraFastSave");
    QTest::addColumn<bool>("confirm");
    QTest::addColumn<bool>("dialogShown");
    QTest::addColumn<bool>("converted");
    QTest::newRow("nominal: FastSave converts after the dialog")
        << true << false << true << true << true;
    QTest::newRow("FastSave, dialog cancelled") << true << false << false << true << false;
    QTest::newRow("UltraFastSave without FastSave: no dialog")
        << false << true << true << false << true;
    QTest::newRow("neither: the dialog only names the file")
        << false << false << true << true << false;
}

// Two different names tell the cases apart: "present" is already set in the window, "chosen" comes
// from the dialog. Which of them exists afterwards shows which name the run used.
void TestMainWindowConvert::choosePathWithFastSave() {
    QFETCH(bool, fastSave);
    QFETCH(bool, ultraFastSave);
    QFETCH(bool, confirm);
    QFETCH(bool, dialogShown);
    QFETCH(bool, converted);
    WindowFixture fixture([&](ConversionOptions &o) {
        QuietConversion(o);
        o.FastSave = fastSave;
        o.UltraFastSave = ultraFastSave;
    });
    fixture.window->Preview()->SetPreviewText(ShortDocument);
    const QString present = fixture.Path(QStringLiteral("present.html"));
    const QString chosen = fixture.Path(QStringLiteral("chosen.html"));
    fixture.window->SetOutputFileName(present);
    // A null string as the answer stands for a cancelled dialog.
    fixture.desktop.fileAnswers = {confirm ? chosen : QString()};
    fixture.window->ChoosePath();

    QCOMPARE(fixture.desktop.windowDialogFolders.size(), dialogShown ? 1 : 0);
    if (dialogShown)
        QCOMPARE(fixture.desktop.proposedFiles, QStringList{present});
    // Without a dialog the page goes to the name already set, otherwise to the chosen one. In the
    // cancelled row this is "chosen", which must not exist, because converted is false.
    const QString written = ultraFastSave ? present : chosen;
    QCOMPARE(QFile::exists(written), converted);
    QCOMPARE(fixture.desktop.messages,
             converted ? QStringList{Messages::Complete()} : QStringList{});
}

void TestMainWindowConvert::headingDialogOkAndCancel_data() {
    QTest::addColumn<bool>("ok");
    QTest::newRow("nominal: OK with the first heading unticked") << true;
    QTest::newRow("Cancel abandons the run") << false;
}

// Convert waits while the heading dialog is open, so the dialog is read and answered from a
// callback set up beforehand. The captured variables are declared before the answer object and so
// outlive it.
void TestMainWindowConvert::headingDialogOkAndCancel() {
    QFETCH(bool, ok);
    WindowFixture fixture([](ConversionOptions &o) {
        QuietConversion(o);
        o.ConfirmHeading = true;
        o.ApplyTitle = false;
    });
    fixture.window->Preview()->SetPreviewText(
        QStringLiteral("intro text\nmore intro\n\nCHAPTER ONE\n\nsome words here\nand more\n\n"
                       "CHAPTER TWO\n\nmore words\nend"));
    const QString target = fixture.Path(QStringLiteral("page.html"));
    fixture.window->SetOutputFileName(target);
    QString groupCaption;
    QStringList entries;
    DialogAnswer<HeadingDialog> answer([&](HeadingDialog *dialog) {
        groupCaption =
            dialog->findChild<QGroupBox *>(QStringLiteral("foundHeadingsGroup"))->title();
        QAbstractItemModel *list = dialog->FoundHeadingsList()->model();
        for (int i = 0; i < list->rowCount(); ++i)
            entries.append(list->index(i, 0).data().toString());
        // Unticks CHAPTER ONE through the model, in the check state role. This happens in the
        // Cancel row too, where the choice must have no effect because the run is given up.
        list->setData(list->index(0, 0), Qt::Unchecked, Qt::CheckStateRole);
        const char *button = ok ? "okButton" : "cancelButton";
        // A null QPoint makes QtTest click in the middle of the button. Going through the real
        // button also tests its connection to the dialog, which calling accept or reject would
        // bypass.
        QTest::mouseEvent(QTest::MouseClick,
                          dialog->findChild<QPushButton *>(QLatin1String(button)), Qt::LeftButton,
                          {}, QPoint());
    });
    fixture.window->Convert();

    QVERIFY(answer.answered());
    QCOMPARE(entries, (QStringList{QStringLiteral("CHAPTER ONE"), QStringLiteral("CHAPTER TWO")}));
    // The caption puts the number of headings found between two message texts, here 2 for the two
    // chapters.
    QCOMPARE(groupCaption, Messages::Headings() + QStringLiteral(" 2 ") + Messages::Found());
    // Cancelling leaves no trace: no page, no message and no count. The checks on the page below
    // would make no sense here, hence the early return.
    if (!ok) {
        QVERIFY(!QFile::exists(target));
        QVERIFY(fixture.desktop.messages.isEmpty());
        QCOMPARE(fixture.app.State.Statistics.FilesProcessed, 0);
        return;
    }
    const QString page = Text(WindowFixture::ReadFile(target));
    // The ticked heading becomes an H2. The unticked one loses only its markup, and its words must
    // still be in the page as ordinary text.
    QVERIFY2(page.contains(QStringLiteral("<H2>CHAPTER TWO</H2>")), qPrintable(page));
    QVERIFY(!page.contains(QStringLiteral("<H2>CHAPTER ONE</H2>")));
    QVERIFY(page.contains(QStringLiteral("CHAPTER ONE")));
    QCOMPARE(fixture.desktop.messages, QStringList{Messages::Complete()});
}

// The first column holds the object name of the widget that gets the key; an empty name means that
// no key is sent. The rows cover different kinds of input widget, since each could keep Escape for
// itself.
void TestMainWindowConvert::escapeDuringLargeRun_data() {
    QTest::addColumn<QString>("focus");
    QTest::addColumn<bool>("cancels");
    QTest::newRow("nominal: Escape in the title box stops the run") << "titleEdit" << true;
    QTest::newRow("Escape in the preview stops it as well") << "previewEdit" << true;
    QTest::newRow("Escape in the paragraph rule box") << "paragraphRuleBox" << true;
    QTest::newRow("no Escape: the whole page") << QString() << false;
}

void TestMainWindowConvert::escapeDuringLargeRun() {
    QFETCH(QString, focus);
    QFETCH(bool, cancels);
    WindowFixture fixture([](ConversionOptions &o) {
        QuietConversion(o);
        o.CompressHTML = false;
    });
    // The document must be long enough for the run to be still at work when it lets the queued key
    // through; with a short one the run could be over before the key arrives.
    constexpr int Lines = 60000;
    QString text;
    // The longest line, such as number 59999, takes 46 characters with its line break, so 48 per
    // line covers the whole text and it grows without being copied again.
    text.reserve(Lines * 48);
    for (int i = 0; i < Lines; ++i)
        text += QStringLiteral("line %1 of a long document with some words\n").arg(i);
    fixture.window->Preview()->SetPreviewText(text);
    const QString target = fixture.Path(QStringLiteral("large.html"));
    fixture.window->SetOutputFileName(target);
    if (!focus.isEmpty()) {
        QWidget *focused = fixture.window->findChild<QWidget *>(focus);
        QVERIFY(focused);
        // The key waits in the queue until the run lets pending events through.
        QCoreApplication::postEvent(
            focused, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
    }
    fixture.window->Convert();

    const QString page = Text(WindowFixture::ReadFile(target));
    // This holds for stopped runs too: a cancelled run still writes the file and closes its tags,
    // so the partial page is well ended.
    QVERIFY(page.endsWith(QStringLiteral("</table></div></body></html>\r\n")));
    const bool complete = page.contains(QStringLiteral("line %1 of").arg(Lines - 1));
    QCOMPARE(complete, !cancels);
    // A stopped run says its page is partial instead of "Complete!".
    QCOMPARE(fixture.desktop.messages,
             QStringList{cancels ? Messages::CancelledPartialPage() : Messages::Complete()});
    QVERIFY(!fixture.app.RunUnderWay);
}

// The heading dialog is used to hold the run halfway, so that the state of the commands can be
// read while the run is under way.
void TestMainWindowConvert::convertCommandsDisabledDuringRun() {
    WindowFixture fixture([](ConversionOptions &o) {
        QuietConversion(o);
        o.ConfirmHeading = true;
    });
    fixture.window->Preview()->SetPreviewText(QStringLiteral("TITLE\n\nCHAPTER\n\ntext"));
    fixture.window->SetOutputFileName(fixture.Path(QStringLiteral("page.html")));
    // Both flags start as true, the value that fails the test, so they pass only if the callback
    // really saw the commands disabled.
    bool convertEnabled = true;
    bool choosePathEnabled = true;
    DialogAnswer<HeadingDialog> answer([&](HeadingDialog *dialog) {
        convertEnabled = fixture.window->Command(CommandId::Convert)->isEnabled();
        choosePathEnabled = fixture.window->Command(CommandId::ChoosePath)->isEnabled();
        // A second Convert while the first run waits does nothing.
        fixture.window->Convert();
        dialog->accept();
    });
    fixture.window->Convert();

    QVERIFY(answer.answered());
    QVERIFY(!convertEnabled);
    QVERIFY(!choosePathEnabled);
    // A single "Complete!" also shows that the nested Convert call did not start a run of its own.
    QCOMPARE(fixture.desktop.messages, QStringList{Messages::Complete()});
    QVERIFY(fixture.window->Command(CommandId::Convert)->isEnabled());
}

// The run ends with a result; the window says what it means, opens the
// template's Options page or ends the program, and writes no page where the
// run produced none.
void TestMainWindowConvert::windowActsOnHowTheRunEnded_data() {
    QTest::addColumn<QString>("ending");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<int>("optionsPage"); // -1: the Options dialog stays closed
    QTest::addColumn<int>("quitRequests");
    QTest::addColumn<bool>("written");
    QTest::newRow("template without marker")
        << "marker" << QStringList{Messages::TemplateMarkerMissing()}
        << int(OptionsDialog::AdvancedPage) << 0 << false;
    // With ExitWhenDone the page is still written, but the program is asked to quit instead of
    // showing "Complete!".
    QTest::newRow("exit when done") << "exit" << QStringList() << -1 << 1 << true;
    QTest::newRow("headings not confirmed") << "headings" << QStringList() << -1 << 0 << false;
    QTest::newRow("complete") << "complete" << QStringList{Messages::Complete()} << -1 << 0 << true;
}

// One body serves all four endings: the name of the row turns on at most one option, and
// "complete" turns on none. The template file is written in every row but used only where
// EnableExternal is set.
void TestMainWindowConvert::windowActsOnHowTheRunEnded() {
    QFETCH(QString, ending);
    QFETCH(QStringList, messages);
    QFETCH(int, optionsPage);
    QFETCH(int, quitRequests);
    QFETCH(bool, written);
    QTemporaryDir place;
    const QString templatePath = place.filePath(QStringLiteral("site.html"));
    QFile templateFile(templatePath);
    QVERIFY(templateFile.open(QIODevice::WriteOnly));
    templateFile.write("<html>\n<!--here!-->\n</html>\n"); // the marker is case-sensitive
    templateFile.close();
    WindowFixture fixture([&](ConversionOptions &o) {
        QuietConversion(o);
        o.EnableExternal = ending == QLatin1String("marker");
        o.ExtName = templatePath;
        o.ExitWhenDone = ending == QLatin1String("exit");
        o.ConfirmHeading = ending == QLatin1String("headings");
    });
    fixture.window->Preview()->SetPreviewText(
        QStringLiteral("TITLE\n\nSome text.\n\nCHAPTER ONE\n\nMore."));
    const QString target = fixture.Path(QStringLiteral("page.html"));
    fixture.window->SetOutputFileName(target);
    int pageShown = -1;
    // Both dialog answers are prepared in every row, so an unexpected dialog is closed and then
    // shows up in the answered() checks instead of blocking the run. pageShown starts at -1, the
    // value the rows use for no Options dialog.
    DialogAnswer<OptionsDialog> options([&](OptionsDialog *dialog) {
        pageShown = dialog->Pages()->currentIndex();
        dialog->reject();
    });
    DialogAnswer<HeadingDialog> headings([](HeadingDialog *dialog) { dialog->reject(); });
    fixture.window->Convert();

    QCOMPARE(fixture.desktop.messages, messages);
    QCOMPARE(pageShown, optionsPage);
    QCOMPARE(options.answered(), optionsPage >= 0);
    QCOMPARE(headings.answered(), ending == QLatin1String("headings"));
    QCOMPARE(fixture.desktop.quitRequests, quitRequests);
    QCOMPARE(QFile::exists(target), written);
    QVERIFY(!fixture.app.RunUnderWay);
    QVERIFY(fixture.window->Command(CommandId::Convert)->isEnabled());
}

// The pattern takes a.txt and b.b.txt but not "notes", which has no suffix. Only the last suffix
// is replaced, so b.b.txt becomes b.b.html. The return value is the exit status, 0 when every file
// was converted.
void TestMainWindowConvert::windowedBatchConvertsEveryMatchAndEnds() {
    WindowFixture fixture([](ConversionOptions &o) {
        QuietConversion(o);
        o.ExitWhenDone = true; // the batch still says "Complete!" for every file
    });
    fixture.WriteFile(QStringLiteral("a.txt"), "First\ntext a");
    fixture.WriteFile(QStringLiteral("b.b.txt"), "Second\ntext b");
    fixture.WriteFile(QStringLiteral("notes"), "Third\ntext c");
    QCOMPARE(fixture.window->ConvertCommandLineFiles(fixture.Path(QStringLiteral("*.txt"))), 0);

    QCOMPARE(fixture.desktop.messages, (QStringList{Messages::Complete(), Messages::Complete()}));
    // The quit request comes once for the whole batch and not after each file, even though
    // ExitWhenDone is set.
    QCOMPARE(fixture.desktop.quitRequests, 1);
    QVERIFY(Text(WindowFixture::ReadFile(fixture.Path(QStringLiteral("a.html"))))
                .contains(QStringLiteral("<title>First</title>")));
    QVERIFY(Text(WindowFixture::ReadFile(fixture.Path(QStringLiteral("b.b.html"))))
                .contains(QStringLiteral("<title>Second</title>")));
    QVERIFY(!QFile::exists(fixture.Path(QStringLiteral("notes.html"))));
    // The batch adds no empty line after the loaded text.
    QCOMPARE(fixture.window->Preview()->PreviewText(), QStringLiteral("Second\ntext b"));
    QCOMPARE(fixture.window->OutputNameEdit()->text(), fixture.Path(QStringLiteral("b.b.html")));
    QVERIFY(!fixture.app.BatchConversion);
}

// As `quillmar --convert` says it: the pattern and "no such file", exit status 2.
void TestMainWindowConvert::windowedBatchWithoutMatchSaysSoAndEnds() {
    WindowFixture fixture(QuietConversion);
    const QString pattern = fixture.Path(QStringLiteral("*.none"));
    // Nothing is converted, yet the program is still asked to quit, since the window was opened
    // only for the batch.
    QCOMPARE(fixture.window->ConvertCommandLineFiles(pattern), 2);
    QCOMPARE(fixture.desktop.messages, QStringList{pattern + QStringLiteral(": no such file")});
    QCOMPARE(fixture.desktop.quitRequests, 1);
    QVERIFY(!fixture.app.BatchConversion);
}

// A file that cannot be read is said, the others are still converted, and
// the batch ends with exit status 1, as `quillmar --convert` does.
void TestMainWindowConvert::windowedBatchReportsUnreadableMatchAndGoesOn() {
    WindowFixture fixture(QuietConversion);
    QDir(fixture.folder.path()).mkdir(QStringLiteral("b.txt")); // a folder cannot be read
    fixture.WriteFile(QStringLiteral("a.txt"), "First");
    fixture.WriteFile(QStringLiteral("c.txt"), "Third");
    QCOMPARE(fixture.window->ConvertCommandLineFiles(fixture.Path(QStringLiteral("*.txt"))), 1);

    // The order of the messages shows that the files are taken by name and that the failure of
    // b.txt is reported in its turn, between the two successes.
    QCOMPARE(fixture.desktop.messages, (QStringList{Messages::Complete(),
                                                    fixture.Path(QStringLiteral("b.txt")) +
                                                        QStringLiteral(": Is a directory"),
                                                    Messages::Complete()}));
    QCOMPARE(fixture.desktop.quitRequests, 1);
    QVERIFY(QFile::exists(fixture.Path(QStringLiteral("a.html"))));
    QVERIFY(QFile::exists(fixture.Path(QStringLiteral("c.html"))));
    QVERIFY(!fixture.app.BatchConversion);
}

// The window adds its row through the same page update as the batch: a page
// without its marker line is reported and kept, a blank one is made anew.
void TestMainWindowConvert::libraryPageWithoutMarkerIsReportedInTheWindow_data() {
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<bool>("reported");
    QTest::newRow("indented marker")
        << QByteArray("<table>\r\n <!--Here!-->\r\n</table>\r\n") << true;
    QTest::newRow("no bytes") << QByteArray() << false;
}

void TestMainWindowConvert::libraryPageWithoutMarkerIsReportedInTheWindow() {
    QFETCH(QByteArray, page);
    QFETCH(bool, reported);
    WindowFixture fixture([](ConversionOptions &o) {
        QuietConversion(o);
        o.Library = true;
    });
    const QString library = fixture.WriteFile(QStringLiteral("library.html"), page);
    fixture.window->Preview()->SetPreviewText(ShortDocument);
    const QString target = fixture.Path(QStringLiteral("page.html"));
    fixture.window->SetOutputFileName(target);
    fixture.window->Convert();

    // The converted page is written in both rows; trouble with the library page does not hold it
    // back.
    QVERIFY(Text(WindowFixture::ReadFile(target)).contains(QStringLiteral("second paragraph")));
    if (reported) {
        // The report takes the place of "Complete!" and is the only message.
        QCOMPARE(
            fixture.desktop.messages,
            QStringList{library + QStringLiteral(": no <!--Here!--> line; the row was not added")});
        // Compared as raw bytes, so even a changed line ending in the refused page would be
        // noticed.
        QCOMPARE(WindowFixture::ReadFile(library), page);
    } else {
        QCOMPARE(fixture.desktop.messages, QStringList{Messages::Complete()});
        const QString kept = Text(WindowFixture::ReadFile(library));
        QVERIFY(kept.contains(QStringLiteral("<title>Quillmar Library</title>")));
        // The new row links to the page by its bare file name, without the folder.
        QVERIFY(kept.contains(QStringLiteral(">page.html</a></td>\r\n<td>")));
        // The marker must survive the insertion exactly once; without its line the next conversion
        // would be refused as in the first row.
        QCOMPARE(kept.count(QStringLiteral("<!--Here!-->")), 1);
    }
}

// Supplies main() with the application object the widgets need. The .moc include after it is
// required because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestMainWindowConvert)
#include "test_mainwindow_convert.moc"
