// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/settingssave.h"

#include "platform/filelock.h"
#include "platform/paths.h"
#include "settings/profilefile.h"
#include "settings/profilevalues.h"
#include "settings/settingsfiles.h"
#include "settings/sidefilestore.h"

#include <optional>

namespace quillmar {

namespace {

using O = TConversionOptions;

// Everything a save takes its values from.
struct TSaveSource {
    const O &Options;
    const TStatistics &Statistics;
    const QString &OutputFileName;
    const QString &LastOpenedFileName;
};

// The text of a key, or nullopt when the key is left as the file holds it.
using TSavedValue = std::optional<QString> (*)(const TSaveSource &);

struct TSavedKey {
    const char *Section;
    const char *Key;
    TSavedValue Value;
};

template <auto Field> std::optional<QString> Option(const TSaveSource &s) {
    return ProfileText(s.Options.*Field);
}
template <auto Field> std::optional<QString> FontValue(const TSaveSource &s) {
    return ProfileText(s.Options.Font.*Field);
}
template <auto Field> std::optional<QString> Bounds(const TSaveSource &s) {
    return ProfileText(s.Options.POS.*Field);
}

std::optional<QString> FilesProcessed(const TSaveSource &s) {
    return ProfileText(s.Statistics.FilesProcessed);
}
std::optional<QString> LinesProcessed(const TSaveSource &s) {
    return ProfileText(s.Statistics.LinesProcessed);
}
std::optional<QString> CharactersProcessed(const TSaveSource &s) {
    return ProfileFloatText(s.Statistics.CharactersProcessed);
}
std::optional<QString> TotalUnit(const TSaveSource &s) {
    return s.Statistics.TotalUnit;
}

// A remembered folder is written only while paths are saved and there is a
// file name to take it from.
std::optional<QString> RememberedFolder(const TSaveSource &s, const QString &fileName) {
    const QString folder = FolderPart(fileName);
    if (!s.Options.SavePaths || folder.isEmpty())
        return std::nullopt;
    return folder;
}
std::optional<QString> SaveFolder(const TSaveSource &s) {
    return RememberedFolder(s, s.OutputFileName);
}
std::optional<QString> OpenFolder(const TSaveSource &s) {
    return RememberedFolder(s, s.LastOpenedFileName);
}

// Every key in the order of the save. A new file therefore holds the sections
// Main, Font, Title, Stat, Path, Names, POS; the last [Main] keys join the end
// of [Main].
const TSavedKey SavedKeys[] = {
    {"Main", "ApplyTitle", Option<&O::ApplyTitle>},
    {"Main", "ParType", Option<&O::ParType>},
    {"Main", "BackColor", Option<&O::BackColor>},
    {"Main", "VColor", Option<&O::VColor>},
    {"Main", "VLColor", Option<&O::VLColor>},
    {"Main", "ConvertLinks", Option<&O::ConvertLinks>},
    {"Main", "Delete-", Option<&O::DeleteHyphens>},
    {"Main", "AutoPar", Option<&O::AutoPar>},
    {"Main", "UseBR", Option<&O::UseBR>},
    {"Main", "Linefeeds", Option<&O::Linefeeds>},
    {"Main", "EmtyLineAsLineFeed", Option<&O::EmtyLineAsLineFeed>},
    {"Main", "SignText", Option<&O::SignText>},
    {"Main", "LoadCSS", Option<&O::LoadCSS>},
    {"Main", "ViewResults", Option<&O::ViewResults>},
    {"Main", "ExitWhenDone", Option<&O::ExitWhenDone>},
    {"Main", "CompressHTML", Option<&O::CompressHTML>},
    {"Main", "ProcessTags", Option<&O::ProcessTags>},
    {"Main", "ProcessHR", Option<&O::ProcessHR>},
    {"Main", "ProcessLists", Option<&O::ProcessLists>},
    {"Main", "FontSize", Option<&O::FontSize>},
    {"Main", "Signature", Option<&O::Signature>},
    {"Main", "CSSName", Option<&O::CSSName>},
    {"Main", "TableWidth", Option<&O::TableWidth>},
    {"Main", "FirstList", Option<&O::FirstList>},
    {"Main", "FirstHR", Option<&O::FirstHR>},
    {"Main", "TextAlign", Option<&O::TextAlign>},
    {"Main", "Clang", Option<&O::Clang>},
    {"Font", "Name", FontValue<&O::TFontSettings::Name>},
    {"Font", "Charset", FontValue<&O::TFontSettings::Charset>},
    {"Font", "Color", FontValue<&O::TFontSettings::Color>},
    {"Font", "Height", FontValue<&O::TFontSettings::Height>},
    {"Font", "Size", FontValue<&O::TFontSettings::Size>},
    {"Font", "Style", FontValue<&O::TFontSettings::Style>},
    {"Title", "AutoTit", Option<&O::AutoTit>},
    {"Title", "ByLength", Option<&O::ByLength>},
    {"Title", "MinSpace", Option<&O::MinSpace>},
    {"Title", "Maxlength", Option<&O::Maxlength>},
    {"Title", "Propis", Option<&O::Propis>},
    {"Title", "EmpStr", Option<&O::EmpStr>},
    {"Title", "FirstNum", Option<&O::FirstNum>},
    {"Title", "AutoEp", Option<&O::AutoEp>},
    {"Title", "MinEpSpace", Option<&O::MinEpSpace>},
    {"Title", "ByString", Option<&O::ByString>},
    {"Title", "ConfirmHeading", Option<&O::ConfirmHeading>},
    {"Title", "ProcessTables", Option<&O::ProcessTables>},
    {"Title", "ConvertToUpperCase", Option<&O::ConvertToUpperCase>},
    {"Title", "AddTOC", Option<&O::AddTOC>},
    {"Title", "TitStr", Option<&O::TitStr>},
    {"Title", "SepType", Option<&O::SepType>},
    {"Title", "HeadType", Option<&O::HeadType>},
    {"Title", "TabStr", Option<&O::TabStr>},
    {"Title", "HR", Option<&O::HR>},
    {"Title", "UL", Option<&O::UL>},
    {"Stat", "FC", FilesProcessed},
    {"Stat", "LC", LinesProcessed},
    {"Stat", "SC", CharactersProcessed},
    {"Stat", "What", TotalUnit},
    {"Path", "SavePaths", Option<&O::SavePaths>},
    {"Path", "SavePath", SaveFolder},
    {"Path", "OpenPath", OpenFolder},
    {"Names", "Ext", Option<&O::Ext>},
    {"Names", "WayOfGen", Option<&O::WayOfGen>},
    {"Names", "FastSave", Option<&O::FastSave>},
    {"Names", "UltraFastSave", Option<&O::UltraFastSave>},
    {"Names", "GenVariants", Option<&O::GenVariants>},
    {"Names", "Mask", Option<&O::Mask>},
    {"Names", "LastNum", Option<&O::LastNum>},
    {"POS", "Height", Bounds<&O::TPositionSettings::Height>},
    {"POS", "Left", Bounds<&O::TPositionSettings::Left>},
    {"POS", "Top", Bounds<&O::TPositionSettings::Top>},
    {"POS", "Width", Bounds<&O::TPositionSettings::Width>},
    {"Main", "Output", Option<&O::Output>},
    {"Main", "Library", Option<&O::Library>},
    {"Main", "Stats", Option<&O::Stats>},
    {"Main", "EnableExternal", Option<&O::EnableExternal>},
    {"Main", "UpdateMethod", Option<&O::UpdateMethod>},
    {"Main", "ExtName", Option<&O::ExtName>},
    {"Main", "PageStyle", Option<&O::PageStyle>},
    {"Main", "DocumentLanguage", Option<&O::DocumentLanguage>},
};
static_assert(std::size(SavedKeys) == 79);

// Keys of other programs' or hand-made lines are kept: the file is read,
// changed and replaced as one step under its lock, since another window may
// save at the same moment.
void WriteSettingsFile(const QString &path, const TSaveSource &source) {
    const FileUpdateLock lock(path);
    TProfileFile file = TProfileFile::Load(path);
    for (const TSavedKey &key : SavedKeys) {
        if (const std::optional<QString> value = key.Value(source))
            file.WriteValue(QLatin1String(key.Section), QLatin1String(key.Key), *value);
    }
    file.Save(path);
}

void SetContextMenuVerbs(TContextMenuVerbs &verbs, const O &options) {
    for (int i = 0; i < ContextMenuExtensionCount; ++i) {
        if (options.ContextMenu[i])
            verbs.RegisterVerb(ContextMenuExtensions[i]);
        else
            verbs.UnregisterVerb(ContextMenuExtensions[i]);
    }
}

} // namespace

void SettingsSave(const QString &programFolder, const TConversionOptions &options,
                  const TStatistics &statistics, const QString &outputFileName,
                  const QString &lastOpenedFileName, TContextMenuVerbs *verbs) {
    const TSaveSource source{options, statistics, outputFileName, lastOpenedFileName};
    WriteSettingsFile(SettingsFilePath(programFolder), source);
    if (verbs)
        SetContextMenuVerbs(*verbs, options);
    WriteChangeFile(programFolder, options.ReplacePairs);
}

} // namespace quillmar
