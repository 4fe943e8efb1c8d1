// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/settingswiring.h"

#include "ui/common/besidewindow.h"

#include "library/librarypage.h"
#include "library/libraryrow.h"
#include "library/statisticstext.h"
#include "settings/desktopcontextmenuverbs.h"
#include "settings/loadreport.h"
#include "settings/settingsload.h"
#include "settings/settingssave.h"
#include "workflow/startupsettings.h"

namespace quillmar {

QStringList LoadSettingsAtStartUp(ApplicationState &app) {
    LoadReport report;
    LoadSettingsAtStartUp(app, report);
    return report.Texts();
}

void LoadSettingsAtStartUp(ApplicationState &app, LoadReport &report) {
    LoadStartupSettings(app, report);
    // The verbs live in the user's applications folder, not in the files.
    const DesktopContextMenuVerbs verbs = DesktopContextMenuVerbs::ForRunningProgram();
    for (int i = 0; i < ContextMenuExtensionCount; ++i)
        app.Options.ContextMenu[i] = verbs.VerbRegistered(ContextMenuExtensions[i]);
}

QStringList ReloadOptionsDialogSettings(ApplicationState &app) {
    LoadReport report;
    const DesktopContextMenuVerbs verbs = DesktopContextMenuVerbs::ForRunningProgram();
    SettingsLoad(app.ProgramFolder, app.Options, report, &verbs);
    return report.Texts();
}

bool ContextMenuAvailable(const QString &extension) {
    return !DesktopContextMenuVerbs::ForRunningProgram().FileTypeOf(extension).isEmpty();
}

void SaveSettings(const ApplicationState &app, const QString &lastOpenedFile) {
    // Every save sets the verbs, so a registered one follows the program
    // when it has moved.
    DesktopContextMenuVerbs verbs = DesktopContextMenuVerbs::ForRunningProgram();
    SettingsSave(app.ProgramFolder, app.Options, app.State, app.Document.OutputFileName,
                 lastOpenedFile, &verbs);
}

void AddLibraryRow(const ApplicationState &app, const QString &outputPath, const QString &title,
                   const QString &sample, const std::function<void()> &whileWaiting) {
    const QStringList row =
        LibraryRowWithSample(outputPath, LibraryTitleStart(title), sample, QLocale::system());
    const QString page = LibraryPagePath(app.ProgramFolder);
    // Another program may hold the page's lock, and a page of many rows takes
    // a while to write: the window does not wait for either.
    RunBesideWindow([&page, &row] { AddLibraryRows(page, row); }, whileWaiting);
}

QString StatisticsTotalText(LifetimeCounters &statistics) {
    return TotalCellText(statistics, QLocale::system());
}

} // namespace quillmar
