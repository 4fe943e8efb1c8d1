// SPDX-License-Identifier: GPL-3.0-or-later
// The whole conversion run on any text with any options: the run must finish,
// deliver its document and report completion, and a second run on the same
// state (as the program does with its single run record) must too.
#include "engine/conversionrun.h"
#include "fuzzhost.h"
#include "fuzzoptions.h"

#include <cstdlib>

using namespace quillmar;
using namespace quillmar::fuzzing;

namespace {

void Require(bool condition, const char *what) {
    if (condition)
        return;
    fprintf(stderr, "broken promise: %s\n", what);
    std::abort();
}

void CheckDelivered(const ConversionOptions &options, const FuzzHost &host, RunOutcome outcome) {
    if (outcome != RunOutcome::Completed)
        return;
    Require(!host.progress.isEmpty() && host.progress.last() == QStringLiteral("Finish"),
            "a completed run ends its progress display");
    if (options.Output == OutputClipboard)
        Require(host.clipboard.endsWith(QStringLiteral("\r\n")) || options.EnableExternal,
                "the document on the clipboard ends with a line break");
    Require(options.ExitWhenDone ? host.quitCalls == 1 : host.messages.size() >= 1,
            "a completed run says so or quits");
}

RunOutcome RunOnce(ConversionOptions &options, RunState &run, HeadingList &headings,
                   FuzzHost &host) {
    RunContext ctx{options, run, headings, host};
    const RunOutcome outcome = ConversionRun(ctx);
    Require(!run.Running, "the run is over when ConversionRun returns");
    Require(outcome != RunOutcome::AlreadyRunning, "no run was under way");
    Require(outcome != RunOutcome::HeadingsNotConfirmed || !host.confirmHeadings,
            "confirmed headings never stop the run");
    CheckDelivered(options, host, outcome);
    return outcome;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    FuzzBytes bytes(data, size);
    ConversionOptions first = OptionsFromBytes(bytes);
    TemplateFromBytes(bytes, first);
    FuzzHost host;
    host.ReadAnswers(bytes);
    const bool runTwice = bytes.Bit();
    ConversionOptions second = runTwice ? OptionsFromBytes(bytes) : first;
    host.previewText = bytes.RestAsText(bytes.Bit());

    RunState run;
    HeadingList headings;
    RunOnce(first, run, headings, host);
    if (runTwice) {
        FuzzHost again;
        again.previewText = host.previewText;
        again.titleText = host.titleText;
        RunOnce(second, run, headings, again);
    }
    return 0;
}
