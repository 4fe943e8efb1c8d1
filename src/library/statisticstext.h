// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "library/statistics.h"

#include <QLocale>
#include <QString>

namespace quillmar {

// The total characters are shown in kb until they reach this many, then in Mb.
inline constexpr double MegabyteUnitThreshold = 10.0 * 1048576.0;

// Settles the unit of the total before it is shown: an empty unit becomes
// "kb", and "kb" becomes "Mb" once the total has reached the threshold. "Mb"
// never goes back; any other text is left as it is.
void SettleTotalUnit(LifetimeCounters &statistics);

// The "Total" cell of the statistics dialog, e.g. "1,234.50 kb": the total in
// the settled unit, rounded to hundredths (halves to even), with the locale's
// thousands and decimal separators, a blank and the unit. Settles the unit
// first. A null text when the stored unit is neither "kb" nor "Mb": the cell
// then stays empty.
QString TotalCellText(LifetimeCounters &statistics, const QLocale &locale = QLocale());

} // namespace quillmar
