// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/conversionoptions.h"
#include "settings/programstate.h"
#include "settings/settingsreader.h"

#include <QString>

#include <optional>
#include <span>
#include <variant>

namespace quillmar {

// The settings file described once: every key with its section, the field it
// fills, the field's type (given by the member pointer), its range and the part
// of the load that reads it. Load, save, the Options dialog's controls and the
// tests all walk this table; the default of a key is the initial value of its
// field in a fresh record.

// Which part of the load reads a key. The parts run at different times: the
// window part at start-up and on a language switch, the options part at
// start-up and when the Options dialog discards its edits.
enum class SettingPart {
    Window,   // the main window's own values, the counters and the preview font
    Language, // like Window, but left alone on a language switch
    Options,  // the Options dialog's values
    Headings, // the heading dialog's value
};

// How a text field is read and where a save takes its value from.
enum class SettingForm {
    Plain,
    Color,        // RRGGBB; a damaged one is reported and the default taken
    QuietColor,   // RRGGBB; a damaged one quietly takes the default
    OutputFolder, // saved as the folder of the current output file name
    OpenedFolder, // saved as the folder of the file last opened
};

using SettingField =
    std::variant<bool ConversionOptions::*, int ConversionOptions::*, QString ConversionOptions::*,
                 ParagraphRule ConversionOptions::*, OutputTarget ConversionOptions::*,
                 ColumnSeparator ConversionOptions::*, int ConversionOptions::FontSettings::*,
                 QString ConversionOptions::FontSettings::*, int WindowBounds::*,
                 qint64 LifetimeCounters::*, double LifetimeCounters::*,
                 QString LifetimeCounters::*, QString RecentFiles::*>;

struct SettingKey {
    const char *Section;
    const char *Key; // spelt as the file has it
    SettingField Field;
    SettingPart Part;
    IntRange Range = AnyInteger; // integer fields only
    SettingForm Form = SettingForm::Plain;
};

// Every key in the order a save writes them; a new file therefore holds its
// sections in the order they first appear here.
std::span<const SettingKey> SettingsSchema();

// The key that fills `field`, or nullptr when no key does.
const SettingKey *FindSetting(const SettingField &field);

// The records a key can fill.
struct SettingsRecords {
    ConversionOptions &Options;
    ProgramState &State;
};

// Reads every key of `part` in table order into its field. A missing or
// unusable value gives the field's default, as SettingsReader describes.
void ReadSettingsPart(const SettingsReader &reader, SettingPart part, SettingsRecords records);

// What a save writes for a key; nullopt leaves the file's value as it is.
struct SaveSource {
    const ConversionOptions &Options;
    const ProgramState &State;
    const QString &OutputFileName;
    const QString &LastOpenedFileName;
};
std::optional<QString> SavedText(const SettingKey &key, const SaveSource &source);

} // namespace quillmar
