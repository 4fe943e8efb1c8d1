// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/headingdialog.h"

#include "settings/conversionoptions.h"
#include "ui/common/layoutrefresh.h"
#include "ui/dialogs/headingleveldelegate.h"
#include "workflow/messages.h"

#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QListView>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QStyleOptionViewItem>
#include <QVBoxLayout>

namespace quillmar {

namespace {

// The dialog opens 490 pixels wide with room for twenty rows of headings,
// larger only when its controls cannot fit in it (long button texts of a
// language); the user may resize it, and the list takes whatever room there is.
constexpr int DesignedWidth = 490;
constexpr int RowsShown = 20;

// The button starts without a caption; RetranslateUi supplies it, so that a language switch can
// replace it.
QPushButton *MakeButton(QWidget *parent, const char *name) {
    auto *button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    return button;
}

// Gives the tooltip and the status tip the same text; an empty hint clears both.
void SetHint(QWidget *widget, const QString &hint) {
    widget->setToolTip(hint);
    widget->setStatusTip(hint);
}

} // namespace

// Builds the dialog once; Confirm then shows it for one list after another. Members are
// initialised in the order the class declares them, whatever the order here, so each parent (the
// two groups, the level controls) must be declared before the controls created inside it.
HeadingDialog::HeadingDialog(ConversionOptions &options, QWidget *parent)
    : QDialog(parent), m_options(options), m_headingsGroup(new QGroupBox(this)),
      m_list(new QListView(m_headingsGroup)), m_model(new HeadingListModel(this)),
      m_tocBox(new QCheckBox(this)), m_optionsGroup(new QGroupBox(this)),
      m_checkAll(MakeButton(m_optionsGroup, "checkAllButton")),
      m_uncheckAll(MakeButton(m_optionsGroup, "uncheckAllButton")),
      m_checkSelected(MakeButton(m_optionsGroup, "checkSelectedButton")),
      m_uncheckSelected(MakeButton(m_optionsGroup, "uncheckSelectedButton")),
      m_changeSettings(MakeButton(m_optionsGroup, "changeSettingsButton")),
      m_levelControls(new QWidget(m_optionsGroup)), m_levelLabel(new QLabel(m_levelControls)),
      m_level(new QSpinBox(m_levelControls)),
      m_raiseLevel(MakeButton(m_levelControls, "raiseLevelButton")),
      m_lowerLevel(MakeButton(m_levelControls, "lowerLevelButton")),
      m_ok(MakeButton(this, "okButton")), m_cancel(MakeButton(this, "cancelButton")) {
    setObjectName(QStringLiteral("HeadingDialog"));
    m_headingsGroup->setObjectName(QStringLiteral("foundHeadingsGroup"));
    m_list->setObjectName(QStringLiteral("headingList"));
    // Shift and Ctrl select several rows, which the "selected" buttons and the level commands then
    // treat together.
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Every row is one line of text: the view need not measure them one by one.
    m_list->setUniformItemSizes(true);
    // setModel gives the view a new selection model. The connections to selectionModel() further
    // down therefore need this call first, and would be lost if another model were set later.
    m_list->setModel(m_model);
    // Indents a row by its level; a row without one is drawn as before.
    m_list->setItemDelegate(new HeadingLevelDelegate(m_list));
    // Lets eventFilter see Ctrl+Left and Ctrl+Right before the list handles them.
    m_list->installEventFilter(this);
    m_levelControls->setObjectName(QStringLiteral("levelControls"));
    m_level->setObjectName(QStringLiteral("levelBox"));
    // Level 0 is the lowest value because the spin box shows its special text, "Title", only at
    // the minimum.
    m_level->setRange(0, HeadingEntry::MaxLevel);
    m_levelLabel->setBuddy(m_level);
    // Stays hidden until Confirm is given a list that has levels.
    m_levelControls->hide();
    m_tocBox->setObjectName(QStringLiteral("tableOfContentsBox"));
    // Enabled once there is an Options dialog to open (SetChangeSettings).
    m_changeSettings->setEnabled(false);
    m_ok->setDefault(true);
    BuildLayout();
    RetranslateUi();

    connect(m_checkAll, &QPushButton::clicked, this, &HeadingDialog::CheckAll);
    connect(m_uncheckAll, &QPushButton::clicked, this, &HeadingDialog::UncheckAll);
    connect(m_checkSelected, &QPushButton::clicked, this, &HeadingDialog::CheckSelected);
    connect(m_uncheckSelected, &QPushButton::clicked, this, &HeadingDialog::UncheckSelected);
    // clicked, unlike toggled, is not emitted by setChecked, so filling in the box in showEvent
    // does not write the option back.
    connect(m_tocBox, &QCheckBox::clicked, this, &HeadingDialog::ToggleTableOfContents);
    connect(m_changeSettings, &QPushButton::clicked, this, &HeadingDialog::ChangeSettings);
    // A smaller number is a higher level: raising takes a heading from 3 to 2.
    connect(m_raiseLevel, &QPushButton::clicked, this, [this] { ShiftLevels(-1); });
    connect(m_lowerLevel, &QPushButton::clicked, this, [this] { ShiftLevels(1); });
    connect(m_level, &QSpinBox::valueChanged, this, &HeadingDialog::SetLevelOfRows);
    // The current row and the selection can change separately: Confirm moves the current row
    // without selecting it, for example. Either change can alter which level the box has to show.
    connect(m_list->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &HeadingDialog::ShowCurrentLevel);
    connect(m_list->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &HeadingDialog::ShowCurrentLevel);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Arranges the controls in two columns. Stretch factors give extra width to the left column and
// extra height to the list, while the buttons stay together at the top right. The dialog is sized
// last, when every control is in a layout that can be measured.
void HeadingDialog::BuildLayout() {
    auto *listLayout = new QVBoxLayout(m_headingsGroup);
    listLayout->addWidget(m_list);

    auto *left = new QVBoxLayout;
    left->addWidget(m_headingsGroup, 1);
    left->addWidget(m_tocBox);

    auto *levelRow = new QHBoxLayout;
    levelRow->addWidget(m_levelLabel);
    levelRow->addWidget(m_level, 1);
    auto *levels = new QVBoxLayout(m_levelControls);
    levels->setContentsMargins(0, 0, 0, 0);
    levels->setSpacing(4);
    levels->addLayout(levelRow);
    levels->addWidget(m_raiseLevel);
    levels->addWidget(m_lowerLevel);

    auto *buttons = new QVBoxLayout(m_optionsGroup);
    for (QPushButton *button : {m_checkAll, m_uncheckAll, m_checkSelected, m_uncheckSelected})
        buttons->addWidget(button);
    buttons->addWidget(m_levelControls);
    buttons->addWidget(m_changeSettings);
    // Compact enough for the designed height.
    buttons->setSpacing(4);
    buttons->addStretch(1);

    auto *right = new QVBoxLayout;
    right->addWidget(m_optionsGroup, 1);
    right->addWidget(m_ok);
    right->addWidget(m_cancel);

    auto *layout = new QHBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addLayout(right);
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    FitToDesignedSize();
}

// Sets the smallest size from the current texts, then opens the dialog at the designed size. The
// order matters: stale size hints must be renewed before the layout is activated and its minimum
// read. Any size the user gave the dialog is replaced.
void HeadingDialog::FitToDesignedSize() {
    RefreshLayoutHints(*this);
    layout()->activate();
    setMinimumSize(layout()->minimumSize());
    // The list's share of the smallest height, made as tall as twenty rows.
    const int listFrame = 2 * m_list->frameWidth();
    // Zero when the list's smallest height already holds twenty rows.
    const int extra =
        qMax(0, RowsShown * RowHeight() + listFrame - m_list->minimumSizeHint().height());
    // For example, with rows of 20, a frame of 1 and a smallest list height of 75, extra is 400 +
    // 2 - 75 = 327; a layout minimum of 400 x 300 then opens at 490 x 627.
    resize(minimumSize().expandedTo(QSize(DesignedWidth, minimumSize().height() + extra)));
}

// The height of one row as the list's delegate draws it: a tick and a line.
int HeadingDialog::RowHeight() const {
    // Measures a made-up row, so the result does not depend on the real list, which is empty while
    // the dialog is being built. The sample model owns the item and frees it on return.
    QStandardItemModel sample;
    auto *item = new QStandardItem(QStringLiteral("Xg"));
    item->setCheckable(true);
    sample.appendRow(item);
    QStyleOptionViewItem option;
    option.initFrom(m_list);
    option.font = m_list->font();
    return m_list->itemDelegate()->sizeHint(option, sample.index(0, 0)).height() +
           m_list->spacing();
}

// Sets every text again in the current language. It can run at any time, also while the dialog is
// open, and changes no ticks, levels or options.
void HeadingDialog::RetranslateUi() {
    setWindowTitle(tr("Confirm found headings"));
    m_headingsGroup->setTitle(tr("Headings"));
    // The group's title gains the count; the list keeps the plain name.
    m_list->setAccessibleName(m_headingsGroup->title());
    m_tocBox->setText(tr("Insert table of contents"));
    m_optionsGroup->setTitle(tr("Options"));
    m_checkAll->setText(tr("Check all"));
    SetHint(m_checkAll, tr("Press this button to confirm all found headings"));
    m_uncheckAll->setText(tr("Uncheck all"));
    SetHint(m_uncheckAll, tr("Press this button to disable all found headings"));
    m_checkSelected->setText(tr("Check selected"));
    SetHint(m_checkSelected, tr("Press this button to confirm all selected headings"));
    m_uncheckSelected->setText(tr("Uncheck selected"));
    SetHint(m_uncheckSelected, tr("Press this button to disable all selected headings"));
    m_changeSettings->setText(tr("Change settings"));
    // The analysis has no heading settings to change while its list is shown.
    SetHint(m_changeSettings, m_levelControls->isVisible()
                                  ? tr("The document analysis finds the headings by itself")
                                  : QString());
    m_levelLabel->setText(tr("&Level"));
    SetHint(m_level, tr("The level of the selected headings: Title, then 1 for the top "
                        "sections and deeper levels below them"));
    m_level->setSpecialValueText(tr("Title"));
    m_raiseLevel->setText(tr("Raise level"));
    SetHint(m_raiseLevel, tr("Press this button to raise the selected headings one level "
                             "(Ctrl+Left)"));
    m_lowerLevel->setText(tr("Lower level"));
    SetHint(m_lowerLevel, tr("Press this button to lower the selected headings one level "
                             "(Ctrl+Right)"));
    m_ok->setText(tr("OK"));
    m_cancel->setText(tr("Cancel"));
    // The plain title set above has dropped the count. A hidden dialog gets it back in showEvent.
    if (isVisible())
        RefreshCountCaption();
}

void HeadingDialog::changeEvent(QEvent *event) {
    if (event->type() == QEvent::LanguageChange) {
        // The new texts must be in place before the dialog is fitted to them.
        RetranslateUi();
        // Room for the new language's button texts.
        FitToDesignedSize();
    }
    QDialog::changeEvent(event);
}

// Runs at each opening, so the count and the tick follow the list and the options as they are now,
// not as they were when the dialog was built.
void HeadingDialog::showEvent(QShowEvent *event) {
    RefreshCountCaption();
    m_tocBox->setChecked(m_options.AddTOC);
    if (parentWidget()) {
        // Centred on the main window.
        const QRect owner = parentWidget()->frameGeometry();
        // With an owner centred at (800, 500) and a dialog of 490 x 600, whose own centre is (244,
        // 299), the top left corner goes to (556, 201).
        move(owner.center() - rect().center());
    }
    QDialog::showEvent(event);
}

// Shows the caller's list in a modal dialog and returns true only for OK. The list is borrowed,
// not copied: it must stay alive until this returns, and the model works on it through a pointer.
bool HeadingDialog::Confirm(HeadingList &headings) {
    m_headings = &headings;
    m_model->Show(&headings);
    ShowLevelControls(headings.HasLevels());
    if (headings.HasLevels()) {
        // The level box shows the first heading's level until another is current.
        m_list->selectionModel()->setCurrentIndex(m_model->index(0, 0),
                                                  QItemSelectionModel::NoUpdate);
        ShowCurrentLevel();
    }
    const bool confirmed = exec() == QDialog::Accepted;
    // The model and ChangeSettings must not keep a pointer to a list that the caller may destroy
    // after the return.
    m_model->Show(nullptr);
    m_headings = nullptr;
    return confirmed;
}

// `showOptions` returns true when the headings are to be searched for again; `searchAgain` then
// fills the emptied list. ChangeSettings calls the second without testing it, so both must be
// given together.
void HeadingDialog::SetChangeSettings(std::function<bool()> showOptions,
                                      std::function<void(HeadingList &)> searchAgain) {
    m_showOptions = std::move(showOptions);
    m_searchAgain = std::move(searchAgain);
    m_canChangeSettings = true;
    m_changeSettings->setEnabled(!m_levelControls->isVisible());
}

// Switches the dialog between lists with and without levels. Confirm calls it before the dialog is
// on screen, so the test asks whether the controls would show within the dialog. When the kind of
// list is unchanged it returns early, which keeps the size the user chose.
void HeadingDialog::ShowLevelControls(bool shown) {
    if (shown == m_levelControls->isVisibleTo(this))
        return;
    // Taken before the level controls can enlarge the dialog: one left at 600 x 700 returns to
    // that size with the next list without levels, unless its texts now need more.
    if (shown)
        m_sizeWithoutLevels = size();
    m_levelControls->setVisible(shown);
    m_changeSettings->setEnabled(m_canChangeSettings && !shown);
    RetranslateUi();
    FitToDesignedSize();
    // A list without levels finds the dialog as it left it.
    if (!shown)
        resize(m_sizeWithoutLevels.expandedTo(minimumSize()));
}

// The rows a level command applies to: the selection, or the current row when nothing is selected.
// Thus the first row, which Confirm makes current but does not select, can be changed straight
// away. With neither, the result is empty.
QModelIndexList HeadingDialog::LevelRows() const {
    QModelIndexList rows = m_list->selectionModel()->selectedIndexes();
    if (rows.isEmpty() && m_list->currentIndex().isValid())
        rows.append(m_list->currentIndex());
    return rows;
}

// Moves each row by a step relative to its own level, then reads the level back from the model, so
// that the box shows what was really stored.
void HeadingDialog::ShiftLevels(int by) {
    m_model->ShiftLevels(LevelRows(), by);
    ShowCurrentLevel();
}

// Runs when the user changes the box and passes one absolute level for all the rows, where
// ShiftLevels passes a step.
void HeadingDialog::SetLevelOfRows(int level) {
    m_model->SetLevels(LevelRows(), level);
}

void HeadingDialog::ShowCurrentLevel() {
    // Read from the selection's ranges: a selection of a million rows is
    // not listed row by row each time it changes.
    const QItemSelectionModel &selection = *m_list->selectionModel();
    QModelIndex shown = m_list->currentIndex();
    // Ctrl+click can make a row current while deselecting it. If that is row 7 and rows 2 to 4
    // remain selected, the box shows the level of row 2, one of the rows a command would change.
    if (!selection.isSelected(shown) && selection.hasSelection())
        shown = selection.selection().first().topLeft();
    const QVariant level = shown.data(HeadingListModel::LevelRole);
    // Without this, setValue would reach SetLevelOfRows: with rows of levels 1 and 3 selected,
    // merely showing 1 would set both to 1.
    const QSignalBlocker quiet(m_level);
    // A row without a level, or no row at all, shows as 0.
    m_level->setValue(level.isValid() ? level.toInt() : 0);
}

bool HeadingDialog::eventFilter(QObject *watched, QEvent *event) {
    if (watched == m_list && event->type() == QEvent::KeyPress && m_model->HasLevels()) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // Only Ctrl by itself counts; Ctrl+Shift+Left, for instance, goes on to the list.
        if (key->modifiers() == Qt::ControlModifier &&
            (key->key() == Qt::Key_Left || key->key() == Qt::Key_Right)) {
            ShiftLevels(key->key() == Qt::Key_Left ? -1 : 1);
            // Keeps the list from acting on the same key press.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Opens the Options dialog and, if it returns true, replaces the headings in the caller's own
// list. Ticks and levels set so far are lost with the old entries.
void HeadingDialog::ChangeSettings() {
    // Any other close of the Options dialog leaves the list as it was.
    if (!m_showOptions || !m_showOptions() || !m_headings)
        return;
    m_headings->clear();
    // The model still points at this list, so the view must learn that the rows are gone before
    // the search refills it.
    m_model->Refresh();
    activateWindow();
    // Enter then confirms the new list.
    m_ok->setFocus();
    m_searchAgain(*m_headings);
    m_model->Refresh();
    RefreshCountCaption();
}

// Counts the model's rows, so it must follow any Show or Refresh that changes them. With twelve
// headings, "12" stands between the two words.
void HeadingDialog::RefreshCountCaption() {
    m_headingsGroup->setTitle(Messages::Headings() + u' ' + QString::number(m_model->rowCount()) +
                              u' ' + Messages::Found());
}

void HeadingDialog::CheckAll() {
    m_model->SetTicks(true);
}
void HeadingDialog::UncheckAll() {
    m_model->SetTicks(false);
}
// Goes by the selection alone: unlike the level commands, it leaves out a row that is merely
// current.
void HeadingDialog::CheckSelected() {
    m_model->SetTicks(m_list->selectionModel()->selectedIndexes(), true);
}
void HeadingDialog::UncheckSelected() {
    m_model->SetTicks(m_list->selectionModel()->selectedIndexes(), false);
}
// Written at the click, not at OK, so closing the dialog with Cancel keeps the new choice.
void HeadingDialog::ToggleTableOfContents() {
    m_options.AddTOC = m_tocBox->isChecked();
}

} // namespace quillmar
