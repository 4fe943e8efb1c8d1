// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QStringList>

namespace quillmar {

// Whether aligned columns are code with its comments lined up: the last cell
// with text of every row opens a comment (`#`, `//`, `/*`, `--`).
bool IsCommentedCode(const QList<QStringList> &rows);

} // namespace quillmar
