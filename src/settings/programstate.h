// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "library/statistics.h"

#include <QString>

namespace quillmar {

// Where the main window was when the program last closed: its frame's corner,
// its size and whether it showed the page view.
struct WindowBounds {
    int Top = 111;
    int Left = 236;
    int Height = 445;
    int Width = 650;
    int PageView = 1; // the page view beside the text: 1 shown, 0 hidden
};

// The documents last opened in the window, the latest first; the slots after
// the last one in use are empty (see recentfiles.h).
struct RecentFiles {
    QString File1, File2, File3, File4, File5, File6, File7, File8, File9, File10;
};

// What the program keeps between sessions besides the options: nothing here
// changes a page, so a conversion never sees it.
struct ProgramState {
    WindowBounds Window;
    LifetimeCounters Statistics;
    RecentFiles Recent;
};

} // namespace quillmar
