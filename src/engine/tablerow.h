// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>
#include <optional>

namespace quillmar {

// Occurrences of the one-character text c; 0 when c is not one character.
int CountChar(QStringView text, QStringView c);

// Whether the one-character text c occurs; false when c is not one character.
bool HoldsChar(QStringView text, QStringView c);

// The classic page's row, "<tr><td>cell</td><td>cell</td></tr>". An empty
// first or last cell is dropped; the test looks at the row as joined with its
// cell tags, only at two characters, so a cell text that happens to hold them
// is cut as that joined row would be cut. `cell` writes each kept cell's
// text, when given, and never the cell tags.
QString ClassicTableRow(const QStringList &cells,
                        const std::function<QString(const QString &)> &cell = {});

// The cells [first, end) that ClassicTableRow keeps whole, when the row it
// writes is just those, each as "<td>", its text and "</td>", between "<tr>"
// and "</tr>": so it is for every row of two cells or more but these, where
// the cuts reach into the text (nullopt): a first cell with "/t" among its first
// four units, a last cell with "<t" among its last eight units, and a row whose every
// cell would be dropped. An empty first and an empty last cell are dropped.
struct KeptCells {
    qsizetype first = 0;
    qsizetype end = 0;
};
std::optional<KeptCells> WholeKeptCells(const QStringList &cells);

} // namespace quillmar
