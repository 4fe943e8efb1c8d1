// SPDX-License-Identifier: GPL-3.0-or-later
#include "workflow/documentrun.h"

#include "library/libraryrow.h"
#include "platform/textfile.h"
#include "workflow/delivery.h"

namespace quillmar {

RunResult RunDocument(ConversionHost &host, const ConversionOptions &options, CancelFlag &cancel,
                      PageRenderer *renderer) {
    RunInput input{options, host.PreviewText(), host.TitleText(), host.Caption(), {}};
    const QString sample = LibrarySampleOfText(input.Text);
    // The template is read before the delivery opens the output file, so a template that cannot be
    // read throws while no output is open yet.
    if (input.Options.EnableExternal)
        input.Template = ReadTextLines(input.Options.ExtName);
    // The delivery keeps a reference to input.Options, not a copy: a setting changed during the
    // conversion is seen by Deliver, and input must outlive delivery.
    PageDelivery delivery(host, input.Options, input.Text.size());
    const RunResult result = ConvertDocument(input, delivery.Page(), host, cancel, renderer);
    // Returning here drops the page undelivered; nothing is counted.
    if (result.Outcome != RunOutcome::Completed)
        return result;
    // A cancelled run also has the outcome Completed, so it gets this far. When the earlier page
    // is kept, neither the statistics nor the target is touched.
    if (result.Cancelled && delivery.KeepsPreviousPage()) {
        RunResult kept = result;
        kept.PreviousPageKept = true;
        return kept;
    }
    if (result.Counted)
        host.CountDocument(result.Count.Lines);
    // Deliver can throw FileError; the document is then already counted, but its characters are
    // not added.
    delivery.Deliver(input.Title, sample);
    host.AddCharactersToTotal(result.Count.Characters);
    return result;
}

RunEnding EndingOf(const RunResult &result, const ConversionOptions &options, bool batch) {
    switch (result.Outcome) {
    case RunOutcome::HeadingsNotConfirmed:
        return RunEnding::Nothing;
    case RunOutcome::TemplateWithoutMarker:
        return RunEnding::TemplateMarkerMissing;
    case RunOutcome::Completed:
        break;
    }
    // A kept earlier page also ends in Nothing, as there is no partial page to report.
    if (result.Cancelled)
        return result.PreviousPageKept ? RunEnding::Nothing : RunEnding::CancelledPartialPage;
    if (options.ExitWhenDone && !batch)
        return RunEnding::QuitApplication;
    return RunEnding::Complete;
}

} // namespace quillmar
