// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLockFile>
#include <QString>

namespace quillmar {

// Holds the lock of a file that several processes update (read, change and
// replace as one step) for as long as it lives: a "PATH.lock" file beside it.
// A lock left by a process that died is taken over. Throws FileError naming
// the file when the lock cannot be had within the waiting time.
class FileUpdateLock {
public:
    explicit FileUpdateLock(const QString &path, int waitMilliseconds = 60000);
    FileUpdateLock(const FileUpdateLock &) = delete;
    FileUpdateLock &operator=(const FileUpdateLock &) = delete;

private:
    QLockFile m_lock;
};

} // namespace quillmar
