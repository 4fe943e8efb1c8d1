// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/settingsload.h"

#include "settings/settingsfiles.h"
#include "settings/settingsreader.h"
#include "settings/settingsschema.h"
#include "settings/sidefilestore.h"

namespace quillmar {

namespace {

// Fills the conversion options from the program folder: side files first, then the settings file
// through the schema, then the context menu state if verbs are given. A settings file that cannot
// be loaded gives no reader, so its keys are skipped as a whole while the other steps still run.
// Once the options part is read, settings that depend on others are switched off where those rule
// them out.
void ReadOptions(const SettingsReader &r, ConversionOptions &o) {
    ProgramState untouched; // the options part fills no state
    ReadSettingsPart(r, SettingPart::Options, {o, untouched});
    if (o.WayOfGen == 2) // names are not generated, so there is no name to confirm
        o.UltraFastSave = false;
    // Tested after the whole part is read, because the schema reads EnableExternal before ExtName.
    if (o.ExtName.isEmpty())
        o.EnableExternal = false;
}

void ReadContextMenu(const ContextMenuVerbs &verbs, ConversionOptions &o) {
    for (int i = 0; i < ContextMenuExtensionCount; ++i)
        o.ContextMenu[i] = verbs.VerbRegistered(ContextMenuExtensions[i]);
}

} // namespace

void SettingsLoad(const QString &programFolder, ConversionOptions &options, LoadReport &report,
                  const ContextMenuVerbs *verbs) {
    ReadSideFiles(programFolder, options, report);
    const QString path = SettingsFilePath(programFolder);
    // The reader refers to the profile held in file, which lives until the end of this if
    // statement.
    if (const std::optional<ProfileFile> file = LoadProfileForReading(path, report))
        ReadOptions(SettingsReader(*file, path, report), options);
    if (verbs)
        ReadContextMenu(*verbs, options);
}

void LoadAddTOC(const QString &programFolder, ConversionOptions &options, LoadReport &report) {
    const QString path = SettingsFilePath(programFolder);
    ProgramState untouched; // the headings part fills no state
    if (const std::optional<ProfileFile> file = LoadProfileForReading(path, report))
        ReadSettingsPart(SettingsReader(*file, path, report), SettingPart::Headings,
                         {options, untouched});
}

} // namespace quillmar
