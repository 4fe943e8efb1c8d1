// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/mainwindow/backgroundcommit.h"

#include "ui/common/besidewindow.h"

namespace quillmar {

// Passes each piece of a page straight to the sink it owns, on the caller's thread, and hands only
// the final commit to RunBesideWindow, along with the callback for the wait.
BackgroundCommitWriter::BackgroundCommitWriter(std::unique_ptr<DocumentSink> file,
                                               std::function<void()> whileWaiting)
    : m_file(std::move(file)), m_whileWaiting(std::move(whileWaiting)) {}

void BackgroundCommitWriter::Write(QByteArrayView bytes) {
    m_file->Write(bytes);
}

void BackgroundCommitWriter::Commit() {
    RunBesideWindow([this] { m_file->Commit(); }, m_whileWaiting);
}

} // namespace quillmar
