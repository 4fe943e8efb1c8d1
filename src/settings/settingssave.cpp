// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/settingssave.h"

#include "platform/fileerror.h"
#include "platform/filelock.h"
#include "settings/profilefile.h"
#include "settings/settingsfiles.h"
#include "settings/settingsschema.h"
#include "settings/sidefilestore.h"

#include <optional>

namespace quillmar {

namespace {

// Keys of other programs' or hand-made lines are kept: the file is read,
// changed and replaced as one step under its lock, since another window may
// save at the same moment.
void WriteSettingsFile(const QString &path, const SaveSource &source) {
    const FileUpdateLock lock(path);
    ProfileFile file = ProfileFile::Load(path);
    for (const SettingKey &key : SettingsSchema()) {
        if (const std::optional<QString> value = SavedText(key, source))
            file.WriteValue(QLatin1String(key.Section), QLatin1String(key.Key), *value);
    }
    file.Save(path);
}

// Every extension is set even when one is refused; the first refusal is
// returned for the caller to report.
std::optional<FileError> SetContextMenuVerbs(ContextMenuVerbs &verbs,
                                             const ConversionOptions &options) {
    std::optional<FileError> first;
    for (int i = 0; i < ContextMenuExtensionCount; ++i) {
        try {
            if (options.ContextMenu[i])
                verbs.RegisterVerb(ContextMenuExtensions[i]);
            else
                verbs.UnregisterVerb(ContextMenuExtensions[i]);
        } catch (const FileError &error) {
            if (!first)
                first = error;
        }
    }
    return first;
}

} // namespace

void SettingsSave(const QString &programFolder, const ConversionOptions &options,
                  const ProgramState &state, const QString &outputFileName,
                  const QString &lastOpenedFileName, ContextMenuVerbs *verbs) {
    const SaveSource source{options, state, outputFileName, lastOpenedFileName};
    WriteSettingsFile(SettingsFilePath(programFolder), source);
    const std::optional<FileError> verbError =
        verbs ? SetContextMenuVerbs(*verbs, options) : std::nullopt;
    WriteChangeFile(programFolder, options.ReplacePairs);
    if (verbError)
        throw ActionFileError(verbError->path(), verbError->reason());
}

} // namespace quillmar
