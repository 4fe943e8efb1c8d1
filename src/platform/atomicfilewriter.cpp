// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/atomicfilewriter.h"

#include "platform/fileerror.h"

#include <QFileInfo>

#include <cerrno>

namespace quillmar {

TAtomicFileWriter::TAtomicFileWriter(const QString &path) : m_path(path), m_file(path) {
    if (QFileInfo(path).isDir())
        throw TFileError(path, SystemReason(EISDIR));
    if (!m_file.open(QIODevice::WriteOnly))
        throw TFileError(path, m_file.errorString());
}

void TAtomicFileWriter::Write(QByteArrayView bytes) {
    if (m_file.write(bytes.data(), bytes.size()) != bytes.size())
        Fail();
}

void TAtomicFileWriter::Commit() {
    if (!m_file.commit())
        throw TFileError(m_path, m_file.errorString());
}

void TAtomicFileWriter::Fail() {
    const QString reason = m_file.errorString();
    m_file.cancelWriting();
    throw TFileError(m_path, reason);
}

} // namespace quillmar
