// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/preview/pageconversion.h"

#include "engine/conversionrun.h"
#include "platform/fileerror.h"
#include "platform/textfile.h"

namespace quillmar {

// Settings are changed only in the run's own copy of the options, so `source` stays as the caller
// gave it.
QString ConvertForPageView(const PageViewSource &source) {
    RunInput input{source.Options, source.Text, source.Title, source.Caption, {}};
    input.Options.ConfirmHeading = false;
    if (input.Options.EnableExternal) {
        try {
            input.Template = ReadTextLines(input.Options.ExtName);
        } catch (const FileError &) {
            input.Options.EnableExternal = false;
        }
    }
    OutputBuffer page;
    // Room for the text, a quarter more and a fixed reserve: a size of 1,000,000 reserves
    // 1,315,536.
    page.Reserve(source.Text.size() + source.Text.size() / 4 + 65536);
    RunObserver quiet;
    CancelFlag cancel;
    const RunResult result = ConvertDocument(input, page, quiet, cancel);
    if (result.Outcome == RunOutcome::TemplateWithoutMarker) {
        // The page as it would be without the template, rather than nothing.
        input.Options.EnableExternal = false;
        // A fresh buffer keeps anything the first run wrote out of the second page.
        OutputBuffer plain;
        ConvertDocument(input, plain, quiet, cancel);
        return plain.ToText();
    }
    return page.ToText();
}

} // namespace quillmar
