// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/documentwriter.h"

#include <functional>
#include <memory>

namespace quillmar {

// A page file whose last step, flushing a large page to the disk and putting
// it in place, runs beside the window's thread; the window meanwhile goes on
// repainting and taking input through `whileWaiting`. Errors of the commit
// reach the caller as they would without the second thread.
class BackgroundCommitWriter : public DocumentSink {
public:
    BackgroundCommitWriter(std::unique_ptr<DocumentSink> file, std::function<void()> whileWaiting);

    void Write(QByteArrayView bytes) override;
    void Commit() override;

private:
    std::unique_ptr<DocumentSink> m_file;
    std::function<void()> m_whileWaiting;
};

} // namespace quillmar
