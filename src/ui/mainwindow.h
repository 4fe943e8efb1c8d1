// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/commands.h"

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

class TAboutBox;
class TClickLabel;
class TDesktop;
class TForm2;
class TForm4;
class TForm5;
class TFramePlacement;
class TPreviewEdit;
class TStatusPanels;
class TWindowHost;
struct TApplicationState;
struct TLoadedDocument;
struct TNameSources;
struct TPreviewText;
enum class TDosTest;

// TForm1, the main window: toolbar, "Fast options" (output file name, title,
// paragraph rule), the preview and the status bar. It shows the application
// state and writes the user's changes back into it; every conversion starts
// here and reaches the window through TWindowHost.
class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    TForm1(TApplicationState &app, TDesktop &desktop, QWidget *parent = nullptr);
    ~TForm1() override;

    // Controls, by the names the program's documentation uses.
    TPreviewEdit *RichEdit1() const { return m_preview; }
    QLineEdit *Edit3() const { return m_titleBox; }
    QLineEdit *Edit4() const { return m_saveAsBox; }
    QCheckBox *CheckBox1() const { return m_applyTitle; }
    QComboBox *ComboBox2() const { return m_paragraphRule; }
    TClickLabel *Label3() const { return m_titleLabel; }
    TClickLabel *Label4() const { return m_saveAsLabel; }
    TClickLabel *Label7() const { return m_paragraphLabel; }
    QMenu *PopupMenu1() const { return m_popupMenu; }
    QMenu *InformationMenu() const { return m_informationMenu; }
    TStatusPanels *StatusPanels() const { return m_statusPanels; }
    TForm5 *HeadingDialog() const { return m_headingDialog; }
    TForm2 *OptionsDialog() const { return m_optionsDialog; }
    TForm4 *StatisticsDialog() const { return m_statisticsDialog; }
    TAboutBox *AboutBox() const { return m_aboutBox; }
    QAction *Command(TCommand command) const { return (*m_commands)[command]; }
    TApplicationState &State() const { return m_app; }

    // The output file name, shown in the "Save as" box and its tooltip.
    QString OutputFileName() const;
    void SetOutputFileName(const QString &name);

    // The date and time the name generator uses; the clock by default.
    void SetClock(std::function<QDateTime()> clock) { m_clock = std::move(clock); }

    // File commands.
    void CreateClick();
    void ToolButton2Click();
    void ToolButton3Click();
    void ToolButton4Click();
    void ToolButton6Click();
    void ToolButton7Click();
    void ToolButton8Click();
    void ToolButton9Click();
    void Open1Click() { ToolButton2Click(); }
    void Paste1Click() { ToolButton3Click(); }
    void Savepath1Click();
    void Convert1Click() { ToolButton7Click(); }
    void OpenDroppedFile(const QString &path);
    // Reads the loaded file again in the encoding (an ICU name), which is
    // then used for that file name until the program ends.
    void ReopenWithEncoding(const QByteArray &encoding);
    QMenu *ReopenMenu() const { return m_reopenMenu; }
    void Savetofile1Click();
    void Exit1Click();

    // Edit commands and the preview.
    void Cut1Click();
    void Copy1Click();
    void Paste2Click();
    void Selectall1Click();
    void Undo2Click();
    void Redo2Click();
    void RichEdit1Change();
    void ShowCaretPosition();
    void Label3Click();
    void Label7Click();
    void ComboBox2Change(int index);

    // Information commands.
    void N2Click();
    void Help1Click();
    void N1Click();
    void Library1Click();
    void LibClick();

    // The Options dialog on one of its pages (TForm2::CurrentPage: the one
    // left current); OK saves every setting, any other close reloads the
    // dialog's options. True for OK.
    bool ShowOptionsPage(int page);

    // The windowed batch of `quillmar PATTERN`: every match converted with the
    // window's dialogs, then the program ends.
    void ConvertCommandLineFiles(const QString &pattern);

    // ConversionRun with the convert commands disabled while it runs. File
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

signals:
    // How far a file being loaded has come into the preview, in per cent.
    void LoadingProgress(int percent);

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
    void RefreshPreviewForRule(int rule);

    void FormKeyDown(QKeyEvent *event);
    void ShowMessage(const QString &text);
    TNameSources NameSources() const;
    // Reads a document with `read` on a thread of its own and puts it into the
    // preview in steps, the window taking input and repainting throughout.
    // Nothing of the window changes when the read fails (the error is thrown)
    // or the user cancels (nullopt); otherwise the reading warnings.
    std::optional<QStringList> LoadShowingProgress(const std::function<TLoadedDocument()> &read);
    TPreviewText ReadAwayFromWindow(const std::function<TPreviewText()> &read);
    bool FillPreviewInSteps(const TPreviewText &text);
    void ShowLoadingProgress(int percent);
    void LoadedIntoPreview();
    void SetLoadedFile(const QString &path);
    TLoadedDocument LoadedInChosenEncoding(const QString &path) const;
    // Asks before a text edited since it was loaded or converted is replaced
    // or dropped: Save converts it. True when the command may go on.
    bool MayDiscardText();
    // Asks before a file whose start looks binary is loaded as text.
    bool MayLoadAsText(const QString &path);
    TLoadedDocument LoadDocumentShowingDosCaption(const QString &path);
    // The same while a file is loaded, on a thread other than the window's:
    // the caption changes through the window's event queue.
    TLoadedDocument LoadDocumentPostingDosCaption(const QString &path, TDosTest dosTest);
    void ShowReadingWarnings(const QStringList &warnings);
    void ConvertBatchMatches(const QStringList &matches);

    TApplicationState &m_app;
    TDesktop &m_desktop;
    std::unique_ptr<TWindowHost> m_host;
    TCommands *m_commands;
    std::function<QDateTime()> m_clock;
    QString m_authorName;     // for the %a placeholder; held while the program runs
    QString m_lastOpenedFile; // the open dialog's last file, whose folder is saved
    QString m_loadedFile;     // the file whose text the preview holds, if any
    QHash<QString, QByteArray> m_chosenEncodings; // by file name, while the program runs

    QToolBar *m_toolBar = nullptr;
    QMenu *m_fileMenu = nullptr;
    QMenu *m_reopenMenu = nullptr;
    QMenu *m_editMenu = nullptr;
    QMenu *m_informationMenu = nullptr;
    QMenu *m_languageMenu = nullptr;
    QMenu *m_popupMenu = nullptr;
    QGroupBox *m_fastOptions = nullptr;
    QGroupBox *m_previewGroup = nullptr;
    TClickLabel *m_saveAsLabel = nullptr;
    QLineEdit *m_saveAsBox = nullptr;
    TClickLabel *m_titleLabel = nullptr;
    QLineEdit *m_titleBox = nullptr;
    QCheckBox *m_applyTitle = nullptr;
    TClickLabel *m_paragraphLabel = nullptr;
    QComboBox *m_paragraphRule = nullptr;
    TPreviewEdit *m_preview = nullptr;
    TStatusPanels *m_statusPanels = nullptr;
    TForm5 *m_headingDialog = nullptr;
    TForm2 *m_optionsDialog = nullptr;
    TForm4 *m_statisticsDialog = nullptr;
    TAboutBox *m_aboutBox = nullptr;
    TFramePlacement *m_framePlacement = nullptr;

    QAction *m_languageItem = nullptr; // the language of the loaded module, if any
    bool m_startingUp = true;          // until the window and its dialogs exist
    bool m_languageSwitching = false;  // from the settings save to their reload
    bool m_loading = false;            // while a file is put into the preview
    bool m_loadCancelRequested = false;
    QString m_captionBeforeLoading;
};

} // namespace quillmar
