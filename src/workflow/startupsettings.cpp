// SPDX-License-Identifier: GPL-3.0-or-later
#include "workflow/startupsettings.h"

#include "settings/mainwindowload.h"
#include "settings/settingsload.h"
#include "settings/sidefiles.h"

#include <QTextStream>

#include <cstdio>

namespace quillmar {

namespace {

// What a load met goes to standard error; the conversion goes on regardless.
void ReportOnStandardError(const LoadReport &report) {
    if (report.IsEmpty())
        return;
    QTextStream err(stderr);
    for (const QString &text : report.Texts())
        err << "quillmar: " << text << Qt::endl;
}

} // namespace

void LoadStartupSettings(ApplicationState &app, LoadReport &report) {
    // A side file that cannot be read leaves its field at the built-in contents.
    app.Options.CSSText = DefaultCssLines();
    app.Options.ReplacePairs = ParseReplacePairs(DefaultChangeLines());
    MainWindowLoad(app.ProgramFolder, app.Options, app.State, report);
    SettingsLoad(app.ProgramFolder, app.Options, report);
    LoadAddTOC(app.ProgramFolder, app.Options, report);
}

void LoadStartupSettings(ApplicationState &app) {
    LoadReport report;
    LoadStartupSettings(app, report);
    ReportOnStandardError(report);
}

} // namespace quillmar
