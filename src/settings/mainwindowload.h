// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "library/statistics.h"
#include "settings/conversionoptions.h"
#include "settings/loadreport.h"

#include <QString>

namespace quillmar {

// When the main window's part of the load runs.
enum class TMainWindowLoadTime {
    StartUp,        // reads the interface language too
    LanguageSwitch, // the language was just chosen: Clang is left as it is
};

// The main window's part of the settings load, on the record only: window
// bounds ([POS], a negative Top or Left becomes 1), Clang, ApplyTitle, the
// three colours (empty or not hexadecimal: the default), the statistics
// counters, the preview font and ParType (a value that names no rule: 4);
// then FontFace and TextHex are refreshed and missing side files and the
// library page are created. The window applies what it shows from the record.
// Never throws: what it could not use is noted in the report.
void MainWindowLoad(const QString &programFolder, TConversionOptions &options,
                    TStatistics &statistics, TLoadReport &report,
                    TMainWindowLoadTime time = TMainWindowLoadTime::StartUp);

} // namespace quillmar
