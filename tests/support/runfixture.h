// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/conversionrun.h"
#include "engine/headinglist.h"
#include "recordinghost.h"
#include "settings/conversionoptions.h"

#include <utility>

namespace quillmar::testing {

// What one conversion of a test works with: its options, a fresh run state and
// heading list, a host (one that records, unless the test needs another), and
// the context that ties them together. A test takes the parts by name:
//     RunFixture fixture(TestOptions());
//     auto &[options, run, headings, host, ctx] = fixture;
// Options changed after that still reach the run, which reads them through ctx.
template <class Host = RecordingHost> struct RunFixture {
    explicit RunFixture(ConversionOptions initialOptions) : options(std::move(initialOptions)) {}
    RunFixture(const RunFixture &) = delete;
    RunFixture &operator=(const RunFixture &) = delete;

    ConversionOptions options;
    RunState run;
    HeadingList headings;
    Host host;
    RunContext ctx{options, run, headings, host};
};

} // namespace quillmar::testing
