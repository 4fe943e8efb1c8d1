// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/settingswiring.h"

#include "library/librarypage.h"
#include "library/statisticstext.h"
#include "settings/desktopcontextmenuverbs.h"
#include "settings/loadreport.h"
#include "settings/settingsload.h"
#include "settings/settingssave.h"
#include "workflow/startupsettings.h"

namespace quillmar {

QStringList LoadSettingsAtStartUp(TApplicationState &app) {
    TLoadReport report;
    LoadSettingsAtStartUp(app, report);
    return report.Texts();
}

void LoadSettingsAtStartUp(TApplicationState &app, TLoadReport &report) {
    LoadStartupSettings(app, report);
    // The verbs live in the user's applications folder, not in the files.
    const TDesktopContextMenuVerbs verbs = TDesktopContextMenuVerbs::ForRunningProgram();
    for (int i = 0; i < ContextMenuExtensionCount; ++i)
        app.Options.ContextMenu[i] = verbs.VerbRegistered(ContextMenuExtensions[i]);
}

QStringList ReloadOptionsDialogSettings(TApplicationState &app) {
    TLoadReport report;
    const TDesktopContextMenuVerbs verbs = TDesktopContextMenuVerbs::ForRunningProgram();
    SettingsLoad(app.ProgramFolder, app.Options, report, &verbs);
    return report.Texts();
}

bool ContextMenuAvailable(const QString &extension) {
    return !TDesktopContextMenuVerbs::ForRunningProgram().FileTypeOf(extension).isEmpty();
}

void SaveSettings(const TApplicationState &app, const QString &lastOpenedFile) {
    // Every save sets the verbs, so a registered one follows the program
    // when it has moved.
    TDesktopContextMenuVerbs verbs = TDesktopContextMenuVerbs::ForRunningProgram();
    SettingsSave(app.ProgramFolder, app.Options, app.State, app.Document.OutputFileName,
                 lastOpenedFile, &verbs);
}

void AddLibraryRow(const TApplicationState &app, const QString &outputPath, const QString &title,
                   const QString &previewText) {
    // The sample counts the preview's line breaks as CR LF.
    QString textCrLf = previewText;
    textCrLf.replace(u'\n', QLatin1String("\r\n"));
    quillmar::AddLibraryRow(LibraryPagePath(app.ProgramFolder), outputPath, title, textCrLf,
                            QLocale::system());
}

QString StatisticsTotalText(TStatistics &statistics) {
    return TotalCellText(statistics, QLocale::system());
}

} // namespace quillmar
