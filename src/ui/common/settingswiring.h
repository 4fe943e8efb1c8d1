// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/loadreport.h"
#include "workflow/workflowstate.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>

namespace quillmar {

// The one place where the windows reach the settings file, the side files,
// the library page and the statistics text, so that the windows do not depend
// on how and where these are kept.

// At start-up: the options and counters from the files in app.ProgramFolder;
// missing side files and the library page are created. Returns what the load
// could not use (one text each), for the window to show; never throws.
QStringList LoadSettingsAtStartUp(ApplicationState &app);
// The same, keeping what the load could not use in `report`: its texts come
// out in the interface language current when they are read.
void LoadSettingsAtStartUp(ApplicationState &app, LoadReport &report);

// The Options dialog's options again from the files and the file manager's
// verbs, dropping the edits made since (a Cancel). Returns what the load could
// not use; never throws.
QStringList ReloadOptionsDialogSettings(ApplicationState &app);

// Whether the file manager knows a file type for the extension, so that it
// can carry the "Convert to html" verb.
bool ContextMenuAvailable(const QString &extension);

// Writes every setting and the counters, and sets the file manager's verb of
// each context-menu extension. `lastOpenedFile` names the last file
// taken from the open dialog (its folder is the stored open folder), empty
// when none was. Throws FileError when writing fails.
void SaveSettings(const ApplicationState &app, const QString &lastOpenedFile);

// Adds the row of a written document to the library page, with the title and
// sample (LibrarySampleOfText) its run took; only the start of the title is
// read. The page is updated on a thread of its own while `whileWaiting` keeps
// the window going. Throws FileError.
void AddLibraryRow(const ApplicationState &app, const QString &outputPath, const QString &title,
                   const QString &sample, const std::function<void()> &whileWaiting);

// The "Total" cell of the statistics dialog, e.g. "1,234.50 kb"; may move the
// unit from kb to Mb. A null text when the stored unit is unknown.
QString StatisticsTotalText(LifetimeCounters &statistics);

} // namespace quillmar
