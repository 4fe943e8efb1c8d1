// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "workflow/commandline.h"

namespace quillmar {

// The program with its window: loads the settings, shows the main window and,
// for `quillmar PATTERN`, converts every match and ends. Returns the exit code.
int RunWindowed(int &argc, char *argv[], const CommandLine &commandLine);

} // namespace quillmar
