// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "workflow/commandline.h"

namespace quillmar {

// The program with its window: loads the settings, shows the main window and,
// for `quillmar PATTERN`, converts every match and ends with the batch's exit
// status; for `quillmar --open FILE...`, loads the first file as Open does and
// opens each further one in a window of its own.
int RunWindowed(int &argc, char *argv[], const CommandLine &commandLine);

// With this variable set, the window (not the batch) writes the preview's
// text to standard output once it has started and loaded or refused the file
// of --open, and ends: how the tests see what the window shows from outside
// its process.
inline constexpr char PrintPreviewVariable[] = "QUILLMAR_TEST_PRINT_PREVIEW";

// The id of the desktop entry that starts the window (quillmar.desktop).
inline constexpr char DesktopEntryId[] = "quillmar";

// Names that entry as the application's desktop file: the Wayland app id, by
// which compositors and docks match the window to its launcher.
void DeclareDesktopEntry();

} // namespace quillmar
