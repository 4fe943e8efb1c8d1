// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/statisticsdialog.h"

#include "library/statistics.h"
#include "ui/common/settingswiring.h"
#include "workflow/messages.h"

#include <QEvent>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace quillmar {

namespace {

// Shows lifetime counters in a small read-only grid, with labels in the left column and values in
// the right. The constructor fixes the grid's size from these constants and the font, so that it
// needs no scroll bars. ShowStatistics fills the cells anew each time, fits and centres the dialog
// and then runs it modally. Window title and button follow a language change at once, whereas the
// row labels are fetched when the grid is filled.
constexpr int GridColumns = 2;
constexpr int GridRows = 3;
constexpr int ColumnWidth = 157;
constexpr int MinimumRowHeight = 15;

} // namespace

StatisticsDialog::StatisticsDialog(QWidget *parent)
    : QDialog(parent), m_grid(new QTableWidget(GridRows, GridColumns, this)),
      m_ok(new QPushButton(this)) {
    setObjectName(QStringLiteral("StatisticsDialog"));
    m_grid->setObjectName(QStringLiteral("countersGrid"));
    m_ok->setObjectName(QStringLiteral("okButton"));
    // With both headers hidden, the cells and the frame alone make up the size worked out below.
    m_grid->horizontalHeader()->hide();
    m_grid->verticalHeader()->hide();
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A font 16 pixels high gives rows of 20; one of 9 would give 13 and is raised to 15.
    const int rowHeight = qMax(MinimumRowHeight, fontMetrics().height() + 4);
    for (int column = 0; column < GridColumns; ++column)
        m_grid->setColumnWidth(column, ColumnWidth);
    for (int row = 0; row < GridRows; ++row)
        m_grid->setRowHeight(row, rowHeight);
    // The frame is drawn on both sides, hence twice its width.
    const int frame = 2 * m_grid->frameWidth();
    // With a frame width of 1 and rows of 20 the grid measures 316 x 62: 2 * 157 + 2 by 3 * 20 +
    // 2.
    m_grid->setFixedSize(GridColumns * ColumnWidth + frame, GridRows * rowHeight + frame);
    m_ok->setDefault(true);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_grid);
    layout->addWidget(m_ok, 0, Qt::AlignHCenter);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    RetranslateUi();
}

void StatisticsDialog::RetranslateUi() {
    setWindowTitle(tr("Statistics"));
    // The grid is the dialog's whole content: it is named after it.
    m_grid->setAccessibleName(windowTitle());
    m_ok->setText(tr("OK"));
}

void StatisticsDialog::changeEvent(QEvent *event) {
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
    QDialog::changeEvent(event);
}

// Takes the column first, while setItem wants the row first. The table owns the new item and
// deletes the one it replaces.
void StatisticsDialog::SetCell(int column, int row, const QString &text) {
    auto *item = new QTableWidgetItem(text);
    // Enabled is the only flag, so the cell looks normal but can be neither selected nor edited.
    item->setFlags(Qt::ItemIsEnabled);
    m_grid->setItem(row, column, item);
}

void StatisticsDialog::Fill(LifetimeCounters &statistics) {
    // Drops the items but keeps the rows and columns, so a total that is not set below leaves an
    // empty cell and no old value.
    m_grid->clearContents();
    SetCell(0, 0, Messages::FilesProcessed());
    SetCell(0, 1, Messages::LinesProcessed());
    SetCell(0, 2, Messages::Total());
    SetCell(1, 0, GroupThousands(statistics.FilesProcessed));
    SetCell(1, 1, GroupThousands(statistics.LinesProcessed));
    const QString total = StatisticsTotalText(statistics);
    // A null text means there is no total to show; the label stays beside an empty cell.
    if (!total.isNull())
        SetCell(1, 2, total);
}

void StatisticsDialog::ShowStatistics(LifetimeCounters &statistics) {
    Fill(statistics);
    // Sized before the move, because the centring uses the dialog's current size.
    adjustSize();
    if (parentWidget())
        move(parentWidget()->frameGeometry().center() - rect().center());
    if (exec() == QDialog::Accepted && parentWidget())
        parentWidget()->activateWindow();
}

} // namespace quillmar
