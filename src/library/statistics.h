// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace quillmar {

// Lifetime counters, kept in the settings file beside the options.
struct LifetimeCounters {
    qint64 FilesProcessed = 0;
    qint64 LinesProcessed = 0;
    double CharactersProcessed = 0;
    QString TotalUnit; // empty, "kb" or "Mb"; once "Mb" it stays
};

// The decimal digits of n with "," between groups of three, whatever the
// locale; a negative number keeps its sign in front ("-123,456").
QString GroupThousands(qint64 n);

} // namespace quillmar
