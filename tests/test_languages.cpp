// SPDX-License-Identifier: GPL-3.0-or-later
// Switching the interface language: from the Language menu, at start-up from
// the stored choice or the system locale, and with a language module missing.
// The expected texts are read from the built language modules themselves, so
// the tests hold whatever the translators' wording is, but fail when a window
// keeps its old texts.

#include "test_mainwindow_support.h"

#include "engine/messages.h"
#include "localization/languagemodule.h"
#include "localization/languages.h"
#include "localization/qttranslation.h"
#include "ui/aboutbox.h"
#include "ui/clicklabel.h"
#include "ui/commands.h"
#include "ui/headingdialog.h"
#include "ui/hintdisplay.h"
#include "ui/optionsdialog.h"
#include "ui/previewedit.h"
#include "ui/statisticsdialog.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSet>
#include <QTabWidget>
#include <QTranslator>

using namespace quillmar;
using namespace quillmar::testing;

namespace {

// The folder of the built program, where the build puts its language modules.
QString BuiltModuleFolder() {
    return QFileInfo(QStringLiteral(QUILLMAR_EXECUTABLE)).absolutePath() + u'/';
}

void LookForModulesIn(const QString &folder) {
    ProgramModuleLookup() = {folder + QStringLiteral("quillmar"), {folder}};
}

// One text of the interface: its translation context and English source.
struct TText {
    const char *context;
    const char *source;
};

const TText TitleLabel{"quillmar::TForm1", "Title"};
const TText TitleBoxHint{"quillmar::TForm1", "Current title"};
const TText ConvertCommand{"TForm1", "Convert"};
const TText EnterRule{"TForm1", "Enter"};
const TText OptionsCaption{"quillmar::TForm2", "Options"};
const TText ProcessLinksBox{"quillmar::TForm2", "Process links"};
const TText PathsPage{"quillmar::TForm2", "Paths and names"};
const TText StatisticsCaption{"quillmar::TForm4", "Statistics"};
const TText HeadingsCaption{"quillmar::TForm5", "Confirm found headings"};
const TText AboutCaption{"quillmar::TAboutBox", "About"};
const TText AboutLicence{"quillmar::TAboutBox",
                         "Free software under the GNU General Public License, version 3 or later."};
const TText NoClipboardText{"Messages", "There is no text in the clipboard"};

// A text as a built module gives it: the module's translation, or the English
// source for the built-in texts (no abbreviation).
QString Expected(const QString &abbreviation, const TText &text) {
    if (abbreviation.isEmpty())
        return QString::fromUtf8(text.source);
    QTranslator module;
    if (!module.load(BuiltModuleFolder() + QStringLiteral("quillmar.") + abbreviation))
        qFatal("the language module quillmar.%s was not built", qPrintable(abbreviation));
    const QString translated = module.translate(text.context, text.source);
    return translated.isEmpty() ? QString::fromUtf8(text.source) : translated;
}

QString SettingsText(const QString &programFolder) {
    QFile file(programFolder + QStringLiteral("quillmar.ini"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// A main window over a fresh program folder whose settings file holds `clang`
// (none when null), loaded the way the program starts.
class TStartedWindow {
public:
    explicit TStartedWindow(const QString &clang = QString()) {
        app.ProgramFolder = folder.path() + u'/';
        if (!clang.isNull()) {
            QFile settings(app.ProgramFolder + QStringLiteral("quillmar.ini"));
            if (!settings.open(QIODevice::WriteOnly))
                qFatal("cannot write the settings fixture");
            settings.write("[Main]\r\nClang=" + clang.toUtf8() + "\r\n");
        }
        LoadSettingsAtStartUp(app);
        window = std::make_unique<TForm1>(app, desktop);
        window->show();
    }

    QAction *Item(TCommand language) const { return window->Command(language); }

    // The language items that carry the check mark.
    QStringList CheckedItems() const {
        QStringList names;
        for (TCommand language : {TCommand::LanguageEnglish, TCommand::LanguageGerman,
                                  TCommand::LanguageRussian, TCommand::LanguageDutch}) {
            if (Item(language)->isChecked())
                names.append(Item(language)->objectName());
        }
        return names;
    }

    QTemporaryDir folder;
    TApplicationState app;
    TRecordingDesktop desktop;
    std::unique_ptr<TForm1> window;
};

// The texts of every window that show which language they are in.
struct TShownTexts {
    QString titleLabel, titleBoxHint, convertCommand, enterRule;
    QString optionsCaption, processLinksBox, pathsPage;
    QString statisticsCaption, headingsCaption, aboutCaption;

    static TShownTexts Of(const TForm1 &window) {
        const TForm2 *options = window.OptionsDialog();
        return {window.Label3()->text(),
                window.Edit3()->toolTip(),
                window.Command(TCommand::Convert)->text(),
                window.ComboBox2()->itemText(ParEnter),
                options->windowTitle(),
                options->findChild<QCheckBox *>(QStringLiteral("CheckBox1"))->text(),
                options->PageControl1()->tabText(TForm2::PathsPage),
                window.StatisticsDialog()->windowTitle(),
                window.HeadingDialog()->windowTitle(),
                window.AboutBox()->windowTitle()};
    }

    static TShownTexts In(const QString &abbreviation) {
        return {Expected(abbreviation, TitleLabel),      Expected(abbreviation, TitleBoxHint),
                Expected(abbreviation, ConvertCommand),  Expected(abbreviation, EnterRule),
                Expected(abbreviation, OptionsCaption),  Expected(abbreviation, ProcessLinksBox),
                Expected(abbreviation, PathsPage),       Expected(abbreviation, StatisticsCaption),
                Expected(abbreviation, HeadingsCaption), Expected(abbreviation, AboutCaption)};
    }

    // The window each text of List() belongs to.
    static QStringList Windows() {
        return {"TForm1", "TForm1", "TForm1", "TForm1", "TForm2",
                "TForm2", "TForm2", "TForm4", "TForm5", "TAboutBox"};
    }

    QStringList List() const {
        return {titleLabel,      titleBoxHint, convertCommand,    enterRule,       optionsCaption,
                processLinksBox, pathsPage,    statisticsCaption, headingsCaption, aboutCaption};
    }
};

// The message an empty clipboard gives on "Paste file".
QString ClipboardMessage(TStartedWindow &started) {
    QGuiApplication::clipboard()->clear();
    started.desktop.messages.clear();
    started.window->ToolButton3Click();
    return started.desktop.messages.value(0);
}

// Copies the built modules into `folder`, leaving out `missing`.
void CopyModules(const QString &folder, const QStringList &missing) {
    for (const char *abbreviation : {"ENU", "DEU", "RUS", "NLD"}) {
        const QString name = QStringLiteral("quillmar.") + QLatin1String(abbreviation);
        if (!missing.contains(QLatin1String(abbreviation)) &&
            !QFile::copy(BuiltModuleFolder() + name, folder + name))
            qFatal("cannot copy %s", qPrintable(name));
    }
}

TCommand CommandNamed(const QString &name) {
    const std::pair<const char *, TCommand> items[] = {
        {"LanguageEnglish", TCommand::LanguageEnglish},
        {"LanguageGerman", TCommand::LanguageGerman},
        {"LanguageRussian", TCommand::LanguageRussian},
        {"LanguageDutch", TCommand::LanguageDutch}};
    for (const auto &[itemName, command] : items) {
        if (name == QLatin1String(itemName))
            return command;
    }
    qFatal("no language item %s", qPrintable(name));
}

} // namespace

class TestLanguages : public QObject {
    Q_OBJECT

private slots:
    void init() { LookForModulesIn(BuiltModuleFolder()); }
    void cleanup() { UnloadResourceModule(); }

    void moduleFileNames_data();
    void moduleFileNames();
    void switchingFromTheMenu_data();
    void switchingFromTheMenu();
    void startUpLanguage_data();
    void startUpLanguage();
    void missingModule_data();
    void missingModule();
    void twoLetterModule();
    void repeatedSwitchesKeepTheHintTime();
};

void TestLanguages::moduleFileNames_data() {
    QTest::addColumn<QString>("programFile");
    QTest::addColumn<QString>("expected");
    QTest::newRow("no extension: appended") << "/opt/quillmar/bin/quillmar"
                                            << "quillmar.DEU";
    QTest::newRow("extension replaced") << "C:/Programs/quillmar.exe"
                                        << "quillmar.DEU";
    QTest::newRow("only the last extension") << "/usr/bin/quillmar.old.bin"
                                             << "quillmar.old.DEU";
    QTest::newRow("full stop in a folder name ignored") << "/home/u/my.apps/quillmar"
                                                        << "quillmar.DEU";
    QTest::newRow("name ending in a full stop") << "/usr/bin/quillmar."
                                                << "quillmar.DEU";
}

void TestLanguages::moduleFileNames() {
    QFETCH(QString, programFile);
    QFETCH(QString, expected);
    QCOMPARE(ModuleFileName(programFile, QStringLiteral("DEU")), expected);
}

void TestLanguages::switchingFromTheMenu_data() {
    QTest::addColumn<QString>("before");       // item chosen first, none when empty
    QTest::addColumn<QString>("item");         // the item switched to
    QTest::addColumn<QString>("abbreviation"); // its module
    QTest::newRow("German") << ""
                            << "LanguageGerman"
                            << "DEU";
    QTest::newRow("Russian") << ""
                             << "LanguageRussian"
                             << "RUS";
    QTest::newRow("Dutch") << ""
                           << "LanguageDutch"
                           << "NLD";
    QTest::newRow("English after German") << "LanguageGerman"
                                          << "LanguageEnglish"
                                          << "ENU";
    QTest::newRow("Dutch after Russian") << "LanguageRussian"
                                         << "LanguageDutch"
                                         << "NLD";
}

void TestLanguages::switchingFromTheMenu() {
    QFETCH(QString, before);
    QFETCH(QString, item);
    QFETCH(QString, abbreviation);
    TStartedWindow started(QStringLiteral("none of the items"));
    TForm1 &window = *started.window;
    if (!before.isEmpty())
        started.Item(CommandNamed(before))->trigger();
    const TShownTexts old = TShownTexts::Of(window);
    const QString oldMessage = ClipboardMessage(started);

    const QString text = QStringLiteral("Chapter One\n\n  The lighthouse stood alone.\n");
    window.RichEdit1()->SetPreviewText(text);
    window.ComboBox2()->setCurrentIndex(ParEnter);
    window.ComboBox2Change(ParEnter);
    window.setGeometry(QRect(143, 121, 700, 480));
    const QRect bounds = window.geometry();
    const QPointer<TClickLabel> titleLabel = window.Label3();
    const QPointer<QCheckBox> linksBox =
        window.OptionsDialog()->findChild<QCheckBox *>(QStringLiteral("CheckBox1"));
    // Left on another tab by an earlier OK; the switch loads the settings,
    // which shows "Main" again.
    window.OptionsDialog()->PageControl1()->setCurrentIndex(TForm2::CssPage);

    started.Item(CommandNamed(item))->trigger();

    const TShownTexts expected = TShownTexts::In(abbreviation);
    const TShownTexts shown = TShownTexts::Of(window);
    QCOMPARE(shown.List(), expected.List());
    // The licence line of the About box is translated as well.
    QCOMPARE(window.AboutBox()->Licence()->text(), Expected(abbreviation, AboutLicence));
    QCOMPARE(window.AboutBox()->Licence()->text() == QString::fromUtf8(AboutLicence.source),
             abbreviation == QStringLiteral("ENU"));
    // Some words stay as they are in a language (the key name "Enter"), but
    // every window changes at least one of its texts.
    const QStringList windows = TShownTexts::Windows();
    QSet<QString> changedWindows;
    for (int i = 0; i < expected.List().size(); ++i) {
        if (expected.List()[i] != old.List()[i])
            changedWindows.insert(windows[i]);
    }
    QCOMPARE(changedWindows, QSet<QString>(windows.cbegin(), windows.cend()));
    QCOMPARE(ClipboardMessage(started), Expected(abbreviation, NoClipboardText));
    QVERIFY(ClipboardMessage(started) != oldMessage);
    // In place: the same controls, the user's work kept.
    QCOMPARE(window.Label3(), titleLabel.data());
    QVERIFY(linksBox);
    QCOMPARE(window.RichEdit1()->PreviewText(), text);
    QCOMPARE(window.Edit3()->text(), QStringLiteral("Chapter One"));
    QCOMPARE(window.ComboBox2()->currentIndex(), int(ParEnter));
    QCOMPARE(started.app.Options.ParType, int(ParEnter));
    QCOMPARE(window.geometry(), bounds);
    QCOMPARE(window.OptionsDialog()->PageControl1()->currentIndex(), int(TForm2::MainPage));
    // The heading dialog keeps its 490 x 248 unless the language's button
    // texts need more, and none of them is cut.
    TForm5 *headings = window.HeadingDialog();
    headings->show();
    headings->layout()->activate();
    const QSize shownSize = headings->size();
    headings->hide();
    for (const QPushButton *button : headings->findChildren<QPushButton *>())
        QVERIFY2(button->width() >= button->minimumSizeHint().width(), qPrintable(button->text()));
    if (abbreviation == QStringLiteral("ENU"))
        QCOMPARE(shownSize, QSize(490, 248));
    // Qt's own dialogs speak the language too: its translation was loaded
    // with the module, and the one of the language before is gone.
    QString qtCode;
    for (const TLanguage &language : Languages) {
        if (abbreviation == QLatin1String(language.Abbreviation))
            qtCode = QtLanguageCode(language.LocaleId);
    }
    const QString qtFile = QtTranslationsFolder() + "/qtbase_" + qtCode + ".qm";
    if (!QFileInfo::exists(qtFile))
        QSKIP("Qt's translations are not installed (package qt6-translations-l10n)");
    QTranslator qt;
    QVERIFY(qt.load(qtFile));
    for (const auto &[context, source] :
         {std::pair{"QFileDialog", "Look in:"}, std::pair{"QPlatformTheme", "Cancel"},
          std::pair{"QColorDialog", "&Basic colors"}, std::pair{"QFontDialog", "&Font"}}) {
        const QString own = qt.translate(context, source);
        QCOMPARE(QCoreApplication::translate(context, source),
                 own.isEmpty() ? QString::fromLatin1(source) : own);
        if (abbreviation != QStringLiteral("ENU"))
            QVERIFY2(!own.isEmpty() && own != QLatin1String(source), source);
    }
    QCOMPARE(started.CheckedItems(), QStringList{item});
    QCOMPARE(started.app.Options.Clang, item);
    QVERIFY(SettingsText(started.app.ProgramFolder).contains(QStringLiteral("Clang=") + item));
}

// Start-up reads the system locale from the environment, so each row starts
// this test again in a child process with LANG set; the child checks.
void TestLanguages::startUpLanguage_data() {
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("clang");        // null: no settings file
    QTest::addColumn<QString>("abbreviation"); // empty: the built-in texts
    QTest::addColumn<QStringList>("checked");
    const QStringList none;
    QTest::newRow("German locale")
        << "de_DE.UTF-8" << QString() << "DEU" << QStringList{"LanguageGerman"};
    QTest::newRow("Russian locale")
        << "ru_RU.UTF-8" << QString() << "RUS" << QStringList{"LanguageRussian"};
    QTest::newRow("Dutch locale") << "nl_NL.UTF-8" << QString() << "NLD"
                                  << QStringList{"LanguageDutch"};
    QTest::newRow("British English locale")
        << "en_GB.UTF-8" << QString() << "ENU" << QStringList{"LanguageEnglish"};
    QTest::newRow("French locale: English")
        << "fr_FR.UTF-8" << QString() << "ENU" << QStringList{"LanguageEnglish"};
    QTest::newRow("empty choice: the locale decides") << "de_DE.UTF-8"
                                                      << ""
                                                      << "DEU" << QStringList{"LanguageGerman"};
    QTest::newRow("stored Dutch wins over a German locale")
        << "de_DE.UTF-8"
        << "LanguageDutch"
        << "NLD" << QStringList{"LanguageDutch"};
    QTest::newRow("stored Russian wins over an English locale")
        << "en_US.UTF-8"
        << "LanguageRussian"
        << "RUS" << QStringList{"LanguageRussian"};
    QTest::newRow("stored unknown text: nothing chosen") << "de_DE.UTF-8"
                                                         << "Deutsch"
                                                         << "" << none;
    QTest::newRow("stored name in other case: nothing chosen") << "de_DE.UTF-8"
                                                               << "languagegerman"
                                                               << "" << none;
}

void TestLanguages::startUpLanguage() {
    QFETCH(QString, lang);
    QFETCH(QString, clang);
    QFETCH(QString, abbreviation);
    QFETCH(QStringList, checked);
    if (qEnvironmentVariableIsSet("QUILLMAR_LANGUAGE_CHILD")) {
        QCOMPARE(QLocale::system().name(), lang.section(u'.', 0, 0));
        TStartedWindow started(clang);
        QCOMPARE(TShownTexts::Of(*started.window).List(), TShownTexts::In(abbreviation).List());
        QCOMPARE(started.CheckedItems(), checked);
        QCOMPARE(ClipboardMessage(started), Expected(abbreviation, NoClipboardText));
        // Start-up writes nothing.
        QCOMPARE(SettingsText(started.app.ProgramFolder).contains(QStringLiteral("Clang=L")),
                 clang.startsWith(QStringLiteral("Language")));
        return;
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"LC_ALL", "LC_MESSAGES", "LC_NUMERIC", "LANGUAGE"})
        environment.remove(QLatin1String(name));
    environment.insert(QStringLiteral("LANG"), lang);
    environment.insert(QStringLiteral("QUILLMAR_LANGUAGE_CHILD"), QStringLiteral("1"));
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("startUpLanguage:") + QLatin1String(QTest::currentDataTag())});
    QVERIFY(child.waitForFinished(120000));
    QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
             child.readAll().constData());
}

void TestLanguages::missingModule_data() {
    QTest::addColumn<QString>("before"); // none when empty
    QTest::addColumn<QString>("beforeAbbreviation");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QStringList>("missing");
    QTest::newRow("German missing, built-in texts") << ""
                                                    << ""
                                                    << "LanguageGerman" << QStringList{"DEU"};
    QTest::newRow("German missing, after Russian") << "LanguageRussian"
                                                   << "RUS"
                                                   << "LanguageGerman" << QStringList{"DEU"};
    QTest::newRow("English missing, after Russian: no way back")
        << "LanguageRussian"
        << "RUS"
        << "LanguageEnglish" << QStringList{"ENU"};
    QTest::newRow("no modules at all")
        << ""
        << ""
        << "LanguageDutch" << QStringList{"ENU", "DEU", "RUS", "NLD"};
}

void TestLanguages::missingModule() {
    QFETCH(QString, before);
    QFETCH(QString, beforeAbbreviation);
    QFETCH(QString, item);
    QFETCH(QStringList, missing);
    QTemporaryDir modules;
    CopyModules(modules.path() + u'/', missing);
    LookForModulesIn(modules.path() + u'/');
    TStartedWindow started(QStringLiteral("none of the items"));
    TForm1 &window = *started.window;
    if (!before.isEmpty())
        started.Item(CommandNamed(before))->trigger();
    const QStringList checkedBefore = started.CheckedItems();
    const QString text = QStringLiteral("Some text\nin two lines");
    window.RichEdit1()->SetPreviewText(text);
    window.setGeometry(QRect(97, 88, 640, 450));
    const QRect bounds = window.geometry();

    started.Item(CommandNamed(item))->trigger();

    QCOMPARE(TShownTexts::Of(window).List(), TShownTexts::In(beforeAbbreviation).List());
    QCOMPARE(started.CheckedItems(), checkedBefore);
    QCOMPARE(window.RichEdit1()->PreviewText(), text);
    QCOMPARE(window.geometry(), bounds);
    QCOMPARE(started.app.Options.Clang, item);
    QVERIFY(SettingsText(started.app.ProgramFolder).contains(QStringLiteral("Clang=") + item));
}

void TestLanguages::twoLetterModule() {
    QTemporaryDir modules;
    const QString folder = modules.path() + u'/';
    CopyModules(folder, {QStringLiteral("DEU")});
    QVERIFY(QFile::copy(BuiltModuleFolder() + QStringLiteral("quillmar.DEU"),
                        folder + QStringLiteral("quillmar.DE")));
    LookForModulesIn(folder);
    TStartedWindow started(QStringLiteral("LanguageGerman"));
    QCOMPARE(TShownTexts::Of(*started.window).List(), TShownTexts::In("DEU").List());
    QCOMPARE(started.CheckedItems(), QStringList{"LanguageGerman"});
}

void TestLanguages::repeatedSwitchesKeepTheHintTime() {
    TStartedWindow started(QStringLiteral("LanguageEnglish"));
    const auto filters = [&] { return started.window->findChildren<THintDisplay *>().size(); };
    QCOMPARE(filters(), 1);
    for (TCommand language :
         {TCommand::LanguageGerman, TCommand::LanguageRussian, TCommand::LanguageDutch,
          TCommand::LanguageEnglish, TCommand::LanguageGerman})
        started.Item(language)->trigger();
    // The start-up step that lengthens the hints ran once, not per switch.
    QCOMPARE(filters(), 1);
    QCOMPARE(started.CheckedItems(), QStringList{"LanguageGerman"});
}

QTEST_MAIN(TestLanguages)
#include "test_languages.moc"
