// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/mainwindowload.h"

#include "settings/settingsfiles.h"
#include "settings/settingsreader.h"
#include "settings/settingsschema.h"
#include "settings/sidefilestore.h"

namespace quillmar {

namespace {

// A minimised window reports a negative position; it reopens at the edge.
int OnScreen(int edge) {
    // Zero is a valid edge and stays: -8 gives 1, 0 gives 0.
    return edge < 0 ? 1 : edge;
}

// Fills the records from the schema's window part, then corrects the position, which has to follow
// the read because the read sets it.
void ReadWindowPart(const SettingsReader &r, ConversionOptions &o, ProgramState &state,
                    MainWindowLoadTime time) {
    ReadSettingsPart(r, SettingPart::Window, {o, state});
    if (time == MainWindowLoadTime::StartUp)
        ReadSettingsPart(r, SettingPart::Language, {o, state});
    state.Window.Left = OnScreen(state.Window.Left);
    state.Window.Top = OnScreen(state.Window.Top);
}

} // namespace

void MainWindowLoad(const QString &programFolder, ConversionOptions &options, ProgramState &state,
                    LoadReport &report, MainWindowLoadTime time) {
    const QString path = SettingsFilePath(programFolder);
    // When no profile comes back, the records keep the values the caller passed in, and the two
    // steps below still run.
    if (const std::optional<ProfileFile> file = LoadProfileForReading(path, report))
        ReadWindowPart(SettingsReader(*file, path, report), options, state, time);
    // Must follow the read, which may have changed the font that these values are copied from.
    options.RefreshDerivedValues();
    CreateMissingSideFiles(programFolder, report);
}

} // namespace quillmar
