// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/settingsschema.h"

#include "platform/paths.h"
#include "settings/pagestyles.h"
#include "settings/profilevalues.h"

#include <type_traits>

namespace quillmar {

namespace {

using O = ConversionOptions;
using F = ConversionOptions::FontSettings;
using W = WindowBounds;
using S = LifetimeCounters;
using R = RecentFiles;
using enum SettingPart;
using enum SettingForm;

// Every registered page style; a value that names none gives the first (classic).
constexpr IntRange PageStyleRange{PageStyles[0].number, PageStyles[PageStyleCount - 1].number,
                                  PageStyles[0].number};
// A value that names no way of finding the structure keeps the classic rules.
constexpr IntRange StructureRange{StructureClassic, StructureAnalysis, StructureClassic};

// One row per key; a new setting is one more row (and its field).
const SettingKey Schema[] = {
    {"Main", "ApplyTitle", &O::ApplyTitle, Window},
    {"Main", "ParType", &O::ParType, Window, ParTypeRange},
    {"Main", "BackColor", &O::BackColor, Window, AnyInteger, Color},
    {"Main", "VColor", &O::VColor, Window, AnyInteger, QuietColor},
    {"Main", "VLColor", &O::VLColor, Window, AnyInteger, QuietColor},
    {"Main", "ConvertLinks", &O::ConvertLinks, Options},
    {"Main", "Delete-", &O::DeleteHyphens, Options},
    {"Main", "AutoPar", &O::AutoPar, Options},
    {"Main", "UseBR", &O::UseBR, Options},
    {"Main", "Linefeeds", &O::Linefeeds, Options},
    {"Main", "EmtyLineAsLineFeed", &O::EmtyLineAsLineFeed, Options},
    {"Main", "SignText", &O::SignText, Options},
    {"Main", "LoadCSS", &O::LoadCSS, Options},
    {"Main", "ViewResults", &O::ViewResults, Options},
    {"Main", "ExitWhenDone", &O::ExitWhenDone, Options},
    {"Main", "CompressHTML", &O::CompressHTML, Options},
    {"Main", "ProcessTags", &O::ProcessTags, Options},
    {"Main", "ProcessHR", &O::ProcessHR, Options},
    {"Main", "ProcessLists", &O::ProcessLists, Options},
    {"Main", "FontSize", &O::FontSize, Options, SpinBoxRange},
    {"Main", "Signature", &O::Signature, Options},
    {"Main", "CSSName", &O::CSSName, Options},
    {"Main", "TableWidth", &O::TableWidth, Options, SpinBoxRange},
    {"Main", "FirstList", &O::FirstList, Options},
    {"Main", "FirstHR", &O::FirstHR, Options},
    {"Main", "TextAlign", &O::TextAlign, Options, RadioGroupRange(3)},
    {"Main", "Clang", &O::Clang, Language},
    {"Font", "Name", &F::Name, Window},
    {"Font", "Charset", &F::Charset, Window, CharsetRange},
    {"Font", "Color", &F::Color, Window},
    {"Font", "Height", &F::Height, Window},
    {"Font", "Size", &F::Size, Window},
    {"Font", "Style", &F::Style, Window},
    {"Title", "AutoTit", &O::AutoTit, Options},
    {"Title", "ByLength", &O::ByLength, Options},
    {"Title", "MinSpace", &O::MinSpace, Options, SpinBoxRange},
    {"Title", "Maxlength", &O::Maxlength, Options, SpinBoxRange},
    {"Title", "Propis", &O::Propis, Options},
    {"Title", "EmpStr", &O::EmpStr, Options},
    {"Title", "FirstNum", &O::FirstNum, Options},
    {"Title", "AutoEp", &O::AutoEp, Options},
    {"Title", "MinEpSpace", &O::MinEpSpace, Options, SpinBoxRange},
    {"Title", "ByString", &O::ByString, Options},
    {"Title", "ConfirmHeading", &O::ConfirmHeading, Options},
    {"Title", "ProcessTables", &O::ProcessTables, Options},
    {"Title", "ConvertToUpperCase", &O::ConvertToUpperCase, Options},
    {"Title", "AddTOC", &O::AddTOC, Headings},
    {"Title", "TitStr", &O::TitStr, Options},
    {"Title", "SepType", &O::SepType, Options, DropDownRange(3)},
    {"Title", "HeadType", &O::HeadType, Options, DropDownRange(3)},
    {"Title", "TabStr", &O::TabStr, Options},
    {"Title", "HR", &O::HR, Options},
    {"Title", "UL", &O::UL, Options},
    {"Stat", "FC", &S::FilesProcessed, Window},
    {"Stat", "LC", &S::LinesProcessed, Window},
    {"Stat", "SC", &S::CharactersProcessed, Window},
    {"Stat", "What", &S::TotalUnit, Window},
    {"Path", "SavePaths", &O::SavePaths, Options},
    {"Path", "SavePath", &O::SavePath, Options, AnyInteger, OutputFolder},
    {"Path", "OpenPath", &O::OpenPath, Options, AnyInteger, OpenedFolder},
    {"Names", "Ext", &O::Ext, Options, RadioGroupRange(2)},
    {"Names", "WayOfGen", &O::WayOfGen, Options, RadioGroupRange(3)},
    {"Names", "FastSave", &O::FastSave, Options},
    {"Names", "UltraFastSave", &O::UltraFastSave, Options},
    {"Names", "GenVariants", &O::GenVariants, Options, RadioGroupRange(3)},
    {"Names", "Mask", &O::Mask, Options},
    {"Names", "LastNum", &O::LastNum, Options, SpinBoxRange},
    {"POS", "Height", &W::Height, Window},
    {"POS", "Left", &W::Left, Window},
    {"POS", "Top", &W::Top, Window},
    {"POS", "Width", &W::Width, Window},
    {"POS", "PageView", &W::PageView, Window, IntRange{0, 1, 1}},
    {"Main", "Output", &O::Output, Options, RadioGroupRange(3)},
    {"Main", "Library", &O::Library, Options},
    {"Main", "Stats", &O::Stats, Options},
    {"Main", "EnableExternal", &O::EnableExternal, Options},
    {"Main", "UpdateMethod", &O::UpdateMethod, Options, RadioGroupRange(2)},
    {"Main", "ExtName", &O::ExtName, Options},
    {"Main", "PageStyle", &O::PageStyle, Options, PageStyleRange},
    {"Main", "Structure", &O::Structure, Options, StructureRange},
    {"Main", "DocumentLanguage", &O::DocumentLanguage, Options},
    {"Recent", "File1", &R::File1, Window},
    {"Recent", "File2", &R::File2, Window},
    {"Recent", "File3", &R::File3, Window},
    {"Recent", "File4", &R::File4, Window},
    {"Recent", "File5", &R::File5, Window},
    {"Recent", "File6", &R::File6, Window},
    {"Recent", "File7", &R::File7, Window},
    {"Recent", "File8", &R::File8, Window},
    {"Recent", "File9", &R::File9, Window},
    {"Recent", "File10", &R::File10, Window},
};

// The record that holds a field of type `Holder`, in mutable or const records.
template <class Holder, class Records> auto &RecordOf(Records &records) {
    if constexpr (std::is_same_v<Holder, O>)
        return records.Options;
    else if constexpr (std::is_same_v<Holder, F>)
        return records.Options.Font;
    else if constexpr (std::is_same_v<Holder, W>)
        return records.State.Window;
    else if constexpr (std::is_same_v<Holder, R>)
        return records.State.Recent;
    else
        return records.State.Statistics;
}

// Holder and T are deduced from the member pointer, so callers pass just the records and the
// field. For &F::Height this ends as records.Options.Font.*field. It works on SettingsRecords and
// on SaveSource alike because both name their members Options and State; through SaveSource the
// field comes back const.
template <class Holder, class T, class Records> auto &FieldOf(Records &records, T Holder::*field) {
    return RecordOf<Holder>(records).*field;
}

// Reads one key into its field; the default comes from fresh records.
struct KeyRead {
    // The four members are references, so a KeyRead is meant to live only for the visit of one
    // key. The call operators can be const and still fill the fields, since what they change lies
    // behind Records.
    const SettingsReader &Reader;
    const SettingKey &Key;
    SettingsRecords &Records;
    // Must be other objects than those behind Records, or a default would be whatever the field
    // held before the load.
    const SettingsRecords &Defaults;

    QLatin1String Section() const { return QLatin1String(Key.Section); }
    QLatin1String Name() const { return QLatin1String(Key.Key); }

    // std::visit picks the overload from the type of the member pointer, so a field's C++ type
    // decides how its text is parsed. A type added to SettingField needs a matching overload here.
    template <class Holder> void operator()(bool Holder::*f) const {
        FieldOf(Records, f) = Reader.Bool(Section(), Name(), FieldOf(Defaults, f));
    }
    // One of the two overloads that use the row's Range; the other is the one for choices.
    template <class Holder> void operator()(int Holder::*f) const {
        FieldOf(Records, f) = Reader.Integer(Section(), Name(), FieldOf(Defaults, f), Key.Range);
    }
    // A choice is stored as its number.
    template <class Holder, class Choice>
    requires std::is_enum_v<Choice>
    void operator()(Choice Holder::*f) const {
        // The reader works in int, so the default is turned into its number and the result is cast
        // back. The cast checks nothing: the row's Range is what keeps a number that names no
        // choice out of the field.
        const int fallback = static_cast<int>(FieldOf(Defaults, f));
        FieldOf(Records, f) =
            static_cast<Choice>(Reader.Integer(Section(), Name(), fallback, Key.Range));
    }
    // Counters have their own rule, non-negative or the default, so a Range set on such a row
    // would have no effect.
    template <class Holder> void operator()(qint64 Holder::*f) const {
        FieldOf(Records, f) = Reader.Counter(Section(), Name(), FieldOf(Defaults, f));
    }
    template <class Holder> void operator()(double Holder::*f) const {
        FieldOf(Records, f) = Reader.Float(Section(), Name(), FieldOf(Defaults, f));
    }
    template <class Holder> void operator()(QString Holder::*f) const {
        const QString &def = FieldOf(Defaults, f);
        // Form matters on loading for the colour forms alone. The two folder forms load as
        // ordinary text in the default branch and differ only when saved.
        switch (Key.Form) {
        case Color:
        case QuietColor:
            // Both colour forms fall back to the default for an unreadable text; the last argument
            // is true for Color alone, so QuietColor leaves no note in the report.
            FieldOf(Records, f) = Reader.ColorText(Section(), Name(), def, Key.Form == Color);
            return;
        default:
            FieldOf(Records, f) = Reader.Text(Section(), Name(), def);
        }
    }
};

// A remembered folder is written only while paths are saved and there is a
// file name to take it from.
std::optional<QString> RememberedFolder(const SaveSource &source, const QString &fileName) {
    const QString folder = FolderPart(fileName);
    // With nullopt the save leaves the key as it stands in the file, so turning SavePaths off does
    // not erase a folder stored earlier.
    if (!source.Options.SavePaths || folder.isEmpty())
        return std::nullopt;
    return folder;
}

// The counterpart of KeyRead: it finds the field through the same FieldOf and lets its type choose
// the text form. What is written here has to be readable by the overload for that type, for
// example a bool as "1" or "0".
std::optional<QString> FieldText(const SettingField &field, const SaveSource &source) {
    return std::visit(
        [&source](auto member) -> QString {
            const auto &value = FieldOf(source, member);
            using Value = std::decay_t<decltype(value)>;
            // A double needs its own function, because ProfileText has no overload for it and the
            // call would be ambiguous between bool, int and qint64. A choice is written as its
            // number, the form the reader expects.
            if constexpr (std::is_same_v<Value, double>)
                return ProfileFloatText(value);
            else if constexpr (std::is_enum_v<Value>)
                return ProfileText(static_cast<int>(value));
            else
                return ProfileText(value);
        },
        field);
}

} // namespace

// The span views a static table, so it and pointers to its rows stay valid while the program runs.
std::span<const SettingKey> SettingsSchema() {
    return Schema;
}

const SettingKey *FindSetting(const SettingField &field) {
    for (const SettingKey &key : Schema) {
        // Variants are equal when they hold the same alternative and the same pointer. The Height
        // of the font and the Height of the window are therefore different fields, although both
        // are int. The first matching row wins.
        if (key.Field == field)
            return &key;
    }
    return nullptr;
}

// Each field of the part is assigned, even when its key is missing, so edits made since the last
// load do not survive. Fields of other parts are left alone: with Headings just AddTOC changes.
void ReadSettingsPart(const SettingsReader &reader, SettingPart part, SettingsRecords records) {
    // Fresh records supply the defaults, so changing a field's initializer also changes what a
    // missing key gives. They are locals, which is enough because each KeyRead is used up inside
    // the loop.
    ConversionOptions defaultOptions;
    ProgramState defaultState;
    const SettingsRecords defaults{defaultOptions, defaultState};
    for (const SettingKey &key : Schema) {
        if (key.Part == part)
            std::visit(KeyRead{reader, key, records, defaults}, key.Field);
    }
}

std::optional<QString> SavedText(const SettingKey &key, const SaveSource &source) {
    // For the folder forms the text comes from a file name in the source, and the SavePath and
    // OpenPath fields are not looked at. The other forms, colours included, write their field and
    // never give nullopt.
    switch (key.Form) {
    case OutputFolder:
        return RememberedFolder(source, source.OutputFileName);
    case OpenedFolder:
        return RememberedFolder(source, source.LastOpenedFileName);
    default:
        return FieldText(key.Field, source);
    }
}

} // namespace quillmar
