// SPDX-License-Identifier: GPL-3.0-or-later
// Switching the interface language: from the Language menu, at start-up from
// the stored choice or the system locale, and with a language module missing.
// The expected texts are read from the built language modules themselves, so
// the tests hold whatever the translators' wording is, but fail when a window
// keeps its old texts.

#include "test_mainwindow_support.h"

#include "localization/languagemodule.h"
#include "localization/languages.h"
#include "localization/qttranslation.h"
#include "ui/common/clicklabel.h"
#include "ui/common/filedialogs.h"
#include "ui/common/hintdisplay.h"
#include "ui/dialogs/aboutdialog.h"
#include "ui/dialogs/headingdialog.h"
#include "ui/dialogs/statisticsdialog.h"
#include "ui/mainwindow/commands.h"
#include "ui/options/optionsdialog.h"
#include "ui/preview/previewedit.h"
#include "workflow/messages.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHash>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QSet>
#include <QTabBar>
#include <QTabWidget>
#include <QTranslator>

using namespace quillmar;
using namespace quillmar::testing;

namespace {

// The folder of the built program, where the build puts its language modules.
QString BuiltModuleFolder() {
    // The path ends in a slash because callers join a bare file name straight onto it, giving for
    // example the folder plus "quillmar.DEU".
    return QFileInfo(QStringLiteral(QUILLMAR_EXECUTABLE)).absolutePath() + u'/';
}

// Sets the lookup for the whole process, so it has to run before a StartedWindow is built, whose
// start-up already looks for a module. The folder must end in a slash, since the program name is
// joined straight onto it. A test that points the lookup at a temporary folder need not undo that:
// init() sets it again before the next test.
void LookForModulesIn(const QString &folder) {
    // The program path is used for its name; no program has to exist there. The temporary folders
    // of missingModule and twoLetterModule hold language modules and nothing else.
    ProgramModuleLookup() = {folder + QStringLiteral("quillmar"), {folder}};
}

// One text of the interface: its translation context and English source.
struct InterfaceText {
    // Context and source together are the key of a translation and must match the module exactly,
    // ampersands and full stops included. A key that matches nothing raises no error: Expected
    // then falls back to the English source.
    const char *context;
    const char *source;
};

// "quillmar::MainWindow" here and "MainWindow" further down are two different contexts, not two
// spellings of one; swapping them loses the translation.
const InterfaceText TitleLabel{"quillmar::MainWindow", "&Title"};
const InterfaceText TitleBoxHint{"quillmar::MainWindow", "Current title"};
const InterfaceText ConvertCommand{"MainWindow", "Con&vert"};
const InterfaceText EnterRule{"MainWindow", "Enter"};
const InterfaceText OptionsCaption{"quillmar::OptionsDialog", "Options"};
const InterfaceText ProcessLinksBox{"quillmar::OptionsDialog", "Process links"};
const InterfaceText PathsPage{"quillmar::OptionsDialog", "Paths and names"};
const InterfaceText StatisticsCaption{"quillmar::StatisticsDialog", "Statistics"};
const InterfaceText HeadingsCaption{"quillmar::HeadingDialog", "Confirm found headings"};
const InterfaceText AboutCaption{"quillmar::AboutDialog", "About"};
// Kept out of ShownTexts: switchingFromTheMenu compares it by itself, and also checks that it
// differs from the English in every language but ENU.
const InterfaceText AboutLicence{
    "quillmar::AboutDialog",
    "Free software under the GNU General Public License, version 3 or later."};
const InterfaceText NoClipboardText{"Messages", "There is no text in the clipboard"};
const InterfaceText OpenDialogCaption{"QFileDialog", "Open *.txt file"};

// A text as a built module gives it: the module's translation, or the English
// source for the built-in texts (no abbreviation).
QString Expected(const QString &abbreviation, const InterfaceText &text) {
    // No abbreviation stands for no module loaded, as after an unknown stored choice or when the
    // wanted module file is missing.
    if (abbreviation.isEmpty())
        return QString::fromUtf8(text.source);
    // This translator is never installed, so it reads the module file without changing the
    // language of the program under test, and its answer does not depend on the language now in
    // use.
    QTranslator module;
    // The function returns a text, so QVERIFY, which leaves with a plain return, cannot be used
    // here; a module that was not built ends the whole run instead.
    if (!module.load(BuiltModuleFolder() + QStringLiteral("quillmar.") + abbreviation))
        qFatal("the language module quillmar.%s was not built", qPrintable(abbreviation));
    const QString translated = module.translate(text.context, text.source);
    // Qt shows the source text when a translation is missing, so the same fallback is expected
    // here. A missing translation therefore passes a plain comparison, which is why some tests
    // also check that the text differs from the English.
    return translated.isEmpty() ? QString::fromUtf8(text.source) : translated;
}

// A file that cannot be opened gives an empty text, the same as an empty file, so a check that it
// contains a choice fails in the ordinary way. The folder must end in a slash.
QString SettingsText(const QString &programFolder) {
    QFile file(programFolder + QStringLiteral("quillmar.ini"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// A main window over a fresh program folder whose settings file holds `clang`
// (none when null), loaded the way the program starts.
class StartedWindow {
public:
    // Null and empty differ: a null `clang` leaves the folder without a settings file, while ""
    // writes a file with an empty "Clang=" entry. With "LanguageDutch" the file holds the [Main]
    // heading and "Clang=LanguageDutch".
    explicit StartedWindow(const QString &clang = QString()) {
        app.ProgramFolder = folder.path() + u'/';
        if (!clang.isNull()) {
            // The file object lives just for this block. Leaving the block closes it and writes
            // out its buffer, which must happen before LoadSettingsAtStartUp reads the file.
            QFile settings(app.ProgramFolder + QStringLiteral("quillmar.ini"));
            if (!settings.open(QIODevice::WriteOnly))
                qFatal("cannot write the settings fixture");
            settings.write("[Main]\r\nClang=" + clang.toUtf8() + "\r\n");
        }
        // The settings are loaded before the window is built, so the window comes up in the stored
        // language and is not switched to it afterwards.
        LoadSettingsAtStartUp(app);
        window = std::make_unique<MainWindow>(app, desktop);
        window->show();
    }

    QAction *Item(CommandId language) const { return window->Command(language); }

    // The language items that carry the check mark.
    QStringList CheckedItems() const {
        QStringList names;
        // Gives the object names in menu order. A list rather than one name lets a test tell no
        // check mark, as after an unknown stored choice, from exactly one, and would also show two
        // at once.
        for (CommandId language : {CommandId::LanguageEnglish, CommandId::LanguageGerman,
                                   CommandId::LanguageRussian, CommandId::LanguageDutch}) {
            if (Item(language)->isChecked())
                names.append(Item(language)->objectName());
        }
        return names;
    }

    // The order of these members matters: they are destroyed from the last to the first, so the
    // window goes while the desktop, the application state and the settings folder it works with
    // still exist.
    QTemporaryDir folder;
    ApplicationState app;
    RecordingDesktop desktop;
    std::unique_ptr<MainWindow> window;
};

// The texts of every window that show which language they are in.
struct ShownTexts {
    // Of() and In() fill these fields by position, and List() and Windows() repeat the same order.
    // A new text has to be put at the same place in all of them, or texts are compared with the
    // wrong partner or counted for the wrong window.
    QString titleLabel, titleBoxHint, convertCommand, enterRule;
    QString optionsCaption, processLinksBox, pathsPage;
    QString statisticsCaption, headingsCaption, aboutCaption;

    // Reads the texts out of the live controls into strings of its own, so a result taken before a
    // switch still holds the old texts after it. The check box is looked up by its object name,
    // which must stay as written here.
    static ShownTexts Of(const MainWindow &window) {
        const OptionsDialog *options = window.OptionsWindow();
        return {window.TitleLabel()->text(),
                window.TitleEdit()->toolTip(),
                window.Command(CommandId::Convert)->text(),
                window.ParagraphRuleBox()->itemText(int(ParagraphRule::Enter)),
                options->windowTitle(),
                options->findChild<QCheckBox *>(QStringLiteral("processLinksBox"))->text(),
                options->Pages()->tabText(OptionsDialog::PathsPage),
                window.StatisticsWindow()->windowTitle(),
                window.HeadingWindow()->windowTitle(),
                window.AboutWindow()->windowTitle()};
    }

    // The counterpart of Of(): what the same ten places must show in one language, read from the
    // module file. An empty abbreviation gives the built-in English texts.
    static ShownTexts In(const QString &abbreviation) {
        return {Expected(abbreviation, TitleLabel),      Expected(abbreviation, TitleBoxHint),
                Expected(abbreviation, ConvertCommand),  Expected(abbreviation, EnterRule),
                Expected(abbreviation, OptionsCaption),  Expected(abbreviation, ProcessLinksBox),
                Expected(abbreviation, PathsPage),       Expected(abbreviation, StatisticsCaption),
                Expected(abbreviation, HeadingsCaption), Expected(abbreviation, AboutCaption)};
    }

    // The window each text of List() belongs to.
    static QStringList Windows() {
        // Runs parallel to List(): four entries for the main window, three for the options and one
        // for each of the other three dialogs, ten in all.
        return {"MainWindow",    "MainWindow",    "MainWindow",    "MainWindow",
                "OptionsDialog", "OptionsDialog", "OptionsDialog", "StatisticsDialog",
                "HeadingDialog", "AboutDialog"};
    }

    QStringList List() const {
        // When two such lists differ, Qt Test names the first differing index, which counts in
        // this order from 0: index 4 is the options caption, index 7 the statistics caption.
        return {titleLabel,      titleBoxHint, convertCommand,    enterRule,       optionsCaption,
                processLinksBox, pathsPage,    statisticsCaption, headingsCaption, aboutCaption};
    }
};

// The message an empty clipboard gives on "Paste file".
QString ClipboardMessage(StartedWindow &started) {
    // Clipboard and recorded messages are emptied first, so entry 0 can come from no other action
    // than this paste. If nothing is said the result is an empty text. Callers lose whatever the
    // clipboard and the message list held.
    QGuiApplication::clipboard()->clear();
    started.desktop.messages.clear();
    started.window->PasteFile();
    return started.desktop.messages.value(0);
}

// Copies the built modules into `folder`, leaving out `missing`.
void CopyModules(const QString &folder, const QStringList &missing) {
    // `missing` holds bare abbreviations such as "DEU", and `folder` must end in a slash.
    // QFile::copy does not overwrite, so a module already in the folder ends the run; the callers
    // pass a fresh temporary folder.
    for (const char *abbreviation : {"ENU", "DEU", "RUS", "NLD"}) {
        const QString name = QStringLiteral("quillmar.") + QLatin1String(abbreviation);
        if (!missing.contains(QLatin1String(abbreviation)) &&
            !QFile::copy(BuiltModuleFolder() + name, folder + name))
            qFatal("cannot copy %s", qPrintable(name));
    }
}

// Turns the object name written in a data row into its command. An unknown name, the empty one
// included, ends the run, so tests with an optional first language check for an empty name before
// calling.
CommandId CommandNamed(const QString &name) {
    const std::pair<const char *, CommandId> items[] = {
        {"LanguageEnglish", CommandId::LanguageEnglish},
        {"LanguageGerman", CommandId::LanguageGerman},
        {"LanguageRussian", CommandId::LanguageRussian},
        {"LanguageDutch", CommandId::LanguageDutch}};
    for (const auto &[itemName, command] : items) {
        if (name == QLatin1String(itemName))
            return command;
    }
    // qFatal does not return, so the function needs no value after the loop.
    qFatal("no language item %s", qPrintable(name));
}

// The access letter of a menu text (the character after a single "&"),
// lower-cased; empty when it has none.
QString AccessLetter(const QString &text) {
    // Stops one short of the end, so that a next character exists: an "&" at the very end marks no
    // letter. "Con&vert" has its "&" at index 3 and gives "v".
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&')
            continue;
        // A doubled "&" is shown as one plain ampersand and marks nothing. Both characters are
        // stepped over, or the second would be taken for a mark: "Find && &Replace" gives "r", not
        // a space.
        if (text[i + 1] == u'&') {
            ++i;
            continue;
        }
        // Access keys ignore case, so "&Title" and "&title" have to count as the same letter.
        return text.mid(i + 1, 1).toLower();
    }
    return QString();
}

// Every entry of `actions` has an access letter and no two share one.
void CheckAccessLetters(const QString &menu, const QList<QAction *> &actions,
                        QStringList &problems) {
    // Maps a letter to the text that took it first; a later entry with the same letter is reported
    // against that one. The map starts empty in each call, so two different menus may use the same
    // letter. Problems are collected and not asserted here, so one run shows them all.
    QHash<QString, QString> taken;
    for (const QAction *action : actions) {
        // Separators carry no letter, and a hidden entry cannot be reached by one, so neither may
        // claim or clash over a letter.
        if (action->isSeparator() || !action->isVisible())
            continue;
        const QString letter = AccessLetter(action->text());
        if (letter.isEmpty())
            problems.append(menu + QStringLiteral(": no access letter in ") + action->text());
        else if (taken.contains(letter))
            problems.append(menu + QStringLiteral(": ") + action->text() + QStringLiteral(" and ") +
                            taken[letter] + QStringLiteral(" share ") + letter);
        else
            taken.insert(letter, action->text());
    }
}

// The controls whose text or room a layout gives out; the inner parts of
// composite widgets (scroll areas, combo boxes, tab bars) are theirs to place.
bool IsControl(const QWidget *widget) {
    // Tab bars are left out on purpose: LayoutProblems measures them tab by tab. The scroll area
    // class also takes in list views such as the heading list.
    return qobject_cast<const QLabel *>(widget) || qobject_cast<const QAbstractButton *>(widget) ||
           qobject_cast<const QLineEdit *>(widget) || qobject_cast<const QComboBox *>(widget) ||
           qobject_cast<const QAbstractSpinBox *>(widget) ||
           qobject_cast<const QAbstractScrollArea *>(widget) ||
           qobject_cast<const QGroupBox *>(widget);
}

// A page that scrolls (the Options pages) is laid out like any other: its
// controls are checked, the scroll area around them is not a composite widget.
bool IsScrollingPageOf(const QWidget *parent, const QWidget *widget) {
    // A widget is no ancestor of itself, and scroll bars lie beside the page's content, not under
    // it. So just what lies within the content counts as laid out on the page.
    const auto *page = qobject_cast<const QScrollArea *>(parent);
    return page && page->widget() && page->widget()->isAncestorOf(widget);
}

// Starts at the parent, so a combo box itself is checked while the line edit inside it is not. The
// walk ends before `top`, which may be of any class.
bool InsideCompositeWidget(const QWidget *widget, const QWidget *top) {
    for (const QWidget *parent = widget->parentWidget(); parent && parent != top;
         parent = parent->parentWidget()) {
        // Only this one ancestor is passed over and the walk goes on: a line edit within a spin
        // box on a scrolling page is still inside a composite, because the spin box is met first.
        if (IsScrollingPageOf(parent, widget))
            continue;
        if (qobject_cast<const QAbstractScrollArea *>(parent) ||
            qobject_cast<const QComboBox *>(parent) || qobject_cast<const QTabBar *>(parent) ||
            qobject_cast<const QAbstractSpinBox *>(parent))
            return true;
    }
    return false;
}

// Serves the problem messages alone. A control without a text of its own, such as a combo box,
// gives empty quotes, for example: structureList "" 180x24.
QString Described(const QWidget *widget) {
    QString text;
    if (const auto *label = qobject_cast<const QLabel *>(widget))
        text = label->text();
    else if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
        text = button->text();
    else if (const auto *group = qobject_cast<const QGroupBox *>(widget))
        text = group->title();
    return widget->objectName() + QStringLiteral(" \"") + text + QStringLiteral("\" ") +
           QString::number(widget->width()) + u'x' + QString::number(widget->height());
}

// Texts cut (a control narrower than its text needs), tabs elided or scrolled
// away, and controls lying over one another, among the visible controls of `top`.
QStringList LayoutProblems(QWidget *top) {
    // The window must be shown and laid out before the call. Hidden controls are passed over, so a
    // window that is not on the screen would yield an empty list and seem to be in order.
    QStringList problems;
    QList<QWidget *> controls;
    for (QWidget *widget : top->findChildren<QWidget *>()) {
        // Dialogs can be children of the main window; as windows of their own they are checked by
        // a separate call. Inner parts of composite widgets may overlap by design.
        if (!widget->isVisible() || widget->isWindow() || InsideCompositeWidget(widget, top))
            continue;
        if (auto *tabs = qobject_cast<QTabBar *>(widget)) {
            for (int i = 0; i < tabs->count(); ++i) {
                // The last pixel column of a rectangle is right(), one less than its left edge
                // plus its width. In a bar 400 pixels wide a tab ending at 399 fits, and one with
                // right() at 400 is cut.
                const QRect tab = tabs->tabRect(i);
                const int needed = tabs->fontMetrics().horizontalAdvance(tabs->tabText(i));
                if (tab.right() >= tabs->width() || tab.width() < needed)
                    problems.append(QStringLiteral("tab cut: ") + tabs->tabText(i));
            }
        }
        if (!IsControl(widget))
            continue;
        controls.append(widget);
        // A label that wraps its words may be narrower than its text on one line, since it goes on
        // below, so width says nothing about a cut there.
        const bool wraps =
            qobject_cast<QLabel *>(widget) && qobject_cast<QLabel *>(widget)->wordWrap();
        // Line edits, combo boxes and lists are left out, as they scroll or shorten a long content
        // in normal use.
        const bool showsText = qobject_cast<QLabel *>(widget) ||
                               qobject_cast<QAbstractButton *>(widget) ||
                               qobject_cast<QGroupBox *>(widget);
        // The smallest size hint follows from the text and the font in use: a button 80 pixels
        // wide whose hint says 95 is reported with both numbers.
        if (showsText && !wraps && widget->width() < widget->minimumSizeHint().width())
            problems.append(QStringLiteral("cut: ") + Described(widget) +
                            QStringLiteral(" needs ") +
                            QString::number(widget->minimumSizeHint().width()));
    }
    // The inner loop starts after the outer index, so a pair is looked at once and no control is
    // compared with itself: four controls make six pairs.
    for (qsizetype i = 0; i < controls.size(); ++i) {
        for (qsizetype j = i + 1; j < controls.size(); ++j) {
            // A geometry is given in the coordinates of the parent, so two of them can be compared
            // only between children of one parent. Neighbours that merely touch do not intersect:
            // one ending at column 99 and one starting at 100 are fine.
            if (controls[i]->parentWidget() == controls[j]->parentWidget() &&
                controls[i]->geometry().intersects(controls[j]->geometry()))
                problems.append(QStringLiteral("overlap: ") + Described(controls[i]) +
                                QStringLiteral(" / ") + Described(controls[j]));
        }
    }
    return problems;
}

} // namespace

// Qt Test runs init() and cleanup() around each data row as well as each test. The tests build
// their StartedWindow as a local, so the window is already gone when cleanup() unloads the
// language module.
class TestLanguages : public QObject {
    Q_OBJECT

private slots:
    // Undoes what a test before it may have set: missingModule and twoLetterModule leave the
    // lookup at a temporary folder that no longer exists.
    void init() { LookForModulesIn(BuiltModuleFolder()); }
    // The loaded module belongs to the process, not to a window. Without this, a test that expects
    // the built-in texts would start in the language of the test before.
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
    void typedTitleSurvivesASwitch();
    void refusedWriteDuringASwitch_data();
    void refusedWriteDuringASwitch();
    void languageNamesInTheirOwnLanguage();
    void menusHaveUniqueAccessLetters_data();
    void menusHaveUniqueAccessLetters();
    // Qt Test finds the rows of a test by its name with "_data" added, so sharing the four
    // language rows takes this forwarding function.
    void windowAccessLettersUnique_data() { menusHaveUniqueAccessLetters_data(); }
    void windowAccessLettersUnique();
    void openDialogSpeaksTheLanguage_data();
    void openDialogSpeaksTheLanguage();
    void emptyPreviewSaysWhatToDo_data();
    void emptyPreviewSaysWhatToDo();
    void headingDialogResizes();
    void noTextCutOrCovered_data();
    void noTextCutOrCovered();
    void classicRulesHintsFollowTheLanguage();
};

// The rows expect a bare file name: the folder goes, what follows the last full stop of the name
// is replaced, and the abbreviation takes its place. So "quillmar.old.bin" loses "bin" and becomes
// "quillmar.old.DEU".
void TestLanguages::moduleFileNames_data() {
    QTest::addColumn<QString>("programFile");
    QTest::addColumn<QString>("expected");
    QTest::newRow("no extension: appended") << "/opt/quillmar/bin/quillmar"
                                            << "quillmar.DEU";
    QTest::newRow("extension replaced") << "C:/Programs/quillmar.exe"
                                        << "quillmar.DEU";
    QTest::newRow("only the last extension") << "/usr/bin/quillmar.old.bin"
                                             << "quillmar.old.DEU";
    // The stop must be sought in the file name and not in the whole path, which would be cut
    // within "my.apps".
    QTest::newRow("full stop in a folder name ignored") << "/home/u/my.apps/quillmar"
                                                        << "quillmar.DEU";
    // An empty extension counts as one to replace; otherwise the name would have two stops,
    // "quillmar..DEU".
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
    // English has a module of its own, so going back to it is a switch like the others, with ENU
    // as the module expected.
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
    // A stored text that names no item keeps the built-in texts and stops the system locale from
    // choosing, so the test begins the same way on every machine.
    StartedWindow started(QStringLiteral("none of the items"));
    MainWindow &window = *started.window;
    if (!before.isEmpty())
        started.Item(CommandNamed(before))->trigger();
    // Taken after the optional first switch, so "English after German" is measured against the
    // German texts.
    const ShownTexts old = ShownTexts::Of(window);
    const QString oldMessage = ClipboardMessage(started);

    const QString text = QStringLiteral("Chapter One\n\n  The lighthouse stood alone.\n");
    // The first line also becomes the title, "Chapter One", which is checked after the switch
    // together with the text.
    window.Preview()->SetPreviewText(text);
    window.ParagraphRuleBox()->setCurrentIndex(int(ParagraphRule::Enter));
    // The handler is called by hand so that the rule surely reaches Options.ParType, whose value
    // must outlive the switch too.
    window.ParagraphRuleChanged(int(ParagraphRule::Enter));
    window.setGeometry(QRect(143, 121, 700, 480));
    // Read back instead of reusing the numbers above, as the window system may have adjusted them.
    const QRect bounds = window.geometry();
    // A QPointer turns null when its object is deleted. A switch that rebuilt the controls would
    // leave these two pointers null, even if the new controls showed the right texts.
    const QPointer<ClickLabel> titleLabel = window.TitleLabel();
    const QPointer<QCheckBox> linksBox =
        window.OptionsWindow()->findChild<QCheckBox *>(QStringLiteral("processLinksBox"));
    // Left on another tab by an earlier OK; the switch loads the settings,
    // which shows "Main" again.
    window.OptionsWindow()->Pages()->setCurrentIndex(OptionsDialog::CssPage);

    started.Item(CommandNamed(item))->trigger();

    const ShownTexts expected = ShownTexts::In(abbreviation);
    const ShownTexts shown = ShownTexts::Of(window);
    QCOMPARE(shown.List(), expected.List());
    // The licence line of the About box is translated as well.
    QCOMPARE(window.AboutWindow()->Licence()->text(), Expected(abbreviation, AboutLicence));
    // The texts must be equal for ENU and must differ otherwise. This catches a licence line
    // missing from a module, which the comparison before it would accept because Expected falls
    // back to English.
    QCOMPARE(window.AboutWindow()->Licence()->text() == QString::fromUtf8(AboutLicence.source),
             abbreviation == QStringLiteral("ENU"));
    // Some words stay as they are in a language (the key name "Enter"), but
    // every window changes at least one of its texts.
    const QStringList windows = ShownTexts::Windows();
    // Collects the windows in which at least one text differs from before. If the "Enter" entry at
    // index 3 stays the same, the title label at index 0 can still bring in "MainWindow"; all five
    // window names must turn up.
    QSet<QString> changedWindows;
    for (int i = 0; i < expected.List().size(); ++i) {
        if (expected.List()[i] != old.List()[i])
            changedWindows.insert(windows[i]);
    }
    QCOMPARE(changedWindows, QSet<QString>(windows.cbegin(), windows.cend()));
    QCOMPARE(ClipboardMessage(started), Expected(abbreviation, NoClipboardText));
    // Pastes the empty clipboard once more. The new message must differ from the one before the
    // switch, or an unchanged text could pass as the right one.
    QVERIFY(ClipboardMessage(started) != oldMessage);
    // In place: the same controls, the user's work kept.
    QCOMPARE(window.TitleLabel(), titleLabel.data());
    // Still set, so the options dialog kept its check box and had its text replaced.
    QVERIFY(linksBox);
    QCOMPARE(window.Preview()->PreviewText(), text);
    QCOMPARE(window.TitleEdit()->text(), QStringLiteral("Chapter One"));
    QCOMPARE(window.ParagraphRuleBox()->currentIndex(), int(ParagraphRule::Enter));
    QCOMPARE(started.app.Options.ParType, ParagraphRule::Enter);
    QCOMPARE(window.geometry(), bounds);
    QCOMPARE(window.OptionsWindow()->Pages()->currentIndex(), int(OptionsDialog::MainPage));
    // The heading dialog keeps its 490 pixels of width unless the language's
    // button texts need more, and none of them is cut.
    HeadingDialog *headings = window.HeadingWindow();
    // The dialog must be shown and its layout applied before its size means anything. The buttons
    // keep their geometry after hide(), so they can be measured below.
    headings->show();
    headings->layout()->activate();
    const QSize shownSize = headings->size();
    headings->hide();
    for (const QPushButton *button : headings->findChildren<QPushButton *>())
        QVERIFY2(button->width() >= button->minimumSizeHint().width(), qPrintable(button->text()));
    // Only the English width is fixed. Another language may need a wider dialog, for which the
    // check of the buttons has to do.
    if (abbreviation == QStringLiteral("ENU"))
        QCOMPARE(shownSize.width(), 490);
    // Qt's own dialogs speak the language too: its translation was loaded
    // with the module, and the one of the language before is gone.
    QString qtCode;
    // The table ties a module's abbreviation to a locale, and from that comes the code in the name
    // of Qt's translation file.
    for (const Language &language : Languages) {
        if (abbreviation == QLatin1String(language.Abbreviation))
            qtCode = QtLanguageCode(language.LocaleId);
    }
    const QString qtFile = QtTranslationsFolder() + "/qtbase_" + qtCode + ".qm";
    if (!QFileInfo::exists(qtFile))
        QSKIP("Qt's translations are not installed (package qt6-translations-l10n)");
    // Again a translator that is not installed: it tells what the file holds, while
    // QCoreApplication::translate below tells what the running program shows. The two must agree.
    QTranslator qt;
    QVERIFY(qt.load(qtFile));
    // One text from each of four places in Qt's own dialogs, so that a translation taking hold in
    // part does not pass.
    for (const auto &[context, source] :
         {std::pair{"QFileDialog", "Look in:"}, std::pair{"QPlatformTheme", "Cancel"},
          std::pair{"QColorDialog", "&Basic colors"}, std::pair{"QFontDialog", "&Font"}}) {
        const QString own = qt.translate(context, source);
        QCOMPARE(QCoreApplication::translate(context, source),
                 own.isEmpty() ? QString::fromLatin1(source) : own);
        // Guards against an empty agreement: if the file lacked these texts, both sides above
        // would be the English source and still be equal.
        if (abbreviation != QStringLiteral("ENU"))
            QVERIFY2(!own.isEmpty() && own != QLatin1String(source), source);
    }
    QCOMPARE(started.CheckedItems(), QStringList{item});
    // The choice is kept as the object name of the item, such as "LanguageGerman", not as the
    // abbreviation of its module.
    QCOMPARE(started.app.Options.Clang, item);
    QVERIFY(SettingsText(started.app.ProgramFolder).contains(QStringLiteral("Clang=") + item));
}

// Start-up reads the system locale from the environment, so each row starts
// this test again in a child process with LANG set; the child checks.
void TestLanguages::startUpLanguage_data() {
    // A null `clang` means no settings file and "" a file with an empty entry; both leave the
    // choice to the locale. Any other text shuts the locale out, whether it names an item or not.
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
    // No item exists for French, so English is chosen and its item checked, unlike the rows with
    // an unknown stored text, where nothing is checked.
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
    // Names are compared with their case: "languagegerman" is not "LanguageGerman", so the window
    // keeps the built-in texts in spite of the German locale.
    QTest::newRow("stored name in other case: nothing chosen") << "de_DE.UTF-8"
                                                               << "languagegerman"
                                                               << "" << none;
}

void TestLanguages::startUpLanguage() {
    QFETCH(QString, lang);
    QFETCH(QString, clang);
    QFETCH(QString, abbreviation);
    QFETCH(QStringList, checked);
    // Parent and child run the same function. The child's part must come first and return, or the
    // child would start a child of its own, and so on without end.
    if (qEnvironmentVariableIsSet("QUILLMAR_LANGUAGE_CHILD")) {
        // Makes sure that LANG really reached Qt before anything is concluded from the language
        // shown: "de_DE.UTF-8" is cut at the stop to "de_DE".
        QCOMPARE(QLocale::system().name(), lang.section(u'.', 0, 0));
        StartedWindow started(clang);
        QCOMPARE(ShownTexts::Of(*started.window).List(), ShownTexts::In(abbreviation).List());
        QCOMPARE(started.CheckedItems(), checked);
        QCOMPARE(ClipboardMessage(started), Expected(abbreviation, NoClipboardText));
        // Start-up writes nothing.
        QCOMPARE(SettingsText(started.app.ProgramFolder).contains(QStringLiteral("Clang=L")),
                 clang.startsWith(QStringLiteral("Language")));
        return;
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // These variables go before LANG for all or part of the locale. One left over from the user's
    // session would decide in place of the row.
    for (const char *name : {"LC_ALL", "LC_MESSAGES", "LC_NUMERIC", "LANGUAGE"})
        environment.remove(QLatin1String(name));
    environment.insert(QStringLiteral("LANG"), lang);
    // The child looks only at whether the variable is set, so its value does not matter.
    environment.insert(QStringLiteral("QUILLMAR_LANGUAGE_CHILD"), QStringLiteral("1"));
    QProcess child;
    child.setProcessEnvironment(environment);
    // Joins both output channels, so the failure message below can show everything the child
    // wrote.
    child.setProcessChannelMode(QProcess::MergedChannels);
    // Qt Test takes "function:row" as an argument and runs that row alone. No shell is involved,
    // so a row name with spaces arrives as one argument.
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("startUpLanguage:") + QLatin1String(QTest::currentDataTag())});
    QVERIFY(child.waitForFinished(120000));
    // A Qt Test program exits with its number of failures, so 0 means the child passed. The exit
    // status is checked too, as a crash has no meaningful exit code.
    QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
             child.readAll().constData());
}

// `beforeAbbreviation` is the language the window must still show after the switch fails; empty
// means the built-in texts.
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
    // The built-in English texts do not stand in for the missing ENU module: the window stays
    // Russian.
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
    // Modules are copied and the lookup is set before the window starts. The folder is declared
    // before the window, so it is removed after it.
    CopyModules(modules.path() + u'/', missing);
    LookForModulesIn(modules.path() + u'/');
    StartedWindow started(QStringLiteral("none of the items"));
    MainWindow &window = *started.window;
    if (!before.isEmpty())
        started.Item(CommandNamed(before))->trigger();
    // Empty for the rows that begin with the built-in texts, and just the Russian item for those
    // that begin with Russian. The failed switch must leave this as it is.
    const QStringList checkedBefore = started.CheckedItems();
    const QString text = QStringLiteral("Some text\nin two lines");
    window.Preview()->SetPreviewText(text);
    window.setGeometry(QRect(97, 88, 640, 450));
    const QRect bounds = window.geometry();

    started.Item(CommandNamed(item))->trigger();

    QCOMPARE(ShownTexts::Of(window).List(), ShownTexts::In(beforeAbbreviation).List());
    QCOMPARE(started.CheckedItems(), checkedBefore);
    QCOMPARE(window.Preview()->PreviewText(), text);
    QCOMPARE(window.geometry(), bounds);
    // Although texts and check mark stay, the choice is remembered both in memory and in the
    // settings file.
    QCOMPARE(started.app.Options.Clang, item);
    QVERIFY(SettingsText(started.app.ProgramFolder).contains(QStringLiteral("Clang=") + item));
}

// With "quillmar.DEU" left out, the same module lies in the folder as "quillmar.DE" and must be
// found under that shorter name. What it should say is still read from the built DEU file.
void TestLanguages::twoLetterModule() {
    QTemporaryDir modules;
    const QString folder = modules.path() + u'/';
    CopyModules(folder, {QStringLiteral("DEU")});
    QVERIFY(QFile::copy(BuiltModuleFolder() + QStringLiteral("quillmar.DEU"),
                        folder + QStringLiteral("quillmar.DE")));
    LookForModulesIn(folder);
    StartedWindow started(QStringLiteral("LanguageGerman"));
    QCOMPARE(ShownTexts::Of(*started.window).List(), ShownTexts::In("DEU").List());
    QCOMPARE(started.CheckedItems(), QStringList{"LanguageGerman"});
}

void TestLanguages::repeatedSwitchesKeepTheHintTime() {
    StartedWindow started(QStringLiteral("LanguageEnglish"));
    // Counts the hint filters anywhere below the window. The window starts with one; if each of
    // the five switches that follow added another, the count would be six.
    const auto filters = [&] { return started.window->findChildren<HintDisplay *>().size(); };
    QCOMPARE(filters(), 1);
    for (CommandId language :
         {CommandId::LanguageGerman, CommandId::LanguageRussian, CommandId::LanguageDutch,
          CommandId::LanguageEnglish, CommandId::LanguageGerman})
        started.Item(language)->trigger();
    // The start-up step that lengthens the hints ran once, not per switch.
    QCOMPARE(filters(), 1);
    QCOMPARE(started.CheckedItems(), QStringList{"LanguageGerman"});
}

void TestLanguages::typedTitleSurvivesASwitch() {
    StartedWindow started(QStringLiteral("LanguageEnglish"));
    MainWindow &window = *started.window;
    window.Preview()->SetPreviewText(QStringLiteral("First line of the text\nbody"));
    window.TitleEdit()->setText(QStringLiteral("A title of my own"));
    started.Item(CommandId::LanguageRussian)->trigger();
    QCOMPARE(window.TitleEdit()->text(), QStringLiteral("A title of my own"));
    // An emptied title box is a choice as well: the switch must not fill it again from the first
    // line of the text.
    window.TitleEdit()->clear();
    started.Item(CommandId::LanguageDutch)->trigger();
    QCOMPARE(window.TitleEdit()->text(), QString());
}

void TestLanguages::refusedWriteDuringASwitch_data() {
    // A plain file where a folder should be refuses the write, root
    // included; a folder where the settings file should be refuses its
    // replacement.
    QTest::addColumn<QString>("blocked"); // relative to the test folder
    // True puts a folder at the blocked path, false a plain file; which one refuses the write
    // depends on whether a file or a folder is wanted there.
    QTest::addColumn<bool>("blocksAFolder");
    QTest::addColumn<bool>("switches");
    // "data" is where the test points XDG_DATA_HOME, so "data/nemo" bars a folder that the .txt
    // verb needs.
    QTest::newRow("an action folder: the switch goes on") << "data/nemo" << false << true;
    QTest::newRow("the settings file: the switch stops") << "program/quillmar.ini" << true << false;
}

void TestLanguages::refusedWriteDuringASwitch() {
    QFETCH(QString, blocked);
    QFETCH(bool, blocksAFolder);
    QFETCH(bool, switches);
    QTemporaryDir root;
    const QByteArray dataHome = qgetenv("XDG_DATA_HOME");
    // A guard, because a failing check leaves the function early. It is declared before the
    // window, so the window is destroyed while the variable still names the temporary folder.
    const auto restore = qScopeGuard([&dataHome] { qputenv("XDG_DATA_HOME", dataHome); });
    qputenv("XDG_DATA_HOME", (root.path() + QStringLiteral("/data")).toUtf8());
    QVERIFY(QDir(root.path()).mkpath(QStringLiteral("data")));
    StartedWindow started(QStringLiteral("LanguageEnglish"));
    // Changed only after start-up: the English choice was read from the window's own folder, while
    // later writes of the settings go to the folder prepared here.
    started.app.ProgramFolder = root.path() + QStringLiteral("/program/");
    QVERIFY(QDir(root.path()).mkpath(QStringLiteral("program")));
    const QString blockedPath = root.path() + u'/' + blocked;
    if (blocksAFolder) {
        QVERIFY(QDir().mkpath(blockedPath));
    } else {
        // Closed at the end of the block, so the file is in place before the first switch.
        QFile plain(blockedPath);
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.write("not a folder");
    }
    MainWindow &window = *started.window;
    const QString englishTitle = window.TitleLabel()->text();
    // Two switches in a row show that the refusal is told anew each time and that the first one
    // does not hinder the second.
    for (const CommandId language : {CommandId::LanguageGerman, CommandId::LanguageDutch}) {
        // Set again in each round, because a switch loads the settings and a value set once before
        // the loop might not last.
        started.app.Options.ContextMenu[0] = true; // the .txt verb, in every folder
        started.desktop.messages.clear();
        started.Item(language)->trigger();
        // The refusal is told once, naming the refused file.
        QCOMPARE(started.desktop.messages.size(), 1);
        QVERIFY2(started.desktop.messages[0].startsWith(blockedPath),
                 qPrintable(started.desktop.messages[0]));
        const QString abbreviation =
            language == CommandId::LanguageGerman ? QStringLiteral("DEU") : QStringLiteral("NLD");
        // Where the switch goes on, the mark moves to the new language in each round; where it
        // stops, English keeps both its mark and its title text through both rounds.
        QCOMPARE(started.CheckedItems(), QStringList{switches ? started.Item(language)->objectName()
                                                              : QStringLiteral("LanguageEnglish")});
        QCOMPARE(window.TitleLabel()->text(),
                 switches ? ShownTexts::In(abbreviation).titleLabel : englishTitle);
    }
    // Dutch was the last language chosen, so the file must hold that one.
    if (switches) // what was written besides the refused folder
        QVERIFY(SettingsText(started.app.ProgramFolder).contains(QStringLiteral("LanguageDutch")));
}

// Someone who cannot read the present language must still find their own, so the four names stay
// the same in whatever language the menu is shown.
void TestLanguages::languageNamesInTheirOwnLanguage() {
    StartedWindow started(QStringLiteral("LanguageEnglish"));
    const QStringList own{QStringLiteral("English"), QStringLiteral("Deutsch"),
                          QStringLiteral("Русский"), QStringLiteral("Nederlands")};
    for (CommandId language : {CommandId::LanguageGerman, CommandId::LanguageRussian,
                               CommandId::LanguageDutch, CommandId::LanguageEnglish}) {
        started.Item(language)->trigger();
        QStringList shown;
        // Follows the order of `own`, not the order of switching. The ampersands are taken out
        // because a language may set its access letter elsewhere in the name.
        for (CommandId item : {CommandId::LanguageEnglish, CommandId::LanguageGerman,
                               CommandId::LanguageRussian, CommandId::LanguageDutch})
            shown.append(started.Item(item)->text().remove(u'&'));
        QCOMPARE(shown, own);
    }
}

void TestLanguages::menusHaveUniqueAccessLetters_data() {
    QTest::addColumn<QString>("item");
    QTest::newRow("English") << "LanguageEnglish";
    QTest::newRow("German") << "LanguageGerman";
    QTest::newRow("Russian") << "LanguageRussian";
    QTest::newRow("Dutch") << "LanguageDutch";
}

void TestLanguages::menusHaveUniqueAccessLetters() {
    QFETCH(QString, item);
    StartedWindow started(QStringLiteral("none of the items"));
    started.Item(CommandNamed(item))->trigger();
    // The Undo and Redo captions carry the kind of the last edit.
    started.window->Preview()->SetPreviewText(QStringLiteral("text"));
    // Typed keys make a real edit, which UndoEdit then takes back.
    QTest::keyClicks(started.window->Preview(), QStringLiteral("ab"));
    started.window->Preview()->UndoEdit();
    QStringList problems;
    const QList<QAction *> menus = started.window->menuBar()->actions();
    CheckAccessLetters(QStringLiteral("menu bar"), menus, problems);
    // Each entry of the menu bar must have a menu behind it. Letters need to be unique only within
    // one menu, so each menu gets a check of its own.
    for (const QAction *menu : menus)
        CheckAccessLetters(menu->text(), menu->menu()->actions(), problems);
    CheckAccessLetters(QStringLiteral("preview menu"), started.window->PreviewMenu()->actions(),
                       problems);
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
}

// Alt with a letter reaches a menu or a label's box: the menu bar and the
// labels of the main window share one set of letters.
void TestLanguages::windowAccessLettersUnique() {
    QFETCH(QString, item);
    StartedWindow started(QStringLiteral("none of the items"));
    started.Item(CommandNamed(item))->trigger();
    QHash<QString, QString> taken;
    QStringList problems;
    // Nine texts are expected, 4 + 3 + 2, or ten with the page view. The fixed count fails when
    // the search below stops finding labels, which would otherwise leave little to compare and
    // pass.
    QStringList texts;
    for (const QAction *menu : started.window->menuBar()->actions())
        texts.append(menu->text());
    for (const QLabel *label : started.window->findChildren<QLabel *>()) {
        // An ampersand in a label works as an access key only if the label has a buddy to give the
        // focus to. Labels of child dialogs are left out, since their keys act in another window.
        if (label->buddy() && label->window() == started.window.get())
            texts.append(label->text());
    }
    // Four menus (five with the page view's), three labels with boxes and
    // the two of Find and Replace.
    QCOMPARE(texts.size(), 4 + (QUILLMAR_PAGE_VIEW ? 1 : 0) + 3 + 2);
    for (const QString &text : texts) {
        const QString letter = AccessLetter(text);
        if (letter.isEmpty())
            problems.append(QStringLiteral("no access letter in ") + text);
        else if (taken.contains(letter))
            problems.append(text + QStringLiteral(" and ") + taken[letter] +
                            QStringLiteral(" share ") + letter);
        else
            taken.insert(letter, text);
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
}

void TestLanguages::openDialogSpeaksTheLanguage_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("abbreviation");
    QTest::newRow("English") << "LanguageEnglish"
                             << "ENU";
    QTest::newRow("German") << "LanguageGerman"
                            << "DEU";
    QTest::newRow("Russian") << "LanguageRussian"
                             << "RUS";
    QTest::newRow("Dutch") << "LanguageDutch"
                           << "NLD";
}

void TestLanguages::openDialogSpeaksTheLanguage() {
    QFETCH(QString, item);
    QFETCH(QString, abbreviation);
    StartedWindow started(QStringLiteral("none of the items"));
    started.Item(CommandNamed(item))->trigger();
    QString caption;
    // Has to be in place before the dialog is asked for, since it is what reads the caption and
    // closes the dialog again. If it never ran, answered() reports that before the empty caption
    // is compared.
    DialogAnswer<QFileDialog> answer([&](QFileDialog *dialog) {
        caption = dialog->windowTitle();
        dialog->reject();
    });
    AskDocumentsToOpen(started.window.get(), started.folder.path());
    QVERIFY(answer.answered());
    QCOMPARE(caption, Expected(abbreviation, OpenDialogCaption));
    // Independent of the modules: the Russian word must appear for RUS and for no other language,
    // so a caption left in English cannot pass through the fallback in Expected.
    const bool russian = abbreviation == QLatin1String("RUS");
    QCOMPARE(caption.contains(QStringLiteral("Открыть")), russian);
}

// Written out here instead of read from the modules, down to the name of the key: German says
// "Strg" where the others say "Ctrl". Only the beginning of the hint is fixed.
void TestLanguages::emptyPreviewSaysWhatToDo_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("start");
    QTest::newRow("English") << "LanguageEnglish"
                             << "Open a text file (Ctrl+O)";
    QTest::newRow("German") << "LanguageGerman"
                            << "Öffnen Sie eine Textdatei (Strg+O)";
    QTest::newRow("Russian") << "LanguageRussian"
                             << "Откройте текстовый файл (Ctrl+O)";
    QTest::newRow("Dutch") << "LanguageDutch"
                           << "Open een tekstbestand (Ctrl+O)";
}

// The empty preview's hint follows the language, like every other text.
void TestLanguages::emptyPreviewSaysWhatToDo() {
    QFETCH(QString, item);
    QFETCH(QString, start);
    StartedWindow started(QStringLiteral("none of the items"));
    started.Item(CommandNamed(item))->trigger();
    QVERIFY2(started.window->Preview()->placeholderText().startsWith(start),
             qPrintable(started.window->Preview()->placeholderText()));
}

void TestLanguages::headingDialogResizes() {
    StartedWindow started(QStringLiteral("LanguageEnglish"));
    HeadingDialog *headings = started.window->HeadingWindow();
    headings->show();
    QVERIFY(QTest::qWaitForWindowExposed(headings));
    const QSize opened = headings->size();
    QCOMPARE(opened.width(), 490);
    QVERIFY(headings->windowFlags() & Qt::WindowMaximizeButtonHint);
    auto *list = headings->findChild<QListView *>(QStringLiteral("headingList"));
    QVERIFY(list);
    // The list must take the whole growth of the dialog: from the opening width of 490 to 900 it
    // gains 900 - 490 = 410 pixels, which leaves nothing for the controls around it.
    const QSize listBefore = list->size();
    headings->resize(900, 900);
    // Applies the new size to the controls at once; otherwise the list could still have its old
    // size when it is measured.
    headings->layout()->activate();
    QCOMPARE(headings->size(), QSize(900, 900));
    // The list takes the room; the buttons keep their size.
    QCOMPARE(list->width() - listBefore.width(), 900 - opened.width());
    QCOMPARE(list->height() - listBefore.height(), 900 - opened.height());
    // It cannot be made smaller than its controls need.
    headings->resize(100, 80);
    // The request for 100 by 80 is meant to be refused: the layout's own minimum holds the width
    // up, and at that smallest size no text may be cut.
    QVERIFY(headings->width() >= headings->layout()->minimumSize().width());
    QVERIFY(LayoutProblems(headings).isEmpty());
    headings->hide();
}

void TestLanguages::noTextCutOrCovered_data() {
    QTest::addColumn<QString>("item");
    QTest::newRow("English") << "LanguageEnglish";
    QTest::newRow("German") << "LanguageGerman";
    QTest::newRow("Russian") << "LanguageRussian";
    QTest::newRow("Dutch") << "LanguageDutch";
}

// Every window at the size it opens with, every page of the Options dialog:
// no text cut, no tab elided, no control over another, and room for a title.
void TestLanguages::noTextCutOrCovered() {
    QFETCH(QString, item);
    // The language comes from the stored choice and not from a switch, so the sizes measured are
    // those a user sees on opening the program in that language.
    StartedWindow started(item);
    MainWindow &window = *started.window;
    // LayoutProblems passes over what is not visible, so each window has to be on the screen
    // before it is measured.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QStringList problems = LayoutProblems(&window);
    // An empty edit box has no text that could be cut, so the room for a title gets a lower limit
    // of its own, 200 pixels.
    if (window.TitleEdit()->width() < 200)
        problems.append(QStringLiteral("title box only ") +
                        QString::number(window.TitleEdit()->width()) + QStringLiteral(" px wide"));
    OptionsDialog *options = window.OptionsWindow();
    options->show();
    QVERIFY(QTest::qWaitForWindowExposed(options));
    for (int page = 0; page < options->Pages()->count(); ++page) {
        // Only the current page is visible and would be measured, so each is brought to the front
        // and laid out before its check.
        options->Pages()->setCurrentIndex(page);
        options->layout()->activate();
        for (const QString &problem : LayoutProblems(options))
            problems.append(options->Pages()->tabText(page) + QStringLiteral(": ") + problem);
    }
    options->hide();
    // The three dialogs are of different classes; the list names their common base so that one
    // loop can serve them.
    for (QWidget *dialog : std::initializer_list<QWidget *>{
             window.HeadingWindow(), window.StatisticsWindow(), window.AboutWindow()}) {
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        for (const QString &problem : LayoutProblems(dialog))
            problems.append(dialog->objectName() + QStringLiteral(": ") + problem);
        dialog->hide();
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u'\n')));
}

// Makes a QApplication, which the windows need. The children started by startUpLanguage come in
// through this main function as well.
QTEST_MAIN(TestLanguages)
// The hint that says why an option of the classic rules is off is said in the
// language switched to; an option without a hint of its own has none again
// once the classic rules are chosen, and one with a hint gets that back.
void TestLanguages::classicRulesHintsFollowTheLanguage() {
    StartedWindow started(QStringLiteral("LanguageEnglish"));
    // The line is added behind the program's back, after start-up. [Main] is the only section in
    // the file, so the new entry falls into it. The switch further down loads the file, and the
    // list must then still stand at 1.
    QFile settings(started.app.ProgramFolder + QStringLiteral("quillmar.ini"));
    QVERIFY(settings.open(QIODevice::Append));
    settings.write("Structure=1\r\n");
    // Closing writes out the buffer, which has to happen before the switch reads the file.
    settings.close();
    OptionsDialog *options = started.window->OptionsWindow();
    auto *structure = options->findChild<QComboBox *>(QStringLiteral("structureList"));
    auto *withoutHint = options->findChild<QCheckBox *>(QStringLiteral("detectHeadingsBox"));
    auto *withHint = options->findChild<QWidget *>(QStringLiteral("horizontalLineStartEdit"));
    // The controls are found by object name; a renamed one stops the test here instead of crashing
    // it further on.
    QVERIFY(structure && withoutHint && withHint);
    QCOMPARE(withoutHint->toolTip(), QString());
    const QString ownHint = withHint->toolTip();
    QVERIFY(!ownHint.isEmpty());
    // Entry 1 turns the classic options off and gives them the hint with the reason; entry 0, the
    // classic rules, is chosen again at the end.
    structure->setCurrentIndex(1);
    QVERIFY(!withoutHint->isEnabled());
    const QString englishReason = withoutHint->toolTip();
    QVERIFY(!englishReason.isEmpty());

    started.Item(CommandId::LanguageGerman)->trigger();
    QCOMPARE(structure->currentIndex(), 1);
    QVERIFY(!withoutHint->isEnabled());
    QVERIFY2(withoutHint->toolTip() != englishReason, qPrintable(withoutHint->toolTip()));
    // Both controls give the same reason, so the reason has taken the place of the hint that the
    // second one had of its own.
    QCOMPARE(withHint->toolTip(), withoutHint->toolTip());

    structure->setCurrentIndex(0);
    QVERIFY(withoutHint->isEnabled());
    QCOMPARE(withoutHint->toolTip(), QString());
    QCOMPARE(withHint->toolTip(),
             QCoreApplication::translate("quillmar::OptionsDialog", qPrintable(ownHint)));
    // A failed lookup gives back the English source, so the comparison above would also accept a
    // hint left in English. This check rules that out.
    QVERIFY(withHint->toolTip() != ownHint);
}

#include "test_languages.moc"
