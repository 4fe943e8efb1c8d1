// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <exception>
#include <map>
#include <sys/types.h>
#include <utility>

namespace quillmar {

// How a batch takes the argument "-".
enum class DashArgument { StandardInput, FileName };

// The files a batch converts and what its patterns could not give.
struct BatchInputs {
    // Every match of each pattern in turn (see MatchCommandLinePattern), each
    // file once, without the pages the batch itself will write ("*" beside
    // notes.txt and an earlier notes.html gives notes.txt only).
    QStringList sources;
    // One line per pattern that matched nothing ("PATTERN: no such file") or
    // whose folder could not be listed ("FOLDER: REASON").
    QStringList problems;
};

// The inputs of `quillmar --convert PATTERN...` and of `quillmar PATTERN`,
// which refuse the same things with the same lines.
BatchInputs MatchBatchInputs(const QStringList &patterns, DashArgument dash);

// The pages a batch has written, each with the input it was written from: a
// later input whose page would replace one of them is refused (a.txt and
// a.rtf both giving a.html), on the command line and in the window alike.
class WrittenPages {
public:
    // Why the page `output` must not be written: "its page OUTPUT was already
    // written from SOURCE in this batch; not replaced"; empty when it may.
    QString ConflictOf(const QString &output) const;
    // `output` ("-" is no file) was written from `source`.
    void Note(const QString &output, const QString &source);

private:
    std::map<std::pair<dev_t, ino_t>, QString> m_sources;
};

// A file of a batch that failed, as standard error and the window say it:
// "PATH: REASON" for a file error, the message of any other failure.
QString BatchFailureLine(const std::exception &error);

// Exit status of a batch: 2 when nothing matched, 1 when anything failed
// (a pattern without a match among others, a file, a library row), else 0.
int BatchExitStatus(qsizetype sources, int failures);

} // namespace quillmar
