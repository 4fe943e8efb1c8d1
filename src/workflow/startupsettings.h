// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/loadreport.h"
#include "workflow/workflowstate.h"

namespace quillmar {

// Fills the options and statistics as the program does at start-up from the
// files in app.ProgramFolder, creating missing side files, and hands what the
// load could not use (values corrected, side files not created or read) to
// the caller. The headless batch never writes the settings file.
void LoadStartupSettings(ApplicationState &app, LoadReport &report);

} // namespace quillmar
