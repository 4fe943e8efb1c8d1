// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QStringList>

namespace quillmar {

// Whether some row has text in two cells or more: a frame whose rows hold
// one cell each is a box drawn around a picture or a screen, not a table.
bool HasRowOfTwoCells(const QList<QStringList> &rows);

// Whether rows found by their look alone are too thin to be a table: fewer
// than two rows (one line that happens to have gaps), or no row of two cells.
bool IsTooThinForTable(const QList<QStringList> &rows);

} // namespace quillmar
