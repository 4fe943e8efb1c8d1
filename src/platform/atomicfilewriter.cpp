// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/atomicfilewriter.h"

#include "platform/fileerror.h"
#include "platform/pathbytes.h"

#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>

namespace quillmar {

namespace {

// Saves a file by writing to a temporary file in the target's folder and renaming it over the
// target. The constructor picks the route: a new or ordinary file gets a temporary one, while
// devices and system paths are opened in place with m_temporary left empty, which is how Commit
// and Discard tell the two apart. Write may be called repeatedly before one Commit; after that
// m_fd is -1 and further calls fail with EBADF.
constexpr int NewFileMode = 0666;          // narrowed by the umask, like any new file
constexpr qsizetype LongestNamePart = 200; // keeps the temporary name within NAME_MAX

// Device files and the process's own descriptors are written in place even
// when they lead to a regular file (/dev/stdout redirected to a file).
bool IsSystemFolderPath(const QByteArray &path) {
    return path.startsWith("/dev/") || path.startsWith("/proc/");
}

QByteArray ResolvedTarget(const QByteArray &path) {
    char resolved[PATH_MAX];
    return ::realpath(path.constData(), resolved) ? QByteArray(resolved) : path;
}

// The name stays in the target's folder because rename cannot cross file systems. "a/page.html"
// gives "a/.page.html.", up to 13 random base-36 digits and ".tmp". A path without a slash has
// slash = -1, hence an empty folder part.
QByteArray TemporaryName(const QByteArray &target) {
    const qsizetype slash = target.lastIndexOf('/');
    const QByteArray folder = target.first(slash + 1);
    const QByteArray name =
        target.sliced(slash + 1).first(std::min(LongestNamePart, target.size() - slash - 1));
    return folder + '.' + name + '.' +
           QByteArray::number(QRandomGenerator::global()->generate64(), 36) + ".tmp";
}

} // namespace

AtomicFileWriter::AtomicFileWriter(const QString &path) : m_path(path) {
    const QByteArray bytes = PathToBytes(path);
    struct stat status {};
    if (::stat(bytes.constData(), &status) != 0) {
        if (errno != ENOENT)
            throw FileError(path, SystemReason(errno));
        m_target = bytes;
        OpenTemporaryBeside(bytes, NewFileMode);
        return;
    }
    if (S_ISDIR(status.st_mode))
        throw FileError(path, SystemReason(EISDIR));
    m_target = bytes;
    if (!S_ISREG(status.st_mode))
        OpenDirectly(0);
    else if (::faccessat(AT_FDCWD, bytes.constData(), W_OK, AT_EACCESS) != 0)
        throw FileError(path, SystemReason(errno)); // a read-only file is not replaced
    else if (IsSystemFolderPath(bytes))
        OpenDirectly(O_TRUNC);
    else
        OpenTemporaryBeside(ResolvedTarget(bytes), status.st_mode & 07777);
}

AtomicFileWriter::~AtomicFileWriter() {
    Discard();
}

void AtomicFileWriter::OpenDirectly(int extraFlags) {
    m_fd = ::open(m_target.constData(), O_WRONLY | O_CLOEXEC | extraFlags);
    if (m_fd < 0)
        throw FileError(m_path, SystemReason(errno));
}

void AtomicFileWriter::OpenTemporaryBeside(const QByteArray &target, int mode) {
    m_target = target;
    // O_EXCL refuses a name that already exists, so a collision leads to another random name
    // instead of overwriting a file.
    for (int attempt = 0; attempt < 100 && m_fd < 0; ++attempt) {
        m_temporary = TemporaryName(target);
        m_fd = ::open(m_temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (m_fd < 0 && errno != EEXIST) {
            // Saved first, since clearing the name may change errno.
            const int error = errno;
            m_temporary.clear();
            throw FileError(m_path, SystemReason(error));
        }
    }
    if (m_fd < 0) {
        m_temporary.clear();
        throw FileError(m_path, SystemReason(EEXIST));
    }
    if (mode != NewFileMode)
        ::fchmod(m_fd, static_cast<mode_t>(mode)); // an existing file keeps its permissions
}

void AtomicFileWriter::Write(QByteArrayView bytes) {
    if (m_fd < 0)
        Fail(EBADF);
    const char *data = bytes.data();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(m_fd, data, static_cast<size_t>(left));
        if (written < 0 && errno == EINTR)
            continue;
        // A zero return with bytes left is reported as a full disk; retrying it could loop
        // forever. A short write just advances: 4 of 10 bytes written leaves 6 for the next round.
        if (written <= 0)
            Fail(written < 0 ? errno : ENOSPC);
        data += written;
        left -= written;
    }
}

void AtomicFileWriter::Commit() {
    if (m_fd < 0)
        Fail(EBADF);
    // The data must be on disk before the name points to it, or a crash could
    // leave an empty page where the old one was.
    if (!m_temporary.isEmpty() && ::fdatasync(m_fd) != 0 && errno != EINVAL)
        Fail(errno);
    // Taken out of m_fd before closing, so that Discard cannot close the same descriptor again if
    // close reports an error.
    const int fd = std::exchange(m_fd, -1);
    if (::close(fd) != 0 && errno != EINTR)
        Fail(errno);
    if (m_temporary.isEmpty())
        return;
    if (::rename(m_temporary.constData(), m_target.constData()) != 0)
        Fail(errno);
    // Only now is the name forgotten: after a failed rename Fail still needs it to delete the
    // temporary file.
    m_temporary.clear();
}

// The error arrives by value, so the close and unlink in Discard cannot overwrite it.
void AtomicFileWriter::Fail(int error) {
    Discard();
    throw FileError(m_path, SystemReason(error));
}

// Both members are reset as they are released, so the destructor does nothing more after Fail or a
// completed Commit.
void AtomicFileWriter::Discard() {
    if (m_fd >= 0)
        ::close(std::exchange(m_fd, -1));
    if (!m_temporary.isEmpty())
        ::unlink(std::exchange(m_temporary, QByteArray()).constData());
}

} // namespace quillmar
