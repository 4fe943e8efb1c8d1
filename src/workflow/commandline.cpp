// SPDX-License-Identifier: GPL-3.0-or-later
#include "workflow/commandline.h"

#include "engine/messages.h"
#include "engine/templateinsertion.h"
#include "platform/fileerror.h"
#include "workflow/batchconversion.h"
#include "workflow/headlesshost.h"
#include "workflow/programfolder.h"
#include "workflow/startupsettings.h"

namespace quillmar {

namespace {

bool IsOption(const QString &argument, const char *shortForm, const char *longForm) {
    return (shortForm && argument == QLatin1String(shortForm)) ||
           (longForm && argument == QLatin1String(longForm));
}

TCommandLine UsageError(const QString &error) {
    TCommandLine commandLine;
    commandLine.mode = TStartMode::UsageError;
    commandLine.error = error;
    return commandLine;
}

TCommandLine ParseConvertOptions(const QStringList &arguments) {
    TCommandLine commandLine;
    commandLine.mode = TStartMode::Headless;
    bool optionsEnded = false;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        const bool takesValue =
            IsOption(argument, "-o", "--output") || IsOption(argument, nullptr, "--settings-dir");
        if (optionsEnded || !argument.startsWith(u'-') || argument == QLatin1String("-")) {
            commandLine.patterns.append(argument);
        } else if (argument == QLatin1String("--")) {
            optionsEnded = true;
        } else if (takesValue) {
            if (i + 1 >= arguments.size())
                return UsageError(argument + QStringLiteral(" needs a value"));
            (argument == QLatin1String("--settings-dir") ? commandLine.settingsDir
                                                         : commandLine.output) = arguments[++i];
        } else if (IsOption(argument, "-q", "--quiet")) {
            commandLine.quiet = true;
        } else if (IsOption(argument, "-h", "--help")) {
            commandLine.mode = TStartMode::Help;
        } else if (IsOption(argument, "-v", "--version")) {
            commandLine.mode = TStartMode::Version;
        } else {
            return UsageError(QStringLiteral("unknown option ") + argument);
        }
    }
    if (commandLine.mode == TStartMode::Headless && commandLine.patterns.isEmpty())
        return UsageError(QStringLiteral("--convert needs at least one file or pattern"));
    return commandLine;
}

// The problems of one file, each as "PATH: REASON".
struct TBatchReport {
    QTextStream &out;
    QTextStream &err;
    bool quiet;
    int failures = 0;

    void Failed(const QString &path, const QString &reason) {
        err << path << ": " << reason << Qt::endl;
        ++failures;
    }
};

QString OutcomeProblem(TRunOutcome outcome, const TConversionOptions &options) {
    switch (outcome) {
    case TRunOutcome::TemplateWithoutMarker:
        return options.ExtName + QStringLiteral(": the template has no line with the marker ") +
               TemplateMarker;
    case TRunOutcome::HeadingsNotConfirmed:
        return QStringLiteral("the headings were not confirmed");
    case TRunOutcome::AlreadyRunning:
        return QStringLiteral("a conversion is already under way");
    case TRunOutcome::Completed:
        break;
    }
    return QString();
}

void ConvertOne(TApplicationState &app, THeadlessHost &host, const QString &path,
                const QString &outputName, TBatchReport &report) {
    try {
        host.ClearProblems();
        const TRunOutcome outcome = ConvertBatchFile(app, host, path, outputName);
        const QString problem = OutcomeProblem(outcome, app.Options);
        if (!problem.isEmpty()) {
            report.Failed(path, problem);
            return;
        }
        for (const QString &message : host.Problems())
            report.Failed(path, message);
        if (host.Problems().isEmpty() && !report.quiet && outputName != QLatin1String("-"))
            report.out << path << " -> " << outputName << Qt::endl;
    } catch (const TFileError &error) {
        report.Failed(error.path(), error.reason());
    } catch (const std::exception &error) {
        report.Failed(path, QString::fromLocal8Bit(error.what()));
    }
}

// Unattended conversion writes files: no browser, no clipboard, no early end.
void ApplyHeadlessOverrides(TConversionOptions &options) {
    options.Output = OutputFile;
    options.ViewResults = false;
    options.ExitWhenDone = false;
}

} // namespace

TCommandLine ParseCommandLine(const QStringList &arguments) {
    if (arguments.isEmpty())
        return TCommandLine{};
    const QString &first = arguments.first();
    if (first == QLatin1String("--convert"))
        return ParseConvertOptions(arguments);
    TCommandLine commandLine;
    if (IsOption(first, "-h", "--help"))
        commandLine.mode = TStartMode::Help;
    else if (IsOption(first, "-v", "--version"))
        commandLine.mode = TStartMode::Version;
    else {
        // The file manager's verb: the first parameter only, the rest ignored.
        commandLine.mode = TStartMode::WindowedBatch;
        commandLine.patterns = {first};
    }
    return commandLine;
}

QString UsageText() {
    return QStringLiteral(
        "Usage:\n"
        "  quillmar                           open the main window\n"
        "  quillmar PATTERN                   convert every matching file with the window's\n"
        "                                     dialogs, then end\n"
        "  quillmar --convert [OPTIONS] PATTERN...\n"
        "                                     convert without a window\n"
        "\n"
        "Options of --convert:\n"
        "  --settings-dir DIR   folder of quillmar.ini, default.css, change.ini, library.html\n"
        "  -o, --output FILE    with exactly one matching input: write there; \"-\" = standard "
        "output\n"
        "  -q, --quiet          print nothing but errors\n"
        "  -h, --help           show this text\n"
        "  -v, --version        show the version\n"
        "\n"
        "Each file is written beside its source with the extension .html.\n"
        "Exit status: 0 all converted, 1 at least one failed, 2 bad usage or no file matched.\n");
}

int RunHeadlessConversion(const TCommandLine &commandLine, QTextStream &out, QTextStream &err) {
    TApplicationState app;
    app.ProgramFolder = ResolveProgramFolder(commandLine.settingsDir);
    TBatchReport report{out, err, commandLine.quiet};
    try {
        LoadStartupSettings(app);
    } catch (const TFileError &error) {
        report.Failed(error.path(), error.reason());
    }
    ApplyHeadlessOverrides(app.Options);

    QStringList sources;
    for (const QString &pattern : commandLine.patterns) {
        const QStringList matches = MatchCommandLinePattern(pattern);
        if (matches.isEmpty())
            report.Failed(pattern, QStringLiteral("no such file"));
        sources += matches;
    }
    if (sources.isEmpty())
        return ExitUsage;
    if (!commandLine.output.isEmpty() && sources.size() != 1) {
        err << "quillmar: --output needs exactly one input file, " << sources.size() << " matched"
            << Qt::endl;
        return ExitUsage;
    }

    app.BatchConversion = true;
    THeadlessHost host(app, out);
    for (const QString &source : sources) {
        const QString output =
            commandLine.output.isEmpty() ? BatchOutputName(source) : commandLine.output;
        ConvertOne(app, host, source, output, report);
    }
    app.BatchConversion = false;
    return report.failures == 0 ? ExitOk : ExitFailed;
}

} // namespace quillmar
