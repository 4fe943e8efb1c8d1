// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace quillmar {

// Writes a file piece by piece into a temporary file beside it that replaces
// the target only on Commit, so the old content stays byte for byte when
// anything fails or the writer is dropped before; the temporary file is then
// removed. Every write, the flush to disk, the close and the rename are
// checked. A target that is not a regular file (a device, FIFO or socket, or
// a path under /dev or /proc such as /dev/stdout) is written to directly and
// never replaced. A symbolic link is kept: the file it leads to is replaced.
// Every failure throws FileError naming the target and the system's reason.
class AtomicFileWriter {
public:
    explicit AtomicFileWriter(const QString &path);
    ~AtomicFileWriter();
    AtomicFileWriter(const AtomicFileWriter &) = delete;
    AtomicFileWriter &operator=(const AtomicFileWriter &) = delete;

    void Write(QByteArrayView bytes);
    void Commit();

private:
    void OpenDirectly(int extraFlags);
    void OpenTemporaryBeside(const QByteArray &target, int mode);
    [[noreturn]] void Fail(int error);
    void Discard();

    QString m_path;
    QByteArray m_target;    // the file that is replaced on Commit
    QByteArray m_temporary; // empty when writing directly
    int m_fd = -1;
};

} // namespace quillmar
