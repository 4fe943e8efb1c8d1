// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/conversionoptions.h"
#include "ui/common/windowtexts.h"
#include "ui/options/optionbinder.h"

#include <QDialog>

#include <array>
#include <functional>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QTabWidget;
class QTableWidget;

namespace quillmar {

class Desktop;
struct ApplicationState;

// OptionsDialog, "Options": the editor of every conversion option, on six pages.
// Its controls write the options at once; OK saves them all, any other close
// loads the dialog's options again from the files, so that of all edits only
// the three colours (which the main window's load reads) survive.
class OptionsDialog : public QDialog {
    Q_OBJECT
public:
    // Page indexes, in the order of the tabs.
    enum Page { MainPage, CssPage, HeadingsPage, PathsPage, AdditionalPage, AdvancedPage };
    // Shows the page the user left current.
    static constexpr int CurrentPage = -1;

    // `authorName` is the %a text, held by the caller for the program's run;
    // `saveSettings` writes every setting and throws FileError when it fails.
    OptionsDialog(ApplicationState &app, Desktop &desktop, QString &authorName,
                  std::function<void()> saveSettings, QWidget *parent);

    // Modal on `page`; OK saves, anything else reloads. True for OK.
    bool ShowOnPage(int page);
    // Loads the dialog's options again (verbs included), shows them and makes
    // "Main" current; what the load could not use is reported.
    void ReloadOptions();
    // Puts the options into the controls.
    void ShowOptions();
    // After a load: the options into the controls, and "Main" made current.
    void ShowLoadedOptions();

    QTabWidget *Pages() const { return m_pages; }

signals:
    // "Autodetect paragraphs" clicked or loaded: the paragraph list follows.
    void AutoParChanged(bool on);
    // How the structure is found may have changed (the choice, or a template
    // switched on or off, or loaded): the paragraph list follows.
    void StructureChanged();
    // The colour dialog of "Background color" closed, with its current colour.
    void BackgroundColorChosen(const QColor &color);
    void HelpRequested();

protected:
    void changeEvent(QEvent *event) override;

private:
    void FitToPages();
    QSize RoomOnScreen() const;
    QWidget *BuildMainPage();
    QGroupBox *BuildConvertingGroup(QWidget *page);
    QGroupBox *BuildSizesGroup(QWidget *page);
    QWidget *BuildCssPage();
    QGroupBox *BuildPageStyleGroup(QWidget *page);
    QWidget *BuildHeadingsPage();
    QGroupBox *BuildHeadingsGroup(QWidget *page);
    QWidget *BuildPathsPage();
    QGroupBox *BuildNamesGroup(QWidget *page);
    QWidget *BuildAdditionalPage();
    QGroupBox *BuildListsAndTablesGroup(QWidget *page, bool tables);
    QGroupBox *BuildReplaceGroup(QWidget *page);
    QWidget *BuildAdvancedPage();
    QGroupBox *BuildTemplateGroup(QWidget *page);
    QGroupBox *BuildContextMenuGroup(QWidget *page);
    void BuildButtons();

    void ChooseColor(QString ConversionOptions::*field, bool background);
    void LoadCssFile(const QString &path);
    void LoadDefaultCss();
    void LoadCss();
    void SaveCss();
    void ToggleAutoParagraphs();
    // The classic rules' options greyed out while the analysis is in use.
    void ShowStructureChoice();
    void NameGenerationChanged(int item);
    void BrowseTemplate();
    void ShowReplacePairs();
    void ReadReplacePairs();
    void AddReplaceRow();
    void DeleteReplaceRow();
    void Accept();

    ApplicationState &m_app;
    Desktop &m_desktop;
    QString &m_authorName;
    std::function<void()> m_saveSettings;
    OptionBinder m_binder;
    WindowTexts m_texts;
    QTabWidget *m_pages = nullptr;
    QPlainTextEdit *m_cssEditor = nullptr;
    QString m_cssSaveName; // the name the CSS save dialog proposes next
    QTableWidget *m_replaceGrid = nullptr;
    QCheckBox *m_autoPar = nullptr;
    QCheckBox *m_ultraFastSave = nullptr;
    QCheckBox *m_useTemplate = nullptr;
    QLineEdit *m_templateBox = nullptr;
    std::array<QCheckBox *, 7> m_contextMenuBoxes{};
};

} // namespace quillmar
