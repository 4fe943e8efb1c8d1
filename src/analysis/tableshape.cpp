// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/tableshape.h"

#include <algorithm>

namespace quillmar {

// Judges found rows by their filled cells: two non-empty cells in one row are enough for a table,
// and the thinness check also wants two rows.
bool HasRowOfTwoCells(const QList<QStringList> &rows) {
    return std::any_of(rows.cbegin(), rows.cend(), [](const QStringList &row) {
        return std::count_if(row.cbegin(), row.cend(),
                             [](const QString &cell) { return !cell.isEmpty(); }) >= 2;
    });
}

bool IsTooThinForTable(const QList<QStringList> &rows) {
    return rows.size() < 2 || !HasRowOfTwoCells(rows);
}

} // namespace quillmar
