// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/mainwindow/backgroundcommit.h"

#include <chrono>
#include <future>

namespace quillmar {

BackgroundCommitWriter::BackgroundCommitWriter(std::unique_ptr<DocumentSink> file,
                                               std::function<void()> whileWaiting)
    : m_file(std::move(file)), m_whileWaiting(std::move(whileWaiting)) {}

void BackgroundCommitWriter::Write(QByteArrayView bytes) {
    m_file->Write(bytes);
}

void BackgroundCommitWriter::Commit() {
    using namespace std::chrono_literals;
    std::future<void> committed = std::async(std::launch::async, [this] { m_file->Commit(); });
    while (committed.wait_for(10ms) != std::future_status::ready)
        m_whileWaiting();
    committed.get(); // rethrows a failed commit
}

} // namespace quillmar
