// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/settingsload.h"

#include "settings/settingsfiles.h"
#include "settings/settingsreader.h"
#include "settings/sidefilestore.h"

#include <variant>

namespace quillmar {

namespace {

using O = TConversionOptions;

struct TIntField {
    int O::*Member;
    TIntRange Range;
};

// One key the Options dialog's load reads, and the field it fills.
struct TOptionKey {
    const char *Section;
    const char *Key;
    std::variant<bool O::*, QString O::*, TIntField> Field;
};

// In the order of the load; the later [Main] keys follow the invariants.
const TOptionKey DialogKeys[] = {
    {"Main", "ConvertLinks", &O::ConvertLinks},
    {"Main", "Delete-", &O::DeleteHyphens},
    {"Main", "Autopar", &O::AutoPar},
    {"Main", "UseBR", &O::UseBR},
    {"Main", "Linefeeds", &O::Linefeeds},
    {"Main", "EmtyLineAsLineFeed", &O::EmtyLineAsLineFeed},
    {"Main", "SignText", &O::SignText},
    {"Main", "LoadCSS", &O::LoadCSS},
    {"Main", "ViewResults", &O::ViewResults},
    {"Main", "ExitWhenDone", &O::ExitWhenDone},
    {"Main", "CompressHTML", &O::CompressHTML},
    {"Main", "ProcessTags", &O::ProcessTags},
    {"Main", "ProcessHR", &O::ProcessHR},
    {"Main", "ProcessLists", &O::ProcessLists},
    {"Main", "FirstList", &O::FirstList},
    {"Main", "FirstHR", &O::FirstHR},
    {"Main", "FontSize", TIntField{&O::FontSize, SpinBoxRange}},
    {"Main", "TableWidth", TIntField{&O::TableWidth, SpinBoxRange}},
    {"Main", "Signature", &O::Signature},
    {"Main", "CSSName", &O::CSSName},
    {"Main", "TextAlign", TIntField{&O::TextAlign, RadioGroupRange(3)}},
    {"Title", "AutoEp", &O::AutoEp},
    {"Title", "ByLength", &O::ByLength},
    {"Title", "AutoTit", &O::AutoTit},
    {"Title", "MinSpace", TIntField{&O::MinSpace, SpinBoxRange}},
    {"Title", "Maxlength", TIntField{&O::Maxlength, SpinBoxRange}},
    {"Title", "Propis", &O::Propis},
    {"Title", "EmpStr", &O::EmpStr},
    {"Title", "FirstNum", &O::FirstNum},
    {"Title", "MinEpSpace", TIntField{&O::MinEpSpace, SpinBoxRange}},
    {"Title", "ByString", &O::ByString},
    {"Title", "ConfirmHeading", &O::ConfirmHeading},
    {"Title", "ProcessTables", &O::ProcessTables},
    {"Title", "ConvertToUpperCase", &O::ConvertToUpperCase},
    {"Title", "TitStr", &O::TitStr},
    {"Title", "SepType", TIntField{&O::SepType, DropDownRange(3)}},
    {"Title", "HeadType", TIntField{&O::HeadType, DropDownRange(3)}},
    {"Title", "TabStr", &O::TabStr},
    {"Title", "HR", &O::HR},
    {"Title", "UL", &O::UL},
    {"Path", "SavePaths", &O::SavePaths},
    {"Path", "OpenPath", &O::OpenPath},
    {"Path", "SavePath", &O::SavePath},
    {"Names", "Ext", TIntField{&O::Ext, RadioGroupRange(2)}},
    {"Names", "WayOfGen", TIntField{&O::WayOfGen, RadioGroupRange(3)}},
    {"Names", "GenVariants", TIntField{&O::GenVariants, RadioGroupRange(3)}},
    {"Names", "FastSave", &O::FastSave},
    {"Names", "UltraFastSave", &O::UltraFastSave},
    {"Names", "Mask", &O::Mask},
    {"Names", "LastNum", TIntField{&O::LastNum, SpinBoxRange}},
    {"Main", "Output", TIntField{&O::Output, RadioGroupRange(3)}},
};

// A value that names no page style gives the classic page.
constexpr TIntRange PageStyleRange{PageStyleClassic, PageStyleModern, PageStyleClassic};

const TOptionKey AdvancedKeys[] = {
    {"Main", "Library", &O::Library},
    {"Main", "Stats", &O::Stats},
    {"Main", "EnableExternal", &O::EnableExternal},
    {"Main", "UpdateMethod", TIntField{&O::UpdateMethod, RadioGroupRange(2)}},
    {"Main", "ExtName", &O::ExtName},
    {"Main", "PageStyle", TIntField{&O::PageStyle, PageStyleRange}},
    {"Main", "DocumentLanguage", &O::DocumentLanguage},
};

// Reads one key into its field; the default comes from a fresh record.
struct TKeyRead {
    const TSettingsReader &r;
    const TOptionKey &k;
    O &o;
    const O &d;

    void operator()(bool O::*m) const {
        o.*m = r.Bool(QLatin1String(k.Section), QLatin1String(k.Key), d.*m);
    }
    void operator()(QString O::*m) const {
        o.*m = r.Text(QLatin1String(k.Section), QLatin1String(k.Key), d.*m);
    }
    void operator()(const TIntField &f) const {
        o.*f.Member =
            r.Integer(QLatin1String(k.Section), QLatin1String(k.Key), d.*f.Member, f.Range);
    }
};

template <std::size_t N>
void ReadKeys(const TOptionKey (&keys)[N], const TSettingsReader &r, O &o, const O &d) {
    for (const TOptionKey &key : keys)
        std::visit(TKeyRead{r, key, o, d}, key.Field);
}

void ReadOptions(const TSettingsReader &r, O &o) {
    const O d;
    ReadKeys(DialogKeys, r, o, d);
    if (o.WayOfGen == 2) // names are not generated, so there is no name to confirm
        o.UltraFastSave = false;
    ReadKeys(AdvancedKeys, r, o, d);
    if (o.ExtName.isEmpty())
        o.EnableExternal = false;
}

void ReadContextMenu(const TContextMenuVerbs &verbs, O &o) {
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
    if (const std::optional<TProfileFile> file = LoadProfileForReading(path, report))
        options.AddTOC =
            TSettingsReader(*file, path, report)
                .Bool(QLatin1String("Title"), QLatin1String("AddTOC"), TConversionOptions().AddTOC);
}

} // namespace quillmar
