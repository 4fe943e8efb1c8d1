/*
 * Starts the program with its window: application object, settings, window, then the event loop,
 * whose exit code is returned. A failure to load the settings is held back until the window can
 * show it.
 */
#include "ui/windowedstart.h"

#include "ui/desktop.h"
#include "ui/mainwindow.h"
#include "ui/settingswiring.h"
#include "workflow/programfolder.h"
#include "workflow/workflowstate.h"

#include <QApplication>
#include <QIcon>
#include <QTimer>

namespace quillmar {

int RunWindowed(int &argc, char *argv[], const TCommandLine &commandLine) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quillmar"));
    QApplication::setApplicationVersion(QStringLiteral(QUILLMAR_VERSION));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/quillmar/quillmar.png")));

    TApplicationState app;
    app.ProgramFolder = ResolveProgramFolder(commandLine.settingsDir);
    QString startUpProblem;
    try {
        LoadSettingsAtStartUp(app);
    } catch (const std::exception &error) {
        // Reported once the window is there; the program starts all the same.
        startUpProblem = QString::fromUtf8(error.what());
    }

    TDesktop desktop;
    // Declared after app and desktop, so it is destroyed before them.
    TForm1 window(app, desktop);
    window.show();
    if (!startUpProblem.isEmpty())
        desktop.ShowMessage(&window, startUpProblem);
    if (commandLine.mode == TStartMode::WindowedBatch) {
        const QString pattern = commandLine.patterns.value(0);
        // The zero timer fires once the event loop runs, so the conversion starts from inside it.
        // The pattern is copied into the lambda, as this block has ended by then.
        QTimer::singleShot(0, &window,
                           [&window, pattern] { window.ConvertCommandLineFiles(pattern); });
    }
    return QApplication::exec();
}

} // namespace quillmar
