// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>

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

} // namespace quillmar
