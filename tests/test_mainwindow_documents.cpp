// SPDX-License-Identifier: GPL-3.0-or-later
// The commands that put a document into the main window's preview and name
// its output file: Open file, Paste file, a dropped file, New file, Generate
// file name (with the mask placeholders and the counter) and Save to file.

#include "test_mainwindow_support.h"

#include "ui/mainwindow/commands.h"
#include "ui/preview/previewedit.h"
#include "workflow/messages.h"

#include <QClipboard>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QStringEncoder>
#include <QTextCursor>
#include <QTextDocument>

using namespace quillmar;
using namespace quillmar::testing;

namespace {

// "Привет, мир" and a few more Cyrillic lines in code page 866: eleven lines
// that each hold several of the DOS marker letters.
QByteArray DosCyrillicText() {
    const QString line =
        QStringLiteral("Вперёд к звёздам: правда, надежда, покой, Пётр, Нина, Кира");
    QStringList lines;
    for (int i = 0; i < 12; ++i)
        lines.append(line);
    QStringEncoder encoder("IBM866");
    // encode() hands back a lazy result that refers to the encoder, so it is stored as a
    // QByteArray here, while the encoder still exists. The CRLF between the joined lines is part
    // of what makes this a DOS text.
    QByteArray bytes = encoder.encode(lines.join(QStringLiteral("\r\n")));
    return bytes;
}

// Plays a file drag from outside the program: an enter event and then a drop, both at the centre
// of the preview's viewport. The order matters, because Qt hands a drop to the widget that
// accepted the drag enter before it. sendEvent() returns only after the event is handled, so
// callers can check the window straight away. The events merely point to the mime data, which is
// why it is deleted last.
void DropFile(MainWindow &window, const QString &path) {
    auto *data = new QMimeData;
    data->setUrls({QUrl::fromLocalFile(path)});
    QWidget *target = window.Preview()->viewport();
    const QPoint point = target->rect().center();
    // The preview passes file drags on to the window, which takes the drop.
    QDragEnterEvent enter(point, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QDropEvent drop(point, Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    delete data;
}

} // namespace

// QtTest runs the private slots in the order they are declared, and a slot ending in _data is not
// a test but fills the table of rows for the slot of the same name. Each test builds its own
// WindowFixture, so windows and options do not carry over from one to the next. The clipboard is
// shared by the whole process, so a test that depends on its contents has to set them first.
class TestMainWindowDocuments : public QObject {
    Q_OBJECT

private slots:
    void openFileShowsTitleAndProposedName_data();
    void openFileShowsTitleAndProposedName();
    void openFileCancelledChangesNothing();
    void failedOpenKeepsTheDocument_data();
    void failedOpenKeepsTheDocument();
    void namedFileRefusedKeepsTheWindow();
    void binaryFileAsksBeforeLoading_data();
    void binaryFileAsksBeforeLoading();
    void editedTextAsksBeforeItIsDiscarded_data();
    void editedTextAsksBeforeItIsDiscarded();
    void openDosTextConvertsItWhileDropLoadsItUnconverted();
    void openRtfShowsItsFormatting();
    void pasteFileTakesClipboardText();
    void pasteFileWithoutTextOnlyReports_data();
    void pasteFileWithoutTextOnlyReports();
    void droppedFileIsLoadedAndNamed();
    void droppedUnreadableFileReportsAndKeepsName();
    void strayByteIsReadAndReported_data();
    void strayByteIsReadAndReported();
    void reopenWithEncodingIsRememberedForTheFile();
    void newFileWithoutGenerationLeavesBareFolder();
    void generatedNamesFollowTheMask_data();
    void generatedNamesFollowTheMask();
    void saveToFileKeepsOutputName();
};

void TestMainWindowDocuments::openFileShowsTitleAndProposedName_data() {
    QTest::addColumn<int>("wayOfGen");
    QTest::addColumn<bool>("savePaths");
    QTest::addColumn<int>("ext");
    QTest::addColumn<QString>("expectedName");
    QTest::addColumn<bool>("inSavePath");
    // The rows change one thing at a time against this one: where the page goes, whether .html
    // replaces the old extension or follows it, and whether the name comes from the file or from
    // its first line.
    QTest::newRow("nominal: default naming changes the extension, in SavePath")
        << 1 << true << 1 << "notes.html" << true;
    QTest::newRow("SavePaths off: beside the source") << 1 << false << 1 << "notes.html" << false;
    QTest::newRow("Ext 0: .html appended") << 1 << true << 0 << "notes.txt.html" << true;
    // Here the name comes from the text's first line, so "notes" does not appear in it, and the
    // spaces around that line are gone.
    QTest::newRow("WayOfGen 0 with the first line rule")
        << 0 << true << 1 << "A Tale of Two Lines.html" << true;
}

void TestMainWindowDocuments::openFileShowsTitleAndProposedName() {
    QFETCH(int, wayOfGen);
    QFETCH(bool, savePaths);
    QFETCH(int, ext);
    QFETCH(QString, expectedName);
    QFETCH(bool, inSavePath);
    WindowFixture fixture([&](ConversionOptions &o) {
        o.WayOfGen = wayOfGen;
        o.GenVariants = 0;
        o.SavePaths = savePaths;
        o.Ext = ext;
    });
    QDir(fixture.folder.path()).mkdir(QStringLiteral("texts"));
    QDir(fixture.folder.path()).mkdir(QStringLiteral("out"));
    // SavePath can only be set once the fixture has made its temporary folder, so this is not done
    // in the options callback above. It ends in a slash because names are put straight after it,
    // as in the expected value below.
    fixture.app.Options.SavePath = fixture.Path(QStringLiteral("out")) + u'/';
    const QString source = fixture.WriteFile(QStringLiteral("texts/notes.txt"),
                                             "  A Tale of Two Lines  \r\nsecond line\r\n");
    // The answer for the file dialog has to be queued before the command runs, since OpenFile()
    // asks for it and finishes within the call.
    fixture.desktop.fileAnswers = {source};
    fixture.window->OpenFile();

    QCOMPARE(fixture.desktop.windowDialogFolders.size(), 1);
    QCOMPARE(fixture.window->TitleEdit()->text(), QStringLiteral("A Tale of Two Lines"));
    // With SavePaths on, the page goes to SavePath; with it off, it goes to the folder of the
    // source, here texts/. The two folders differ, so a name put in the wrong one fails the
    // comparison.
    const QString folder =
        inSavePath ? fixture.app.Options.SavePath : fixture.Path(QStringLiteral("texts")) + u'/';
    QCOMPARE(fixture.window->OutputFileName(), folder + expectedName);
    QCOMPARE(fixture.window->OutputNameEdit()->text(), folder + expectedName);
    QCOMPARE(fixture.window->OutputNameEdit()->toolTip(), folder + expectedName);
    // One more empty line than the file had.
    QCOMPARE(fixture.window->Preview()->PreviewText(),
             QStringLiteral("  A Tale of Two Lines  \nsecond line\n\n"));
    // Opening through the dialog moves OpenPath to the folder of the chosen file, again with a
    // slash at the end. A drop leaves it alone, as droppedFileIsLoadedAndNamed() checks.
    QCOMPARE(fixture.app.Options.OpenPath, fixture.Path(QStringLiteral("texts")) + u'/');
    QVERIFY(fixture.desktop.messages.isEmpty());
}

void TestMainWindowDocuments::openFileCancelledChangesNothing() {
    WindowFixture fixture;
    fixture.window->Preview()->SetPreviewText(QStringLiteral("kept text"));
    fixture.window->SetOutputFileName(fixture.Path(QStringLiteral("kept.html")));
    const QString openPath = fixture.app.Options.OpenPath;
    fixture.window->OpenFile(); // the open dialog is cancelled

    // Shows that the dialog really was asked for. Without this the checks below would also pass if
    // OpenFile() had returned at once.
    QCOMPARE(fixture.desktop.windowDialogFolders.size(), 1);
    QCOMPARE(fixture.window->Preview()->PreviewText(), QStringLiteral("kept text"));
    QCOMPARE(fixture.window->OutputFileName(), fixture.Path(QStringLiteral("kept.html")));
    QCOMPARE(fixture.app.Options.OpenPath, openPath);
}

void TestMainWindowDocuments::failedOpenKeepsTheDocument_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("missing file") << "missing";
    QTest::newRow("a folder") << "folder";
    QTest::newRow("no permission to read") << "unreadable";
}

// A file that cannot be opened or read leaves the preview, its undo history,
// the title and the output name exactly as they were: the next Convert must
// not replace the first document's page with an empty one.
void TestMainWindowDocuments::failedOpenKeepsTheDocument() {
    QFETCH(QString, kind);
    WindowFixture fixture;
    const QString first = fixture.WriteFile(QStringLiteral("first.txt"), "First Title\nbody\n");
    fixture.desktop.fileAnswers = {first};
    fixture.window->OpenFile();
    PreviewEdit *preview = fixture.window->Preview();
    QTextCursor cursor(preview->document());
    // The typed word goes at the end of the text, which gives the document an undo history and
    // marks it as edited. Both are needed for what follows.
    cursor.movePosition(QTextCursor::End);
    preview->setTextCursor(cursor);
    QTest::keyClicks(preview, QStringLiteral("typed"));
    const QString text = preview->PreviewText();
    const QString title = fixture.window->TitleEdit()->text();
    const QString outputName = fixture.window->OutputFileName();
    // A precondition of the test: if typing had left nothing to undo, the checks of the undo
    // history after the failed open would prove nothing.
    QVERIFY(preview->document()->isUndoAvailable());

    // The three kinds share one path. For "missing" nothing is created there, for "folder" a
    // directory takes the name, and for "unreadable" a real file loses its permissions.
    QString failing = fixture.Path(QStringLiteral("second.txt"));
    if (kind == QLatin1String("folder")) {
        QVERIFY(QDir(fixture.folder.path()).mkdir(QStringLiteral("second.txt")));
    } else if (kind == QLatin1String("unreadable")) {
        fixture.WriteFile(QStringLiteral("second.txt"), "Second\n");
        QFile::setPermissions(failing, QFileDevice::Permissions());
        // Taking the permissions away does not stop a privileged user from reading the file. The
        // probe finds that out, and the row is skipped because the open would succeed.
        QFile probe(failing);
        if (probe.open(QIODevice::ReadOnly))
            QSKIP("this user reads files without read permission (root)");
    }
    // The typed word makes Open ask about the edited text first. Discard lets it go on to the
    // failing file, so the text must survive even after the user has agreed to lose it.
    fixture.desktop.saveAnswers = {QMessageBox::Discard};
    fixture.desktop.fileAnswers = {failing};
    fixture.window->OpenFile();

    QCOMPARE(fixture.desktop.messages.size(), 1);
    QVERIFY2(fixture.desktop.messages.first().contains(QStringLiteral("second.txt")),
             qPrintable(fixture.desktop.messages.first()));
    QCOMPARE(preview->PreviewText(), text);
    QCOMPARE(fixture.window->TitleEdit()->text(), title);
    QCOMPARE(fixture.window->OutputFileName(), outputName);
    QCOMPARE(fixture.window->OutputNameEdit()->text(), outputName);
    QVERIFY(preview->document()->isUndoAvailable());
    QVERIFY(fixture.window->Command(CommandId::Undo)->isEnabled());
    // An enabled Undo command alone could belong to an emptied history, so one step is really
    // undone and must change the text.
    preview->UndoEdit();
    QVERIFY(preview->PreviewText() != text);
}

// The file of `quillmar --open` that Open refuses is said as Open says it, and
// the window stays for the user.
void TestMainWindowDocuments::namedFileRefusedKeepsTheWindow() {
    WindowFixture fixture;
    fixture.window->Preview()->SetPreviewText(QStringLiteral("kept text"));
    // A folder with a text file's name: the path exists, yet there is nothing in it to read as a
    // document.
    QVERIFY(QDir(fixture.folder.path()).mkdir(QStringLiteral("notes.txt")));
    fixture.window->OpenNamedFile(fixture.Path(QStringLiteral("notes.txt")));
    // Comparing the whole list also proves that there was exactly one message.
    QCOMPARE(fixture.desktop.messages, QStringList{fixture.Path(QStringLiteral("notes.txt")) +
                                                   QStringLiteral(": Is a directory")});
    QCOMPARE(fixture.desktop.quitRequests, 0);
    QCOMPARE(fixture.window->Preview()->PreviewText(), QStringLiteral("kept text"));
}

void TestMainWindowDocuments::binaryFileAsksBeforeLoading_data() {
    QTest::addColumn<QString>("how"); // Open, a drop, or the file of --open
    QTest::addColumn<bool>("answer");
    QTest::newRow("nominal: Open, No keeps the document") << "open" << false;
    QTest::newRow("Open, Yes loads it as text") << "open" << true;
    QTest::newRow("drop, No keeps the document") << "drop" << false;
    QTest::newRow("--open, No keeps the document") << "named" << false;
    QTest::newRow("--open, Yes loads it as text") << "named" << true;
}

void TestMainWindowDocuments::binaryFileAsksBeforeLoading() {
    QFETCH(QString, how);
    QFETCH(bool, answer);
    WindowFixture fixture;
    fixture.window->Preview()->SetPreviewText(QStringLiteral("kept text"));
    fixture.window->SetOutputFileName(fixture.Path(QStringLiteral("kept.html")));
    // A program file: it passes for text by the DOS test alone.
    QFile program(QCoreApplication::applicationFilePath());
    QVERIFY(program.open(QIODevice::ReadOnly));
    const QString binary = fixture.WriteFile(QStringLiteral("tool.txt"), program.read(65536));
    fixture.desktop.yesNoAnswers = {answer};
    if (how == QLatin1String("drop")) {
        DropFile(*fixture.window, binary);
    } else if (how == QLatin1String("named")) {
        fixture.window->OpenNamedFile(binary);
    } else {
        fixture.desktop.fileAnswers = {binary};
        fixture.window->OpenFile();
    }

    // The full list is compared, so the question must come exactly once whichever way the file
    // arrived, and with the path written in the platform's own separators.
    QCOMPARE(fixture.desktop.yesNoQuestions,
             QStringList{QDir::toNativeSeparators(binary) +
                         QStringLiteral(" looks like a binary file. Load it as text?")});
    if (answer) {
        QVERIFY(fixture.window->Preview()->PreviewText() != QStringLiteral("kept text"));
        // A file loaded after Yes is named like any other: tool.txt becomes tool.html in SavePath.
        QCOMPARE(fixture.window->OutputFileName(), fixture.app.Options.SavePath + "tool.html");
    } else {
        QCOMPARE(fixture.window->Preview()->PreviewText(), QStringLiteral("kept text"));
        QCOMPARE(fixture.window->OutputFileName(), fixture.Path(QStringLiteral("kept.html")));
    }
    // Text files load without the question.
    fixture.desktop.yesNoQuestions.clear();
    fixture.desktop.fileAnswers = {fixture.WriteFile(QStringLiteral("plain.txt"), "Plain\n")};
    fixture.window->OpenFile();
    QVERIFY(fixture.desktop.yesNoQuestions.isEmpty());
    QCOMPARE(fixture.window->TitleEdit()->text(), QStringLiteral("Plain"));
}

void TestMainWindowDocuments::editedTextAsksBeforeItIsDiscarded_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("edited");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("replaced");
    const int save = QMessageBox::Save;
    const int discard = QMessageBox::Discard;
    const int cancel = QMessageBox::Cancel;
    // Five commands with four rows each give twenty cases. The answer 0 stands for "no question
    // expected", and "replaced" says whether the command went through, which for Close and Exit
    // means that the window closed or the program asked to quit.
    for (const char *command : {"New", "Open", "Paste file", "Close", "Exit"}) {
        // Kept as a QByteArray so that + joins the texts of the row name; two plain char pointers
        // could not be added.
        const QByteArray tag(command);
        const QString name = QString::fromLatin1(command);
        QTest::newRow(tag + ": unedited, no question") << name << false << 0 << true;
        QTest::newRow(tag + ": Cancel keeps the text") << name << true << cancel << false;
        QTest::newRow(tag + ": Discard goes on") << name << true << discard << true;
        QTest::newRow(tag + ": Save converts, then goes on") << name << true << save << true;
    }
}

void TestMainWindowDocuments::editedTextAsksBeforeItIsDiscarded() {
    QFETCH(QString, command);
    QFETCH(bool, edited);
    QFETCH(int, answer);
    QFETCH(bool, replaced);
    // The Save rows run a whole conversion inside the command. These options keep the heading
    // dialog, the browser and the library out of it, so the only question left is the one about
    // the edited text.
    WindowFixture fixture([](ConversionOptions &o) {
        o.ViewResults = false;
        o.Library = false;
        o.ConfirmHeading = false;
    });
    const QString first = fixture.WriteFile(QStringLiteral("first.txt"), "First\nbody\n");
    const QString second = fixture.WriteFile(QStringLiteral("second.txt"), "Second\nbody\n");
    fixture.desktop.fileAnswers = {first};
    fixture.window->OpenFile();
    // The page's name is taken now because New, Open and Paste file give the window another one,
    // while Save must write to the name the edited text had.
    const QString page = fixture.window->OutputFileName();
    PreviewEdit *preview = fixture.window->Preview();
    if (edited)
        QTest::keyClicks(preview, QStringLiteral("Edited "));
    const QString text = preview->PreviewText();
    // In the unedited rows no answer is queued, and the count of questions further down must then
    // be zero.
    if (answer)
        fixture.desktop.saveAnswers = {QMessageBox::StandardButton(answer)};
    // Set for all the commands, though only Paste file is meant to read it. The text differs from
    // both files, so a paste that went through shows in the preview.
    QApplication::clipboard()->setText(QStringLiteral("Pasted\n"));
    fixture.desktop.messages.clear();

    bool closed = false;
    if (command == QLatin1String("New")) {
        fixture.window->NewFile();
    } else if (command == QLatin1String("Open")) {
        fixture.desktop.fileAnswers = {second};
        fixture.window->OpenFile();
    } else if (command == QLatin1String("Paste file")) {
        fixture.window->PasteFile();
    } else if (command == QLatin1String("Close")) {
        closed = fixture.window->close();
    } else {
        fixture.window->ExitProgram();
        closed = fixture.desktop.quitRequests == 1;
    }

    // Edited text must be asked about once and not again on the way, for instance after Save has
    // converted it; unedited text must not be asked about at all.
    QCOMPARE(fixture.desktop.saveQuestions.size(), edited ? 1 : 0);
    if (command == QLatin1String("Close") || command == QLatin1String("Exit"))
        QCOMPARE(closed, replaced);
    else
        QCOMPARE(preview->PreviewText() == text, !replaced);
    // Save wrote the edited text's page before it went.
    const QString written = QString::fromUtf8(WindowFixture::ReadFile(page));
    // "Edited" can reach the page only through the conversion that Save starts. After Cancel or
    // Discard, and in the unedited rows, it must not be there.
    QCOMPARE(written.contains(QStringLiteral("Edited")), answer == QMessageBox::Save);
    if (answer == QMessageBox::Save)
        QCOMPARE(fixture.desktop.messages, QStringList{Messages::Complete()});
}

void TestMainWindowDocuments::openDosTextConvertsItWhileDropLoadsItUnconverted() {
    WindowFixture fixture;
    const QString source = fixture.WriteFile(QStringLiteral("dos.txt"), DosCyrillicText());
    const QString caption = fixture.window->windowTitle();
    QStringList captions;
    QList<Qt::CursorShape> pointersWhileLoading;
    // The signal is emitted within the call that changes the caption, so this lambda sees the
    // window in the middle of loading. It records the caption and, if an override pointer is set
    // at that moment, its shape.
    QObject::connect(fixture.window.get(), &QWidget::windowTitleChanged, [&](const QString &title) {
        captions.append(title);
        if (const QCursor *pointer = QApplication::overrideCursor())
            pointersWhileLoading.append(pointer->shape());
    });
    fixture.desktop.fileAnswers = {source};
    fixture.window->OpenFile();
    QCOMPARE(fixture.desktop.windowDialogFolders.size(), 1);
    QVERIFY2(fixture.window->TitleEdit()->text().startsWith(QStringLiteral("Вперёд к звёздам")),
             qPrintable(fixture.window->TitleEdit()->text()));
    // The caption says so while the DOS text is converted; otherwise it shows
    // how far the loading got, and then it comes back.
    const QString dosCaption = caption + Messages::LoadingDosText();
    QCOMPARE(captions.count(dosCaption), 1);
    // Back, after the name of the file now shown ("[*]" ahead of the
    // caption stands for the edited mark of a text without a file).
    const QString named = QStringLiteral("dos.txt[*] \u2013 ") + caption.mid(3);
    QCOMPARE(captions.last(), named);
    // The last caption was compared above, so the loop leaves it out. Those before it may be the
    // DOS notice, the plain caption or a progress text.
    for (const QString &shown : captions.mid(0, captions.size() - 1)) {
        QVERIFY2(shown == dosCaption || shown == caption ||
                     shown.startsWith(caption + ": Loading the file... "),
                 qPrintable(shown));
    }
    // The pointer is busy while the file loads, and normal again afterwards.
    QCOMPARE(pointersWhileLoading.value(0), Qt::WaitCursor);
    // A null pointer here means that each override set during loading was taken back. One left
    // over would keep the pointer busy for the rest of the program.
    QVERIFY(!QApplication::overrideCursor());

    // The same file goes in again by a drop, and the captions are cleared so that the DOS notice
    // from the first load cannot be mistaken for one from the second.
    captions.clear();
    DropFile(*fixture.window, source);
    // The drop does not convert, so the first line has to be something other than the Cyrillic
    // words. The next check makes sure that this is not simply because the title is empty.
    QVERIFY(!fixture.window->TitleEdit()->text().contains(QStringLiteral("Вперёд")));
    QVERIFY(!fixture.window->TitleEdit()->text().isEmpty());
    QVERIFY(!captions.contains(dosCaption));
    QCOMPARE(captions.last(), named);
}

void TestMainWindowDocuments::openRtfShowsItsFormatting() {
    WindowFixture fixture;
    // Line breaks in RTF source carry no meaning; only \par ends a paragraph. The CRLFs in this
    // string must therefore add no lines to the preview.
    const QString source = fixture.WriteFile(
        QStringLiteral("styled.rtf"),
        "{\\rtf1\\ansi Styled\\par\r\nplain {\\b bold} {\\i slanted} {\\ul lined} "
        "{\\fs40 large}\\par\r\n}");
    fixture.desktop.fileAnswers = {source};
    fixture.window->OpenFile();
    QCOMPARE(fixture.desktop.windowDialogFolders.size(), 1);
    PreviewEdit *preview = fixture.window->Preview();
    QCOMPARE(preview->PreviewText(), QStringLiteral("Styled\nplain bold slanted lined large\n\n"));
    QCOMPARE(fixture.window->TitleEdit()->text(), QStringLiteral("Styled"));

    // The format of a word's second character (a cursor reports the one before it).
    const auto formatOf = [&](const QString &word) {
        QTextCursor cursor(preview->document());
        // An offset in the preview text works as a document position because a line break counts
        // as one character in both. For "bold" the index is 13, so the cursor stands at 15, after
        // the "o".
        cursor.setPosition(static_cast<int>(preview->PreviewText().indexOf(word)) + 2);
        return cursor.charFormat();
    };
    QCOMPARE(formatOf(QStringLiteral("bold")).fontWeight(), int(QFont::Bold));
    QVERIFY(formatOf(QStringLiteral("slanted")).fontItalic());
    QVERIFY(formatOf(QStringLiteral("lined")).fontUnderline());
    // RTF gives font sizes in half points, so \fs40 is 20 points.
    QCOMPARE(formatOf(QStringLiteral("large")).fontPointSize(), 20.0);
    // The word before the styled ones must stay plain, which shows that the groups' formatting
    // does not leak out of their braces.
    const QTextCharFormat plain = formatOf(QStringLiteral("plain"));
    QVERIFY(plain.fontWeight() != QFont::Bold && !plain.fontItalic() && !plain.fontUnderline());
    // Loading is not an edit: there is nothing to undo.
    QVERIFY(!preview->document()->isUndoAvailable());
}

void TestMainWindowDocuments::pasteFileTakesClipboardText() {
    WindowFixture fixture([](ConversionOptions &o) {
        o.GenVariants = 0; // the name comes from the first line
    });
    QApplication::clipboard()->setText(QStringLiteral("Pasted Title\nbody line"));
    fixture.window->PasteFile();

    QVERIFY(fixture.desktop.messages.isEmpty());
    // The clipboard text has no break at its end. The last line is given one, and then comes the
    // extra empty line that a loaded file gets as well.
    QCOMPARE(fixture.window->Preview()->PreviewText(),
             QStringLiteral("Pasted Title\nbody line\n\n"));
    QCOMPARE(fixture.window->TitleEdit()->text(), QStringLiteral("Pasted Title"));
    // Pasted text has no source file to be named after or placed beside, so the name is built from
    // the first line and the folder is the program's.
    QCOMPARE(fixture.window->OutputFileName(), fixture.app.ProgramFolder + "Pasted Title.html");
}

void TestMainWindowDocuments::pasteFileWithoutTextOnlyReports_data() {
    QTest::addColumn<bool>("image");
    QTest::newRow("robustness: empty clipboard") << false;
    QTest::newRow("robustness: a picture only") << true;
}

void TestMainWindowDocuments::pasteFileWithoutTextOnlyReports() {
    QFETCH(bool, image);
    WindowFixture fixture;
    if (image) {
        QImage picture(4, 4, QImage::Format_RGB32);
        picture.fill(Qt::red);
        QApplication::clipboard()->setImage(picture);
    } else {
        QApplication::clipboard()->clear();
    }
    // The text is set after the clipboard has been prepared, and PasteFile() must find out that
    // there is nothing to paste before it touches the document.
    fixture.window->Preview()->SetPreviewText(QStringLiteral("kept"));
    fixture.window->SetOutputFileName(fixture.Path(QStringLiteral("kept.html")));
    fixture.window->PasteFile();

    QCOMPARE(fixture.desktop.messages, QStringList{Messages::NoTextInClipboard()});
    QCOMPARE(fixture.window->Preview()->PreviewText(), QStringLiteral("kept"));
    // The test never sets a title itself: it follows from SetPreviewText(), which takes the first
    // line. It must not be emptied by the failed paste.
    QCOMPARE(fixture.window->TitleEdit()->text(), QStringLiteral("kept"));
    QCOMPARE(fixture.window->OutputFileName(), fixture.Path(QStringLiteral("kept.html")));
}

void TestMainWindowDocuments::droppedFileIsLoadedAndNamed() {
    // With SavePaths off the expected name lies in drops/, so the test can tell that the folder
    // came from the dropped file.
    WindowFixture fixture([](ConversionOptions &o) { o.SavePaths = false; });
    const QString openPath = fixture.app.Options.OpenPath;
    QDir(fixture.folder.path()).mkdir(QStringLiteral("drops"));
    const QString source =
        fixture.WriteFile(QStringLiteral("drops/report.txt"), "Quarterly report\nnumbers");
    DropFile(*fixture.window, source);

    QCOMPARE(fixture.window->Preview()->PreviewText(),
             QStringLiteral("Quarterly report\nnumbers\n\n"));
    QCOMPARE(fixture.window->TitleEdit()->text(), QStringLiteral("Quarterly report"));
    QCOMPARE(fixture.window->OutputFileName(), fixture.Path(QStringLiteral("drops/report.html")));
    QCOMPARE(fixture.app.Options.OpenPath, openPath);
}

void TestMainWindowDocuments::droppedUnreadableFileReportsAndKeepsName() {
    WindowFixture fixture;
    fixture.window->SetOutputFileName(fixture.Path(QStringLiteral("kept.html")));
    // Nothing was written under this name, so the drop is delivered normally and fails only when
    // the window tries to read the file.
    DropFile(*fixture.window, fixture.Path(QStringLiteral("missing.txt")));

    QCOMPARE(fixture.desktop.messages.size(), 1);
    QVERIFY(fixture.desktop.messages.first().contains(QStringLiteral("missing.txt")));
    QCOMPARE(fixture.window->OutputFileName(), fixture.Path(QStringLiteral("kept.html")));
}

void TestMainWindowDocuments::strayByteIsReadAndReported_data() {
    QTest::addColumn<bool>("dropped");
    QTest::newRow("opened") << false;
    QTest::newRow("dropped") << true;
}

// UTF-8 with one stray byte: the text is in the preview and one message names
// the byte. 0xA9 is "©" in windows-1251 and windows-1252 alike.
void TestMainWindowDocuments::strayByteIsReadAndReported() {
    QFETCH(bool, dropped);
    WindowFixture fixture;
    // The literals are split because a hex escape takes in as many hex digits as follow it.
    // Unsplit, \x9F followed by "e" and \xBC followed by "b" would each be read as one longer
    // number.
    const QString source = fixture.WriteFile(QStringLiteral("stray.txt"),
                                             "Stra\xC3\x9F"
                                             "e \xE2\x80\x94 caf\xC3\xA9, na\xC3\xAFve, \xC3\xBC"
                                             "ber\r\n\xA9 2026\r\n");
    if (dropped) {
        DropFile(*fixture.window, source);
    } else {
        fixture.desktop.fileAnswers = {source};
        fixture.window->OpenFile();
    }
    QCOMPARE(
        fixture.window->Preview()->PreviewText(),
        QStringLiteral("Stra\u00DFe \u2014 caf\u00E9, na\u00EFve, \u00FCber\n\u00A9 2026\n\n"));
    // The number after the path is the line of the stray byte: it stands after the first CRLF, so
    // the message says 2. The comparison also fails if a second message appears.
    QCOMPARE(
        fixture.desktop.messages,
        QStringList{source + QStringLiteral(":2: byte 0xA9 is not UTF-8, read as \"\u00A9\"")});
    QCOMPARE(fixture.window->OutputFileName(), fixture.Path(QStringLiteral("stray.html")));
}

// A KOI8-R text that detection reads otherwise: reopened in KOI8-R it is
// right, and the next Open of that file reads it so again.
void TestMainWindowDocuments::reopenWithEncodingIsRememberedForTheFile() {
    WindowFixture fixture;
    // Without a file there is nothing to read again, so the menu starts out disabled, and
    // NewFile() below must bring it back to that state.
    QVERIFY(!fixture.window->ReopenMenu()->isEnabled());
    const QString source =
        fixture.WriteFile(QStringLiteral("koi.txt"), "\xF0\xD2\xC9\xD7\xC5\xD4, \xCD\xC9\xD2\r\n");
    fixture.desktop.fileAnswers = {source};
    fixture.window->OpenFile();
    QVERIFY(fixture.window->ReopenMenu()->isEnabled());
    const QString right = QStringLiteral("Привет, мир\n\n");
    QAction *koi8 = nullptr;
    // The entry is looked up by the start of its text, so anything shown after the encoding's name
    // does not matter. If it is not offered, the check after the loop ends the test before the
    // null action is used.
    for (QAction *action : fixture.window->ReopenMenu()->actions())
        if (action->text().startsWith(QLatin1String("KOI8-R")))
            koi8 = action;
    QVERIFY(koi8);
    koi8->trigger();
    QCOMPARE(fixture.window->Preview()->PreviewText(), right);
    QCOMPARE(fixture.window->TitleEdit()->text(), QStringLiteral("Привет, мир"));
    QCOMPARE(fixture.window->OutputFileName(), fixture.Path(QStringLiteral("koi.html")));

    // Clearing the window first makes sure that the second Open really reads the file, and that
    // the right text does not just remain from the reopening.
    fixture.window->NewFile();
    QVERIFY(!fixture.window->ReopenMenu()->isEnabled());
    fixture.desktop.fileAnswers = {source};
    fixture.window->OpenFile();
    QCOMPARE(fixture.window->Preview()->PreviewText(), right);
}

void TestMainWindowDocuments::newFileWithoutGenerationLeavesBareFolder() {
    WindowFixture fixture([](ConversionOptions &o) { o.WayOfGen = 2; });
    fixture.window->Preview()->SetPreviewText(QStringLiteral("old text"));
    fixture.window->NewFile();

    QCOMPARE(fixture.window->Preview()->PreviewText(), QString());
    QCOMPARE(fixture.window->TitleEdit()->text(), QString());
    // With no name generated, the output name is only the folder, which leaves the user to type
    // the file's name after it.
    QCOMPARE(fixture.window->OutputFileName(), fixture.app.Options.SavePath);
    // Where the test window never becomes active, as on some headless platforms, no widget has the
    // focus at all, and this counts as a pass too.
    QVERIFY(fixture.window->TitleEdit()->hasFocus() || !QApplication::focusWidget());
}

void TestMainWindowDocuments::generatedNamesFollowTheMask_data() {
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("counter");
    QTest::addColumn<QString>("expectedName");
    QTest::addColumn<int>("expectedCounter");
    // %s becomes the first line and %n the counter: "%s-%n" with 7 gives "Alpha-7", and the stored
    // counter moves on to 8.
    QTest::newRow("nominal: %s and the counter") << "%s-%n"
                                                 << "Alpha\nBeta\nGamma\n"
                                                 << 7 << "Alpha-7" << 8;
    QTest::newRow("%l with more than two lines") << "%s %l"
                                                 << "Alpha\nBeta\nGamma\n"
                                                 << 0 << "Alpha Beta" << 0;
    // The placeholder goes but the text around it stays, so "%s-%l" ends in a bare hyphen:
    // "Alpha-". The row above has three lines, and there %l becomes the second one.
    QTest::newRow("%l with exactly two lines is deleted") << "%s-%l"
                                                          << "Alpha\nBeta\n"
                                                          << 0 << "Alpha-" << 0;
    // Placeholders depend on case: %N is copied as it stands, and because no number was used the
    // counter stays at 3.
    QTest::newRow("upper-case %N keeps the counter") << "%N-%s"
                                                     << "Alpha\n"
                                                     << 3 << "%N-Alpha" << 3;
    // The date's form depends on the system's locale, so the row holds a marker which the test
    // replaces with the real text.
    QTest::newRow("%d is the short date") << "%d"
                                          << "Alpha\n"
                                          << 0 << "<date>" << 0;
    // Each character of this first line is taken out of the name. Nothing is left, so "default" is
    // used instead of an empty name.
    QTest::newRow("robustness: only removed characters") << "%s"
                                                         << "<>?|\n"
                                                         << 0 << "default" << 0;
}

void TestMainWindowDocuments::generatedNamesFollowTheMask() {
    QFETCH(QString, mask);
    QFETCH(QString, text);
    QFETCH(int, counter);
    QFETCH(QString, expectedName);
    QFETCH(int, expectedCounter);
    WindowFixture fixture([&](ConversionOptions &o) {
        o.GenVariants = 2;
        o.Mask = mask;
        o.LastNum = counter;
    });
    const QDateTime when(QDate(2024, 12, 14), QTime(13, 5, 9));
    // A fixed clock keeps the date from depending on the day of the run, or from changing between
    // the window's reading and the expected value.
    fixture.window->SetClock([when] { return when; });
    if (expectedName == QLatin1String("<date>")) {
        // The system's short date, with what file names cannot hold taken out.
        expectedName = QLocale::system().toString(when.date(), QLocale::ShortFormat);
        // Slashes are removed and colons become dots, so a locale that writes 12/14/24 is expected
        // to give 121424.
        expectedName.remove(u'/').replace(u':', u'.');
    }
    fixture.window->Preview()->SetPreviewText(text);
    // The window starts with another name in the fixture's folder, so the comparison below can
    // succeed only if the name was generated anew.
    fixture.window->SetOutputFileName(fixture.Path(QStringLiteral("old name.html")));
    fixture.window->GenerateOutputName();

    QCOMPARE(fixture.window->OutputFileName(), fixture.Path(expectedName + ".html"));
    QCOMPARE(fixture.window->OutputNameEdit()->text(), fixture.window->OutputFileName());
    // The counter is compared in the options themselves, where the next generated name will find
    // it.
    QCOMPARE(fixture.app.Options.LastNum, expectedCounter);
}

void TestMainWindowDocuments::saveToFileKeepsOutputName() {
    WindowFixture fixture;
    fixture.window->Preview()->SetPreviewText(QStringLiteral("first\nsecond"));
    fixture.window->SetOutputFileName(fixture.Path(QStringLiteral("page.html")));
    const QString target = fixture.Path(QStringLiteral("copy.txt"));
    fixture.desktop.fileAnswers = {target};
    fixture.window->SaveTextToFile();

    // The dialog is offered the page's name, while the answer is a different file. That makes it
    // visible below if the command took over the chosen name.
    QCOMPARE(fixture.desktop.proposedFiles, QStringList{fixture.Path(QStringLiteral("page.html"))});
    // The file gets DOS line ends, and the last line gets one too although the preview's text has
    // none there: "first\nsecond" is written as two complete lines.
    QCOMPARE(WindowFixture::ReadFile(target), QByteArray("first\r\nsecond\r\n"));
    QCOMPARE(fixture.window->OutputFileName(), fixture.Path(QStringLiteral("page.html")));
    QCOMPARE(fixture.window->OutputNameEdit()->text(), fixture.Path(QStringLiteral("page.html")));
}

// QTEST_MAIN supplies main() and the QApplication that the widgets, the clipboard and the override
// pointer need. The moc file is included below it because the class with Q_OBJECT is defined in a
// source file rather than a header.
QTEST_MAIN(TestMainWindowDocuments)
#include "test_mainwindow_documents.moc"
