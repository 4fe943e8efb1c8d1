// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>

namespace quillmar {

// The line with its first "http://", its first "https://" and its first
// "ftp://" address (schemes in any case) wrapped in anchors. An address runs up to the next space.
QString InsertLinks(const QString &line);

// Whether the line holds "://" anywhere.
bool HasSchemeSeparator(QStringView line);

// Index of the first space after `start`, or the line's length when none.
qsizetype FindUrlEnd(QStringView line, qsizetype start);

} // namespace quillmar
