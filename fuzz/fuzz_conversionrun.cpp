// SPDX-License-Identifier: GPL-3.0-or-later
// The whole conversion run on any text with any options: the run must finish,
// deliver its document and end as its result says, and a second run through
// the same host must too.
#include "engine/conversionrun.h"
#include "fuzzhost.h"
#include "fuzzoptions.h"
#include "workflow/documentrun.h"

#include <cstdlib>

using namespace quillmar;
using namespace quillmar::fuzzing;

namespace {

// Aborting turns a failed check into a crash, which libFuzzer reports along with the input that
// caused it.
void Require(bool condition, const char *what) {
    if (condition)
        return;
    fprintf(stderr, "broken promise: %s\n", what);
    std::abort();
}

// Checks only completed runs; any other outcome returns early and passes unchecked here.
void CheckDelivered(const ConversionOptions &options, const FuzzHost &host,
                    const RunResult &result) {
    if (result.Outcome != RunOutcome::Completed)
        return;
    // The emptiness test must come first, since last() needs a non-empty list.
    Require(!host.progress.isEmpty() && host.progress.last() == QStringLiteral("Finish"),
            "a completed run ends its progress display");
    // With EnableExternal set, the clipboard text may end in any way.
    if (options.Output == OutputTarget::Clipboard)
        Require(host.clipboard.endsWith(QStringLiteral("\r\n")) || options.EnableExternal,
                "the document on the clipboard ends with a line break");
    Require(!result.Cancelled, "nothing stopped the run");
    Require(EndingOf(result, options, false) ==
                (options.ExitWhenDone ? RunEnding::QuitApplication : RunEnding::Complete),
            "a completed run says so or quits");
}

void RunOnce(const ConversionOptions &options, FuzzHost &host) {
    const RunResult result = RunDocument(host, options, host.cancel);
    // An implication: HeadingsNotConfirmed is acceptable only when the host was set to refuse the
    // headings.
    Require(result.Outcome != RunOutcome::HeadingsNotConfirmed || !host.confirmHeadings,
            "confirmed headings never stop the run");
    CheckDelivered(options, host, result);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    // The draws below share one byte stream, so reordering them changes what every saved input
    // means.
    FuzzBytes bytes(data, size);
    ConversionOptions first = OptionsFromBytes(bytes);
    TemplateFromBytes(bytes, first);
    FuzzHost host;
    host.ReadAnswers(bytes);
    const bool runTwice = bytes.Bit();
    ConversionOptions second = runTwice ? OptionsFromBytes(bytes) : first;
    // Comes last because it takes the remaining bytes; its Bit() argument is drawn before them.
    host.previewText = bytes.RestAsText(bytes.Bit());

    RunOnce(first, host);
    // A new host keeps the first run's progress and clipboard out of the second check; only the
    // preview and title texts carry over, as the first run left them.
    if (runTwice) {
        FuzzHost again;
        again.previewText = host.previewText;
        again.titleText = host.titleText;
        RunOnce(second, again);
    }
    return 0;
}
