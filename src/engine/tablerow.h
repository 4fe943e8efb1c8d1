// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>

#include <functional>

namespace quillmar {

// Occurrences of the one-character text c; 0 when c is not one character.
int CountChar(QStringView text, QStringView c);

// "<tr><td>cell</td><td>cell</td></tr>" from a line of cells split by the
// separator. An empty first or last cell (a line starting or ending with the
// separator) is dropped; the test looks only at two characters, so a cell text
// that happens to hold them is cut as the plain row cuts it. `cell` transforms
// each cell's text, when given, and never the cell tags.
QString BuildTableRow(QStringView text, const QString &separator,
                      const std::function<QString(const QString &)> &cell = {});

} // namespace quillmar
