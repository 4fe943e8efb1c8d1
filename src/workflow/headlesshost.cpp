// SPDX-License-Identifier: GPL-3.0-or-later
#include "workflow/headlesshost.h"

#include "library/librarypage.h"
#include "library/libraryrow.h"
#include "platform/fileerror.h"
#include "platform/fileidentity.h"
#include "platform/interruption.h"
#include "platform/textfile.h"
#include "quillmarversion.h"

#include <cerrno>
#include <cstdio>

namespace quillmar {

// Serves conversions without a window: text, title and output name come from the shared
// application state, and the statistics go back into it. A page goes to a file or to standard
// output. Library rows are queued in memory and written together once the oldest has waited
// LibraryRowWaitMs, which is tested when a row is added and when pending events are processed. The
// queue has no timer, so a batch must end with AddWaitingLibraryRows; failed updates are kept for
// TakeLibraryProblems instead of being thrown.
QString StandardOutputName() {
    return QStringLiteral("standard output");
}

QString ProductCaption() {
    return QStringLiteral("Quillmar v") + QStringLiteral(QUILLMAR_VERSION);
}

HeadlessHost::HeadlessHost(ApplicationState &app, QTextStream &standardOutput)
    : m_app(app), m_stdout(standardOutput) {}

namespace {

// "-o -": the page goes to standard output as it is assembled, without the
// byte-order mark that opens it. A write that fails (a full disk, a closed
// pipe) fails the document.
class StandardOutputWriter : public DocumentSink {
public:
    explicit StandardOutputWriter(QTextStream &messages) : m_messages(messages) {}

    void Write(QByteArrayView bytes) override {
        if (m_first) {
            m_first = false;
            m_messages.flush(); // earlier messages stay in order
            // Only the first block is tested, so the mark has to arrive whole in it: EF BB BF 3C
            // goes out as 3C.
            if (bytes.startsWith("\xEF\xBB\xBF"))
                bytes = bytes.sliced(3);
        }
        const auto size = static_cast<size_t>(bytes.size());
        // Cleared so that Fail cannot report a value left by an earlier call.
        errno = 0;
        if (std::fwrite(bytes.data(), 1, size, stdout) != size)
            Fail();
    }
    void Commit() override {
        errno = 0;
        // fwrite may only have filled the C buffer, so a full disk can first show itself at this
        // flush.
        if (std::fflush(stdout) != 0 || std::ferror(stdout))
            Fail();
    }

private:
    [[noreturn]] void Fail() {
        const int error = errno != 0 ? errno : EIO;
        // The stream's error flag stays set until it is cleared; left on, it would make Commit
        // fail the next document as well.
        std::clearerr(stdout);
        throw FileError(StandardOutputName(), SystemReason(error));
    }

    QTextStream &m_messages;
    bool m_first = true;
};

// An unattended run stops between two writes of its page when a signal asks
// it to; the page, not yet committed, is dropped and the old one stays.
class StoppableDocument : public DocumentSink {
public:
    explicit StoppableDocument(std::unique_ptr<DocumentSink> document)
        : m_document(std::move(document)) {}

    void Write(QByteArrayView bytes) override {
        StopIfInterrupted();
        m_document->Write(bytes);
    }
    void Commit() override { m_document->Commit(); }

private:
    std::unique_ptr<DocumentSink> m_document;
};

// A page of a batch whose commit waits for the others of its group: Commit
// hands the finished writer over instead.
class KeptFileDocument : public DocumentSink {
public:
    KeptFileDocument(const QString &path, std::unique_ptr<AtomicFileWriter> &keeper)
        : m_file(std::make_unique<AtomicFileWriter>(path)), m_keeper(keeper) {}

    void Write(QByteArrayView bytes) override { m_file->Write(bytes); }
    void Commit() override { m_keeper = std::move(m_file); }

private:
    std::unique_ptr<AtomicFileWriter> m_file;
    std::unique_ptr<AtomicFileWriter> &m_keeper;
};

} // namespace

std::unique_ptr<DocumentSink> HeadlessHost::OpenDocument(const QString &path) {
    if (path == QLatin1String("-"))
        return std::make_unique<StoppableDocument>(
            std::make_unique<StandardOutputWriter>(m_stdout));
    if (m_keptPage)
        return std::make_unique<StoppableDocument>(
            std::make_unique<KeptFileDocument>(path, *m_keptPage));
    return std::make_unique<StoppableDocument>(ConversionHost::OpenDocument(path));
}

void HeadlessHost::AddLibraryRow(const QString &outputPath, const QString &title,
                                 const QString &sample) {
    // Standard output, a device or a FIFO is no file to list.
    if (outputPath == QLatin1String("-") || !IsRegularFile(outputPath))
        return;
    try {
        // The clock belongs to the oldest row. Restarting it for every row would let a steady flow
        // of files put off the update again and again.
        if (m_waitingRowLines.isEmpty())
            m_oldestWaitingRow.start();
        m_waitingRowLines += LibraryRowWithSample(outputPath, title, sample);
    } catch (const FileError &error) {
        m_libraryProblems.append(error.message());
    }
    AddLibraryRowsWhenDue();
}

void HeadlessHost::AddLibraryRowsWhenDue() {
    if (!m_waitingRowLines.isEmpty() && m_oldestWaitingRow.elapsed() >= LibraryRowWaitMs)
        AddWaitingLibraryRows();
}

void HeadlessHost::AddWaitingLibraryRows() {
    if (m_waitingRowLines.isEmpty())
        return;
    // The queue is emptied before the write, so rows of a failed update are reported once and not
    // tried again.
    const QStringList rows = std::exchange(m_waitingRowLines, {});
    try {
        AddLibraryRows(LibraryPagePath(m_app.ProgramFolder), rows);
    } catch (const FileError &error) {
        m_libraryProblems.append(error.message());
    }
}

void HeadlessHost::CountDocument(int lines) {
    m_app.State.Statistics.FilesProcessed += 1;
    m_app.State.Statistics.LinesProcessed += lines;
}

void HeadlessHost::AddCharactersToTotal(qint64 characters) {
    m_app.State.Statistics.CharactersProcessed += static_cast<double>(characters);
}

} // namespace quillmar
