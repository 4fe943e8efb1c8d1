// SPDX-License-Identifier: GPL-3.0-or-later
#include "workflow/commandline.h"

#include "engine/messages.h"
#include "engine/templateinsertion.h"
#include "platform/fileerror.h"
#include "platform/fileidentity.h"
#include "platform/pathbytes.h"
#include "platform/programfolder.h"
#include "workflow/batchconversion.h"
#include "workflow/headlesshost.h"
#include "workflow/startupsettings.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <map>
#include <new>
#include <optional>
#include <utility>

namespace quillmar {

namespace {

// The problems of one file, each as "PATH: REASON", paths shown readably.
struct BatchReport {
    QTextStream &out;
    QTextStream &err;
    bool quiet;
    int failures = 0;

    void Failed(const QString &path, const QString &reason) {
        FailedLine(DisplayPath(path) + QStringLiteral(": ") + reason);
    }
    void FailedLine(const QString &line) {
        err << line << Qt::endl;
        ++failures;
    }
    void Converted(const QString &source, const QString &output) {
        if (quiet || output == QLatin1String("-"))
            return;
        errno = 0;
        out << DisplayPath(source) << " -> " << DisplayPath(output) << Qt::endl;
        NoteOutputFailure();
    }
    // Standard output that cannot be written (a full disk, a closed pipe) is
    // reported once, with the reason of the first write that failed.
    void NoteOutputFailure() {
        if (outputProblem.isEmpty() &&
            (out.status() == QTextStream::WriteFailed || std::ferror(stdout)))
            outputProblem = SystemReason(errno != 0 ? errno : EIO);
    }
    void ReportOutputFailure() {
        errno = 0;
        out.flush();
        const bool flushFailed = std::fflush(stdout) != 0;
        if (outputProblem.isEmpty() && flushFailed)
            outputProblem = SystemReason(errno != 0 ? errno : EIO);
        NoteOutputFailure();
        if (!outputProblem.isEmpty())
            Failed(StandardOutputName(), outputProblem);
    }

    // Warnings leave the exit status alone.
    void Warn(const QStringList &warnings) {
        for (const QString &warning : warnings)
            err << warning << Qt::endl;
    }

    QString outputProblem = {};
};

QString OutcomeProblem(RunOutcome outcome, const ConversionOptions &options) {
    switch (outcome) {
    case RunOutcome::TemplateWithoutMarker:
        return options.ExtName + QStringLiteral(": the template has no line with the marker ") +
               TemplateMarker;
    case RunOutcome::HeadingsNotConfirmed:
        return QStringLiteral("the headings were not confirmed");
    case RunOutcome::Completed:
        break;
    }
    return QString();
}

QString MemoryProblem(const QString &path) {
    constexpr qint64 Megabyte = 1 << 20;
    const std::optional<qint64> size = [&]() -> std::optional<qint64> {
        try {
            return RegularFileSize(path);
        } catch (const FileError &) {
            return std::nullopt;
        }
    }();
    return QStringLiteral("not enough memory to convert ") + DisplayPath(path) +
           (size ? QStringLiteral(" (%1 MB)").arg((*size + Megabyte - 1) / Megabyte) : QString());
}

void ReportLibraryProblems(HeadlessHost &host, BatchReport &report) {
    for (const QString &problem : host.TakeLibraryProblems())
        report.FailedLine(problem);
}

// True when the page was written (a library page that could not be updated
// is reported, but the document counts as converted).
bool ConvertOne(ApplicationState &app, HeadlessHost &host, const QString &path,
                const QString &outputName, const QByteArray &encoding, BatchReport &report) {
    QStringList readingWarnings;
    try {
        const RunOutcome outcome =
            ConvertBatchFile(app, host, path, outputName, readingWarnings, encoding);
        report.Warn(readingWarnings);
        const QString problem = OutcomeProblem(outcome, app.Options);
        if (!problem.isEmpty()) {
            report.Failed(path, problem);
            return false;
        }
        report.Converted(path, outputName);
        ReportLibraryProblems(host, report);
        return true;
    } catch (const FileError &error) {
        report.Warn(readingWarnings);
        report.Failed(error.path(), error.reason());
    } catch (const std::bad_alloc &) {
        report.FailedLine(MemoryProblem(path));
    } catch (const std::exception &error) {
        report.Warn(readingWarnings);
        report.Failed(path, ErrorMessage(error));
    }
    return false;
}

// Pages this batch has written, by the file they went to, with their sources.
using WrittenPages = std::map<std::pair<dev_t, ino_t>, QString>;

std::pair<dev_t, ino_t> Key(const FileIdentity &identity) {
    return {identity.device, identity.inode};
}

// Why a source must not be converted to this output: its page would replace
// a page another file of the batch has just written.
QString OutputConflict(const QString &output, const WrittenPages &written) {
    if (output == QLatin1String("-"))
        return QString();
    const std::optional<FileIdentity> target = IdentityOf(output);
    const auto earlier = target ? written.find(Key(*target)) : written.end();
    if (earlier != written.end())
        return QStringLiteral("its page ") + DisplayPath(output) +
               QStringLiteral(" was already written from ") + DisplayPath(earlier->second) +
               QStringLiteral(" in this batch; not replaced");
    return QString();
}

// The matches without the pages the batch itself will write: "*" in a folder
// with notes.txt and the notes.html of an earlier run converts notes.txt only.
// A page that is its own source's page stays, to be refused as such.
QStringList WithoutPagesOfTheBatch(const QStringList &sources) {
    std::map<std::pair<dev_t, ino_t>, QStringList> writers; // page -> sources writing it
    for (const QString &source : sources) {
        if (source == QLatin1String("-"))
            continue;
        if (const std::optional<FileIdentity> page = IdentityOf(BatchOutputName(source)))
            writers[Key(*page)].append(source);
    }
    QStringList inputs;
    for (const QString &source : sources) {
        const std::optional<FileIdentity> identity =
            source == QLatin1String("-") ? std::nullopt : IdentityOf(source);
        const auto page = identity ? writers.find(Key(*identity)) : writers.end();
        const bool writtenByAnother =
            page != writers.end() &&
            std::any_of(page->second.begin(), page->second.end(),
                        [&](const QString &writer) { return writer != source; });
        if (!writtenByAnother)
            inputs.append(source);
    }
    return inputs;
}

// Unattended conversion writes files: no browser, no clipboard, no early end.
void ApplyHeadlessOverrides(ConversionOptions &options) {
    options.Output = OutputTarget::File;
    options.ViewResults = false;
    options.ExitWhenDone = false;
}

// The page options given on the command line hold for this run only.
void ApplyCommandLineOverrides(const CommandLine &commandLine, ConversionOptions &options) {
    if (commandLine.pageStyle)
        options.PageStyle = *commandLine.pageStyle;
    if (!commandLine.documentLanguage.isEmpty())
        options.DocumentLanguage = commandLine.documentLanguage;
}

} // namespace

int RunHeadlessConversion(const CommandLine &commandLine, QTextStream &out, QTextStream &err) {
    ApplicationState app;
    app.ProgramFolder = ResolveProgramFolder(commandLine.settingsDir);
    BatchReport report{out, err, commandLine.quiet};
    try {
        LoadStartupSettings(app);
    } catch (const FileError &error) {
        report.Failed(error.path(), error.reason());
    }
    ApplyHeadlessOverrides(app.Options);
    ApplyCommandLineOverrides(commandLine, app.Options);

    QStringList sources;
    for (const QString &pattern : commandLine.patterns) {
        if (pattern == QLatin1String("-")) {
            sources.append(pattern); // standard input
            continue;
        }
        try {
            const QStringList matches = MatchCommandLinePattern(pattern);
            if (matches.isEmpty())
                report.Failed(pattern, QStringLiteral("no such file"));
            sources += matches;
        } catch (const FileError &error) {
            report.Failed(error.path(), error.reason());
        }
    }
    sources.removeDuplicates(); // a file two patterns match is converted once
    sources = WithoutPagesOfTheBatch(sources);
    if (sources.isEmpty())
        return ExitUsage;
    if (!commandLine.output.isEmpty() && sources.size() != 1) {
        err << "quillmar: --output needs exactly one input file, " << sources.size() << " matched"
            << Qt::endl;
        return ExitUsage;
    }

    app.BatchConversion = true;
    HeadlessHost host(app, out);
    WrittenPages written;
    for (const QString &source : sources) {
        const QString output = !commandLine.output.isEmpty()  ? commandLine.output
                               : source == QLatin1String("-") ? source
                                                              : BatchOutputName(source);
        const QString conflict = OutputConflict(output, written);
        if (!conflict.isEmpty()) {
            report.Failed(source, conflict);
            continue;
        }
        if (ConvertOne(app, host, source, output, commandLine.encoding, report) &&
            output != QLatin1String("-")) {
            if (const std::optional<FileIdentity> page = IdentityOf(output))
                written.emplace(Key(*page), source);
        }
    }
    host.AddWaitingLibraryRows();
    ReportLibraryProblems(host, report);
    app.BatchConversion = false;
    report.ReportOutputFailure();
    return report.failures == 0 ? ExitOk : ExitFailed;
}

} // namespace quillmar
