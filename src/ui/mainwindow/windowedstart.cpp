// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/mainwindow/windowedstart.h"

#include "platform/programfolder.h"
#include "quillmarversion.h"
#include "ui/common/desktop.h"
#include "ui/common/programicon.h"
#include "ui/common/settingswiring.h"
#include "ui/mainwindow/mainwindow.h"
#include "ui/preview/previewedit.h"
#if QUILLMAR_PAGE_VIEW
#include "ui/preview/pageview.h"
#endif
#include "workflow/workflowstate.h"

#include <QApplication>
#include <QProcess>
#include <QTextStream>
#include <QTimer>

namespace quillmar {

namespace {

// The tests' view of the window from outside (see windowedstart.h).
void PrintPreviewAndQuit(const MainWindow &window) {
    QTextStream(stdout) << window.Preview()->PreviewText() << Qt::flush;
    QCoreApplication::quit();
}

// A window holds one document: each further file of "--open" gets a window
// of its own, as from a program started for it (it inherits the environment,
// the current folder and the standard streams).
void OpenInWindowsOfTheirOwn(const QStringList &files) {
    for (const QString &file : files)
        QProcess::startDetached(QCoreApplication::applicationFilePath(),
                                {QStringLiteral("--open"), QStringLiteral("--"), file});
}

} // namespace

void DeclareDesktopEntry() {
    QGuiApplication::setDesktopFileName(QLatin1String(DesktopEntryId));
}

int RunWindowed(int &argc, char *argv[], const CommandLine &commandLine) {
#if QUILLMAR_PAGE_VIEW
    if (commandLine.mode != StartMode::WindowedBatch)
        PreparePageView();
#endif
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quillmar"));
    QApplication::setApplicationVersion(QStringLiteral(QUILLMAR_VERSION));
    QApplication::setWindowIcon(ProgramIcon());

    ApplicationState app;
    app.ProgramFolder = ResolveProgramFolder(commandLine.settingsDir);
    // What the load could not use is reported once the window is there, in
    // the language the window chose.
    LoadReport report;
    LoadSettingsAtStartUp(app, report);

    DeclareDesktopEntry();
    Desktop desktop;
    const bool batch = commandLine.mode == StartMode::WindowedBatch;
    MainWindow window(app, desktop, nullptr,
                      batch ? MainWindow::PageViewUse::LeftOut : MainWindow::PageViewUse::Offered);
    window.show();
    const QStringList startUpProblems = report.Texts();
    if (!startUpProblems.isEmpty())
        desktop.ShowMessage(&window, startUpProblems.join(u'\n'));
    int batchStatus = ExitOk;
    if (batch) {
        const QString pattern = commandLine.patterns.value(0);
        QTimer::singleShot(0, &window, [&window, &batchStatus, pattern] {
            batchStatus = window.ConvertCommandLineFiles(pattern);
        });
    } else {
        const QStringList files = commandLine.openFiles;
        QTimer::singleShot(0, &window, [&window, files] {
            if (!files.isEmpty())
                window.OpenNamedFile(files.first());
            OpenInWindowsOfTheirOwn(files.mid(1));
            if (qEnvironmentVariableIsSet(PrintPreviewVariable))
                PrintPreviewAndQuit(window);
        });
    }
    const int status = QApplication::exec();
    return status != 0 ? status : batchStatus;
}

} // namespace quillmar
