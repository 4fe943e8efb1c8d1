// SPDX-License-Identifier: GPL-3.0-or-later
#include "workflow/commandline.h"

#include "engine/templateinsertion.h"
#include "library/libraryrow.h"
#include "library/statistics.h"
#include "platform/fileerror.h"
#include "platform/fileidentity.h"
#include "platform/pathbytes.h"
#include "platform/programfolder.h"
#include "workflow/batchconversion.h"
#include "workflow/headlesshost.h"
#include "workflow/messages.h"
#include "workflow/orderedparallelfor.h"
#include "workflow/startupsettings.h"

#include <QFileInfo>
#include <QThread>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <map>
#include <memory>
#include <new>
#include <optional>
#include <set>
#include <utility>
#include <vector>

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

// What converting one file has to say, kept until the file's turn comes: the
// files of a batch are reported in name order, also when they are converted
// side by side.
class FileReport {
public:
    void Warn(const QStringList &warnings) {
        for (const QString &warning : warnings)
            m_entries.push_back({Entry::Kind::Warning, warning, QString()});
    }
    void Failed(const QString &path, const QString &reason) {
        FailedLine(DisplayPath(path) + QStringLiteral(": ") + reason);
    }
    void FailedLine(const QString &line) {
        m_entries.push_back({Entry::Kind::Failure, line, QString()});
    }
    void Converted(const QString &source, const QString &output) {
        m_entries.push_back({Entry::Kind::Converted, source, output});
    }

    void SayTo(BatchReport &report) const {
        for (const Entry &entry : m_entries) {
            switch (entry.kind) {
            case Entry::Kind::Warning:
                report.Warn({entry.text});
                break;
            case Entry::Kind::Failure:
                report.FailedLine(entry.text);
                break;
            case Entry::Kind::Converted:
                report.Converted(entry.text, entry.output);
                break;
            }
        }
    }

private:
    struct Entry {
        enum class Kind { Warning, Failure, Converted } kind;
        QString text; // the message, or the source converted
        QString output;
    };
    std::vector<Entry> m_entries;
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

template <typename Report> void ReportLibraryProblems(HeadlessHost &host, Report &report) {
    for (const QString &problem : host.TakeLibraryProblems())
        report.FailedLine(problem);
}

// True when the page was written (a library page that could not be updated
// is reported, but the document counts as converted).
bool ConvertOne(ApplicationState &app, HeadlessHost &host, const QString &path,
                const QString &outputName, const QByteArray &encoding, FileReport &report) {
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
    if (commandLine.structure)
        options.Structure = *commandLine.structure;
    if (!commandLine.documentLanguage.isEmpty())
        options.DocumentLanguage = commandLine.documentLanguage;
}

// A library row asked for by a run, to be added when its file's turn comes.
struct LibraryRowRequest {
    QString outputPath;
    QString title;  // as much of the title as its cell can show
    QString sample; // LibrarySampleOfText of the preview text
};

// A headless host that keeps the library row a run asks for instead of adding it.
class RowCollectingHost : public HeadlessHost {
public:
    RowCollectingHost(ApplicationState &app, QTextStream &standardOutput)
        : HeadlessHost(app, standardOutput), m_app(app) {}

    void RowsFor(std::optional<LibraryRowRequest> *row) { m_row = row; }
    void AddLibraryRow(const QString &outputPath) override {
        // The row waits for its turn while this worker reads the next text,
        // which the title may have been read from: it keeps copies.
        if (m_row)
            *m_row = LibraryRowRequest{outputPath, LibraryTitleStart(m_app.Document.TitleText),
                                       LibrarySampleOfText(m_app.Document.PreviewText)};
    }
    void ProcessPendingEvents() override {}

private:
    ApplicationState &m_app;
    std::optional<LibraryRowRequest> *m_row = nullptr;
};

// One file of a batch: where its page goes and, once converted, what is to be
// said about it and the library row it asks for.
struct BatchFile {
    QString source;
    QString output;
    FileReport report;
    bool written = false;
    std::optional<LibraryRowRequest> row;
};

std::vector<BatchFile> BatchFilesOf(const QStringList &sources, const QString &output) {
    std::vector<BatchFile> files;
    for (const QString &source : sources) {
        BatchFile file;
        file.source = source;
        file.output = !output.isEmpty()              ? output
                      : source == QLatin1String("-") ? source
                                                     : BatchOutputName(source);
        files.push_back(std::move(file));
    }
    return files;
}

// Files are converted side by side only when no two of them can meet: none
// reads standard input or writes standard output, and every page goes to a
// file of its own.
bool CanConvertSideBySide(const std::vector<BatchFile> &files) {
    std::set<QString> outputs;
    std::set<std::pair<dev_t, ino_t>> existing;
    for (const BatchFile &file : files) {
        if (file.source == QLatin1String("-") || file.output == QLatin1String("-"))
            return false;
        if (!outputs.insert(QFileInfo(file.output).absoluteFilePath()).second)
            return false;
        if (const std::optional<FileIdentity> page = IdentityOf(file.output))
            if (!existing.insert(Key(*page)).second)
                return false;
    }
    return true;
}

// The state of one worker of a batch converted side by side: its own copy of
// the settings, run state and document, and a host that leaves the library
// rows to the batch, which adds them in name order.
class BatchWorker {
public:
    explicit BatchWorker(const ApplicationState &app) : m_host(m_app, m_unusedOutput) {
        m_app.Options = app.Options;
        m_app.State = app.State;
        // Each worker counts its own files; the batch adds the counts up at its end.
        m_app.State.Statistics.FilesProcessed = 0;
        m_app.State.Statistics.LinesProcessed = 0;
        m_app.State.Statistics.CharactersProcessed = 0;
        m_app.ProgramFolder = app.ProgramFolder;
        m_app.BatchConversion = true;
    }

    void Convert(BatchFile &file, const QByteArray &encoding) {
        m_host.RowsFor(&file.row);
        file.written = ConvertOne(m_app, m_host, file.source, file.output, encoding, file.report);
        m_host.RowsFor(nullptr);
    }

    const LifetimeCounters &Counters() const { return m_app.State.Statistics; }

private:
    ApplicationState m_app;
    QString m_unusedText;
    QTextStream m_unusedOutput{&m_unusedText}; // no page goes to standard output here
    RowCollectingHost m_host;
};

void AddCounters(LifetimeCounters &total, const LifetimeCounters &more) {
    total.FilesProcessed += more.FilesProcessed;
    total.LinesProcessed += more.LinesProcessed;
    total.CharactersProcessed += more.CharactersProcessed;
}

// A converted file's turn: what it has to say, and its library row.
void FinishBatchFile(HeadlessHost &host, BatchFile &file, WrittenPages &written,
                     BatchReport &report) {
    file.report.SayTo(report);
    if (file.row) {
        host.AddLibraryRow(file.row->outputPath, file.row->title, file.row->sample);
        ReportLibraryProblems(host, report);
    }
    if (file.written && file.output != QLatin1String("-")) {
        if (const std::optional<FileIdentity> page = IdentityOf(file.output))
            written.emplace(Key(*page), file.source);
    }
}

void ConvertBatch(ApplicationState &app, HeadlessHost &host, std::vector<BatchFile> files,
                  const CommandLine &commandLine, BatchReport &report) {
    const int count = static_cast<int>(files.size());
    const int wanted = commandLine.jobs.value_or(QThread::idealThreadCount());
    const int jobs = CanConvertSideBySide(files) ? std::clamp(wanted, 1, std::max(count, 1)) : 1;
    std::vector<std::unique_ptr<BatchWorker>> workers;
    for (int worker = 0; jobs > 1 && worker < jobs; ++worker)
        workers.push_back(std::make_unique<BatchWorker>(app));
    WrittenPages written;
    const auto work = [&](int index, int worker) {
        BatchFile &file = files[static_cast<size_t>(index)];
        if (jobs > 1) {
            workers[static_cast<size_t>(worker)]->Convert(file, commandLine.encoding);
            return;
        }
        // One at a time, a page may only be refused for what earlier files wrote.
        const QString conflict = OutputConflict(file.output, written);
        if (!conflict.isEmpty())
            file.report.Failed(file.source, conflict);
        else
            file.written =
                ConvertOne(app, host, file.source, file.output, commandLine.encoding, file.report);
    };
    const auto finish = [&](int index) {
        FinishBatchFile(host, files[static_cast<size_t>(index)], written, report);
    };
    OrderedParallelFor(count, jobs, work, finish);
    for (const std::unique_ptr<BatchWorker> &worker : workers)
        AddCounters(app.State.Statistics, worker->Counters());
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
    ConvertBatch(app, host, BatchFilesOf(sources, commandLine.output), commandLine, report);
    host.AddWaitingLibraryRows();
    ReportLibraryProblems(host, report);
    app.BatchConversion = false;
    report.ReportOutputFailure();
    return report.failures == 0 ? ExitOk : ExitFailed;
}

} // namespace quillmar
