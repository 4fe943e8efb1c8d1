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
class AtomicFileWriter {
public:
    explicit AtomicFileWriter(const QString &path);
    ~AtomicFileWriter();
    AtomicFileWriter(const AtomicFileWriter &) = delete;
    AtomicFileWriter &operator=(const AtomicFileWriter &) = delete;

    void Write(QByteArrayView bytes);
    void Commit();

private:
    void OpenInPlace(const QByteArray &path, int extraFlags);
    void OpenReplacement(const QByteArray &target, const struct stat *old);
    bool OpenUnnamed(unsigned mode);
    void OpenNamed(unsigned mode);
    void KeepOwnerAndMode(const struct stat &old);
    void LinkUnnamedFile();
    int LinkUnnamedFileAs(const QByteArray &name) const;
    void RenameIntoPlace();
    void SyncFolder();
    [[noreturn]] void Fail(int error);
    void Discard();

    QString m_path;
    QByteArray m_name;      // the target's name in its folder
    QByteArray m_temporary; // the new file's name while it has one
    int m_folderFd = -1;    // the target's folder; -1 when writing in place
    int m_fd = -1;
    bool m_unnamed = false;  // made with O_TMPFILE, linked on Commit
    bool m_replaces = false; // a file of that name was there when the writer opened
};

} // namespace quillmar
