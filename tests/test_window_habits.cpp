// SPDX-License-Identifier: GPL-3.0-or-later
// What users of other editors expect of the main window: recent files, Find
// and Replace, Ctrl+Q and Ctrl+Shift+Z, the document's name and edited mark
// in the title bar, a hint in the empty preview.

#include "test_mainwindow_support.h"

#include "settings/recentfiles.h"
#include "ui/common/filedialogs.h"
#include "ui/mainwindow/statuspanels.h"
#include "ui/mainwindow/windowedstart.h"
#include "ui/preview/findbar.h"
#include "ui/preview/previewedit.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>

using namespace quillmar;
using namespace quillmar::testing;

namespace {

QStringList MenuTexts(const QMenu *menu) {
    QStringList texts;
    for (const QAction *action : menu->actions())
        texts.append(action->text());
    return texts;
}

QString SelectedText(const MainWindow &window) {
    return window.Preview()->textCursor().selectedText();
}

} // namespace

class TestWindowHabits : public QObject {
    Q_OBJECT
private slots:
    void desktopFileNameIsTheLaunchersEntry();
    void recentListKeepsTheLatestTen_data();
    void recentListKeepsTheLatestTen();
    void recentFilesMenuOpensAndRemembers();
    void recentFileThatIsGoneLeavesTheList();
    void findGoesRoundTheText();
    void replaceAndReplaceAll();
    void quitAndRedoShortcuts();
    void titleBarNamesTheDocumentAndItsEdits();
    void emptyPreviewShowsAHint();
    void openDialogTakesANameAsTyped();
    void pastedFileShowsItsStart();
    void encodingInUseIsMarkedAndNamed_data();
    void encodingInUseIsMarkedAndNamed();
    void saveAsBoxLooksReadOnly();
};

void TestWindowHabits::recentListKeepsTheLatestTen_data() {
    QTest::addColumn<QStringList>("opened"); // in order
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("the latest first") << QStringList{"/a", "/b"} << QStringList{"/b", "/a"};
    QTest::newRow("opened again: moves to the top, once")
        << QStringList{"/a", "/b", "/a"} << QStringList{"/a", "/b"};
    QStringList twelve;
    for (int i = 1; i <= 12; ++i)
        twelve.append(QStringLiteral("/file%1").arg(i));
    QStringList latestTen;
    for (int i = 12; i >= 3; --i)
        latestTen.append(QStringLiteral("/file%1").arg(i));
    QTest::newRow("twelve opened: the latest ten") << twelve << latestTen;
}

void TestWindowHabits::recentListKeepsTheLatestTen() {
    QFETCH(QStringList, opened);
    QFETCH(QStringList, expected);
    RecentFiles recent;
    for (const QString &path : opened)
        AddRecentFile(recent, path);
    QCOMPARE(RecentFileList(recent), expected);
    RemoveRecentFile(recent, expected.first());
    QCOMPARE(RecentFileList(recent), expected.mid(1));
}

void TestWindowHabits::recentFilesMenuOpensAndRemembers() {
    auto fixture = std::make_unique<WindowFixture>();
    const QString first = fixture->WriteFile(QStringLiteral("first.txt"), "First text\n");
    const QString second = fixture->WriteFile(QStringLiteral("second & more.txt"), "Second\n");
    QVERIFY(!fixture->window->RecentMenu()->isEnabled());
    fixture->desktop.fileAnswers = {first};
    fixture->window->OpenFile();
    fixture->window->OpenDroppedFile(second);

    QMenu *menu = fixture->window->RecentMenu();
    QVERIFY(menu->isEnabled());
    QCOMPARE(MenuTexts(menu), (QStringList{QStringLiteral("&1 ") +
                                               QString(second).replace(u'&', QStringLiteral("&&")),
                                           QStringLiteral("&2 ") + first}));
    menu->actions().at(1)->trigger();
    QCOMPARE(fixture->window->Preview()->PreviewText(), QStringLiteral("First text\n\n"));
    QCOMPARE(RecentFileList(fixture->app.State.Recent), (QStringList{first, second}));

    // Kept in the settings: a new window over the same folder lists them too.
    fixture->window->close();
    const QString folder = fixture->app.ProgramFolder;
    ApplicationState app;
    app.ProgramFolder = folder;
    LoadSettingsAtStartUp(app);
    RecordingDesktop desktop;
    MainWindow again(app, desktop);
    QCOMPARE(MenuTexts(again.RecentMenu()).size(), 2);
    QCOMPARE(RecentFileList(app.State.Recent), (QStringList{first, second}));
}

void TestWindowHabits::recentFileThatIsGoneLeavesTheList() {
    WindowFixture fixture;
    const QString gone = fixture.WriteFile(QStringLiteral("gone.txt"), "soon gone\n");
    fixture.window->OpenDroppedFile(gone);
    fixture.window->Preview()->SetPreviewText(QStringLiteral("other text"));
    QVERIFY(QFile::remove(gone));
    fixture.window->OpenRecentFile(gone);

    QCOMPARE(fixture.desktop.messages.size(), 1);
    QVERIFY2(fixture.desktop.messages.first().contains(gone),
             qPrintable(fixture.desktop.messages.first()));
    QVERIFY(RecentFileList(fixture.app.State.Recent).isEmpty());
    QVERIFY(!fixture.window->RecentMenu()->isEnabled());
    QCOMPARE(fixture.window->Preview()->PreviewText(), QStringLiteral("other text"));
}

void TestWindowHabits::findGoesRoundTheText() {
    WindowFixture fixture;
    MainWindow &window = *fixture.window;
    QVERIFY(QTest::qWaitForWindowActive(&window)); // for the window's shortcuts
    window.Preview()->SetPreviewText(QStringLiteral("one Word\ntwo word\nthree WORD"));
    window.Preview()->setFocus();
    FindBar *bar = window.FindPanel();
    QVERIFY(!bar->isVisible());
    QTest::keyClick(window.Preview(), Qt::Key_F, Qt::ControlModifier);
    QVERIFY(bar->isVisible());
    QVERIFY(!bar->ReplaceEdit()->isVisible());
    QCOMPARE(QApplication::focusWidget(), bar->FindEdit());
    QTest::keyClicks(bar->FindEdit(), QStringLiteral("word"));
    QTest::keyClick(bar->FindEdit(), Qt::Key_Return);
    QCOMPARE(window.Preview()->textCursor().selectionStart(), 4);
    // F3 goes on, also from the preview, and round the end to the start.
    window.Preview()->setFocus();
    QTest::keyClick(window.Preview(), Qt::Key_F3);
    QCOMPARE(window.Preview()->textCursor().selectionStart(), 13);
    QTest::keyClick(window.Preview(), Qt::Key_F3);
    QCOMPARE(SelectedText(window), QStringLiteral("WORD"));
    QTest::keyClick(window.Preview(), Qt::Key_F3);
    QCOMPARE(window.Preview()->textCursor().selectionStart(), 4);
    // With the case matched only the small one is found; a missing text says so.
    bar->MatchCaseBox()->setChecked(true);
    QVERIFY(bar->FindNext());
    QCOMPARE(window.Preview()->textCursor().selectionStart(), 13);
    bar->FindEdit()->setText(QStringLiteral("absent"));
    QVERIFY(!bar->FindNext());
    QVERIFY(!bar->StatusLabel()->text().isEmpty());
    // Escape in the bar closes it and the preview has the focus again.
    QTest::keyClick(bar->FindEdit(), Qt::Key_Escape);
    QVERIFY(!bar->isVisible());
    QCOMPARE(QApplication::focusWidget(), window.Preview());
}

void TestWindowHabits::replaceAndReplaceAll() {
    WindowFixture fixture;
    MainWindow &window = *fixture.window;
    const QString text = QStringLiteral("cat and cat\nand a Cat");
    QVERIFY(QTest::qWaitForWindowActive(&window));
    window.Preview()->SetPreviewText(text);
    window.Preview()->setFocus();
    QTest::keyClick(window.Preview(), Qt::Key_H, Qt::ControlModifier);
    FindBar *bar = window.FindPanel();
    QVERIFY(bar->ReplaceEdit()->isVisible());
    bar->FindEdit()->setText(QStringLiteral("cat"));
    bar->ReplaceEdit()->setText(QStringLiteral("dog"));
    // The first Replace finds; the next replaces what it found and finds on.
    bar->ReplaceCurrent();
    QCOMPARE(window.Preview()->PreviewText(), text);
    bar->ReplaceCurrent();
    QCOMPARE(window.Preview()->PreviewText(), QStringLiteral("dog and cat\nand a Cat"));
    QCOMPARE(bar->ReplaceAll(), 2);
    QCOMPARE(window.Preview()->PreviewText(), QStringLiteral("dog and dog\nand a dog"));
    // One undo step takes Replace all back.
    window.UndoEdit();
    QCOMPARE(window.Preview()->PreviewText(), QStringLiteral("dog and cat\nand a Cat"));
    // A text being converted (read-only) is not changed.
    window.Preview()->setReadOnly(true);
    QCOMPARE(bar->ReplaceAll(), 0);
    window.Preview()->setReadOnly(false);
}

void TestWindowHabits::quitAndRedoShortcuts() {
    WindowFixture fixture;
    MainWindow &window = *fixture.window;
    QVERIFY(QTest::qWaitForWindowActive(&window));
    PreviewEdit *preview = window.Preview();
    preview->setFocus();
    QTest::keyClicks(preview, QStringLiteral("abc"));
    window.UndoEdit();
    QCOMPARE(preview->PreviewText(), QString());
    // Ctrl+Shift+Z redoes beside Ctrl+Y, in the preview and from the other controls.
    QTest::keyClick(preview, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(preview->PreviewText(), QStringLiteral("abc"));
    window.UndoEdit();
    window.ApplyTitleBox()->setFocus();
    QTest::keyClick(window.ApplyTitleBox(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(preview->PreviewText(), QStringLiteral("abc"));
    // Ctrl+Q quits as Shift+F4 does (the text is asked about first).
    preview->document()->setModified(false);
    QTest::keyClick(window.ApplyTitleBox(), Qt::Key_Q, Qt::ControlModifier);
    QCOMPARE(fixture.desktop.quitRequests, 1);
    QTest::keyClick(window.ApplyTitleBox(), Qt::Key_F4, Qt::ShiftModifier);
    QCOMPARE(fixture.desktop.quitRequests, 2);
}

void TestWindowHabits::titleBarNamesTheDocumentAndItsEdits() {
    WindowFixture fixture([](ConversionOptions &o) {
        o.ConfirmHeading = false;
        o.ViewResults = false;
        o.Library = false;
    });
    MainWindow &window = *fixture.window;
    QVERIFY(!window.windowTitle().contains(QStringLiteral(".txt")));
    QVERIFY(!window.isWindowModified());
    const QString book = fixture.WriteFile(QStringLiteral("book.txt"), "A book\n");
    window.OpenDroppedFile(book);
    QVERIFY2(window.windowTitle().startsWith(QStringLiteral("book.txt[*]")),
             qPrintable(window.windowTitle()));
    QVERIFY(window.windowTitle().endsWith(window.Caption()));
    QVERIFY(!window.isWindowModified());
    window.Preview()->setFocus();
    QTest::keyClicks(window.Preview(), QStringLiteral("edited "));
    QVERIFY(window.isWindowModified());
    // A converted text counts as saved.
    window.SetOutputFileName(fixture.Path(QStringLiteral("book.html")));
    window.Convert();
    QVERIFY(!window.isWindowModified());
    // A new text has no name.
    window.NewFile();
    QVERIFY(!window.windowTitle().contains(QStringLiteral("book.txt")));
}

void TestWindowHabits::emptyPreviewShowsAHint() {
    WindowFixture fixture;
    const QString hint = fixture.window->Preview()->placeholderText();
    for (const char *what : {"Ctrl+O", "Ctrl+I", "drop", "type"})
        QVERIFY2(hint.contains(QLatin1String(what)), what);
}

// "All files" or not, a name typed without an extension is the file opened.
void TestWindowHabits::openDialogTakesANameAsTyped() {
    WindowFixture fixture;
    fixture.WriteFile(QStringLiteral("NEWS"), "News of the release\n");
    QString suffix = QStringLiteral("unset");
    DialogAnswer<QFileDialog> answer([&](QFileDialog *dialog) {
        suffix = dialog->defaultSuffix();
        auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        QVERIFY(name);
        name->setText(QStringLiteral("NEWS"));
        static_cast<QDialog *>(dialog)->accept(); // as the Open button does
    });
    const QStringList chosen = AskDocumentsToOpen(fixture.window.get(), fixture.folder.path());
    QVERIFY(answer.answered());
    QCOMPARE(suffix, QString());
    QCOMPARE(chosen, QStringList{fixture.Path(QStringLiteral("NEWS"))});
}

void TestWindowHabits::pastedFileShowsItsStart() {
    WindowFixture fixture;
    QString text = QStringLiteral("The first line of the pasted text\n");
    for (int i = 0; i < 2000; ++i)
        text += QStringLiteral("line %1\n").arg(i);
    QApplication::clipboard()->setText(text);
    fixture.window->PasteFile();
    PreviewEdit *preview = fixture.window->Preview();
    QCOMPARE(preview->textCursor().position(), 0);
    QCOMPARE(preview->verticalScrollBar()->value(), 0);
    QVERIFY(preview->viewport()->rect().contains(preview->cursorRect()));
}

void TestWindowHabits::encodingInUseIsMarkedAndNamed_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("encoding");
    QTest::newRow("UTF-8") << QByteArray("Gr\xC3\xBC\xC3\x9F Gott\n") << "UTF-8";
    QTest::newRow("UTF-16LE with its mark") << QByteArray("\xFF\xFEH\0i\0\n\0", 8) << "UTF-16LE";
    QTest::newRow("Russian DOS text")
        << QByteArray("\x8F\xE0\xA8\xA2\xA5\xE2 \xAC\xA8\xE0\r\n") << "IBM866";
}

void TestWindowHabits::encodingInUseIsMarkedAndNamed() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, encoding);
    WindowFixture fixture;
    QVERIFY(fixture.window->StatusPanels()->EncodingText().isEmpty());
    fixture.desktop.fileAnswers = {fixture.WriteFile(QStringLiteral("text.txt"), bytes)};
    fixture.window->OpenFile();
    QCOMPARE(fixture.window->StatusPanels()->EncodingText(), encoding);
    QStringList marked;
    for (const QAction *item : fixture.window->ReopenMenu()->actions()) {
        if (item->isChecked())
            marked.append(item->data().toString());
    }
    QCOMPARE(marked, QStringList{encoding});
    // Reopened in another encoding: that one is marked and named.
    for (QAction *item : fixture.window->ReopenMenu()->actions()) {
        if (item->data().toByteArray() == "KOI8-R")
            item->trigger();
    }
    QCOMPARE(fixture.window->StatusPanels()->EncodingText(), QStringLiteral("KOI8-R"));
    marked.clear();
    for (const QAction *item : fixture.window->ReopenMenu()->actions()) {
        if (item->isChecked())
            marked.append(item->data().toString());
    }
    QCOMPARE(marked, QStringList{QStringLiteral("KOI8-R")});
    // A new text has none.
    fixture.window->NewFile();
    QVERIFY(fixture.window->StatusPanels()->EncodingText().isEmpty());
}

void TestWindowHabits::saveAsBoxLooksReadOnly() {
    WindowFixture fixture;
    QLineEdit *saveAs = fixture.window->OutputNameEdit();
    QVERIFY(saveAs->isReadOnly());
    const QPalette system;
    QCOMPARE(saveAs->palette().color(QPalette::Base), system.color(QPalette::Window));
    // The title box, which takes typing, keeps an edit box's colour.
    QCOMPARE(fixture.window->TitleEdit()->palette().color(QPalette::Base),
             system.color(QPalette::Base));
    QVERIFY(system.color(QPalette::Base) != system.color(QPalette::Window));
}

// Wayland compositors and docks match a window to its launcher by the app id,
// which Qt takes from the desktop file name: it must be the id of the desktop
// entry that is installed and that the AppStream data names.
void TestWindowHabits::desktopFileNameIsTheLaunchersEntry() {
    DeclareDesktopEntry();
    const QString id = QGuiApplication::desktopFileName();
    QCOMPARE(id, QStringLiteral("quillmar"));
    const QString resources = QStringLiteral(QUILLMAR_TEST_DATA "/../../resources/");
    QVERIFY(QFileInfo::exists(resources + id + QStringLiteral(".desktop")));
    QFile metainfo(resources + QStringLiteral("org.quillmar.quillmar.metainfo.xml"));
    QVERIFY(metainfo.open(QIODevice::ReadOnly));
    QVERIFY(metainfo.readAll().contains("<launchable type=\"desktop-id\">" + id.toUtf8() +
                                        ".desktop</launchable>"));
}

QTEST_MAIN(TestWindowHabits)
#include "test_window_habits.moc"
