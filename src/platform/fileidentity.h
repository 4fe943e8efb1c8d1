// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>
#include <sys/types.h>

namespace quillmar {

// What names a file on its file system, whatever path or link leads there.
struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    friend bool operator==(const FileIdentity &, const FileIdentity &) = default;
};

// The file a path leads to after following links; none when it does not exist.
std::optional<FileIdentity> IdentityOf(const QString &path);

// True when both paths lead to one existing file (also through hard or symbolic links).
bool IsSameFile(const QString &first, const QString &second);

// True when the path leads to a regular file.
bool IsRegularFile(const QString &path);

// True when the path leads to a folder.
bool IsFolder(const QString &path);

// Opens a regular file for reading and returns its descriptor. Throws
// FileError naming the path: the system's reason, or "not a regular file" for
// a FIFO, device or socket, which is never waited on.
int OpenRegularFileForReading(const QString &path);

// The size of the regular file a path leads to. Throws FileError.
qint64 RegularFileSize(const QString &path);

} // namespace quillmar
