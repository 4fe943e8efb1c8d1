// SPDX-License-Identifier: GPL-3.0-or-later
#include "workflow/commandline.h"

#include "engine/templateinsertion.h"
#include "library/librarypage.h"
#include "library/libraryrow.h"
#include "library/statistics.h"
#include "platform/atomicfilewriter.h"
#include "platform/durablegroup.h"
#include "platform/fileerror.h"
#include "platform/fileidentity.h"
#include "platform/filelock.h"
#include "platform/interruption.h"
#include "platform/pathbytes.h"
#include "platform/programfolder.h"
#include "workflow/batchconversion.h"
#include "workflow/batchinputs.h"
#include "workflow/commandlinemessage.h"
#include "workflow/headlesshost.h"
#include "workflow/messages.h"
#include "workflow/orderedparallelfor.h"
#include "workflow/startupsettings.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QThread>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <deque>
#include <future>
#include <memory>
#include <new>
#include <optional>
#include <set>
#include <sys/resource.h>
#include <utility>
#include <vector>

namespace quillmar {

namespace {

// The problems of one file, each as "quillmar: PATH: REASON", paths shown
// readably as they were named.
struct BatchReport {
    QTextStream &out;
    QTextStream &err;
    bool quiet;
    int failures = 0;

    void Failed(const QString &path, const QString &reason) {
        FailedLine(DisplayPath(path) + QStringLiteral(": ") + reason);
    }
    void FailedLine(const QString &line) {
        err << CommandLineMessage(line) << Qt::endl;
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
            err << CommandLineMessage(warning) << Qt::endl;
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
    // The page of a file said to be converted could not be made durable.
    void NotConvertedAfterAll(const FileError &error) {
        for (Entry &entry : m_entries) {
            if (entry.kind == Entry::Kind::Converted)
                entry = {Entry::Kind::Failure, error.message(), QString()};
        }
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
bool ConvertOne(ApplicationState &app, HeadlessHost &host, const ConversionOptions &options,
                const QString &path, const QString &outputName, const QByteArray &encoding,
                FileReport &report) {
    QStringList readingWarnings;
    try {
        const RunOutcome outcome =
            ConvertBatchFile(app, host, options, path, outputName, readingWarnings, encoding);
        report.Warn(readingWarnings);
        const QString problem = OutcomeProblem(outcome, options);
        if (!problem.isEmpty()) {
            report.Failed(path, problem);
            return false;
        }
        report.Converted(path, outputName);
        ReportLibraryProblems(host, report);
        return true;
    } catch (const Interrupted &) {
        return false; // the batch says it was interrupted, once, at its end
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

std::pair<dev_t, ino_t> Key(const FileIdentity &identity) {
    return {identity.device, identity.inode};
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
    using HeadlessHost::HeadlessHost;

    void RowsFor(std::optional<LibraryRowRequest> *row) { m_row = row; }
    void AddLibraryRow(const QString &outputPath, const QString &title,
                       const QString &sample) override {
        // The row waits for its turn while this worker reads the next text,
        // which the title may have been read from: it keeps copies.
        if (m_row)
            *m_row = LibraryRowRequest{outputPath, LibraryTitleStart(title), sample};
        else
            HeadlessHost::AddLibraryRow(outputPath, title, sample);
    }
    void ProcessPendingEvents() override {}

private:
    std::optional<LibraryRowRequest> *m_row = nullptr;
};

// One file of a batch: where its page goes and, once converted, what is to be
// said about it, the library row it asks for and what it hands on.
struct BatchFile {
    QString source;
    QString output;
    FileReport report;
    bool written = false;
    std::optional<LibraryRowRequest> row;
    // The page, written, waiting to be committed with the others of its group.
    std::unique_ptr<AtomicFileWriter> page;
    // With AutoPar, the rule the file's paragraph analysis chose, if it chose
    // one; a file whose analysis decides nothing keeps the rule handed to it,
    // which it was converted with, and hands that on.
    std::optional<ParagraphRule> chosenRule;
    ParagraphRule convertedWith = ParagraphRule::SmartSearch;
    LifetimeCounters counted; // what converting it counted, side by side
};

// What a file hands on to the next one in name order: the rule handed to it,
// unless its own analysis chose one.
ParagraphRule HandedOn(const BatchFile &file, ParagraphRule handedToIt) {
    return file.chosenRule.value_or(handedToIt);
}

// A file converted side by side got a rule guessed before the one handed to
// it was known; its page is that of a batch one at a time unless it kept the
// guess (no rule of its own) and the guess was wrong.
bool NeedsTheRuleHandedToIt(const BatchFile &file, ParagraphRule handedToIt) {
    return !file.chosenRule && file.convertedWith != handedToIt;
}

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

void ClearCounts(LifetimeCounters &counters) {
    counters.FilesProcessed = 0;
    counters.LinesProcessed = 0;
    counters.CharactersProcessed = 0;
}

void AddCounters(LifetimeCounters &total, const LifetimeCounters &more) {
    total.FilesProcessed += more.FilesProcessed;
    total.LinesProcessed += more.LinesProcessed;
    total.CharactersProcessed += more.CharactersProcessed;
}

// The state of one worker of a batch converted side by side: its own copy of
// the settings, run state and document, and a host that leaves the library
// rows to the batch, which adds them in name order. Everything a file's
// conversion gives the batch goes into its BatchFile, so a file converted
// again replaces it all.
class BatchWorker {
public:
    explicit BatchWorker(const ApplicationState &app) : m_host(m_app, m_unusedOutput) {
        m_app.Options = app.Options;
        m_app.State = app.State;
        m_app.ProgramFolder = app.ProgramFolder;
        m_app.BatchConversion = true;
    }

    // Converts the file with the paragraph rule given, from what the batch's
    // settings say otherwise.
    void Convert(BatchFile &file, ParagraphRule rule, const QByteArray &encoding) {
        ConversionOptions options = m_app.Options;
        options.ParType = rule;
        file.report = FileReport();
        file.row.reset();
        file.page.reset();
        ClearCounts(m_app.State.Statistics);
        m_host.TakeChosenParagraphRule(); // nothing of an earlier file stays
        m_host.RowsFor(&file.row);
        m_host.KeepPagesIn(&file.page);
        file.written =
            ConvertOne(m_app, m_host, options, file.source, file.output, encoding, file.report);
        m_host.KeepPagesIn(nullptr);
        m_host.RowsFor(nullptr);
        file.convertedWith = rule;
        file.chosenRule = m_host.TakeChosenParagraphRule();
        file.counted = m_app.State.Statistics;
    }

private:
    ApplicationState m_app;
    QString m_unusedText;
    QTextStream m_unusedOutput{&m_unusedText}; // no page goes to standard output here
    RowCollectingHost m_host;
};

// A converted file's turn: what it has to say, and its library row.
void FinishBatchFile(HeadlessHost &host, BatchFile &file, WrittenPages &written,
                     BatchReport &report) {
    file.report.SayTo(report);
    if (file.row) {
        host.AddLibraryRow(file.row->outputPath, file.row->title, file.row->sample);
        ReportLibraryProblems(host, report);
    }
    if (file.written)
        written.Note(file.output, file.source);
}

// Groups committed at once, each on a thread of its own: while one waits for
// the disk, the next puts its files in place.
constexpr int GroupsCommittedAtOnce = 3;

// How far the workers of a batch may run ahead of the files said in name
// order: enough to keep them busy while a group is handed over, and no more,
// so that a stop has little left to commit.
int WorkAhead(int jobs) {
    return 2 * jobs;
}

// How many pages a group makes durable at once, the fewer groups the fewer
// flushes of the disk. Each waiting page holds two descriptors (the file and
// its folder), and the pages of the groups being committed, of the one being
// gathered and those converted ahead of it stay well inside the process's
// limit, whose soft value is raised to the hard one for that (the batch
// waits on no descriptor with select).
int PagesPerGroup(int jobs) {
    constexpr rlim_t Reserved = 64;
    constexpr rlim_t Wanted = 16384;
    constexpr rlim_t Largest = 2048;
    constexpr rlim_t DescriptorsPerPage = 2;
    constexpr rlim_t GroupsWaiting = GroupsCommittedAtOnce + 1; // and the one gathered
    struct rlimit limit {};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0)
        return 1;
    if (limit.rlim_cur < Wanted && limit.rlim_cur < limit.rlim_max) {
        limit.rlim_cur = std::min(Wanted, limit.rlim_max);
        if (::setrlimit(RLIMIT_NOFILE, &limit) != 0)
            ::getrlimit(RLIMIT_NOFILE, &limit);
    }
    const auto ahead = static_cast<rlim_t>(WorkAhead(jobs)) + static_cast<rlim_t>(jobs);
    const rlim_t pagesOpen = limit.rlim_cur / DescriptorsPerPage;
    if (pagesOpen <= Reserved + ahead + GroupsWaiting)
        return 1;
    return static_cast<int>(std::min((pagesOpen - Reserved - ahead) / GroupsWaiting, Largest));
}

// The files of a batch whose pages wait to be made durable together: nothing
// of a file (its line, its library row) is said before its page is on disk,
// and a group's rows go onto the library page in one update after it. Groups
// are committed on threads of their own while the next ones are gathered, and
// said in their order once committed.
class PendingFiles {
public:
    explicit PendingFiles(int pagesPerGroup) : m_pagesPerGroup(pagesPerGroup) {}
    PendingFiles(const PendingFiles &) = delete;
    PendingFiles &operator=(const PendingFiles &) = delete;
    ~PendingFiles() {
        for (Committing &group : m_committing)
            group.errors.wait(); // a batch that failed drops its pages, not a thread
    }

    // Takes a converted file; hands the group over when it is full (in pages,
    // or in bytes: past some megabytes one flush more costs little beside
    // the writing) or its first file has waited long enough.
    void Add(BatchFile &file, HeadlessHost &host, WrittenPages &written, BatchReport &report) {
        if (m_gathering->files.empty())
            m_oldest.start();
        m_gathering->files.emplace_back(&file, file.page != nullptr);
        if (file.page)
            m_gathering->pages.Add(std::move(file.page));
        // A group without pages has nothing to wait for (a failed file, or a
        // batch whose pages are committed at once): its files are said now.
        if (m_gathering->pages.Size() == 0 || m_gathering->pages.Size() >= m_pagesPerGroup ||
            m_gathering->pages.Bytes() >= BytesPerGroup ||
            m_oldest.elapsed() >= HeadlessHost::LibraryRowWaitMs)
            HandOver(host, written, report);
    }

    // Commits what waits and says it all (the end of a batch).
    void Finish(HeadlessHost &host, WrittenPages &written, BatchReport &report) {
        while (!m_committing.empty())
            SayOldestCommitted(host, written, report);
        const std::vector<std::optional<FileError>> errors = m_gathering->pages.Commit();
        Say(*m_gathering, errors, host, written, report);
        m_gathering = std::make_unique<Group>();
    }

private:
    struct Group {
        std::vector<std::pair<BatchFile *, bool>> files; // with whether its page waits
        DurableGroup pages;
    };
    struct Committing {
        std::unique_ptr<Group> group;
        std::future<std::vector<std::optional<FileError>>> errors;
    };

    // Without pages to commit (each was committed at once, as when two files
    // of the batch may meet), the files are said at once, in their turn.
    void HandOver(HeadlessHost &host, WrittenPages &written, BatchReport &report) {
        if (m_gathering->pages.Size() == 0) {
            Finish(host, written, report);
            return;
        }
        if (static_cast<int>(m_committing.size()) >= GroupsCommittedAtOnce)
            SayOldestCommitted(host, written, report);
        std::unique_ptr<Group> group = std::exchange(m_gathering, std::make_unique<Group>());
        DurableGroup *pages = &group->pages;
        m_committing.push_back({std::move(group), std::async(std::launch::async,
                                                             [pages] { return pages->Commit(); })});
    }

    void SayOldestCommitted(HeadlessHost &host, WrittenPages &written, BatchReport &report) {
        Committing oldest = std::move(m_committing.front());
        m_committing.pop_front();
        Say(*oldest.group, oldest.errors.get(), host, written, report);
    }

    static void Say(const Group &group, const std::vector<std::optional<FileError>> &errors,
                    HeadlessHost &host, WrittenPages &written, BatchReport &report) {
        size_t page = 0;
        for (const auto &[file, kept] : group.files) {
            const std::optional<FileError> *error = kept ? &errors[page++] : nullptr;
            if (error && *error) {
                file->written = false;
                file->row.reset();
                file->report.NotConvertedAfterAll(**error);
            }
            FinishBatchFile(host, *file, written, report);
        }
        host.AddWaitingLibraryRows();
        ReportLibraryProblems(host, report);
    }

    static constexpr qint64 BytesPerGroup = qint64(32) << 20;
    const int m_pagesPerGroup;
    std::unique_ptr<Group> m_gathering = std::make_unique<Group>();
    std::deque<Committing> m_committing; // oldest first
    QElapsedTimer m_oldest;
};

// One file at a time, in name order: each gets the rule the file before
// handed on, and a page may only be refused for what earlier files wrote.
// Pages are made durable in groups only when no two files meet (see
// CanConvertSideBySide); otherwise each page is in place before the next file.
void ConvertOneAtATime(ApplicationState &app, RowCollectingHost &host,
                       std::vector<BatchFile> &files, bool grouped, const QByteArray &encoding,
                       BatchReport &report) {
    WrittenPages written;
    PendingFiles pending(grouped ? PagesPerGroup(1) : 1);
    ParagraphRule handedOn = app.Options.ParType;
    for (BatchFile &file : files) {
        if (StopSignal() != 0)
            break; // interrupted: no file is begun any more
        const QString conflict = written.ConflictOf(file.output);
        if (!conflict.isEmpty()) {
            file.report.Failed(file.source, conflict);
        } else {
            ConversionOptions options = app.Options;
            options.ParType = handedOn;
            host.TakeChosenParagraphRule(); // nothing of an earlier file stays
            host.RowsFor(&file.row);
            host.KeepPagesIn(grouped ? &file.page : nullptr);
            file.written =
                ConvertOne(app, host, options, file.source, file.output, encoding, file.report);
            host.KeepPagesIn(nullptr);
            host.RowsFor(nullptr);
            file.chosenRule = host.TakeChosenParagraphRule();
        }
        handedOn = HandedOn(file, handedOn);
        pending.Add(file, host, written, report);
    }
    pending.Finish(host, written, report);
}

// Side by side: every worker converts its files with the rule the batch
// starts with, as most files choose their own; when a file's turn comes in
// name order, one that needs the rule handed to it and did not get it is
// converted again with it, before the files after it are finished.
void ConvertSideBySide(ApplicationState &app, HeadlessHost &host, std::vector<BatchFile> &files,
                       int jobs, const QByteArray &encoding, BatchReport &report) {
    const ParagraphRule guessed = app.Options.ParType;
    std::vector<std::unique_ptr<BatchWorker>> workers;
    workers.reserve(static_cast<size_t>(jobs));
    for (int worker = 0; worker < jobs; ++worker)
        workers.push_back(std::make_unique<BatchWorker>(app));
    BatchWorker again(app); // on this thread, for the files converted again
    WrittenPages written;
    const int pagesPerGroup = PagesPerGroup(jobs);
    PendingFiles pending(pagesPerGroup);
    ParagraphRule handedOn = guessed;
    const auto work = [&](int index, int worker) {
        if (StopSignal() != 0)
            return; // interrupted: no file is begun any more
        workers[static_cast<size_t>(worker)]->Convert(files[static_cast<size_t>(index)], guessed,
                                                      encoding);
    };
    const auto finish = [&](int index) {
        BatchFile &file = files[static_cast<size_t>(index)];
        if (StopSignal() == 0 && NeedsTheRuleHandedToIt(file, handedOn))
            again.Convert(file, handedOn, encoding);
        handedOn = HandedOn(file, handedOn);
        AddCounters(app.State.Statistics, file.counted);
        pending.Add(file, host, written, report);
    };
    OrderedParallelFor(static_cast<int>(files.size()), jobs, work, finish, WorkAhead(jobs));
    pending.Finish(host, written, report);
}

// Returns how many pages were written.
int ConvertBatch(ApplicationState &app, RowCollectingHost &host, std::vector<BatchFile> files,
                 const CommandLine &commandLine, BatchReport &report) {
    const int count = static_cast<int>(files.size());
    const int wanted = commandLine.jobs.value_or(QThread::idealThreadCount());
    const bool apart = CanConvertSideBySide(files);
    const int jobs = apart ? std::clamp(wanted, 1, std::max(count, 1)) : 1;
    if (jobs > 1)
        ConvertSideBySide(app, host, files, jobs, commandLine.encoding, report);
    else
        ConvertOneAtATime(app, host, files, apart, commandLine.encoding, report);
    return static_cast<int>(std::count_if(files.begin(), files.end(),
                                          [](const BatchFile &file) { return file.written; }));
}

// The one line of a batch a signal stopped, after the rows of its pages were added.
int ReportInterruption(QTextStream &err, int signal, int pagesWritten) {
    err << "quillmar: interrupted by " << SignalName(signal) << "; " << pagesWritten
        << (pagesWritten == 1 ? " page" : " pages") << " written" << Qt::endl;
    return InterruptedExitStatus(signal);
}

// The start-up settings, with what their load met on standard error. A file
// that could not be read or created (the settings file, a side file, the
// library page) fails the batch, which still converts with the built-in
// contents; corrected values only warn. A library page that could not be
// made gets no rows: they would fail again for the reason already given.
void LoadSettingsOfTheBatch(ApplicationState &app, BatchReport &report) {
    LoadReport loaded;
    LoadStartupSettings(app, loaded);
    const QString page = LibraryPagePath(app.ProgramFolder);
    for (const FileError &error : loaded.FileErrors) {
        report.FailedLine(BatchFailureLine(error));
        if (error.path() == page || error.path() == FileUpdateLock::LockFilePath(page))
            app.Options.Library = false;
    }
    for (const ValueCorrection &correction : loaded.Corrections)
        report.Warn({correction.Text()});
}

} // namespace

int RunHeadlessConversion(const CommandLine &commandLine, QTextStream &out, QTextStream &err) {
    ApplicationState app;
    app.ProgramFolder = ResolveProgramFolder(commandLine.settingsDir);
    BatchReport report{out, err, commandLine.quiet};
    try {
        LoadSettingsOfTheBatch(app, report);
    } catch (const FileError &error) {
        report.Failed(error.path(), error.reason());
    }
    ApplyHeadlessOverrides(app.Options);
    ApplyCommandLineOverrides(commandLine, app.Options);

    const BatchInputs inputs = MatchBatchInputs(commandLine.patterns, DashArgument::StandardInput);
    for (const QString &problem : inputs.problems)
        report.FailedLine(problem);
    const QStringList &sources = inputs.sources;
    if (sources.isEmpty())
        return ExitUsage;
    if (!commandLine.output.isEmpty() && sources.size() != 1) {
        err << "quillmar: --output needs exactly one input file, " << sources.size() << " matched"
            << Qt::endl;
        return ExitUsage;
    }

    app.BatchConversion = true;
    RowCollectingHost host(app, out);
    const int pagesWritten =
        ConvertBatch(app, host, BatchFilesOf(sources, commandLine.output), commandLine, report);
    host.AddWaitingLibraryRows();
    ReportLibraryProblems(host, report);
    app.BatchConversion = false;
    report.ReportOutputFailure();
    if (const int signal = StopSignal())
        return ReportInterruption(err, signal, pagesWritten);
    return BatchExitStatus(sources.size(), report.failures);
}

} // namespace quillmar
