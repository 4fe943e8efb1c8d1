// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/fileerror.h"
#include "settings/contextmenuverbs.h"
#include "settings/conversionoptions.h"
#include "settings/programstate.h"

#include <QString>

namespace quillmar {

// A refused write or removal of a file manager's action file. The settings
// files were written all the same, so a caller may go on where a failed
// settings file would stop it.
class ActionFileError : public FileError {
public:
    using FileError::FileError;
};

// Writes every key of the settings schema into quillmar.ini in the schema's
// order (sections Main, Font, Title, Stat, Path, Names, POS in a new file; a
// hand-edited file keeps its order, comments and unknown keys), then sets the
// verb of each context menu extension when verbs are given, then rewrites
// change.ini.
// [Path] SavePath and OpenPath are written only while SavePaths is on, each
// from the folder of its file name (the current output file name, the last
// file name taken from the open dialog) when that name has one; otherwise the
// stored keys stay as they are.
// Throws FileError (path and reason). When quillmar.ini cannot be written it
// stays as it was and the verbs and change.ini are not touched. A refused
// action file throws ActionFileError (the first one), once quillmar.ini and
// change.ini are written.
void SettingsSave(const QString &programFolder, const ConversionOptions &options,
                  const ProgramState &state, const QString &outputFileName,
                  const QString &lastOpenedFileName, ContextMenuVerbs *verbs = nullptr);

} // namespace quillmar
