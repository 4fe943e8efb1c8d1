// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/headinglist.h"

#include <QAbstractListModel>

namespace quillmar {

// The heading dialog's rows, read straight from the run's heading list: each
// row is an entry shown without its leading blanks, its tick the entry's. A
// list of hundreds of thousands of headings shows at once, since only the
// rows in view are ever read, and a changed tick is the entry's at once.
// A list with levels (the document analysis's) also gives each row's level,
// which the user may change; the title (level 0) is shown in bold.
class HeadingListModel : public QAbstractListModel {
public:
    // The row's level as an int; nothing in a list without levels.
    static constexpr int LevelRole = Qt::UserRole + 1;

    using QAbstractListModel::QAbstractListModel;

    // The list shown from now on (none: no rows); it outlives its showing.
    void Show(HeadingList *headings);
    // The list changed under the model (searched again): every row anew.
    void Refresh();
    bool HasLevels() const { return m_headings && m_headings->HasLevels(); }
    // Ticks every entry, or those whose rows are in `rows`, on or off.
    void SetTicks(bool ticked);
    void SetTicks(const QModelIndexList &rows, bool ticked);
    // Moves the entries of `rows` `by` levels deeper (less than 0: higher),
    // each kept within 0..MaxLevel; only in a list with levels.
    void ShiftLevels(const QModelIndexList &rows, int by);
    // Gives the entries of `rows` the level `level` (within 0..MaxLevel).
    void SetLevels(const QModelIndexList &rows, int level);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private:
    // Sets each row's level to what `level` makes of its present one.
    template <typename Level> void ChangeLevels(const QModelIndexList &rows, Level level);
    QVariant LevelData(const HeadingEntry &entry, int role) const;

    HeadingList *m_headings = nullptr;
};

} // namespace quillmar
