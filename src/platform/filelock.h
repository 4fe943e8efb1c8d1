// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace quillmar {

// Holds the lock of a file that several processes update (read, change and
// replace as one step) for as long as it lives. The lock is the kernel's
// (flock) on "PATH.lock" beside the file: a process waits, without a time
// limit and without polling, until the one ahead of it is done, and a process
// that dies loses its lock with it, so no lock is ever stale. The lock file
// holds no data and stays in place (removing it would let two processes lock
// two different files of that name); whatever an older version left there
// does not matter. Throws FileError naming the lock file and the system's
// reason when it cannot be opened or locked.
class FileUpdateLock {
public:
    explicit FileUpdateLock(const QString &path);
    ~FileUpdateLock();
    FileUpdateLock(const FileUpdateLock &) = delete;
    FileUpdateLock &operator=(const FileUpdateLock &) = delete;

    // The lock file of a file: its path with ".lock" added.
    static QString LockFilePath(const QString &path);

private:
    int m_descriptor = -1;
};

} // namespace quillmar
