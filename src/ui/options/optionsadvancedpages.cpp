// SPDX-License-Identifier: GPL-3.0-or-later
// The pages "Additional" and "Advanced" of OptionsDialog.

#include "ui/options/optionsdialog.h"

#include "settings/contextmenuverbs.h"
#include "workflow/workflowstate.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace quillmar {

namespace {

// Builds the widgets of two option pages and ties them to the fields of ConversionOptions. Plain
// fields go through m_binder, which writes a field when the user changes its control and refills
// the controls on ShowAll. The replace table and the context menu boxes do not fit that pattern
// and are connected by hand. Groups are children of their page, so they are deleted with it.
QGroupBox *MakeGroup(QWidget *parent, const char *name, const QString &title) {
    auto *group = new QGroupBox(title, parent);
    group->setObjectName(QLatin1String(name));
    return group;
}

} // namespace

QWidget *OptionsDialog::BuildAdditionalPage() {
    // Created without a parent: whoever receives the page has to put it into a parent widget,
    // which then owns it.
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("additionalPage"));
    using O = ConversionOptions;
    QGroupBox *lines = MakeGroup(page, "horizontalLinesGroup", tr("Horizontal lines"));
    auto *linesForm = new QFormLayout(lines);
    // The check box takes the label column, in front of the edit it belongs to.
    // NameUnlabelledInputs looks there for the caption of an input that has no label.
    linesForm->addRow(m_binder.Check(lines, "horizontalLineBox", tr("Horizontal line"),
                                     tr("Change lines to horizontal line"), &O::ProcessHR),
                      m_binder.Text(lines, "horizontalLineEdit", QString(), &O::HR));
    // The label is made by hand because it carries a hint of its own.
    auto *firstHrLabel = new QLabel(tr("Horizontal line starts with:"), lines);
    SetControlHint(firstHrLabel,
                   tr("Change lines containing one of his characters to horizontal line"));
    // The edit's hint is read back from the label, so the label's hint must be set before this
    // line.
    QLineEdit *firstHr =
        m_binder.Text(lines, "horizontalLineStartEdit", firstHrLabel->toolTip(), &O::FirstHR);
    // addRow sets a buddy only for a label it makes from a string, so it is set here.
    // ShowClassicRulesControls also finds the label to grey out through its buddy.
    firstHrLabel->setBuddy(firstHr);
    linesForm->addRow(firstHrLabel, firstHr);
    // The replace grid needs the full width for its two columns.
    auto *grid = new QGridLayout(page);
    grid->addWidget(BuildListsAndTablesGroup(page, false), 0, 0);
    grid->addWidget(BuildListsAndTablesGroup(page, true), 0, 1);
    // Row 1 and column 0, spanning one row and both columns, below the lists and tables that share
    // row 0.
    grid->addWidget(lines, 1, 0, 1, 2);
    grid->addWidget(BuildReplaceGroup(page), 2, 0, 1, 2);
    // Extra height goes to the replace group, whose table can use it.
    grid->setRowStretch(2, 1);
    return page;
}

// Makes one of two groups for the same row of the page: the tables group when `tables` is true,
// otherwise the lists group, which returns early.
QGroupBox *OptionsDialog::BuildListsAndTablesGroup(QWidget *page, bool tables) {
    using O = ConversionOptions;
    if (!tables) {
        QGroupBox *group = MakeGroup(page, "listsGroup", tr("Lists"));
        auto *form = new QFormLayout(group);
        // The tag boxes hold long HTML tags: a row of their own below the check box.
        form->addRow(m_binder.Check(group, "processListsBox", tr("Process lists"), QString(),
                                    &O::ProcessLists));
        form->addRow(m_binder.Text(group, "listTagEdit", QString(), &O::UL));
        form->addRow(tr("First symbol in the list:"),
                     m_binder.Text(group, "listMarkersEdit", QString(), &O::FirstList));
        return group;
    }
    QGroupBox *group = MakeGroup(page, "tablesGroup", tr("Tables"));
    auto *form = new QFormLayout(group);
    form->addRow(m_binder.Check(group, "processTablesBox", tr("Process tables"), QString(),
                                &O::ProcessTables));
    // Without a label or a check box in front of it, this edit is left with the group's title as
    // its caption for NameUnlabelledInputs.
    form->addRow(m_binder.Text(group, "tableTagEdit", QString(), &O::TabStr));
    // The broken bar is the separator character of item 0.
    form->addRow(tr("Separator"),
                 m_binder.List(group, "tableSeparatorBox",
                               {QStringLiteral("\u00A6"), QStringLiteral(";"), QStringLiteral(",")},
                               &O::SepType));
    // The field stores the number of the item, not its character: "=" is 0, "-" is 1 and "_" is 2.
    // Reordering the items would change what settings already saved mean; the same holds for the
    // separators above.
    form->addRow(tr("Header and Footer"),
                 m_binder.List(group, "tableHeaderFooterBox",
                               {QStringLiteral("="), QStringLiteral("-"), QStringLiteral("_")},
                               &O::HeadType));
    return group;
}

QGroupBox *OptionsDialog::BuildReplaceGroup(QWidget *page) {
    QGroupBox *group = MakeGroup(page, "replaceGroup", tr("Replace"));
    auto *layout = new QGridLayout(group);
    layout->addWidget(m_binder.Check(group, "searchReplaceBox", tr("Enable search and replace"),
                                     QString(), &ConversionOptions::ProcessTags),
                      0, 0, 1, 2);
    // The table starts with two columns and no rows.
    m_replaceGrid = new QTableWidget(0, 2, group);
    m_replaceGrid->setObjectName(QStringLiteral("replaceGrid"));
    m_replaceGrid->setHorizontalHeaderLabels({tr("Search"), tr("Replace with")});
    // Both column widths return as 171 + 211 in the minimum size below, so change them together.
    // With a frame of 1 and a scroll bar of 14 pixels the minimum width is 382 + 2 + 14 = 398.
    m_replaceGrid->setColumnWidth(0, 171);
    m_replaceGrid->setColumnWidth(1, 211);
    m_replaceGrid->horizontalHeader()->setStretchLastSection(true);
    m_replaceGrid->verticalHeader()->hide();
    // Both columns in full beside the scroll bar; in height it takes what the
    // other groups leave, a few rows at least, so that it does not make the
    // whole dialog taller.
    m_replaceGrid->setMinimumSize(171 + 211 + 2 * m_replaceGrid->frameWidth() +
                                      m_replaceGrid->verticalScrollBar()->sizeHint().width(),
                                  5 * m_replaceGrid->verticalHeader()->defaultSectionSize());
    // Ignored drops the table's own height hint, which leaves the minimum of five rows and the
    // layout's stretch to decide the height.
    m_replaceGrid->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    m_replaceGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Qt emits cellChanged for changes made by code as well as by the user, so filling cells also
    // runs ReadReplacePairs. Removing a row does not emit it, so DeleteReplaceRow cannot count on
    // this connection.
    connect(m_replaceGrid, &QTableWidget::cellChanged, this, &OptionsDialog::ReadReplacePairs);
    // The table spans rows 1 to 3, beside the two buttons in rows 1 and 2.
    layout->addWidget(m_replaceGrid, 1, 0, 3, 1);
    auto *add = new QPushButton(tr("Add row"), group);
    add->setObjectName(QStringLiteral("AddRowButton"));
    // Push buttons in a dialog are auto-default unless told otherwise, and Enter pressed in
    // another field could then add or delete a row.
    add->setAutoDefault(false);
    auto *remove = new QPushButton(tr("Delete row"), group);
    remove->setObjectName(QStringLiteral("DeleteRowButton"));
    remove->setAutoDefault(false);
    connect(add, &QPushButton::clicked, this, &OptionsDialog::AddReplaceRow);
    connect(remove, &QPushButton::clicked, this, &OptionsDialog::DeleteReplaceRow);
    layout->addWidget(add, 1, 1);
    layout->addWidget(remove, 2, 1);
    // Row 3 has no button and takes the spare height, which keeps both buttons together at the
    // top.
    layout->setRowStretch(3, 1);
    return group;
}

QWidget *OptionsDialog::BuildAdvancedPage() {
    auto *page = new QWidget;
    page->setObjectName(QStringLiteral("advancedPage"));
    using O = ConversionOptions;
    QGroupBox *library = MakeGroup(page, "libraryGroup", tr("Library"));
    (new QVBoxLayout(library))
        ->addWidget(m_binder.Check(library, "createLibraryBox", tr("Create library"),
                                   tr("Check this to create library file"), &O::Library));
    QGroupBox *statistics = MakeGroup(page, "statisticsGroup", tr("Statistics"));
    (new QVBoxLayout(statistics))
        ->addWidget(m_binder.Check(statistics, "statisticsBox", tr("Enable statistics"),
                                   tr("Quillmar will collect statistics for processed files"),
                                   &O::Stats));
    auto *grid = new QGridLayout(page);
    // The field holds the index of the chosen button: 0 clipboard, 1 preview window, 2 file. The
    // order of the items must therefore match the numbers of the output choice. The group spans
    // two rows, beside the library and statistics groups.
    grid->addWidget(m_binder.Radio(page, "outputGroup", tr("Output"), QString(),
                                   {tr("Clipboard"), tr("Preview Window"), tr("File")}, &O::Output),
                    0, 0, 2, 1);
    grid->addWidget(library, 0, 1);
    grid->addWidget(statistics, 1, 1);
    grid->addWidget(BuildTemplateGroup(page), 2, 0, 1, 2);
    grid->addWidget(BuildContextMenuGroup(page), 3, 0, 1, 2);
    return page;
}

QGroupBox *OptionsDialog::BuildTemplateGroup(QWidget *page) {
    using O = ConversionOptions;
    QGroupBox *group = MakeGroup(page, "templateGroup", tr("Html template"));
    // The box is kept in a member and connected further down. Its toggled signal also fires when
    // ShowAll changes the check mark, so loading options again updates the structure choice as
    // well.
    m_useTemplate = m_binder.Check(group, "useTemplateBox", tr("Use html template"),
                                   tr("This option enables Quillmar to update external \n"
                                      "html file with the converted text.\n"
                                      "Please read help before using this this option."),
                                   &O::EnableExternal);
    m_templateBox = m_binder.Text(group, "templateEdit", QString(), &O::ExtName);
    // The hint repeats the file name in full, since a long path does not fit the box. textChanged,
    // unlike textEdited, also fires when the text is set by code, so the hint follows ShowAll too.
    connect(m_templateBox, &QLineEdit::textChanged, this,
            [this](const QString &name) { SetControlHint(m_templateBox, name); });
    auto *browse = new QToolButton(group);
    browse->setObjectName(QStringLiteral("templateBrowseButton"));
    browse->setText(QStringLiteral("..."));
    SetControlHint(browse, tr("Click to select external html file"));
    connect(browse, &QToolButton::clicked, this, &OptionsDialog::BrowseTemplate);
    // Stored as the item's index: 0 adds to the end, 1 to the beginning.
    QGroupBox *method =
        m_binder.Radio(group, "updateMethodGroup", tr("Update method"),
                       tr("Select whether Quillmar should add converted text to\n"
                          "the end or to the beginning of the external file."),
                       {tr("Add to the end"), tr("Add to the beginning")}, &O::UpdateMethod);
    auto *layout = new QGridLayout(group);
    layout->addWidget(m_useTemplate, 0, 0, 1, 2);
    // A template keeps the classic rules whatever the structure choice.
    connect(m_useTemplate, &QCheckBox::toggled, this, &OptionsDialog::ShowStructureChoice);
    layout->addWidget(m_templateBox, 1, 0);
    layout->addWidget(browse, 1, 1);
    // The radio group stands in column 2 across both rows, to the right of the check box and of
    // the file name with its browse button.
    layout->addWidget(method, 0, 2, 2, 1);
    return group;
}

QGroupBox *OptionsDialog::BuildContextMenuGroup(QWidget *page) {
    QGroupBox *group =
        MakeGroup(page, "contextMenuGroup", tr("Add Quillmar to the context menu of:"));
    auto *layout = new QHBoxLayout(group);
    // One index ties together the extension, its flag in Options.ContextMenu and its entry in
    // m_contextMenuBoxes, so all three need the same order and room for ContextMenuExtensionCount
    // entries.
    for (int i = 0; i < ContextMenuExtensionCount; ++i) {
        auto *box = new QCheckBox(ContextMenuExtensions[i], group);
        // mid(1) drops the first character, so an entry ".txt" would give the object name
        // "txtContextMenuBox".
        box->setObjectName(QStringLiteral("%1ContextMenuBox").arg(ContextMenuExtensions[i].mid(1)));
        // The index is captured by value, because the loop variable is gone by the time the box is
        // clicked.
        connect(box, &QCheckBox::toggled, this,
                [this, i](bool on) { m_app.Options.ContextMenu[i] = on; });
        // A pointer to member cannot name one element of an array, so Check does not serve here
        // and the box registers its own way of being refilled. When setChecked changes the state,
        // the connection above writes the same value back. The lambda holds a plain pointer, so
        // ShowAll must not run once the box is deleted.
        m_binder.Add([this, box, i] { box->setChecked(m_app.Options.ContextMenu[i]); });
        m_contextMenuBoxes[i] = box;
        layout->addWidget(box);
    }
    return group;
}

} // namespace quillmar
