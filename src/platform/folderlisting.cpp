// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/folderlisting.h"

#include "platform/fileerror.h"
#include "platform/pathbytes.h"

#include <cerrno>
#include <cstring>
#include <dirent.h>

namespace quillmar {

// Lists a folder with readdir, whose null result means either the end or an error; errno, cleared
// before each call, tells them apart. An error midway throws away the names read so far.
QStringList FolderEntryNames(const QString &folder) {
    DIR *dir = ::opendir(PathToBytes(folder).constData());
    if (!dir)
        throw FileError(folder, SystemReason(errno));
    QStringList names;
    errno = 0;
    while (const dirent *entry = ::readdir(dir)) {
        if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
            names.append(PathFromBytes(entry->d_name));
        // Converting the name may have set errno, which would pass for a read error at the end.
        errno = 0;
    }
    // Taken before closedir, which may change errno.
    const int error = errno;
    ::closedir(dir);
    if (error != 0)
        throw FileError(folder, SystemReason(error));
    return names;
}

} // namespace quillmar
