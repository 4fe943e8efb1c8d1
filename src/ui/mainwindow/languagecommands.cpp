// SPDX-License-Identifier: GPL-3.0-or-later
// The Language menu: switching the interface language in place, and the
// language chosen at start-up.

#include "engine/structurechoice.h"
#include "ui/common/desktop.h"
#include "ui/common/settingswiring.h"
#include "ui/mainwindow/formreload.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/options/optionsdialog.h"
#include "ui/preview/previewedit.h"

#include "localization/languagemodule.h"
#include "localization/languages.h"
#include "settings/loadreport.h"
#include "settings/mainwindowload.h"
#include "settings/settingsload.h"
#include "settings/settingssave.h"
#include "workflow/workflowstate.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>

namespace quillmar {

namespace {

constexpr CommandId LanguageCommands[] = {CommandId::LanguageEnglish, CommandId::LanguageGerman,
                                          CommandId::LanguageRussian, CommandId::LanguageDutch};

} // namespace

void MainWindow::AssignLanguageCommands() {
    for (const CommandId command : LanguageCommands) {
        QAction *item = Command(command);
        for (const Language &language : Languages) {
            if (item->objectName() == QLatin1String(language.ItemName))
                item->setData(language.LocaleId);
        }
        // The mark shows the language of the loaded module, set by
        // SwitchLanguage alone.
        item->setCheckable(true);
        connect(item, &QAction::triggered, this, [this, item] { SwitchLanguage(item); });
    }
}

void MainWindow::SelectStartUpLanguage() {
    const QString name = StartUpLanguageItem(m_app.Options.Clang, QLocale::system());
    for (const CommandId command : LanguageCommands) {
        if (Command(command)->objectName() == name)
            SwitchLanguage(Command(command));
    }
}

void MainWindow::SwitchLanguage(QAction *item) {
    if (!item->isEnabled()) // the table's say for the language commands
        return;
    const QRect bounds = geometry();
    // The title box stays as the user left it, typed over or not.
    const QString title = TitleEdit()->text();
    if (!m_startingUp) {
        m_app.Options.Clang = item->objectName();
        // The choice and every other setting are written before anything
        // changes; a failed settings file stops the switch, a refused action
        // file of a file manager is told but does not.
        try {
            SaveAllSettings();
        } catch (const ActionFileError &error) {
            m_desktop.ShowError(this, error);
        } catch (const std::exception &error) {
            m_desktop.ShowError(this, error);
            ShowLanguageCheck();
            return;
        }
        m_languageSwitching = true;
    }
    const int rule = ParagraphRuleBox()->currentIndex();
    if (LoadLanguageModule(item->data().toInt(), ProgramModuleLookup())) {
        ReloadAllForms();
        m_languageItem = item;
        setGeometry(bounds);
        m_app.Options.Clang = item->objectName();
    }
    // Clicking a checkable item toggled its mark; the mark stays with the
    // module's language.
    ShowLanguageCheck();
    if (!m_startingUp) {
        ReloadSettingsIntoWindows();
        m_languageSwitching = false;
    }
    ParagraphRuleBox()->setCurrentIndex(rule);
    if (!UsesDocumentAnalysis(m_app.Options))
        m_app.Options.ParType = static_cast<ParagraphRule>(rule);
    if (!m_startingUp) {
        TitleEdit()->setText(title);
        TitleEdit()->setCursorPosition(0);
    }
}

void MainWindow::ShowLanguageCheck() {
    for (const CommandId command : LanguageCommands)
        Command(command)->setChecked(Command(command) == m_languageItem);
}

void MainWindow::ReloadSettingsIntoWindows() {
    // What the windows' creation put into them, except what only start-up
    // does: the language choice and the longer hint time.
    LoadReport report;
    MainWindowLoad(m_app.ProgramFolder, m_app.Options, m_app.State, report,
                   MainWindowLoadTime::LanguageSwitch);
    ApplyOptionsToWindow();
    ShowCaretPosition();
    PreviewChanged();
    QStringList problems = report.Texts();
    problems += ReloadOptionsDialogSettings(m_app);
    OptionsWindow()->ShowLoadedOptions();
    LoadReport tocReport;
    LoadAddTOC(m_app.ProgramFolder, m_app.Options, tocReport);
    problems += tocReport.Texts();
    if (!problems.isEmpty())
        ShowMessage(problems.join(u'\r'));
}

} // namespace quillmar
