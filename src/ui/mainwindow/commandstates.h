// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/mainwindow/commands.h"

#include <functional>

namespace quillmar {

// What the main window is busy with, which decides the commands it offers.
enum class WindowActivity {
    Idle,       // waiting for the user
    Loading,    // a file is read and put into the preview
    Converting, // a run, or the windowed batch of runs, is under way
};

// Whether `command` may be used during `activity`, read from one table:
// every command while idle (where its own condition allows, such as Undo with
// something to undo); while busy, none that would change the document, its
// output name or the settings, or start a run. A command the table does not
// list is off while busy.
bool CommandEnabledIn(CommandId command, WindowActivity activity);

// Makes `activity` current for as long as it lives and then puts back the one
// before; `apply` brings the window's commands in line with each change.
class ActivityScope {
public:
    ActivityScope(WindowActivity &current, WindowActivity activity, std::function<void()> apply);
    ~ActivityScope();
    ActivityScope(const ActivityScope &) = delete;
    ActivityScope &operator=(const ActivityScope &) = delete;

private:
    WindowActivity &m_current;
    const WindowActivity m_before;
    std::function<void()> m_apply;
};

} // namespace quillmar
