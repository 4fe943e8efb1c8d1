// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/conversionrun.h"
#include "workflow/conversionhost.h"

namespace quillmar {

// Converts the host's document with these options and delivers the page: the
// template is read first, the page goes to the target the options name, the
// statistics to the host. The run takes one copy of the options, the text,
// the title and the library row's sample when it begins; later changes in the
// host do not reach it, while what the run changes in its copy (the heading
// dialog's "Change settings") holds for its page and delivery alike: the
// signature, the browser and the library row. File errors propagate as
// FileError; work done before them stays done. The caller acts on the result.
RunResult RunDocument(ConversionHost &host, const ConversionOptions &options, CancelFlag &cancel,
                      PageRenderer *renderer = nullptr);

// What the caller does at the end of a run.
enum class RunEnding {
    Nothing,               // the headings were not confirmed
    TemplateMarkerMissing, // say so and show the Advanced options
    CancelledPartialPage,  // say that the page holds only the part converted so far
    QuitApplication,       // "Exit when done" outside a batch
    Complete,              // say "Complete!"
};

// A run stopped by Escape says its page is partial, even where a finished
// one would end the program.
RunEnding EndingOf(const RunResult &result, const ConversionOptions &options, bool batch);

} // namespace quillmar
