// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace quillmar {

// Lifetime counters, kept in the settings file beside the options.
struct TStatistics {
    int FilesProcessed = 0;
    int LinesProcessed = 0;
    double CharactersProcessed = 0;
    QString TotalUnit; // empty, "kb" or "Mb"; once "Mb" it stays
};

// The decimal digits of n with "," between groups of three, whatever the locale.
QString GroupThousands(qint64 n);

} // namespace quillmar
