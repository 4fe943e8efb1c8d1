// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/headinglist.h"

#include <QAbstractListModel>

namespace quillmar {

// The heading dialog's rows, read straight from the run's heading list: each
// row is an entry shown without its leading blanks, its tick the entry's. A
// list of hundreds of thousands of headings shows at once, since only the
// rows in view are ever read, and a changed tick is the entry's at once.
class HeadingListModel : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    // The list shown from now on (none: no rows); it outlives its showing.
    void Show(HeadingList *headings);
    // The list changed under the model (searched again): every row anew.
    void Refresh();
    // Ticks every entry, or those whose rows are in `rows`, on or off.
    void SetTicks(bool ticked);
    void SetTicks(const QModelIndexList &rows, bool ticked);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    HeadingList *m_headings = nullptr;
};

} // namespace quillmar
