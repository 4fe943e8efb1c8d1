#include "ui/settingswiring.h"

#include "workflow/startupsettings.h"

#include <QCoreApplication>

namespace quillmar {

void LoadSettingsAtStartUp(TApplicationState &app) {
    LoadStartupSettings(app);
}

bool SaveSettings(TApplicationState &app) {
    (void)app; // the settings file is written once its writer is part of the program
    return false;
}

QString LibraryPagePath(const TApplicationState &app) {
    return app.ProgramFolder + QStringLiteral("library.html");
}

QString LibraryManagerPath() {
#ifdef Q_OS_WIN
    const QString name = QStringLiteral("library.exe");
#else
    const QString name = QStringLiteral("library");
#endif
    return QCoreApplication::applicationDirPath() + u'/' + name;
}

void AddLibraryRow(TApplicationState &app, const QString &outputPath, const QString &title,
                   const QString &previewText) {
    (void)app, (void)outputPath, (void)title, (void)previewText;
}

QString StatisticsTotalText(TStatistics &statistics) {
    (void)statistics;
    return QString();
}

} // namespace quillmar
