// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/filelock.h"

#include "platform/fileerror.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace quillmar {

namespace {

// Read access is all flock needs, so a lock file another user created, or one
// on a file system mounted read-only, still serves. O_NONBLOCK keeps a FIFO in
// its place from blocking the open; it does not make flock give up.
int OpenLockFile(const QString &lockPath) {
    const QByteArray name = QFile::encodeName(lockPath);
    const int descriptor =
        ::open(name.constData(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0666);
    if (descriptor < 0)
        throw FileError(lockPath, SystemReason(errno));
    return descriptor;
}

// Waits for the lock; a signal that interrupts the wait does not end it.
void LockExclusively(int descriptor, const QString &lockPath) {
    while (::flock(descriptor, LOCK_EX) != 0) {
        if (errno == EINTR)
            continue;
        const int error = errno;
        ::close(descriptor);
        throw FileError(lockPath, SystemReason(error));
    }
}

} // namespace

QString FileUpdateLock::LockFilePath(const QString &path) {
    return path + QStringLiteral(".lock");
}

FileUpdateLock::FileUpdateLock(const QString &path) {
    const QString lockPath = LockFilePath(path);
    const int descriptor = OpenLockFile(lockPath);
    LockExclusively(descriptor, lockPath);
    m_descriptor = descriptor;
}

// Closing the only descriptor of the open file releases the lock.
FileUpdateLock::~FileUpdateLock() {
    ::close(m_descriptor);
}

} // namespace quillmar
