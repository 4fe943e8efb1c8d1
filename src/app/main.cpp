// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/interruption.h"
#include "platform/pathbytes.h"
#include "platform/xdgenvironment.h"
#include "platformplugins.h"
#include "quillmarversion.h"
#include "windowmodule.h"
#include "workflow/commandline.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

using namespace quillmar;

namespace {

// Help, version and the headless conversion need no display.
int RunWithoutWindow(int argc, char *argv[], const CommandLine &commandLine) {
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Quillmar"));
    QCoreApplication::setApplicationVersion(QStringLiteral(QUILLMAR_VERSION));
    // A closed pipe is a write error to report, not a signal that ends the
    // program before it can say which file was not written.
    std::signal(SIGPIPE, SIG_IGN);
    QTextStream out(stdout);
    QTextStream err(stderr);
    switch (commandLine.mode) {
    case StartMode::Help:
        out << UsageText();
        return ExitOk;
    case StartMode::Version:
        out << "Quillmar " << QUILLMAR_VERSION << Qt::endl;
        return ExitOk;
    case StartMode::UsageError:
        // One line, as command-line tools say it, and where the rest is.
        err << "quillmar: " << commandLine.error << "\n" << UsageHint << Qt::endl;
        return ExitUsage;
    default:
        // A signal lets the batch drop the page it is writing and add the
        // library rows of the pages it wrote before it ends.
        StopAtSafePointsOnSignals();
        return RunHeadlessConversion(commandLine, out, err);
    }
}

QStringList ArgumentsWithoutProgram(int argc, char *argv[]) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(PathFromBytes(argv[i])); // a file name need not be UTF-8
    return arguments;
}

} // namespace

// A standard stream the caller closed would otherwise be the next file the
// program opens, and the page or the messages would go into it. It is held
// by a read-only /dev/null instead, where every write fails and is reported.
void HoldClosedStandardStreams() {
    for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
        if (::fcntl(fd, F_GETFD) == -1 && errno == EBADF) {
            const int held = ::open("/dev/null", O_RDONLY);
            if (held >= 0 && held != fd) {
                ::dup2(held, fd);
                ::close(held);
            }
        }
    }
}

const char NoDisplayMessage[] =
    "quillmar: no display; use quillmar --convert FILE... to convert without a window\n";

// Without a display the window cannot start; Qt would end the program with an
// abort. A platform chosen through QT_QPA_PLATFORM (offscreen, vnc) needs none.
bool DisplayMissing() {
    return qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") &&
           qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

QtMessageHandler previousMessageHandler = nullptr;
bool platformPluginMissing = false; // said once, before the window starts

// A platform plugin that is not installed is said as such, with its package
// (Qt may still start with another one it tries next). A display that is
// named but cannot be reached shows only when Qt fails to load its platform
// plugin: that fatal message becomes the plain one above.
void ReportPlatformFailure(QtMsgType type, const QMessageLogContext &context,
                           const QString &message) {
    if (const QString plugin = MissingPlatformPlugin(message); !plugin.isEmpty()) {
        std::fputs(qPrintable(MissingPlatformPluginMessage(plugin) + u'\n'), stderr);
        platformPluginMissing = true;
        return;
    }
    if (type == QtFatalMsg && message.contains(QLatin1String("platform plugin"))) {
        if (!platformPluginMissing)
            std::fputs(NoDisplayMessage, stderr);
        std::_Exit(ExitUsage);
    }
    if (previousMessageHandler)
        previousMessageHandler(type, context, message);
}

int main(int argc, char *argv[]) {
    HoldClosedStandardStreams();
    // Qt would take a relative XDG_CONFIG_HOME (or cache folder, or data
    // folders) relative to wherever the program happens to start.
    IgnoreRelativeBaseDirectories();
    const CommandLine commandLine = ParseCommandLine(
        ArgumentsWithoutProgram(argc, argv),
        ::isatty(STDIN_FILENO) ? StandardInput::Terminal : StandardInput::NotTerminal);
    if (commandLine.mode == StartMode::Window || commandLine.mode == StartMode::WindowedBatch) {
        if (DisplayMissing()) {
            std::fputs(NoDisplayMessage, stderr);
            return ExitUsage;
        }
        previousMessageHandler = qInstallMessageHandler(ReportPlatformFailure);
        return RunWindowModule(argc, argv, commandLine);
    }
    return RunWithoutWindow(argc, argv, commandLine);
}
