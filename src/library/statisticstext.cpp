// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/statisticstext.h"

#include "library/rounding.h"

namespace quillmar {

namespace {

const QString Kilobytes = QStringLiteral("kb");
const QString Megabytes = QStringLiteral("Mb");

// Two decimals with grouping, even where the locale leaves grouping out by
// default (the C locale does), so that the figure always reads the same way.
QString GroupedTwoDecimals(double value, const QLocale &locale) {
    QLocale grouping = locale;
    grouping.setNumberOptions(locale.numberOptions() & ~QLocale::OmitGroupSeparator);
    return grouping.toString(RoundToHundredths(value), 'f', 2);
}

} // namespace

void SettleTotalUnit(LifetimeCounters &statistics) {
    if (statistics.TotalUnit.isEmpty())
        statistics.TotalUnit = Kilobytes;
    if (statistics.TotalUnit == Kilobytes &&
        statistics.CharactersProcessed >= MegabyteUnitThreshold)
        statistics.TotalUnit = Megabytes;
}

QString TotalCellText(LifetimeCounters &statistics, const QLocale &locale) {
    SettleTotalUnit(statistics);
    double divisor = 0;
    if (statistics.TotalUnit == Kilobytes)
        divisor = 1024.0;
    else if (statistics.TotalUnit == Megabytes)
        divisor = 1048576.0;
    else
        return QString();
    return GroupedTwoDecimals(statistics.CharactersProcessed / divisor, locale) + u' ' +
           statistics.TotalUnit;
}

} // namespace quillmar
