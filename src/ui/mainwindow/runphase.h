// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace quillmar {

// The parts of a run from the window, in their order, as the window tells
// them (MainWindow::RunPhaseEntered) to whoever watches how it keeps up.
enum class RunPhase {
    Idle,          // no run under way
    Analysis,      // choosing the paragraph rule
    HeadingSearch, // filling the heading list
    HeadingDialog, // the list shown for confirmation
    Converting,    // the lines
    Statistics,    // counting the text's characters
    Delivery,      // the page's end, its commit and hand-over
    LibraryRow,    // the library page gets the page's row
};

// English names for logs and the benchmark; never shown in the window.
inline const char *RunPhaseName(RunPhase phase) {
    switch (phase) {
    case RunPhase::Idle:
        return "idle";
    case RunPhase::Analysis:
        return "analysis";
    case RunPhase::HeadingSearch:
        return "heading search";
    case RunPhase::HeadingDialog:
        return "heading dialog";
    case RunPhase::Converting:
        return "conversion";
    case RunPhase::Statistics:
        return "statistics";
    case RunPhase::Delivery:
        return "delivery";
    case RunPhase::LibraryRow:
        return "library row";
    }
    return "";
}

} // namespace quillmar
