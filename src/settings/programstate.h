// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "library/statistics.h"

namespace quillmar {

// Where the main window was when the program last closed: its frame's corner
// and its size.
struct WindowBounds {
    int Top = 111;
    int Left = 236;
    int Height = 445;
    int Width = 650;
};

// What the program keeps between sessions besides the options: nothing here
// changes a page, so a conversion never sees it.
struct ProgramState {
    WindowBounds Window;
    LifetimeCounters Statistics;
};

} // namespace quillmar
