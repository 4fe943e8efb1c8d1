#pragma once

#include "workflow/workflowstate.h"

#include <QString>

namespace quillmar {

// The one place where the windows reach the settings file, the side files,
// the library page and the statistics text, so that the windows do not depend
// on how and where these are kept.

// At start-up: the options and counters from the files in app.ProgramFolder;
// missing side files and the library page are created. Throws TFileError.
void LoadSettingsAtStartUp(TApplicationState &app);

// Writes every setting and the counters. False when this build keeps no
// settings file yet (nothing written); throws TFileError when writing fails.
bool SaveSettings(TApplicationState &app);

// The library page and the library manager beside the program.
QString LibraryPagePath(const TApplicationState &app);
QString LibraryManagerPath();

// Adds the row of a written document to the library page. Throws TFileError.
void AddLibraryRow(TApplicationState &app, const QString &outputPath, const QString &title,
                   const QString &previewText);

// The "Total" cell of the statistics dialog, e.g. "1,234.50 kb"; may move the
// unit from kb to Mb. A null text when the stored unit is unknown.
QString StatisticsTotalText(TStatistics &statistics);

} // namespace quillmar
