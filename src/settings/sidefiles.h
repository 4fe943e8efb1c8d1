// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/conversionoptions.h"

#include <QStringList>

namespace quillmar {

// The contents written when default.css or change.ini is missing.
QStringList DefaultCssLines();
QStringList DefaultChangeLines();

// A change.ini line split at its first "=" (a line without one is all search text).
ReplacePair ParseReplacePair(const QString &line);
QList<ReplacePair> ParseReplacePairs(const QStringList &lines);

} // namespace quillmar
