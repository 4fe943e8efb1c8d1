// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/settingsload.h"

#include "settings/settingsfiles.h"
#include "settings/settingsreader.h"
#include "settings/settingsschema.h"
#include "settings/sidefilestore.h"

namespace quillmar {

namespace {

void ReadOptions(const TSettingsReader &r, TConversionOptions &o) {
    ProgramState untouched; // the options part fills no state
    ReadSettingsPart(r, SettingPart::Options, {o, untouched});
    if (o.WayOfGen == 2) // names are not generated, so there is no name to confirm
        o.UltraFastSave = false;
    if (o.ExtName.isEmpty())
        o.EnableExternal = false;
}

void ReadContextMenu(const TContextMenuVerbs &verbs, TConversionOptions &o) {
    for (int i = 0; i < ContextMenuExtensionCount; ++i)
        o.ContextMenu[i] = verbs.VerbRegistered(ContextMenuExtensions[i]);
}

} // namespace

void SettingsLoad(const QString &programFolder, TConversionOptions &options, TLoadReport &report,
                  const TContextMenuVerbs *verbs) {
    ReadSideFiles(programFolder, options, report);
    const QString path = SettingsFilePath(programFolder);
    if (const std::optional<TProfileFile> file = LoadProfileForReading(path, report))
        ReadOptions(TSettingsReader(*file, path, report), options);
    if (verbs)
        ReadContextMenu(*verbs, options);
}

void LoadAddTOC(const QString &programFolder, TConversionOptions &options, TLoadReport &report) {
    const QString path = SettingsFilePath(programFolder);
    ProgramState untouched; // the headings part fills no state
    if (const std::optional<TProfileFile> file = LoadProfileForReading(path, report))
        ReadSettingsPart(TSettingsReader(*file, path, report), SettingPart::Headings,
                         {options, untouched});
}

} // namespace quillmar
