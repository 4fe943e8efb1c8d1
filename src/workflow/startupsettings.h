#pragma once

#include "workflow/workflowstate.h"

namespace quillmar {

// Fills the options and statistics as the program does at start-up from the
// files in app.ProgramFolder, creating missing side files. The headless batch
// never writes the settings file.
void LoadStartupSettings(TApplicationState &app);

} // namespace quillmar
