// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/headinglistmodel.h"

#include "platform/textutil.h"

namespace quillmar {

void HeadingListModel::Show(HeadingList *headings) {
    beginResetModel();
    m_headings = headings;
    endResetModel();
}

void HeadingListModel::Refresh() {
    beginResetModel();
    endResetModel();
}

void HeadingListModel::SetTicks(bool ticked) {
    if (!m_headings || m_headings->isEmpty())
        return;
    for (qsizetype i = 0; i < m_headings->size(); ++i)
        m_headings->SetConfirmed(i, ticked);
    emit dataChanged(index(0), index(rowCount() - 1), {Qt::CheckStateRole});
}

void HeadingListModel::SetTicks(const QModelIndexList &rows, bool ticked) {
    for (const QModelIndex &row : rows)
        setData(row, ticked ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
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
    case Qt::ToolTipRole:
        // The indent that made a line a heading says nothing in the list.
        return entry.text.sliced(SkipBlankUnits(entry.text)).toString();
    case Qt::CheckStateRole:
        return entry.confirmed ? Qt::Checked : Qt::Unchecked;
    default:
        return {};
    }
}

bool HeadingListModel::setData(const QModelIndex &index, const QVariant &value, int role) {
    if (role != Qt::CheckStateRole || !m_headings || !index.isValid() || index.row() >= rowCount())
        return false;
    m_headings->SetConfirmed(index.row(), value.value<Qt::CheckState>() == Qt::Checked);
    emit dataChanged(index, index, {Qt::CheckStateRole});
    return true;
}

Qt::ItemFlags HeadingListModel::flags(const QModelIndex &index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable;
}

} // namespace quillmar
