// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

struct stat;

namespace quillmar {

// Writes a file piece by piece into a new file in the target's folder that
// takes the target's place only on Commit, so the old content stays byte for
// byte when anything fails or the writer is dropped before. Where the file
// system allows, the new file has no name until Commit (O_TMPFILE), so not
// even a killed process leaves one behind; elsewhere it is a hidden
// temporary file of Quillmar's naming (see temporaryfiles.h) that is removed
// again. Commit flushes the data to disk, links or renames the new file into
// place in one step and syncs the folder, so the new name survives a power
// cut. Every step is checked.
//
// Whether a target is replaced depends on the type of the file the path leads
// to, not on the path: a regular file is always replaced; a device, FIFO or
// socket (/dev/null, a pipe, /dev/stdout on a terminal) is written to
// directly. A symbolic link is kept: the file it leads to is replaced. A
// replaced file keeps its mode, and its owner and group where the writer may
// give them. A regular file that the writer may not write, or whose mode
// allows nobody to write (0444, also for root), is refused and not replaced.
// Every failure throws FileError naming the target and the system's reason.
//
// Commit is three steps, which a caller that makes many files durable together
// (durablegroup.h) takes itself, in this order: SyncData, Place, and the sync
// of the folder. Until Place the old content stays; a writer dropped before
// it discards the new file.
class AtomicFileWriter {
public:
    explicit AtomicFileWriter(const QString &path);
    ~AtomicFileWriter();
    AtomicFileWriter(const AtomicFileWriter &) = delete;
    AtomicFileWriter &operator=(const AtomicFileWriter &) = delete;

    void Write(QByteArrayView bytes);
    void Commit();

    // The data written so far on disk (or, where the file system needs no
    // flush, in its place): the first step of Commit.
    void SyncData();
    // Puts the new file in the target's place (its data must be on disk
    // first, see SyncData) and closes it; the folder is not synced, so the
    // new name may still be lost in a power cut until SyncFolder.
    void Place();
    // Makes the name Place gave the file survive a power cut.
    void SyncFolder();
    // The target's folder, open, while the writer replaces a file through
    // it; -1 when it writes in place (a device, a FIFO).
    int FolderDescriptor() const { return m_folderFd; }
    const QString &Path() const { return m_path; }
    qint64 BytesWritten() const { return m_written; }

private:
    void OpenInPlace(const QByteArray &path, int extraFlags);
    void OpenReplacement(const QByteArray &target, const struct stat *old);
    bool OpenUnnamed(unsigned mode);
    void OpenNamed(unsigned mode);
    void KeepOwnerAndMode(const struct stat &old);
    void LinkUnnamedFile();
    int LinkUnnamedFileAs(const QByteArray &name) const;
    void RenameIntoPlace();
    [[noreturn]] void Fail(int error);
    void Discard();

    QString m_path;
    QByteArray m_name;      // the target's name in its folder
    QByteArray m_temporary; // the new file's name while it has one
    int m_folderFd = -1;    // the target's folder; -1 when writing in place
    int m_fd = -1;
    qint64 m_written = 0;
    bool m_unnamed = false;  // made with O_TMPFILE, linked on Commit
    bool m_replaces = false; // a file of that name was there when the writer opened
};

} // namespace quillmar
