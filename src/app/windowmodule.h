// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "workflow/commandline.h"

namespace quillmar {

// The module that holds the window, and the function it starts it with.
inline constexpr char WindowModuleFile[] = "quillmar-window.so";
inline constexpr char WindowEntryName[] = "QuillmarRunWindowed";
using WindowEntry = int (*)(int *argc, char **argv, const CommandLine *commandLine);

// Loads the window module, beside the program or in its installed folder, and
// runs the window. Says why and returns the usage exit code when the module
// cannot be loaded.
int RunWindowModule(int &argc, char *argv[], const CommandLine &commandLine);

} // namespace quillmar
