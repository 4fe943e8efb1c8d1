// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/filelock.h"

#include "platform/fileerror.h"

#include <cerrno>

namespace quillmar {

namespace {

// Takes the lock in the constructor or throws, so a FileUpdateLock that exists has acquired it;
// its QLockFile member releases it on destruction. The error names the guarded file, not the
// ".lock" file beside it.
QString LockFailureReason(QLockFile::LockError error) {
    switch (error) {
    case QLockFile::LockFailedError:
        return QStringLiteral("still locked by another process, try again");
    case QLockFile::PermissionError:
        return SystemReason(EACCES);
    case QLockFile::NoError:
    case QLockFile::UnknownError:
        break;
    }
    return QStringLiteral("the lock file could not be created");
}

} // namespace

FileUpdateLock::FileUpdateLock(const QString &path, int waitMilliseconds)
    : m_lock(path + QStringLiteral(".lock")) {
    // Zero tries once without waiting; a negative time makes QLockFile wait without limit.
    if (!m_lock.tryLock(waitMilliseconds))
        throw FileError(path, LockFailureReason(m_lock.error()));
}

} // namespace quillmar
