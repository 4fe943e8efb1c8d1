// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/headinglist.h"
#include "ui/dialogs/headinglistmodel.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QGroupBox;
class QListView;
class QPushButton;

namespace quillmar {

struct ConversionOptions;

// HeadingDialog, "Confirm found headings": the found headings with their ticks, the
// table-of-contents switch and four buttons that tick or untick all or the
// selected entries. The run goes on only when it is closed with OK.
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

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void CheckAll();
    void UncheckAll();
    void CheckSelected();
    void UncheckSelected();
    void ToggleTableOfContents();
    void ChangeSettings();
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
    QPushButton *m_ok;
    QPushButton *m_cancel;
};

} // namespace quillmar
