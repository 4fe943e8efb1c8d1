// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTextStream>

#include <optional>

namespace quillmar {

enum class StartMode { Window, WindowedBatch, Headless, Help, Version, UsageError };

struct CommandLine {
    StartMode mode = StartMode::Window;
    QStringList patterns;
    QString settingsDir;
    QString output;               // "-o FILE"; "-" is standard output
    QByteArray encoding;          // "--encoding NAME": every input read in it, no detection
    std::optional<int> pageStyle; // "--style NAME", a registered style: overrides the setting
    std::optional<int> structure; // "--structure classic|auto": overrides the setting
    QString documentLanguage;     // "--lang TAG": overrides the setting
    std::optional<int> jobs;      // "--jobs N": files converted at once; default: processors
    bool quiet = false;
    // "--open FILE...": the first file is loaded by this window, each further
    // one by a window of its own.
    QStringList openFiles;
    QString error; // for UsageError
};

// Where standard input comes from: --convert without a pattern reads it
// unless it is a terminal.
enum class StandardInput { Terminal, NotTerminal };

// The arguments without the program name. Options follow the GNU forms:
// "--output FILE" or "--output=FILE", "-o FILE" or "-oFILE", short options
// clustered ("-qj2", "-qo FILE"), "--" ends the options, and they may stand
// anywhere among the patterns of --convert.
CommandLine ParseCommandLine(const QStringList &arguments,
                             StandardInput input = StandardInput::Terminal);

QString UsageText();

// The line after a usage error's own.
inline constexpr char UsageHint[] = "Try 'quillmar --help' for more information.";

// Exit status of the headless conversion: 0 all converted, 1 at least one file
// failed, 2 bad usage or no file matched.
enum ExitStatus { ExitOk = 0, ExitFailed = 1, ExitUsage = 2 };

// A batch stopped by a signal (SIGINT, SIGTERM, SIGHUP) exits with 128 + its
// number, as a shell reports a program the signal ended: 130, 143, 129.
constexpr int InterruptedExitStatus(int signal) {
    return 128 + signal;
}

// Converts every match of the patterns without a window.
int RunHeadlessConversion(const CommandLine &commandLine, QTextStream &out, QTextStream &err);

} // namespace quillmar
