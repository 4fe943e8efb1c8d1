// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/conversionrun.h"
#include "engine/headinglist.h"
#include "recordinghost.h"
#include "settings/conversionoptions.h"
#include "workflow/documentrun.h"

#include <utility>

namespace quillmar::testing {

// What a test of a conversion works with: its options, a host (one that
// records, unless the test needs another), and for the tests of single steps a
// run state, heading list and the context that ties them together. A test
// takes the parts by name:
//     RunFixture fixture(TestOptions());
//     auto &[options, run, headings, host, ctx] = fixture;
// Convert() runs the whole document as the program does, with the options as
// they are then; that run has a state and heading list of its own.
template <class Host = RecordingHost> struct RunFixture {
    explicit RunFixture(ConversionOptions initialOptions) : options(std::move(initialOptions)) {}
    RunFixture(const RunFixture &) = delete;
    RunFixture &operator=(const RunFixture &) = delete;

    RunResult Convert(PageRenderer *renderer = nullptr) {
        return RunDocument(host, options, host.cancel, renderer);
    }

    ConversionOptions options;
    RunState run;
    HeadingList headings;
    Host host;
    RunContext ctx{options, run, headings, host, host.cancel};
};

} // namespace quillmar::testing
