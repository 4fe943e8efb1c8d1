// SPDX-License-Identifier: GPL-3.0-or-later
#include "workflow/batchinputs.h"

#include "platform/fileerror.h"
#include "platform/fileidentity.h"
#include "platform/pathbytes.h"
#include "workflow/batchconversion.h"
#include "workflow/commandline.h"

#include <algorithm>
#include <map>
#include <optional>
#include <utility>

namespace quillmar {

namespace {

using FileKey = std::pair<dev_t, ino_t>;

// Device and inode stand for the file itself, so hard links and different spellings of one path
// give equal keys. "-" and a path without an identity have none.
std::optional<FileKey> KeyOf(const QString &path) {
    if (path == QLatin1String("-"))
        return std::nullopt;
    const std::optional<FileIdentity> identity = IdentityOf(path);
    if (!identity)
        return std::nullopt;
    return FileKey{identity->device, identity->inode};
}

// The matches without the pages the batch itself will write. A page that is
// its own source's page stays, to be refused as such.
QStringList WithoutPagesOfTheBatch(const QStringList &sources) {
    // Only a page that already has an identity gets an entry; one still to be created cannot be
    // among the matches.
    std::map<FileKey, QStringList> writers; // page -> sources writing it
    for (const QString &source : sources) {
        if (const std::optional<FileKey> page =
                source == QLatin1String("-") ? std::nullopt : KeyOf(BatchOutputName(source)))
            writers[*page].append(source);
    }
    QStringList inputs;
    for (const QString &source : sources) {
        const std::optional<FileKey> identity = KeyOf(source);
        const auto page = identity ? writers.find(*identity) : writers.end();
        // With a.txt and a.html both matched, a.html is written by both, and the writer a.txt
        // drops it. With a.html alone, its only writer is itself and it stays.
        const bool writtenByAnother =
            page != writers.end() &&
            std::any_of(page->second.begin(), page->second.end(),
                        [&](const QString &writer) { return writer != source; });
        if (!writtenByAnother)
            inputs.append(source);
    }
    return inputs;
}

} // namespace

BatchInputs MatchBatchInputs(const QStringList &patterns, DashArgument dash) {
    BatchInputs inputs;
    for (const QString &pattern : patterns) {
        if (pattern == QLatin1String("-") && dash == DashArgument::StandardInput) {
            inputs.sources.append(pattern);
            continue;
        }
        try {
            const QStringList matches = MatchCommandLinePattern(pattern);
            if (matches.isEmpty())
                inputs.problems.append(DisplayPath(pattern) + QStringLiteral(": no such file"));
            inputs.sources += matches;
        } catch (const FileError &error) {
            // A folder that cannot be listed costs only its own pattern; the loop goes on with the
            // next.
            inputs.problems.append(BatchFailureLine(error));
        }
    }
    inputs.sources.removeDuplicates(); // a file two patterns match is converted once
    // Runs after all patterns are gathered, since a page one pattern matched may belong to a
    // source that a later one names.
    inputs.sources = WithoutPagesOfTheBatch(inputs.sources);
    return inputs;
}

// Looks the output up by its identity on disk at the time of the call, so a page that does not
// exist yet conflicts with nothing.
QString WrittenPages::ConflictOf(const QString &output) const {
    const std::optional<FileKey> key = KeyOf(output);
    const auto earlier = key ? m_sources.find(*key) : m_sources.end();
    if (earlier == m_sources.end())
        return {};
    return QStringLiteral("its page ") + DisplayPath(output) +
           QStringLiteral(" was already written from ") + DisplayPath(earlier->second) +
           QStringLiteral(" in this batch; not replaced");
}

// Call this once the page is in place: before that it has no key and nothing is recorded. For a
// page noted twice, emplace keeps the first source.
void WrittenPages::Note(const QString &output, const QString &source) {
    if (const std::optional<FileKey> key = KeyOf(output))
        m_sources.emplace(*key, source);
}

QString BatchFailureLine(const std::exception &error) {
    if (const auto *fileError = dynamic_cast<const FileError *>(&error))
        return DisplayPath(fileError->path()) + QStringLiteral(": ") + fileError->reason();
    return ErrorMessage(error);
}

// The empty case is tested first, so a lone pattern without a match gives ExitUsage although it
// counted as a failure; beside one good source it gives ExitFailed.
int BatchExitStatus(qsizetype sources, int failures) {
    if (sources == 0)
        return ExitUsage;
    return failures == 0 ? ExitOk : ExitFailed;
}

} // namespace quillmar
