// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/conversionoptions.h"
#include "settings/loadreport.h"

#include <QString>

namespace quillmar {

// default.css, change.ini and the library page beside the settings file.

// Creates each of the three that is missing with its first contents. One that
// cannot be created is noted in the report and the others are still tried.
void CreateMissingSideFiles(const QString &programFolder, LoadReport &report);

// CSSText from default.css and ReplacePairs from change.ini (each line split
// at its first "="). A file that cannot be read is noted and its field kept.
void ReadSideFiles(const QString &programFolder, ConversionOptions &options, LoadReport &report);

// Rewrites change.ini from ReplacePairs, one "search=replacement" line each;
// an empty list gives an empty file. Throws FileError, the file then intact.
void WriteChangeFile(const QString &programFolder, const QList<ReplacePair> &pairs);

} // namespace quillmar
