// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/conversionrun.h"
#include "workflow/workflowstate.h"

#include <QString>
#include <QStringList>

namespace quillmar {

// The paths a command-line pattern names: its folder part (or the current
// folder) joined with every entry whose name matches the file part, which may
// hold * and ?. Entries of every kind match, folders too; sorted by name.
QStringList MatchCommandLinePattern(const QString &pattern);

// The source path with its extension replaced by ".html" (added when none).
QString BatchOutputName(const QString &sourcePath);

// One file of a batch: loads it as the preview text (the title box follows),
// sets the output name and runs the conversion. File errors propagate.
TRunOutcome ConvertBatchFile(TApplicationState &app, TConversionHost &host, const QString &path,
                             const QString &outputName);

} // namespace quillmar
