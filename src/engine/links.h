// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>

namespace quillmar {

// Whether the line holds "://" anywhere.
bool HasSchemeSeparator(QStringView line);

// Index of the first space after `start`, or the line's length when none.
qsizetype FindUrlEnd(QStringView line, qsizetype start);

} // namespace quillmar
