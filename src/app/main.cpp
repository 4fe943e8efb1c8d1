#include "workflow/commandline.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>

using namespace quillmar;

int main(int argc, char *argv[]) {
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Quillmar"));
    QCoreApplication::setApplicationVersion(QStringLiteral(QUILLMAR_VERSION));
    QTextStream out(stdout);
    QTextStream err(stderr);

    const TCommandLine commandLine = ParseCommandLine(application.arguments().mid(1));
    switch (commandLine.mode) {
    case TStartMode::Help:
        out << UsageText();
        return ExitOk;
    case TStartMode::Version:
        out << "Quillmar " << QUILLMAR_VERSION << Qt::endl;
        return ExitOk;
    case TStartMode::UsageError:
        err << "quillmar: " << commandLine.error << "\n\n" << UsageText();
        return ExitUsage;
    case TStartMode::Headless:
        return RunHeadlessConversion(commandLine, out, err);
    case TStartMode::Window:
    case TStartMode::WindowedBatch:
        err << "quillmar: the main window is not built yet; use --convert" << Qt::endl;
        return ExitUsage;
    }
    return ExitUsage;
}
