// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/conversionrun.h"
#include "workflow/conversionhost.h"
#include "workflow/workflowstate.h"

#include <QString>
#include <QStringList>

namespace quillmar {

// The paths a command-line pattern names. A pattern that names an existing
// entry (a dangling symbolic link too) is that entry alone, whatever
// characters it holds. Otherwise its folder part (or the current folder) is
// joined with every entry whose name matches the file part, which may hold
// * and ? (any case; see NamePattern: \* and \? are the characters
// themselves), as may each name of the folder part. Entries of every kind
// match, folders and hidden ones too; sorted by name. Names are taken as
// bytes, whatever their encoding. Throws FileError when an existing folder
// cannot be listed.
QStringList MatchCommandLinePattern(const QString &pattern);

// The source path with its extension replaced by ".html" (added when none).
QString BatchOutputName(const QString &sourcePath);

// Throws FileError naming the source when the page would replace the source
// itself (the same file, also through a hard or symbolic link).
void RefuseOwnSourceAsOutput(const QString &source, const QString &outputName);

// One file of a batch: loads it as the preview text (the title box follows),
// "-" from standard input, in `encoding` when one is given, sets the output
// name and runs the conversion with `options` (which the batch gives each
// file: the paragraph rule is the one the file before handed on). File errors
// propagate, also that of RefuseOwnSourceAsOutput; the warnings of reading the
// file are kept in readingWarnings as soon as it is read.
RunOutcome ConvertBatchFile(ApplicationState &app, ConversionHost &host,
                            const ConversionOptions &options, const QString &path,
                            const QString &outputName, QStringList &readingWarnings,
                            const QByteArray &encoding = {});

} // namespace quillmar
