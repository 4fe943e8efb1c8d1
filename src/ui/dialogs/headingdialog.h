// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/headinglist.h"
#include "ui/dialogs/headinglistmodel.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QListView;
class QPushButton;
class QSpinBox;

namespace quillmar {

struct ConversionOptions;

// HeadingDialog, "Confirm found headings": the found headings with their ticks, the
// table-of-contents switch and four buttons that tick or untick all or the
// selected entries. The run goes on only when it is closed with OK.
// A list with levels (the document analysis's) shows each heading indented by
// its level, and the level of the selected headings can be changed: a spin
// box, two buttons, and Ctrl+Left / Ctrl+Right in the list.
class HeadingDialog : public QDialog {
    Q_OBJECT
public:
    HeadingDialog(ConversionOptions &options, QWidget *parent);

    // Shows the list modally; the ticks the user changes are the list's at
    // once, whichever way the dialog closes. True for OK.
    bool Confirm(HeadingList &headings);

    // "Change settings": `showOptions` shows the Options dialog and is true for
    // OK; `searchAgain` then fills the emptied list anew.
    void SetChangeSettings(std::function<bool()> showOptions,
                           std::function<void(HeadingList &)> searchAgain);

    QListView *FoundHeadingsList() const { return m_list; }
    QPushButton *ChangeSettingsButton() const { return m_changeSettings; }
    QSpinBox *LevelBox() const { return m_level; }

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void CheckAll();
    void UncheckAll();
    void CheckSelected();
    void UncheckSelected();
    void ToggleTableOfContents();
    void ChangeSettings();
    // The rows the level controls act on: the selected ones, else the current one.
    QModelIndexList LevelRows() const;
    void ShiftLevels(int by);
    void SetLevelOfRows(int level);
    // The level box shows the level of the first row the level controls act on.
    void ShowCurrentLevel();
    // The level controls shown for a list with levels, hidden otherwise.
    void ShowLevelControls(bool shown);
    void RefreshCountCaption();
    void RetranslateUi();
    void BuildLayout();
    // Opens wide enough for the designed width and tall enough for twenty
    // rows, or at the smallest size the controls allow when that is more.
    void FitToDesignedSize();
    int RowHeight() const;

    ConversionOptions &m_options;
    std::function<bool()> m_showOptions;
    std::function<void(HeadingList &)> m_searchAgain;
    HeadingList *m_headings = nullptr; // the list being confirmed
    QGroupBox *m_headingsGroup;
    QListView *m_list;
    HeadingListModel *m_model;
    QCheckBox *m_tocBox;
    QGroupBox *m_optionsGroup;
    QPushButton *m_checkAll;
    QPushButton *m_uncheckAll;
    QPushButton *m_checkSelected;
    QPushButton *m_uncheckSelected;
    QPushButton *m_changeSettings;
    QWidget *m_levelControls;
    QLabel *m_levelLabel;
    QSpinBox *m_level;
    QPushButton *m_raiseLevel;
    QPushButton *m_lowerLevel;
    bool m_canChangeSettings = false;
    QSize m_sizeWithoutLevels; // before the level controls were shown
    QPushButton *m_ok;
    QPushButton *m_cancel;
};

} // namespace quillmar
