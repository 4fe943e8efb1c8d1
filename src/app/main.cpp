// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windowedstart.h"
#include "workflow/commandline.h"

#include <QCoreApplication>
#include <QTextStream>

using namespace quillmar;

namespace {

// Help, version and the headless conversion need no display.
int RunWithoutWindow(int argc, char *argv[], const TCommandLine &commandLine) {
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Quillmar"));
    QCoreApplication::setApplicationVersion(QStringLiteral(QUILLMAR_VERSION));
    QTextStream out(stdout);
    QTextStream err(stderr);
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
    default:
        return RunHeadlessConversion(commandLine, out, err);
    }
}

QStringList ArgumentsWithoutProgram(int argc, char *argv[]) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

} // namespace

int main(int argc, char *argv[]) {
    const TCommandLine commandLine = ParseCommandLine(ArgumentsWithoutProgram(argc, argv));
    if (commandLine.mode == TStartMode::Window || commandLine.mode == TStartMode::WindowedBatch)
        return RunWindowed(argc, argv, commandLine);
    return RunWithoutWindow(argc, argv, commandLine);
}
