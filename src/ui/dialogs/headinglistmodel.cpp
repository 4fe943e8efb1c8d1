// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/headinglistmodel.h"

#include "platform/textutil.h"

#include <QCoreApplication>
#include <QFont>

#include <algorithm>

namespace quillmar {

// Answers the view straight from a HeadingList it points to but doesn't own, keeping no copy of
// rows, ticks or levels. Edits are written to that list first and then announced with dataChanged,
// naming the roles that changed. Swapping the list goes through a model reset, and a list altered
// elsewhere needs Refresh, because the row count is read live.
void HeadingListModel::Show(HeadingList *headings) {
    beginResetModel();
    m_headings = headings;
    endResetModel();
}

// The reset encloses nothing because the list has already changed; it makes views drop their old
// indexes and selection.
void HeadingListModel::Refresh() {
    beginResetModel();
    endResetModel();
}

void HeadingListModel::SetTicks(bool ticked) {
    // An empty list has no last row to name in the signal below.
    if (!m_headings || m_headings->isEmpty())
        return;
    for (qsizetype i = 0; i < m_headings->size(); ++i)
        m_headings->SetConfirmed(i, ticked);
    emit dataChanged(index(0), index(rowCount() - 1), {Qt::CheckStateRole});
}

// Goes through setData, so stale rows are refused there and each changed row sends its own signal.
void HeadingListModel::SetTicks(const QModelIndexList &rows, bool ticked) {
    for (const QModelIndex &row : rows)
        setData(row, ticked ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
}

template <typename Level>
void HeadingListModel::ChangeLevels(const QModelIndexList &rows, Level level) {
    if (!HasLevels() || rows.isEmpty())
        return;
    // One change for the rows' whole span: a selection of a million rows
    // costs one repaint of the view, not a million.
    int first = rowCount();
    int last = -1;
    for (const QModelIndex &row : rows) {
        if (!row.isValid() || row.row() >= rowCount())
            continue;
        // The result isn't limited here: shifting level 0 by -1 hands -1 to SetLevel.
        m_headings->SetLevel(row.row(), level(m_headings->at(row.row()).level));
        first = std::min(first, row.row());
        last = std::max(last, row.row());
    }
    // If every row was skipped, last is still -1 and nothing is sent. Rows 7, 2 and 5 send one
    // signal for 2 to 7; font and description are named because both depend on the level.
    if (last >= 0)
        emit dataChanged(index(first), index(last),
                         {LevelRole, Qt::FontRole, Qt::AccessibleDescriptionRole});
}

void HeadingListModel::ShiftLevels(const QModelIndexList &rows, int by) {
    ChangeLevels(rows, [by](int level) { return level + by; });
}

void HeadingListModel::SetLevels(const QModelIndexList &rows, int level) {
    ChangeLevels(rows, [level](int) { return level; });
}

int HeadingListModel::rowCount(const QModelIndex &parent) const {
    if (parent.isValid() || !m_headings)
        return 0;
    return static_cast<int>(m_headings->size());
}

QVariant HeadingListModel::data(const QModelIndex &index, int role) const {
    if (!m_headings || !index.isValid() || index.row() >= rowCount())
        return {};
    const HeadingEntry entry = m_headings->at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole: {
        // The indent that made a line a heading says nothing in the list; a
        // heading of two lines shows as one.
        QString text = entry.text.sliced(SkipBlankUnits(entry.text)).toString();
        if (m_headings->HasLevels())
            text.replace(u'\n', u' ');
        return text;
    }
    case Qt::CheckStateRole:
        return entry.confirmed ? Qt::Checked : Qt::Unchecked;
    default:
        // Without levels, LevelRole yields an invalid value, which the delegate takes as no
        // indent.
        return m_headings->HasLevels() ? LevelData(entry, role) : QVariant();
    }
}

QVariant HeadingListModel::LevelData(const HeadingEntry &entry, int role) const {
    switch (role) {
    case LevelRole:
        return entry.level;
    case Qt::FontRole:
        if (entry.level == 0) {
            QFont bold;
            bold.setBold(true);
            return bold;
        }
        return {};
    case Qt::AccessibleDescriptionRole:
        // The texts are looked up in the dialog's translation context, so changing that string
        // would lose their translations.
        return entry.level == 0 ? QCoreApplication::translate("quillmar::HeadingDialog", "Title")
                                : QCoreApplication::translate("quillmar::HeadingDialog", "Level %1")
                                      .arg(entry.level);
    default:
        return {};
    }
}

bool HeadingListModel::setData(const QModelIndex &index, const QVariant &value, int role) {
    if (role != Qt::CheckStateRole || !m_headings || !index.isValid() || index.row() >= rowCount())
        return false;
    // Anything but Checked, a partial tick included, unticks the entry.
    m_headings->SetConfirmed(index.row(), value.value<Qt::CheckState>() == Qt::Checked);
    emit dataChanged(index, index, {Qt::CheckStateRole});
    return true;
}

Qt::ItemFlags HeadingListModel::flags(const QModelIndex &index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    // The checkable flag lets the delegate pass a click on the tick to setData; without an
    // editable flag, no text editor opens.
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable;
}

} // namespace quillmar
