#include "workflow/startupsettings.h"

#include "settings/sidefiles.h"

namespace quillmar {

void LoadStartupSettings(TApplicationState &app) {
    // Until the settings files are read, a conversion uses the defaults.
    app.Options.CSSText = DefaultCssLines();
    app.Options.ReplacePairs = ParseReplacePairs(DefaultChangeLines());
    app.Options.RefreshDerivedValues();
}

} // namespace quillmar
