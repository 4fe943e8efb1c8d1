#include "ui/settingswiring.h"

#include "library/librarypage.h"
#include "library/statisticstext.h"
#include "settings/loadreport.h"
#include "settings/settingssave.h"
#include "workflow/startupsettings.h"

namespace quillmar {

QStringList LoadSettingsAtStartUp(TApplicationState &app) {
    TLoadReport report;
    LoadStartupSettings(app, report);
    return report.Texts();
}

void SaveSettings(const TApplicationState &app, const QString &lastOpenedFile) {
    // The context-menu verbs change only with the Options dialog, which
    // passes them itself; closing the window leaves them as they are.
    SettingsSave(app.ProgramFolder, app.Options, app.Statistics, app.Document.OutputFileName,
                 lastOpenedFile);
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
