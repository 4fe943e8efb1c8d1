// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/commentedcode.h"

#include <algorithm>

namespace quillmar {

namespace {

bool OpensComment(const QString &cell) {
    return cell.startsWith(u'#') || cell.startsWith(u"//") || cell.startsWith(u"/*") ||
           cell.startsWith(u"-- ");
}

// The last cell of `row` that holds text, or an empty string.
QString LastText(const QStringList &row) {
    const auto last = std::find_if(row.crbegin(), row.crend(),
                                   [](const QString &cell) { return !cell.isEmpty(); });
    return last == row.crend() ? QString() : *last;
}

} // namespace

bool IsCommentedCode(const QList<QStringList> &rows) {
    return !rows.isEmpty() && std::all_of(rows.cbegin(), rows.cend(), [](const QStringList &row) {
        return row.size() >= 2 && OpensComment(LastText(row));
    });
}

} // namespace quillmar
