// SPDX-License-Identifier: GPL-3.0-or-later
// A run from the main window: the phases it tells, the heading dialog of a
// long list, a cancelled run over an earlier page, and the library row read
// from the start of the text.

#include "test_mainwindow_support.h"

#include "library/librarypage.h"
#include "ui/common/fileopener.h"
#include "ui/dialogs/headingdialog.h"
#include "ui/preview/previewedit.h"
#include "workflow/messages.h"

#include <QAbstractButton>
#include <QDBusConnection>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <optional>

using namespace quillmar;
using namespace quillmar::testing;

// Conversions are run from a real main window, and what reaches the output page, the library page
// and the desktop is checked. Most tests follow one path: a WindowFixture is built with chosen
// options, text and an output name are set, Convert() runs, and then the written files and the
// calls recorded by the fixture's desktop are compared. Whatever has to happen during a blocking
// call, such as a dialog's answer or a key press, is set up before that call. The later tests
// leave the window out and try the completed page box, the opener program and the file manager
// call directly.
Q_DECLARE_METATYPE(quillmar::RunPhase)
Q_DECLARE_METATYPE(quillmar::CompletedPageChoice)

namespace {

// The base from which the window tests start. Tests that need one of these options call this first
// and switch it on afterwards; the other way round this would switch it off again.
void ToFileQuietly(ConversionOptions &o) {
    o.Output = OutputTarget::File;
    o.ConfirmHeading = false;
    o.ViewResults = false;
    o.Library = false;
}

// Indented headings between paragraphs.
QString TextWithHeadings(int count) {
    QString text = QStringLiteral("Preface words\nmore of them\n");
    // Chapters count from 1 while list rows count from 0, so TextWithHeadings(3) puts CHAPTER 2 in
    // row 1. The eight blanks before each heading are what the dialog is expected to drop.
    for (int i = 1; i <= count; ++i)
        text += QStringLiteral("\n        CHAPTER %1\n\nwords of the chapter\nand more\n").arg(i);
    return text;
}

QByteArray ReadAll(const QString &path) {
    return WindowFixture::ReadFile(path);
}

} // namespace

// Qt Test calls the private slots in the order they are declared. A slot ending in _data is not a
// test: it fills the rows for the slot of the same name, which then runs once per row.
class TestWindowRuns : public QObject {
    Q_OBJECT
private slots:
    void runTellsItsPhasesInOrder();
    void headingDialogShowsTwentyRowsWithoutLeadingBlanks();
    void headingDialogTicksReachThePage();
    void headingDialogListsAVeryLongList();
    void cancelledRunOverAnEarlierPage_data();
    void cancelledRunOverAnEarlierPage();
    void libraryRowTakesTheStartOfTheText();
    void completedPageOffersItsPageAndFolder_data();
    void completedPageOffersItsPageAndFolder();
    void completedPageBoxNamesThePage();
    void openerEndsWithItsResult_data();
    void openerEndsWithItsResult();
    void failingOpenerIsReported_data();
    void failingOpenerIsReported();
    void fileManagerIsAskedOverTheSessionBus();
};

void TestWindowRuns::runTellsItsPhasesInOrder() {
    WindowFixture fixture([](ConversionOptions &o) {
        ToFileQuietly(o);
        o.AutoPar = true;
        o.ConfirmHeading = true;
        o.Stats = true;
        o.Library = true;
    });
    fixture.window->Preview()->SetPreviewText(TextWithHeadings(3));
    fixture.window->SetOutputFileName(fixture.Path(QStringLiteral("page.html")));
    QList<RunPhase> phases;
    connect(fixture.window.get(), &MainWindow::RunPhaseEntered,
            [&phases](RunPhase phase) { phases.append(phase); });
    // Set up before Convert(), because the dialog opens inside that call and nobody else is there
    // to close it.
    DialogAnswer<HeadingDialog> answer([](HeadingDialog *dialog) { dialog->accept(); });
    fixture.window->Convert();

    QVERIFY(answer.answered());
    // The list holds every entry into a phase, not the set of phases: Converting is expected again
    // after Statistics, and Delivery again after LibraryRow. One entry too many, or two in another
    // order, fails the comparison.
    const QList<RunPhase> expected{RunPhase::Analysis,      RunPhase::HeadingSearch,
                                   RunPhase::HeadingDialog, RunPhase::Converting,
                                   RunPhase::Statistics,    RunPhase::Converting,
                                   RunPhase::Delivery,      RunPhase::LibraryRow,
                                   RunPhase::Delivery,      RunPhase::Idle};
    QCOMPARE(phases, expected);
    QCOMPARE(fixture.desktop.messages.first(), Messages::Complete());
}

void TestWindowRuns::headingDialogShowsTwentyRowsWithoutLeadingBlanks() {
    WindowFixture fixture([](ConversionOptions &o) {
        ToFileQuietly(o);
        o.ConfirmHeading = true;
    });
    fixture.window->Preview()->SetPreviewText(TextWithHeadings(30));
    fixture.window->SetOutputFileName(fixture.Path(QStringLiteral("page.html")));
    QStringList firstRows;
    int rows = 0;
    int visibleRows = 0;
    DialogAnswer<HeadingDialog> answer([&](HeadingDialog *dialog) {
        QListView *list = dialog->FoundHeadingsList();
        rows = list->model()->rowCount();
        for (int i = 0; i < 2; ++i)
            firstRows.append(list->model()->index(i, 0).data().toString());
        // Whole rows only, by integer division: a viewport of 415 pixels with rows of 20 gives 20,
        // and the cut-off row does not count. It has to be measured here, while the dialog is on
        // the screen.
        visibleRows = list->viewport()->height() / list->sizeHintForRow(0);
        // The values were copied into locals above, so the dialog can go. What the run makes of
        // the refusal is not checked here.
        dialog->reject();
    });
    fixture.window->Convert();

    QVERIFY(answer.answered());
    QCOMPARE(rows, 30);
    QCOMPARE(firstRows, (QStringList{QStringLiteral("CHAPTER 1"), QStringLiteral("CHAPTER 2")}));
    QVERIFY2(visibleRows >= 20, qPrintable(QString::number(visibleRows)));
}

// "Uncheck all", then one row ticked by hand: only that line is a heading.
void TestWindowRuns::headingDialogTicksReachThePage() {
    WindowFixture fixture([](ConversionOptions &o) {
        ToFileQuietly(o);
        o.ConfirmHeading = true;
    });
    fixture.window->Preview()->SetPreviewText(TextWithHeadings(3));
    const QString target = fixture.Path(QStringLiteral("page.html"));
    fixture.window->SetOutputFileName(target);
    DialogAnswer<HeadingDialog> answer([](HeadingDialog *dialog) {
        // The order matters: the button clears every tick, so a row ticked before the click would
        // lose its tick again. The button is found by its object name, which must stay the same in
        // the dialog.
        dialog->findChild<QPushButton *>(QStringLiteral("uncheckAllButton"))->click();
        QAbstractItemModel *model = dialog->FoundHeadingsList()->model();
        model->setData(model->index(1, 0), Qt::Checked, Qt::CheckStateRole);
        dialog->accept();
    });
    fixture.window->Convert();

    QVERIFY(answer.answered());
    const QString page = QString::fromUtf8(ReadAll(target));
    // The closing tag is part of the search because the words alone prove nothing: an unticked
    // CHAPTER 1 may still stand in the page as plain text.
    QVERIFY2(page.contains(QStringLiteral("CHAPTER 2</H2>")), qPrintable(page));
    QVERIFY(!page.contains(QStringLiteral("CHAPTER 1</H2>")));
    QVERIFY(!page.contains(QStringLiteral("CHAPTER 3</H2>")));
}

// Three hundred thousand entries: every one is a row, read from the run's
// list, and a tick set in the dialog is the list's at once.
void TestWindowRuns::headingDialogListsAVeryLongList() {
    constexpr int Count = 300000;
    QString text;
    text.reserve(Count * 12);
    for (int i = 0; i < Count; ++i)
        text += QStringLiteral("  HEADING %1\n").arg(i);
    HeadingList headings;
    headings.SetSearchedText(text);
    qsizetype start = 0;
    for (int i = 0; i < Count; ++i) {
        const qsizetype end = text.indexOf(u'\n', start);
        // An entry is a view into `text`, not a copy, so `text` must stay unchanged for as long as
        // the list is used. For the first line, "  HEADING 0", the newline is at index 11: the
        // view takes 11 characters and the next search starts at 12.
        headings.append(HeadingEntry{QStringView(text).sliced(start, end - start), true});
        start = end + 1;
    }
    ConversionOptions options;
    HeadingDialog dialog(options, nullptr);
    int rows = 0;
    QString last;
    // The timer fires only once Confirm() runs an event loop, so this code works on the open
    // dialog. Should it not fire, `rows` stays 0 and the comparison below fails.
    QTimer::singleShot(0, [&] {
        QAbstractItemModel *model = dialog.FoundHeadingsList()->model();
        rows = model->rowCount();
        last = model->index(Count - 1, 0).data().toString();
        model->setData(model->index(Count - 1, 0), Qt::Unchecked, Qt::CheckStateRole);
        dialog.accept();
    });
    QVERIFY(dialog.Confirm(headings));
    QCOMPARE(rows, Count);
    QCOMPARE(last, QStringLiteral("HEADING %1").arg(Count - 1));
    // Row 299999 was unticked and row 299998 was left alone; checking both shows that the change
    // hit one entry and the right one.
    QVERIFY(!headings.at(Count - 1).confirmed);
    QVERIFY(headings.at(Count - 2).confirmed);
}

void TestWindowRuns::cancelledRunOverAnEarlierPage_data() {
    QTest::addColumn<bool>("earlierPage");
    QTest::addColumn<QList<bool>>("answers");
    QTest::addColumn<bool>("partialWritten");
    QTest::newRow("no earlier page: the partial page, no question")
        << false << QList<bool>() << true;
    // No answer is queued here, so the recorded desktop falls back on its default. The next row
    // differs only in its queued `true`.
    QTest::newRow("earlier page: kept by default") << true << QList<bool>() << false;
    QTest::newRow("earlier page: replaced when the user says so")
        << true << QList<bool>{true} << true;
}

void TestWindowRuns::cancelledRunOverAnEarlierPage() {
    QFETCH(bool, earlierPage);
    QFETCH(QList<bool>, answers);
    QFETCH(bool, partialWritten);
    WindowFixture fixture([](ConversionOptions &o) {
        ToFileQuietly(o);
        o.Library = true;
    });
    constexpr int Lines = 60000;
    QString text;
    for (int i = 0; i < Lines; ++i)
        text += QStringLiteral("line %1 of a long document with some words\n").arg(i);
    fixture.window->Preview()->SetPreviewText(text);
    const QString target = fixture.Path(QStringLiteral("large.html"));
    const QByteArray earlier = "<html>the complete page of an earlier run</html>";
    if (earlierPage)
        fixture.WriteFile(QStringLiteral("large.html"), earlier);
    fixture.window->SetOutputFileName(target);
    fixture.desktop.replaceAnswers = answers;
    const QByteArray libraryBefore = ReadAll(LibraryPagePath(fixture.app.ProgramFolder));
    // The key waits in the queue until the run lets pending events through.
    QCoreApplication::postEvent(fixture.window->TitleEdit(),
                                new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
    fixture.window->Convert();

    // The question is expected exactly once, naming the target, and only where a page would be
    // lost.
    QCOMPARE(fixture.desktop.replaceQuestions, earlierPage ? QStringList{target} : QStringList());
    const QByteArray page = ReadAll(target);
    QCOMPARE(page == earlier, !partialWritten);
    QCOMPARE(page.contains("line 0 of"), partialWritten);
    QVERIFY(!page.contains(QStringLiteral("line %1 of").arg(Lines - 1).toUtf8()));
    // The user chose: a kept page needs no message; a partial one says so.
    QCOMPARE(fixture.desktop.messages,
             partialWritten ? QStringList{Messages::CancelledPartialPage()} : QStringList());
    const QByteArray libraryAfter = ReadAll(LibraryPagePath(fixture.app.ProgramFolder));
    // The library follows the page: a partial page changes it, a kept page leaves it byte for byte
    // as it was.
    QCOMPARE(libraryAfter == libraryBefore, !partialWritten);
    QVERIFY(!fixture.app.RunUnderWay);
}

// The row of a long text: the sample past its first line, the title box.
void TestWindowRuns::libraryRowTakesTheStartOfTheText() {
    WindowFixture fixture([](ConversionOptions &o) {
        ToFileQuietly(o);
        o.Library = true;
    });
    QString text = QStringLiteral("  The Title Line  \nThe sample begins here");
    // Twenty thousand times 12 characters, after the 22 of the opening words, make a single line
    // of 240,022 characters, so the sample has to be cut from the middle of a line.
    for (int i = 0; i < 20000; ++i)
        text += QStringLiteral(" and goes on");
    text += QStringLiteral("\nsecond line\n");
    fixture.window->Preview()->SetPreviewText(text);
    fixture.window->Preview()->AppendEmptyLine(); // an edit: the text is read from the document
    fixture.window->TitleEdit()->setText(QStringLiteral("Window <Title>"));
    const QString target = fixture.Path(QStringLiteral("row.html"));
    fixture.window->SetOutputFileName(target);
    fixture.window->Convert();

    const QString library = QString::fromUtf8(ReadAll(LibraryPagePath(fixture.app.ProgramFolder)));
    // The expected row is built from the whole text, so reading only its start must lead to the
    // same row. The line ends are turned into CRLF first, as the row is also looked for with CRLF
    // between its lines.
    const QStringList expected = LibraryRowOf(
        target, QStringLiteral("Window <Title>"),
        fixture.window->Preview()->PreviewText().replace(u'\n', QStringLiteral("\r\n")),
        QLocale::system());
    QVERIFY2(library.contains(expected.join(QStringLiteral("\r\n"))), qPrintable(library));
    // The markup characters in the title must be escaped, or the title would become a tag in the
    // library page.
    QVERIFY(library.contains(QStringLiteral("Window &lt;Title&gt;")));
}

void TestWindowRuns::completedPageOffersItsPageAndFolder_data() {
    QTest::addColumn<CompletedPageChoice>("choice");
    QTest::addColumn<bool>("fileManagerAnswers");
    QTest::addColumn<QString>("opened"); // "page", "folder" or nothing
    QTest::addColumn<bool>("askedFileManager");
    QTest::newRow("OK: nothing opens") << CompletedPageChoice::Close << true << QString() << false;
    QTest::newRow("Open page: the page goes to the browser")
        << CompletedPageChoice::OpenPage << true << "page" << false;
    // These two rows differ only in whether the file manager answers. It is asked in both, and a
    // folder address is opened only when it does not answer.
    QTest::newRow("Show in folder: the file manager selects it")
        << CompletedPageChoice::ShowInFolder << true << QString() << true;
    QTest::newRow("Show in folder without a file manager: the folder opens")
        << CompletedPageChoice::ShowInFolder << false << "folder" << true;
}

void TestWindowRuns::completedPageOffersItsPageAndFolder() {
    QFETCH(CompletedPageChoice, choice);
    QFETCH(bool, fileManagerAnswers);
    QFETCH(QString, opened);
    QFETCH(bool, askedFileManager);
    WindowFixture fixture(ToFileQuietly);
    fixture.window->Preview()->SetPreviewText(QStringLiteral("Title\nSome words.\n"));
    const QString target = fixture.Path(QStringLiteral("done.html"));
    fixture.window->SetOutputFileName(target);
    fixture.desktop.completedPageAnswers = {choice};
    fixture.desktop.fileManagerAnswers = fileManagerAnswers;
    fixture.window->Convert();

    QCOMPARE(fixture.desktop.messages, QStringList{Messages::Complete()});
    QCOMPARE(fixture.desktop.completedPages, QStringList{target});
    // Left empty for the rows that open nothing; comparing whole lists then also catches an
    // address opened without need. For /tmp/x/done.html the folder case expects /tmp/x.
    QList<QUrl> expectedUrls;
    if (opened == QLatin1String("page"))
        expectedUrls.append(QUrl::fromLocalFile(target));
    else if (opened == QLatin1String("folder"))
        expectedUrls.append(QUrl::fromLocalFile(QFileInfo(target).absolutePath()));
    QCOMPARE(fixture.desktop.openedUrls, expectedUrls);
    // The file manager is given the page itself rather than its folder, so that it can select it.
    QCOMPARE(fixture.desktop.shownInFileManager,
             askedFileManager ? QStringList{QFileInfo(target).absoluteFilePath()} : QStringList());
}

namespace {

// The program's own boxes, with the hand-over to the desktop recorded.
class BoxDesktop : public Desktop {
public:
    QList<QUrl> openedUrls;
    QStringList messages;
    void ShowMessage(QWidget *, const QString &text) override { messages.append(text); }

protected:
    // Reports success for every address, so the caller sees the hand-over as done and no browser
    // starts.
    bool HandOverUrl(const QUrl &url) override {
        openedUrls.append(url);
        return true;
    }
};

// Leaves the opener out: the desktop's own, whatever it finds on the PATH.
class OpenerDesktop : public Desktop {
public:
    QStringList messages;
    void ShowMessage(QWidget *, const QString &text) override { messages.append(text); }
};

} // namespace

void TestWindowRuns::completedPageBoxNamesThePage() {
    QTemporaryDir folder;
    // The page is never written, as the box only names it. The blank in the name must come through
    // unchanged.
    const QString page = folder.filePath(QStringLiteral("written page.html"));
    BoxDesktop desktop;
    QString shownText;
    QStringList buttons;
    // AskAfterCompletedPage() does not return until the box is answered, so the timer is started
    // first and fires in the box's own event loop. Text and labels are copied before the click
    // that ends the box.
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box);
        QCOMPARE(box->objectName(), QStringLiteral("completedPageBox"));
        shownText = box->text();
        for (QAbstractButton *button : box->buttons())
            buttons.append(button->text());
        box->findChild<QPushButton *>(QStringLiteral("openPageButton"))->click();
    });
    const CompletedPageChoice choice = desktop.AskAfterCompletedPage(nullptr, page);

    QCOMPARE(choice, CompletedPageChoice::OpenPage);
    QCOMPARE(shownText, Messages::Complete() + u'\n' + page);
    // The labels are looked up one by one, so the box may have further buttons, such as the one
    // that just closes it.
    QVERIFY2(buttons.contains(QStringLiteral("Open page")), qPrintable(buttons.join(u'|')));
    QVERIFY(buttons.contains(QStringLiteral("Show in folder")));
}

namespace {

// A fake xdg-open in a folder of its own, which notes the address it got.
QString WriteOpener(const QTemporaryDir &bin, int exitCode) {
    const QString opener = bin.filePath(QStringLiteral("xdg-open"));
    QFile file(opener);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    // `$0` is the path the script was started by, so the note lands beside it as xdg-open.called.
    // The script uses only an absolute interpreter path and commands built into the shell, because
    // PATH holds nothing but this folder while it is started.
    file.write("#!/bin/sh\necho \"$1\" > \"$0.called\"\n");
    if (exitCode != 0)
        file.write("echo 'xdg-open: no method available' >&2\n");
    file.write("exit " + QByteArray::number(exitCode) + '\n');
    // Closing writes out the buffered lines, and it must come before the start: Linux refuses to
    // execute a file that is still open for writing.
    file.close();
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return opener;
}

// Puts `folder` alone on the PATH while it lives.
class PathOnly {
public:
    explicit PathOnly(const QString &folder) : m_path(qgetenv("PATH")) {
        qputenv("PATH", folder.toLocal8Bit());
    }
    // Being in the destructor, this also runs when a failing QVERIFY returns from the test early,
    // so later tests get the old PATH back.
    ~PathOnly() { qputenv("PATH", m_path); }
    PathOnly(const PathOnly &) = delete;
    PathOnly &operator=(const PathOnly &) = delete;

private:
    QByteArray m_path;
};

} // namespace

void TestWindowRuns::openerEndsWithItsResult_data() {
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<bool>("opened");
    QTest::newRow("the opener opens it") << 0 << true;
    QTest::newRow("the opener starts and fails (no method available)") << 3 << false;
}

void TestWindowRuns::openerEndsWithItsResult() {
    QFETCH(int, exitCode);
    QFETCH(bool, opened);
    QTemporaryDir bin;
    const QString opener = WriteOpener(bin, exitCode);
    const QString page = bin.filePath(QStringLiteral("a page.html"));
    // Empty means that no result has come yet, which a plain bool could not tell from a failed
    // opener.
    std::optional<bool> result;
    {
        PathOnly path(bin.path());
        // The return value only says that the opener was started; its exit status comes later
        // through the callback. PATH matters for the start alone, so it is restored before the
        // wait below.
        QVERIFY(
            OpenWithDesktopOpener(QUrl::fromLocalFile(page), [&result](bool ok) { result = ok; }));
    }
    QTRY_VERIFY(result.has_value());
    QCOMPARE(*result, opened);
    QFile called(opener + QStringLiteral(".called"));
    QVERIFY(called.open(QIODevice::ReadOnly));
    // The opener gets an address, not a path: the blank in "a page.html" may arrive as %20.
    // Parsing it back gives the path again, once the newline added by echo is trimmed.
    QCOMPARE(QUrl(QString::fromUtf8(called.readAll().trimmed())).toLocalFile(), page);
}

void TestWindowRuns::failingOpenerIsReported_data() {
    QTest::addColumn<bool>("openerPresent");
    QTest::newRow("the opener starts and fails") << true;
    QTest::newRow("no opener at all") << false;
}

// Help, the Library page and "Open page" all go through the desktop's opener.
void TestWindowRuns::failingOpenerIsReported() {
    QFETCH(bool, openerPresent);
    QTemporaryDir bin;
    if (openerPresent)
        WriteOpener(bin, 3);
    OpenerDesktop desktop;
    const QString page = bin.filePath(QStringLiteral("page.html"));
    {
        PathOnly path(bin.path());
        desktop.OpenPath(page);
    }
    // An opener that starts and then fails is known to have failed only when its process ends,
    // after OpenPath() has returned, so the test waits for the message.
    QTRY_COMPARE(desktop.messages.size(), 1);
    QVERIFY2(desktop.messages.first().contains(page), qPrintable(desktop.messages.first()));
}

namespace {

// A file manager on the session bus, as Nautilus or Dolphin offer it.
class FakeFileManager : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.FileManager1")
public:
    QStringList shown;
public slots:
    // D-Bus finds the slot by its name and argument types, so the unused second argument has to
    // stay. The addresses are appended, so a second call would show up in the comparison.
    void ShowItems(const QStringList &uris, const QString &startupId) {
        (void)startupId;
        shown += uris;
    }
};

} // namespace

// Show in folder asks the file manager to select the page; without one on the
// bus the caller hears of it (and opens the folder instead).
void TestWindowRuns::fileManagerIsAskedOverTheSessionBus() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        QSKIP("no session bus (the test runs under dbus-run-session when it is installed)");
    const QString page = QStringLiteral("/tmp/some folder/page.html");
    bool failed = false;
    // This half needs a bus on which no file manager answers; a real one would take the call and
    // the callback would not run.
    ShowItemInFileManager(page, [&failed] { failed = true; });
    QTRY_VERIFY_WITH_TIMEOUT(failed, 10000); // nobody answers yet

    FakeFileManager manager;
    QVERIFY(bus.registerService(QStringLiteral("org.freedesktop.FileManager1")));
    // The service name leads a caller to this connection and the object path leads to `manager`;
    // the call needs both. ShowItems is not marked scriptable, so it is exported only because all
    // slots are.
    QVERIFY(bus.registerObject(QStringLiteral("/org/freedesktop/FileManager1"), &manager,
                               QDBusConnection::ExportAllSlots));
    failed = false;
    ShowItemInFileManager(page, [&failed] { failed = true; });
    QTRY_COMPARE(manager.shown,
                 QStringList{QUrl::fromLocalFile(page).toString(QUrl::FullyEncoded)});
    QVERIFY(!failed);
    bus.unregisterObject(QStringLiteral("/org/freedesktop/FileManager1"));
    bus.unregisterService(QStringLiteral("org.freedesktop.FileManager1"));
}

// Makes the QApplication that windows and dialogs need. The moc file included after it holds the
// meta-objects of the Q_OBJECT classes defined in this source.
QTEST_MAIN(TestWindowRuns)
#include "test_window_runs.moc"
