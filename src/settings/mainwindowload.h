// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/conversionoptions.h"
#include "settings/loadreport.h"
#include "settings/programstate.h"

#include <QString>

namespace quillmar {

// When the main window's part of the load runs.
enum class MainWindowLoadTime {
    StartUp,        // reads the interface language too
    LanguageSwitch, // the language was just chosen: Clang is left as it is
};

// The main window's part of the settings load, into the records only: the
// window part of the settings schema (window bounds, a negative Top or Left
// becoming 1; ApplyTitle; the three colours, empty or not hexadecimal giving
// the default; the counters; the preview font; ParType, a value that names no
// rule giving 4) and at start-up Clang; then FontFace and TextHex are
// refreshed and missing side files and the library page are created. The
// window applies what it shows from the records. Never throws: what it could not use is noted in
// the report.
void MainWindowLoad(const QString &programFolder, ConversionOptions &options, ProgramState &state,
                    LoadReport &report, MainWindowLoadTime time = MainWindowLoadTime::StartUp);

} // namespace quillmar
