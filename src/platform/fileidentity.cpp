// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/fileidentity.h"

#include "platform/fileerror.h"
#include "platform/pathbytes.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace quillmar {

namespace {

// Answers what a path leads to by asking stat, which follows links, so a symbolic link counts as
// its target. The yes-or-no queries and IdentityOf turn every stat failure into false or none,
// whatever its cause. Opening and sizing throw FileError instead, and share one check that the
// target is a regular file.
QString NotRegularReason() {
    return QStringLiteral("not a regular file");
}

void RequireRegular(const struct stat &status, const QString &path) {
    // Folders are tested first: they would fail the next test too, but with the vaguer reason.
    if (S_ISDIR(status.st_mode))
        throw FileError(path, SystemReason(EISDIR));
    if (!S_ISREG(status.st_mode))
        throw FileError(path, NotRegularReason());
}

} // namespace

std::optional<FileIdentity> IdentityOf(const QString &path) {
    struct stat status {};
    if (::stat(PathToBytes(path).constData(), &status) != 0)
        return std::nullopt;
    return FileIdentity{status.st_dev, status.st_ino};
}

bool IsSameFile(const QString &first, const QString &second) {
    const std::optional<FileIdentity> a = IdentityOf(first);
    // Two missing paths both give nullopt, and those compare equal; testing the first keeps them
    // from counting as the same file.
    return a && a == IdentityOf(second);
}

bool IsRegularFile(const QString &path) {
    struct stat status {};
    return ::stat(PathToBytes(path).constData(), &status) == 0 && S_ISREG(status.st_mode);
}

bool IsFolder(const QString &path) {
    struct stat status {};
    return ::stat(PathToBytes(path).constData(), &status) == 0 && S_ISDIR(status.st_mode);
}

int OpenRegularFileForReading(const QString &path) {
    // Non-blocking, so that opening a FIFO does not wait for a writer before
    // it can be refused.
    const int fd = ::open(PathToBytes(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        throw FileError(path, SystemReason(errno));
    struct stat status {};
    // Asking the descriptor, not the path, checks the very file that was opened, even if the path
    // is replaced meanwhile.
    if (::fstat(fd, &status) != 0) {
        // Saved first, since close may change errno.
        const int error = errno;
        ::close(fd);
        throw FileError(path, SystemReason(error));
    }
    try {
        RequireRegular(status, path);
    } catch (...) {
        ::close(fd);
        throw;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    // The caller owns the descriptor and must close it.
    return fd;
}

qint64 RegularFileSize(const QString &path) {
    struct stat status {};
    if (::stat(PathToBytes(path).constData(), &status) != 0)
        throw FileError(path, SystemReason(errno));
    RequireRegular(status, path);
    return static_cast<qint64>(status.st_size);
}

} // namespace quillmar
