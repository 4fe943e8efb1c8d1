// SPDX-License-Identifier: GPL-3.0-or-later
// A run in the main window keeps what it took when it began: the commands
// that would change the document, its output name or the settings do nothing
// while it is under way, however they are reached, and its page and library
// row are those of the text, title and sample it started with. What the
// heading dialog's "Change settings" changes holds for the whole run: the
// page, the browser and the library row.

#include "test_mainwindow_support.h"

#include "ui/common/clicklabel.h"
#include "ui/dialogs/headingdialog.h"
#include "ui/options/optionsdialog.h"
#include "ui/preview/previewedit.h"
#include "workflow/messages.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTimer>

#include <algorithm>

using namespace quillmar;
using namespace quillmar::testing;

namespace {

const QString OriginalTitle = QStringLiteral("Original Title");
const QString SampleStart = QStringLiteral("The sample starts on the second line, café");

// Long enough for the run to let pending events through many times.
QString LargeText() {
    constexpr int Lines = 60000;
    QString text = OriginalTitle + u'\n' + SampleStart + QStringLiteral(" and goes on.\n");
    text.reserve(Lines * 48);
    for (int i = 0; i < Lines; ++i)
        text += QStringLiteral("line %1 of a long document with some words\n").arg(i);
    return text;
}

void QuietConversion(ConversionOptions &o) {
    o.ConfirmHeading = false;
    o.ViewResults = false;
    o.Library = true;
    o.AutoPar = false;
    o.ParType = ParagraphRule::SmartSearch;
}

QString Text(const QByteArray &bytes) {
    return QString::fromUtf8(bytes);
}

// Closes every modal dialog of type Dialog that opens while it lives and
// counts them, so that a command that wrongly opens one fails its test
// instead of hanging it.
template <typename Dialog> class ModalCloser {
public:
    ModalCloser() {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            if (auto *dialog = qobject_cast<Dialog *>(QApplication::activeModalWidget())) {
                ++opened;
                dialog->reject();
            }
        });
        m_timer.start(10);
    }
    int opened = 0;

private:
    QTimer m_timer;
};

} // namespace

class TestMainWindowRunState : public QObject {
    Q_OBJECT

private slots:
    void commandsDoNothingDuringRun_data();
    void commandsDoNothingDuringRun();
    void windowedBatchIsOneRunForTheCommands();
    void changeSettingsHoldsForTheWholeRun_data();
    void changeSettingsHoldsForTheWholeRun();
};

// Each way a user reaches a command: its action (the menu, the toolbar, the
// shortcut) and the window's own entry (a drop, a click on a label).
void TestMainWindowRunState::commandsDoNothingDuringRun_data() {
    QTest::addColumn<QString>("command");
    for (const char *command :
         {"New", "Open", "Paste file", "Drop", "Reopen in another encoding", "Options", "Language",
          "Choose path", "Generate file name", "Font", "Paste", "Cut", "Save to file",
          "Paragraph rule", "Paragraph label", "Title into the text", "Apply title box",
          "Preview menu New", "Preview menu Open"})
        QTest::newRow(command) << QString::fromLatin1(command);
}

void TestMainWindowRunState::commandsDoNothingDuringRun() {
    QFETCH(QString, command);
    WindowFixture fixture(QuietConversion);
    MainWindow &window = *fixture.window;
    // A file opened as the user opens one, so that every command has a
    // document to act on (Reopen, the file's name).
    const QString source = fixture.WriteFile(QStringLiteral("large.txt"), LargeText().toUtf8());
    fixture.desktop.fileAnswers = {source};
    window.OpenFile();
    const QString text = window.Preview()->PreviewText();
    QVERIFY(text.startsWith(OriginalTitle + u'\n'));
    QCOMPARE(window.TitleEdit()->text(), OriginalTitle);
    const QString target = fixture.Path(QStringLiteral("large.html"));
    window.SetOutputFileName(target);
    fixture.desktop.windowDialogFolders.clear();
    fixture.desktop.proposedFiles.clear();
    const QString other = fixture.WriteFile(QStringLiteral("other.txt"), "Other title\nother\n");
    // What each command would take if it ran.
    fixture.desktop.fileAnswers = {other, other, fixture.Path(QStringLiteral("renamed.html"))};
    fixture.desktop.fontAnswers = {QFont(QStringLiteral("Serif"), 30)};
    QApplication::clipboard()->setText(QStringLiteral("Pasted words\n"));
    const ConversionOptions before = fixture.app.Options;
    const QFont fontBefore = window.Preview()->font();
    const ModalCloser<QDialog> dialogs;

    bool triedDuringRun = false;
    bool harmlessOffered = true; // and the other commands that change nothing
    bool newOffered = true;
    const auto trigger = [&](CommandId id) { window.Command(id)->trigger(); };
    // Runs as soon as the run lets pending events through.
    QTimer::singleShot(0, &window, [&] {
        triedDuringRun =
            fixture.app.RunUnderWay != nullptr && window.Activity() == WindowActivity::Converting;
        for (const CommandId id : {CommandId::Copy, CommandId::SelectAll, CommandId::Help,
                                   CommandId::About, CommandId::Statistics, CommandId::Library})
            harmlessOffered = harmlessOffered && window.Command(id)->isEnabled();
        newOffered = window.Command(CommandId::NewFile)->isEnabled();
        if (command == QLatin1String("New")) {
            trigger(CommandId::NewFile);
            window.NewFile();
        } else if (command == QLatin1String("Open")) {
            trigger(CommandId::OpenFile);
            window.OpenFile();
        } else if (command == QLatin1String("Paste file")) {
            trigger(CommandId::PasteFile);
            window.PasteFile();
        } else if (command == QLatin1String("Drop")) {
            QMimeData data;
            data.setUrls({QUrl::fromLocalFile(other)});
            QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(&window, &drop);
            window.OpenDroppedFile(other);
        } else if (command == QLatin1String("Reopen in another encoding")) {
            window.ReopenWithEncoding("ISO-8859-1");
        } else if (command == QLatin1String("Options")) {
            trigger(CommandId::Options);
            window.OpenOptions();
        } else if (command == QLatin1String("Language")) {
            trigger(CommandId::LanguageGerman);
            window.SwitchLanguage(window.Command(CommandId::LanguageGerman));
        } else if (command == QLatin1String("Choose path")) {
            trigger(CommandId::ChoosePath);
            window.ChoosePath();
            window.ChoosePathIfEnabled();
        } else if (command == QLatin1String("Generate file name")) {
            trigger(CommandId::GenerateFileName);
            window.GenerateOutputName();
        } else if (command == QLatin1String("Font")) {
            trigger(CommandId::Font);
            window.ChooseFont();
        } else if (command == QLatin1String("Paste")) {
            trigger(CommandId::Paste);
            window.PasteText();
        } else if (command == QLatin1String("Cut")) {
            window.Preview()->selectAll();
            trigger(CommandId::Cut);
            window.CutText();
        } else if (command == QLatin1String("Save to file")) {
            trigger(CommandId::SaveToFile);
            window.SaveTextToFile();
        } else if (command == QLatin1String("Paragraph rule")) {
            QTest::keyClick(window.ParagraphRuleBox(), Qt::Key_Up);
            window.ParagraphRuleChanged(int(ParagraphRule::SpaceTab));
        } else if (command == QLatin1String("Paragraph label")) {
            QTest::mouseClick(window.ParagraphRuleLabel(), Qt::LeftButton);
            window.ToggleAutoParagraphs();
        } else if (command == QLatin1String("Title into the text")) {
            QTest::keyClicks(window.TitleEdit(), QStringLiteral(" typed"));
            QTest::mouseClick(window.TitleLabel(), Qt::LeftButton);
            window.ReplaceFirstLineWithTitle();
        } else if (command == QLatin1String("Apply title box")) {
            QTest::mouseClick(window.ApplyTitleBox(), Qt::LeftButton);
            QTest::keyClick(window.ApplyTitleBox(), Qt::Key_Space);
        } else if (command == QLatin1String("Typing in the preview")) {
            QTest::keyClicks(window.Preview(), QStringLiteral("typed"));
        } else if (command == QLatin1String("Preview menu New")) {
            trigger(CommandId::PopupNew);
        } else if (command == QLatin1String("Preview menu Open")) {
            trigger(CommandId::PopupOpen);
        }
    });
    window.Convert();

    QVERIFY(triedDuringRun);
    QCOMPARE(dialogs.opened, 0);
    // The page and its row are those of the text the run began with.
    const QString page = Text(WindowFixture::ReadFile(target));
    QVERIFY(page.contains(QStringLiteral("<title>") + OriginalTitle + QStringLiteral("</title>")));
    QVERIFY(page.contains(QStringLiteral("line 59999 of a long document")));
    const QString library =
        Text(WindowFixture::ReadFile(fixture.Path(QStringLiteral("library.html"))));
    QVERIFY2(library.contains(QStringLiteral("<td>") + OriginalTitle + QStringLiteral("</td>")),
             qPrintable(library));
    QVERIFY2(library.contains(SampleStart), qPrintable(library));
    // Nothing else changed: the text, its name, the settings, the window.
    QCOMPARE(window.Preview()->PreviewText(), text);
    QCOMPARE(window.OutputFileName(), target);
    QCOMPARE(fixture.app.Options.ParType, before.ParType);
    QCOMPARE(fixture.app.Options.AutoPar, before.AutoPar);
    QCOMPARE(fixture.app.Options.ApplyTitle, before.ApplyTitle);
    QCOMPARE(window.ApplyTitleBox()->isChecked(), before.ApplyTitle);
    QCOMPARE(fixture.app.Options.Clang, before.Clang);
    QCOMPARE(fixture.app.Options.Font.Name, before.Font.Name);
    QCOMPARE(window.Preview()->font(), fontBefore);
    QVERIFY(fixture.desktop.windowDialogFolders.isEmpty());
    QVERIFY(fixture.desktop.proposedFiles.isEmpty());
    QVERIFY(!QFile::exists(fixture.Path(QStringLiteral("renamed.html"))));
    QCOMPARE(fixture.desktop.messages, QStringList{Messages::Complete()});
    // Commands that change nothing stay offered during the run.
    QVERIFY(harmlessOffered);
    QVERIFY(!newOffered);
    // Once the run is over, the commands are back.
    QCOMPARE(window.Activity(), WindowActivity::Idle);
    QVERIFY(window.Command(CommandId::NewFile)->isEnabled());
    QVERIFY(!window.TitleEdit()->isReadOnly());
    QVERIFY(window.ParagraphRuleBox()->isEnabled());
}

// The windowed batch of `quillmar PATTERN` is busy from its first file to its
// last: a command tried during it changes none of the files' pages or rows.
void TestMainWindowRunState::windowedBatchIsOneRunForTheCommands() {
    WindowFixture fixture(QuietConversion);
    MainWindow &window = *fixture.window;
    fixture.WriteFile(QStringLiteral("a.txt"), LargeText().toUtf8());
    fixture.WriteFile(QStringLiteral("b.txt"), "Second title\nThe sample of b\n");
    const QString other = fixture.WriteFile(QStringLiteral("other.dat"), "Other title\nother\n");
    fixture.desktop.fileAnswers = {other};
    const ModalCloser<QDialog> dialogs;
    QList<WindowActivity> seen;
    QTimer tries;
    QObject::connect(&tries, &QTimer::timeout, &window, [&] {
        seen.append(window.Activity());
        window.Command(CommandId::NewFile)->trigger();
        window.OpenFile();
        QTest::keyClicks(window.Preview(), QStringLiteral("typed"));
    });
    tries.start(0);
    window.ConvertCommandLineFiles(fixture.Path(QStringLiteral("*.txt")));
    tries.stop();

    QVERIFY(!seen.isEmpty());
    QVERIFY(std::all_of(seen.cbegin(), seen.cend(),
                        [](WindowActivity a) { return a == WindowActivity::Converting; }));
    QCOMPARE(dialogs.opened, 0);
    QCOMPARE(fixture.desktop.fileAnswers, QStringList{other});
    QVERIFY(Text(WindowFixture::ReadFile(fixture.Path(QStringLiteral("a.html"))))
                .contains(QStringLiteral("<title>") + OriginalTitle + QStringLiteral("</title>")));
    QVERIFY(Text(WindowFixture::ReadFile(fixture.Path(QStringLiteral("b.html"))))
                .contains(QStringLiteral("<title>Second title</title>")));
    const QString library =
        Text(WindowFixture::ReadFile(fixture.Path(QStringLiteral("library.html"))));
    QVERIFY(library.contains(QStringLiteral("<td>") + OriginalTitle + QStringLiteral("</td>")));
    QVERIFY(library.contains(SampleStart));
    QVERIFY(library.contains(QStringLiteral("<td>Second title</td>")));
    QVERIFY(library.contains(QStringLiteral("The sample of b")));
    QCOMPARE(window.Preview()->PreviewText(), QStringLiteral("Second title\nThe sample of b\n"));
    QCOMPARE(fixture.desktop.quitRequests, 1);
    QCOMPARE(window.Activity(), WindowActivity::Idle);
}

// The heading dialog's "Change settings" shows the Options dialog; what is
// changed there holds for the run under way wherever the run reads it.
void TestMainWindowRunState::changeSettingsHoldsForTheWholeRun_data() {
    QTest::addColumn<QStringList>("turnedOff"); // check boxes unticked in the Options dialog
    QTest::addColumn<bool>("signature");
    QTest::addColumn<bool>("browser");
    QTest::addColumn<bool>("row");
    QTest::newRow("nominal: signature and browser off")
        << QStringList{QStringLiteral("insertSignatureBox"), QStringLiteral("runBrowserBox")}
        << false << false << true;
    QTest::newRow("library off") << QStringList{QStringLiteral("createLibraryBox")} << true << true
                                 << false;
    QTest::newRow("nothing changed") << QStringList() << true << true << true;
}

void TestMainWindowRunState::changeSettingsHoldsForTheWholeRun() {
    QFETCH(QStringList, turnedOff);
    QFETCH(bool, signature);
    QFETCH(bool, browser);
    QFETCH(bool, row);
    WindowFixture fixture([](ConversionOptions &o) {
        o.ConfirmHeading = true;
        o.ViewResults = true;
        o.SignText = true;
        o.Library = true;
    });
    const QString signatureText = fixture.app.Options.Signature;
    fixture.window->Preview()->SetPreviewText(
        QStringLiteral("Settings title\nintro text\n\nCHAPTER ONE\n\nsome words here\n"));
    const QString target = fixture.Path(QStringLiteral("page.html"));
    fixture.window->SetOutputFileName(target);
    bool optionsShown = false;
    DialogAnswer<HeadingDialog> headings([&](HeadingDialog *dialog) {
        {
            DialogAnswer<OptionsDialog> options([&](OptionsDialog *optionsDialog) {
                optionsShown = true;
                for (const QString &name : turnedOff)
                    optionsDialog->findChild<QCheckBox *>(name)->setChecked(false);
                optionsDialog->accept();
            });
            dialog->ChangeSettingsButton()->click();
        }
        dialog->accept();
    });
    fixture.window->Convert();

    QVERIFY(headings.answered());
    QVERIFY(optionsShown);
    const QString page = Text(WindowFixture::ReadFile(target));
    QVERIFY2(page.contains(QStringLiteral("some words here")), qPrintable(page));
    QCOMPARE(page.contains(signatureText), signature);
    QCOMPARE(fixture.desktop.openedUrls.isEmpty(), !browser);
    if (browser)
        QCOMPARE(fixture.desktop.openedUrls, QList<QUrl>{QUrl::fromLocalFile(target)});
    const QString library =
        Text(WindowFixture::ReadFile(fixture.Path(QStringLiteral("library.html"))));
    QCOMPARE(library.contains(QStringLiteral("<td>Settings title</td>")), row);
    // The settings themselves stay changed, as the user left them.
    QCOMPARE(fixture.app.Options.SignText, signature);
    QCOMPARE(fixture.app.Options.ViewResults, browser);
    QCOMPARE(fixture.app.Options.Library, row);
}

QTEST_MAIN(TestMainWindowRunState)
#include "test_mainwindow_runstate.moc"
