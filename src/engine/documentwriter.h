// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/atomicfilewriter.h"

#include <QByteArrayView>
#include <QString>

namespace quillmar {

// Where a document delivered to a file goes while the run assembles it: the
// finished part is handed over piece by piece, so a large page is never held
// whole in memory. Nothing is final before Commit.
class DocumentSink {
public:
    virtual ~DocumentSink() = default;
    virtual void Write(QByteArrayView bytes) = 0;
    virtual void Commit() = 0;
};

// The usual target: the file is replaced atomically on Commit.
class FileDocumentWriter : public DocumentSink {
public:
    explicit FileDocumentWriter(const QString &path) : m_file(path) {}
    void Write(QByteArrayView bytes) override { m_file.Write(bytes); }
    void Commit() override { m_file.Commit(); }

private:
    AtomicFileWriter m_file;
};

} // namespace quillmar
