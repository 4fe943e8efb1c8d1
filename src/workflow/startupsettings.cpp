// SPDX-License-Identifier: GPL-3.0-or-later
#include "workflow/startupsettings.h"

#include "settings/mainwindowload.h"
#include "settings/settingsload.h"
#include "settings/sidefiles.h"

namespace quillmar {

void LoadStartupSettings(ApplicationState &app, LoadReport &report) {
    // A side file that cannot be read leaves its field at the built-in contents.
    app.Options.CSSText = DefaultCssLines();
    app.Options.ReplacePairs = ParseReplacePairs(DefaultChangeLines());
    MainWindowLoad(app.ProgramFolder, app.Options, app.State, report);
    SettingsLoad(app.ProgramFolder, app.Options, report);
    LoadAddTOC(app.ProgramFolder, app.Options, report);
}

} // namespace quillmar
