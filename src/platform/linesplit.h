// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

namespace quillmar {

// Splits a text into lines at CR LF, a lone CR or a lone LF. A break at the very
// end starts no further line; an empty text gives no line at all. The views point
// into `text`, which must outlive them.
QList<QStringView> SplitLineViews(QStringView text);

// The same, as owned strings.
QStringList SplitLines(QStringView text);

// The first line of a text: everything before its first CR or LF.
QStringView FirstLineOf(QStringView text);

} // namespace quillmar
