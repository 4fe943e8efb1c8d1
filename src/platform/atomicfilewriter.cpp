// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/atomicfilewriter.h"

#include "platform/fileerror.h"
#include "platform/namedtemporaries.h"
#include "platform/pathbytes.h"
#include "platform/temporaryfiles.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>

namespace quillmar {

namespace {

constexpr unsigned NewFileMode = 0666; // narrowed by the umask, like any new file
constexpr int NamingAttempts = 100;

// The name of the regular file `status` describes, links resolved; none when
// no name leads there (a deleted file reached through /proc/self/fd).
std::optional<QByteArray> NameOfFile(const QByteArray &path, const struct stat &status) {
    char resolved[PATH_MAX];
    if (!::realpath(path.constData(), resolved))
        return std::nullopt;
    struct stat found {};
    if (::stat(resolved, &found) != 0 || found.st_dev != status.st_dev ||
        found.st_ino != status.st_ino)
        return std::nullopt;
    return QByteArray(resolved);
}

// Root may write any file, but a mode that allows nobody to write says the
// file is to stay as it is.
void RefuseReadOnly(const QString &path, const QByteArray &bytes, const struct stat &status) {
    if ((status.st_mode & 0222) == 0)
        throw FileError(path, QStringLiteral("the file is read-only (mode %1); not replaced")
                                  .arg(status.st_mode & 07777, 4, 8, QLatin1Char('0')));
    if (::faccessat(AT_FDCWD, bytes.constData(), W_OK, AT_EACCESS) != 0)
        throw FileError(path, SystemReason(errno));
}

// The folder, open to make files in and to sync; a folder that may be
// written but not read is only made files in (the sync is then skipped).
int OpenFolder(const QByteArray &folder) {
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0 || errno != EACCES)
        return fd;
    return ::open(folder.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
}

QByteArray FolderOf(const QByteArray &target) {
    const qsizetype slash = target.lastIndexOf('/');
    if (slash < 0)
        return ".";
    return slash == 0 ? QByteArray("/") : target.first(slash);
}

} // namespace

AtomicFileWriter::AtomicFileWriter(const QString &path) : m_path(path) {
    const QByteArray bytes = PathToBytes(path);
    struct stat status {};
    if (::stat(bytes.constData(), &status) != 0) {
        if (errno != ENOENT)
            throw FileError(path, SystemReason(errno));
        OpenReplacement(bytes, nullptr);
        return;
    }
    if (S_ISDIR(status.st_mode))
        throw FileError(path, SystemReason(EISDIR));
    if (!S_ISREG(status.st_mode)) {
        OpenInPlace(bytes, 0);
        return;
    }
    RefuseReadOnly(path, bytes, status);
    if (const std::optional<QByteArray> name = NameOfFile(bytes, status))
        OpenReplacement(*name, &status);
    else
        OpenInPlace(bytes, O_TRUNC); // there is no name to give a new file
}

AtomicFileWriter::~AtomicFileWriter() {
    Discard();
}

void AtomicFileWriter::OpenInPlace(const QByteArray &path, int extraFlags) {
    m_fd = ::open(path.constData(), O_WRONLY | O_CLOEXEC | extraFlags);
    if (m_fd < 0)
        throw FileError(m_path, SystemReason(errno));
}

void AtomicFileWriter::OpenReplacement(const QByteArray &target, const struct stat *old) {
    m_name = target.sliced(target.lastIndexOf('/') + 1);
    if (m_name.isEmpty())
        throw FileError(m_path, SystemReason(EISDIR));
    m_folderFd = OpenFolder(FolderOf(target));
    if (m_folderFd < 0)
        throw FileError(m_path, SystemReason(errno));
    RemoveStaleTemporaryFiles(m_folderFd);
    m_replaces = old != nullptr;
    const unsigned mode = old ? old->st_mode & 07777 : NewFileMode;
    try {
        if (!OpenUnnamed(mode))
            OpenNamed(mode);
    } catch (...) {
        Discard();
        throw;
    }
    if (old)
        KeepOwnerAndMode(*old);
}

// False when the file system makes no unnamed files.
bool AtomicFileWriter::OpenUnnamed(unsigned mode) {
    m_fd = ::openat(m_folderFd, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, mode);
    if (m_fd >= 0) {
        m_unnamed = true;
        return true;
    }
    if (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL)
        return false;
    throw FileError(m_path, SystemReason(errno));
}

void AtomicFileWriter::OpenNamed(unsigned mode) {
    for (int attempt = 0; attempt < NamingAttempts && m_fd < 0; ++attempt) {
        const QByteArray name = TemporaryNameFor(m_name);
        m_fd = NamedTemporaries::Make(m_folderFd, name, [&] {
            return ::openat(m_folderFd, name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                            mode);
        });
        if (m_fd >= 0)
            m_temporary = name;
        else if (errno != EEXIST)
            throw FileError(m_path, SystemReason(errno));
    }
    if (m_fd < 0)
        throw FileError(m_path, SystemReason(EEXIST));
}

// The new file gets the old one's owner and group only where the writer may
// give them (root; anyone else keeps the group where it is one of the
// writer's); the mode goes last, as a change of owner clears the set-ID bits.
void AtomicFileWriter::KeepOwnerAndMode(const struct stat &old) {
    struct stat made {};
    if (::fstat(m_fd, &made) != 0)
        Fail(errno);
    if ((made.st_uid != old.st_uid || made.st_gid != old.st_gid) &&
        ::fchown(m_fd, old.st_uid, old.st_gid) != 0) {
        if (errno != EPERM)
            Fail(errno);
        if (made.st_gid != old.st_gid && ::fchown(m_fd, static_cast<uid_t>(-1), old.st_gid) != 0 &&
            errno != EPERM)
            Fail(errno);
    }
    if (::fchmod(m_fd, old.st_mode & 07777) != 0)
        Fail(errno);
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
        if (written <= 0)
            Fail(written < 0 ? errno : ENOSPC);
        data += written;
        left -= written;
        m_written += written;
    }
}

void AtomicFileWriter::Commit() {
    SyncData();
    Place();
    SyncFolder();
    Discard();
}

// The data must be on disk before the name points to it, or a crash could
// leave an empty page where the old one was.
void AtomicFileWriter::SyncData() {
    if (m_fd < 0)
        Fail(EBADF);
    if (m_folderFd >= 0 && ::fdatasync(m_fd) != 0 && errno != EINVAL)
        Fail(errno);
}

void AtomicFileWriter::Place() {
    if (m_fd < 0)
        Fail(EBADF);
    if (m_folderFd < 0) {
        if (::close(std::exchange(m_fd, -1)) != 0 && errno != EINTR)
            Fail(errno);
        return;
    }
    if (m_unnamed) {
        LinkUnnamedFile();
        ::close(std::exchange(m_fd, -1)); // the data is on disk and in place
    } else {
        if (::close(std::exchange(m_fd, -1)) != 0 && errno != EINTR)
            Fail(errno);
        RenameIntoPlace();
    }
}

// A new name is linked straight to the file; an existing file is replaced in
// one step by a rename from a temporary name, which the file has only for
// that moment.
void AtomicFileWriter::LinkUnnamedFile() {
    if (!m_replaces) {
        if (LinkUnnamedFileAs(m_name) == 0)
            return;
        if (errno != EEXIST) // made meanwhile: replaced as any existing file
            Fail(errno);
    }
    for (int attempt = 0; attempt < NamingAttempts && m_temporary.isEmpty(); ++attempt) {
        const QByteArray name = TemporaryNameFor(m_name);
        if (NamedTemporaries::Make(m_folderFd, name, [&] { return LinkUnnamedFileAs(name); }) == 0)
            m_temporary = name;
        else if (errno != EEXIST)
            Fail(errno);
    }
    if (m_temporary.isEmpty())
        Fail(EEXIST);
    RenameIntoPlace();
}

// Through /proc/self/fd, which needs no privilege; AT_EMPTY_PATH where /proc
// is missing.
int AtomicFileWriter::LinkUnnamedFileAs(const QByteArray &name) const {
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(m_fd);
    if (::linkat(AT_FDCWD, self.constData(), m_folderFd, name.constData(), AT_SYMLINK_FOLLOW) == 0)
        return 0;
    if (errno != ENOENT)
        return -1;
    if (::linkat(m_fd, "", m_folderFd, name.constData(), AT_EMPTY_PATH) == 0)
        return 0;
    errno = ENOENT;
    return -1;
}

void AtomicFileWriter::RenameIntoPlace() {
    if (NamedTemporaries::RenameOver(m_folderFd, m_temporary, m_name) != 0)
        Fail(errno);
    m_temporary.clear();
}

// Without it, a power cut soon after could bring the old file back. A folder
// that could only be opened to make files in (O_PATH) cannot be synced.
void AtomicFileWriter::SyncFolder() {
    if (m_folderFd >= 0 && ::fsync(m_folderFd) != 0 && errno != EBADF && errno != EINVAL)
        Fail(errno);
}

// The error arrives by value, so the close and unlink in Discard cannot overwrite it.
void AtomicFileWriter::Fail(int error) {
    Discard();
    throw FileError(m_path, SystemReason(error));
}

void AtomicFileWriter::Discard() {
    if (m_fd >= 0)
        ::close(std::exchange(m_fd, -1));
    if (!m_temporary.isEmpty())
        NamedTemporaries::Remove(m_folderFd, std::exchange(m_temporary, QByteArray()));
    if (m_folderFd >= 0)
        ::close(std::exchange(m_folderFd, -1));
}

} // namespace quillmar
