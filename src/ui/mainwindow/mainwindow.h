// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/mainwindow/commands.h"
#include "ui/mainwindow/commandstates.h"
#include "ui/mainwindow/runphase.h"

#include "engine/headinglist.h"
#include "settings/conversionoptions.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QMainWindow>

#include <functional>
#include <memory>
#include <optional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QMenu;
class QToolBar;

namespace quillmar {

class AboutDialog;
class ClickLabel;
class Desktop;
class OptionsDialog;
class StatisticsDialog;
class HeadingDialog;
class FramePlacement;
class FindBar;
class PagePreview;
class PageView;
class PreviewEdit;
class StatusBarPanels;
class WindowHost;
class WrittenPages;
struct ApplicationState;
struct LoadedDocument;
struct NameInputs;
struct PreparedPreviewText;
struct RunResult;
enum class DosTest;

// MainWindow, the main window: toolbar, "Fast options" (output file name, title,
// paragraph rule), the preview and the status bar. It shows the application
// state and writes the user's changes back into it; every conversion starts
// here and reaches the window through WindowHost.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    // A window that only runs the file manager's batch never starts the page
    // view's engine: it would show nothing before the window ends.
    enum class PageViewUse { Offered, LeftOut };

    MainWindow(ApplicationState &app, Desktop &desktop, QWidget *parent = nullptr,
               PageViewUse pageViewUse = PageViewUse::Offered);
    ~MainWindow() override;

    // The controls the commands and tests reach.
    PreviewEdit *Preview() const { return m_preview; }
    QLineEdit *TitleEdit() const { return m_titleBox; }
    QLineEdit *OutputNameEdit() const { return m_saveAsBox; }
    QCheckBox *ApplyTitleBox() const { return m_applyTitle; }
    QComboBox *ParagraphRuleBox() const { return m_paragraphRule; }
    ClickLabel *TitleLabel() const { return m_titleLabel; }
    ClickLabel *OutputNameLabel() const { return m_saveAsLabel; }
    ClickLabel *ParagraphRuleLabel() const { return m_paragraphLabel; }
    QMenu *PreviewMenu() const { return m_popupMenu; }
    QMenu *InformationMenu() const { return m_informationMenu; }
    StatusBarPanels *StatusPanels() const { return m_statusPanels; }
    HeadingDialog *HeadingWindow() const { return m_headingDialog; }
    OptionsDialog *OptionsWindow() const { return m_optionsDialog; }
    StatisticsDialog *StatisticsWindow() const { return m_statisticsDialog; }
    AboutDialog *AboutWindow() const { return m_aboutBox; }
    QAction *Command(CommandId command) const { return (*m_commands)[command]; }
    ApplicationState &State() const { return m_app; }
    // What the window is busy with; the commands follow it (CommandEnabledIn).
    WindowActivity Activity() const { return m_activity; }

    // The output file name, shown in the "Save as" box and its tooltip.
    QString OutputFileName() const;
    void SetOutputFileName(const QString &name);

    // The date and time the name generator uses; the clock by default.
    void SetClock(std::function<QDateTime()> clock) { m_clock = std::move(clock); }

    // File commands.
    void NewFile();
    void OpenFile();
    // Open's loading of a file it was given (`quillmar --open FILE`): the
    // same question for a binary file, the same refusals.
    void OpenNamedFile(const QString &source);
    void PasteFile();
    void ChoosePath();
    void GenerateOutputName();
    void Convert();
    void ChooseFont();
    void OpenOptions();
    void ChoosePathIfEnabled();
    void OpenDroppedFile(const QString &path);
    // Reads the loaded file again in the encoding (an ICU name), which is
    // then used for that file name until the program ends.
    void ReopenWithEncoding(const QByteArray &encoding);
    QMenu *ReopenMenu() const { return m_reopenMenu; }
    // File > Recent files: the last ten documents opened, the latest first.
    QMenu *RecentMenu() const { return m_recentMenu; }
    // Opens a document of the list; one that is gone leaves it, with a message.
    void OpenRecentFile(const QString &path);
    FindBar *FindPanel() const { return m_findBar; }
    // The converted page beside the text (null when built without it) and
    // what keeps it up to date.
    PageView *PageViewPanel() const { return m_pageView; }
    PagePreview *PageRefresher() const { return m_pagePreview; }
    QMenu *ViewMenu() const { return m_viewMenu; }
    // View > Refresh page view (F5): the text converted now, whatever its length.
    void RefreshPageView();

    // The program's caption with the status of a long step (the page head
    // names it); the title bar shows it after the document's name and the
    // edited mark.
    QString Caption() const { return m_caption; }
    void SetCaption(const QString &caption);
    void SaveTextToFile();
    void ExitProgram();

    // Edit commands and the preview.
    void CutText();
    void CopyText();
    void PasteText();
    void SelectAllText();
    void UndoEdit();
    void RedoEdit();
    // Find and Replace under the preview (Ctrl+F, Ctrl+H), the next match (F3).
    void ShowFindBar();
    void ShowReplaceBar();
    void FindNextMatch();
    void PreviewChanged();
    void ShowCaretPosition();
    void ReplaceFirstLineWithTitle();
    void ToggleAutoParagraphs();
    void ParagraphRuleChanged(int index);

    // Information commands.
    void ShowAbout();
    void ShowHelp();
    void ShowStatistics();
    void OpenLibrary();
    void LaunchLibraryManager();

    // The Options dialog on one of its pages (OptionsDialog::CurrentPage: the one
    // left current); OK saves every setting, any other close reloads the
    // dialog's options. True for OK.
    bool ShowOptionsPage(int page);

    // The windowed batch of `quillmar PATTERN`: every match converted with the
    // window's dialogs, refused as `quillmar --convert` refuses it (the same
    // line in a box and on standard error), then the program ends. Returns
    // the exit status --convert would give (see BatchExitStatus).
    int ConvertCommandLineFiles(const QString &pattern);

    // One run of the preview with the convert commands disabled while it runs. File
    // errors are shown to the user.
    void RunConversion();

    // While a file is read and put into the preview: the commands that would
    // change the document or start a run are off, the caption and a progress
    // bar show how far it got, and Escape or the Cancel button stop it.
    bool IsLoading() const { return m_loading; }
    void CancelLoading();

    // A command of the Language menu: every window takes the texts of that
    // language's module in place, keeping the window's position, the preview
    // and the paragraph rule; the choice is saved first. Without a module
    // nothing changes but the saved choice.
    void SwitchLanguage(QAction *item);

    // The run's host tells the window of each phase it enters.
    void NoteRunPhase(RunPhase phase) { emit RunPhaseEntered(phase); }

signals:
    // How far a file being loaded has come into the preview, in per cent.
    void LoadingProgress(int percent);
    // A run entered `phase` (Idle once it is over).
    void RunPhaseEntered(quillmar::RunPhase phase);

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    bool event(QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void BuildToolBar();
    void BuildMenus();
    void BuildPopupMenu();
    QWidget *BuildFastOptions();
    QWidget *BuildPreviewGroup();
    // The preview group, with the page view beside it when there is one.
    QWidget *BuildPreviewAndPage();
    void ShowPageView(bool shown);
    // After a run: the page written, or the text converted in memory.
    void ShowPageOfRun(const RunResult &result);
    void PageMayHaveChanged();
    void ConnectCommands();
    void ConnectControls();
    void AddLibraryManagerCommand();
    void RetranslateUi();
    void RefreshUndoCaptions();

    void AssignLanguageCommands();
    void SelectStartUpLanguage();
    void ShowLanguageCheck();
    void ReloadSettingsIntoWindows();

    void ConnectOptionsDialog();
    void SaveAllSettings();
    void ApplyOptionsToWindow();
    void StoreWindowStateInOptions();
    void ApplyPreviewFont();
    QColor PreviewBackground() const;
    void ApplyPreviewColors(const QColor &background);
    void ShowSaveAsBoxReadOnly();
    void RefreshPreviewForRule(ParagraphRule rule);

    // Whether a command may be used now; a command that may not does nothing,
    // however it is reached.
    bool MayUse(CommandId command) const { return CommandEnabledIn(command, m_activity); }
    bool IsIdle() const { return m_activity == WindowActivity::Idle; }
    // Enables every command as the table says for the activity and its own
    // condition allows; the controls that edit the document, its output name
    // or the settings are off (the preview and the title box read-only)
    // while busy.
    void ApplyCommandStates();
    void ShowParagraphRuleHint();
    bool OwnConditionHolds(CommandId command) const;
    ActivityScope Busy(WindowActivity activity);

    void FormKeyDown(QKeyEvent *event);
    void ShowMessage(const QString &text);
    NameInputs NameSources() const;
    // Reads a document with `read` on a thread of its own and puts it into the
    // preview in steps, the window taking input and repainting throughout.
    // Nothing of the window changes when the read fails (the error is thrown)
    // or the user cancels (nullopt); otherwise the reading warnings.
    std::optional<QStringList> LoadShowingProgress(const std::function<LoadedDocument()> &read);
    bool FillShowingProgress(const QString &status,
                             const std::function<PreparedPreviewText()> &prepare);
    PreparedPreviewText ReadAwayFromWindow(const std::function<PreparedPreviewText()> &read);
    bool FillPreviewInSteps(const PreparedPreviewText &text);
    void ShowLoadingProgress(int percent);
    void LoadedIntoPreview();
    void SetLoadedFile(const QString &path);
    void RefreshRecentMenu();
    void RefreshTitleBar();
    // The reopen menu's mark and the status bar show m_loadedEncoding.
    void ShowLoadedEncoding();
    LoadedDocument LoadedInChosenEncoding(const QString &path) const;
    // Asks before a text edited since it was loaded or converted is replaced
    // or dropped: Save converts it. True when the command may go on.
    bool MayDiscardText();
    // Asks before a file whose start looks binary is loaded as text.
    bool MayLoadAsText(const QString &path);
    LoadedDocument LoadDocumentShowingDosCaption(const QString &path);
    // The same while a file is loaded, on a thread other than the window's:
    // the caption changes through the window's event queue.
    LoadedDocument LoadDocumentPostingDosCaption(const QString &path, DosTest dosTest);
    void ShowReadingWarnings(const QStringList &warnings);
    bool ConvertBatchMatch(const QString &path, WrittenPages &written);
    // Converts the preview as one run that Escape can stop, and acts on its end.
    RunResult ConvertPreview();
    // `pagePath`: the file the run wrote its page to, empty for other targets.
    void ActOnRunEnding(const RunResult &result, const QString &pagePath);
    // "Complete!" with the page's path; opens the page or its folder on request.
    void OfferCompletedPage(const QString &pagePath);
    // Escape: the run under way, if any, stops at its next line.
    void CancelRun();
    // The heading dialog's "Change settings": the preview searched again.
    void SearchHeadingsAgain(HeadingList &headings);

    ApplicationState &m_app;
    Desktop &m_desktop;
    std::unique_ptr<WindowHost> m_host;
    Commands *m_commands;
    std::function<QDateTime()> m_clock;
    QString m_authorName;        // for the %a placeholder; held while the program runs
    QString m_lastOpenedFile;    // the open dialog's last file, whose folder is saved
    QString m_loadedFile;        // the file whose text the preview holds, if any
    QByteArray m_loadedEncoding; // what it was read in (ICU name); empty for rich text
    QHash<QString, QByteArray> m_chosenEncodings; // by file name, while the program runs

    QToolBar *m_toolBar = nullptr;
    QMenu *m_fileMenu = nullptr;
    QMenu *m_reopenMenu = nullptr;
    QMenu *m_recentMenu = nullptr;
    QMenu *m_editMenu = nullptr;
    QMenu *m_viewMenu = nullptr;
    QMenu *m_informationMenu = nullptr;
    QMenu *m_languageMenu = nullptr;
    QMenu *m_popupMenu = nullptr;
    QGroupBox *m_fastOptions = nullptr;
    QGroupBox *m_previewGroup = nullptr;
    ClickLabel *m_saveAsLabel = nullptr;
    QLineEdit *m_saveAsBox = nullptr;
    ClickLabel *m_titleLabel = nullptr;
    QLineEdit *m_titleBox = nullptr;
    QCheckBox *m_applyTitle = nullptr;
    ClickLabel *m_paragraphLabel = nullptr;
    QComboBox *m_paragraphRule = nullptr;
    PreviewEdit *m_preview = nullptr;
    FindBar *m_findBar = nullptr;
    QGroupBox *m_pageGroup = nullptr;
    PageView *m_pageView = nullptr;
    PagePreview *m_pagePreview = nullptr;
    QString m_caption;
    StatusBarPanels *m_statusPanels = nullptr;
    HeadingDialog *m_headingDialog = nullptr;
    OptionsDialog *m_optionsDialog = nullptr;
    StatisticsDialog *m_statisticsDialog = nullptr;
    AboutDialog *m_aboutBox = nullptr;
    FramePlacement *m_framePlacement = nullptr;

    QAction *m_languageItem = nullptr; // the language of the loaded module, if any
    bool m_startingUp = true;          // until the window and its dialogs exist
    PageViewUse m_pageViewUse = PageViewUse::Offered;
    bool m_languageSwitching = false; // from the settings save to their reload
    bool m_loading = false;           // while a file is put into the preview
    WindowActivity m_activity = WindowActivity::Idle;
    bool m_loadCancelRequested = false;
    QString m_captionBeforeLoading;
    QString m_loadingStatus; // added to the caption while loading; %1 the percent
};

} // namespace quillmar
