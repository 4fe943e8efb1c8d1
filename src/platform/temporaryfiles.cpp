// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/temporaryfiles.h"

#include <QRandomGenerator>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <mutex>
#include <set>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace quillmar {

namespace {

constexpr qsizetype LongestNamePart = 200; // keeps the temporary name within NAME_MAX
constexpr time_t StaleAfterSeconds = time_t{24} * 60 * 60;
constexpr QByteArrayView OwnMark = ".quillmar-";
constexpr QByteArrayView Ending = ".tmp";

// A random 64-bit number in base 36 has 13 digits at most, and fewer than 11
// about once in 5,000 draws: a shorter run is a word of the user's (".bak").
constexpr qsizetype FewestEarlierDigits = 11;

bool IsBase36(QByteArrayView text) {
    return !text.isEmpty() && text.size() <= 13 &&
           std::all_of(text.begin(), text.end(),
                       [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z'); });
}

bool Exists(int folderFd, QByteArrayView name) {
    struct stat status {};
    return ::fstatat(folderFd, name.toByteArray().constData(), &status, AT_SYMLINK_NOFOLLOW) == 0;
}

// ".NAME.quillmar-RANDOM.tmp", or the earlier ".NAME.RANDOM.tmp" beside NAME.
bool IsOwnTemporaryName(int folderFd, QByteArrayView name) {
    if (!name.startsWith('.') || !name.endsWith(Ending))
        return false;
    const QByteArrayView inner = name.sliced(1, name.size() - 1 - Ending.size());
    const qsizetype dot = inner.lastIndexOf('.');
    if (dot <= 0)
        return false;
    const QByteArrayView random = inner.sliced(dot + 1);
    if (random.startsWith(OwnMark.sliced(1)))
        return IsBase36(random.sliced(OwnMark.size() - 1));
    return random.size() >= FewestEarlierDigits && IsBase36(random) &&
           Exists(folderFd, inner.first(dot));
}

bool IsStale(int folderFd, const char *name, time_t now) {
    struct stat status {};
    return ::fstatat(folderFd, name, &status, AT_SYMLINK_NOFOLLOW) == 0 &&
           S_ISREG(status.st_mode) && now - status.st_mtime > StaleAfterSeconds;
}

// What tells a folder from every other, also from one made later under a
// number the file system gave again: its file handle, which holds the inode's
// generation; the device and inode numbers where the file system has none.
std::string FolderIdentity(int folderFd) {
    alignas(file_handle) std::array<char, sizeof(file_handle) + MAX_HANDLE_SZ> storage{};
    auto *handle = reinterpret_cast<file_handle *>(storage.data());
    handle->handle_bytes = MAX_HANDLE_SZ;
    int mount = 0;
    if (::name_to_handle_at(folderFd, "", handle, &mount, AT_EMPTY_PATH) == 0) {
        std::string identity =
            "h" + std::to_string(mount) + ':' + std::to_string(handle->handle_type) + ':';
        identity.append(storage.data() + sizeof(file_handle), handle->handle_bytes);
        return identity;
    }
    struct stat status {};
    if (::fstat(folderFd, &status) != 0)
        return {};
    return "i" + std::to_string(status.st_dev) + ':' + std::to_string(status.st_ino);
}

// The folders already swept by this process. Sweeping changes no result of a
// run, so sharing this between runs and threads only saves the work.
bool FirstVisit(int folderFd) {
    static std::mutex mutex;
    static std::set<std::string> swept;
    const std::string identity = FolderIdentity(folderFd);
    if (identity.empty())
        return false;
    const std::lock_guard<std::mutex> lock(mutex);
    return swept.insert(identity).second;
}

} // namespace

QByteArray TemporaryNameFor(QByteArrayView name) {
    return '.' + name.first(std::min(LongestNamePart, name.size())).toByteArray() +
           OwnMark.toByteArray() +
           QByteArray::number(QRandomGenerator::global()->generate64(), 36) + Ending.toByteArray();
}

void RemoveStaleTemporaryFiles(int folderFd) {
    if (!FirstVisit(folderFd))
        return;
    const int listed = ::openat(folderFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR *folder = listed >= 0 ? ::fdopendir(listed) : nullptr;
    if (!folder) {
        if (listed >= 0)
            ::close(listed);
        return;
    }
    const time_t now = std::time(nullptr);
    while (const dirent *entry = ::readdir(folder)) {
        const QByteArrayView name(entry->d_name);
        if (IsOwnTemporaryName(folderFd, name) && IsStale(folderFd, entry->d_name, now))
            ::unlinkat(folderFd, entry->d_name, 0);
    }
    ::closedir(folder);
}

} // namespace quillmar
