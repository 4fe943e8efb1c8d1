// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/durablegroup.h"

#include <linux/magic.h>
#include <map>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <unistd.h>

#include <utility>

namespace quillmar {

namespace {

using FolderKey = std::pair<dev_t, ino_t>;

// File systems whose syncfs writes the data of every file and commits the
// journal with one flush of the disk. Elsewhere (FUSE, network file
// systems, overlays) syncfs may do less, and each file is synced on its own.
bool SyncsWholeFileSystem(int folder) {
    struct statfs system {};
    if (::fstatfs(folder, &system) != 0)
        return false;
    switch (static_cast<unsigned long>(system.f_type)) {
    case EXT4_SUPER_MAGIC: // ext2 and ext3 too
    case XFS_SUPER_MAGIC:
    case BTRFS_SUPER_MAGIC:
    case F2FS_SUPER_MAGIC:
    case TMPFS_MAGIC:
        return true;
    default:
        return false;
    }
}

std::optional<FolderKey> KeyOf(int folder) {
    struct stat status {};
    if (folder < 0 || ::fstat(folder, &status) != 0)
        return std::nullopt;
    return FolderKey{status.st_dev, status.st_ino};
}

// Runs the step and keeps its error for the file.
template <typename Step> void Try(std::optional<FileError> &error, Step step) {
    if (error)
        return;
    try {
        step();
    } catch (const FileError &failure) {
        error = failure;
    }
}

} // namespace

void DurableGroup::Add(std::unique_ptr<AtomicFileWriter> file) {
    m_bytes += file->BytesWritten();
    m_files.push_back(std::move(file));
}

std::vector<std::optional<FileError>> DurableGroup::Commit() {
    const std::vector<std::unique_ptr<AtomicFileWriter>> files = std::exchange(m_files, {});
    m_bytes = 0;
    std::vector<std::optional<FileError>> errors(files.size());
    std::vector<std::optional<FolderKey>> folders(files.size());
    // One syncfs per file system, after every file of the group was written;
    // a file system that cannot (or whose sync fails) has each file synced,
    // which also names the file whose data could not be written.
    std::map<dev_t, bool> syncedWhole;
    for (size_t i = 0; i < files.size(); ++i) {
        const int folder = files[i]->FolderDescriptor();
        folders[i] = KeyOf(folder);
        if (folders[i] && !syncedWhole.contains(folders[i]->first))
            syncedWhole[folders[i]->first] = SyncsWholeFileSystem(folder) && ::syncfs(folder) == 0;
        if (!folders[i] || !syncedWhole[folders[i]->first])
            Try(errors[i], [&] { files[i]->SyncData(); });
    }
    for (size_t i = 0; i < files.size(); ++i)
        Try(errors[i], [&] { files[i]->Place(); });
    // Each folder once, through the first file placed in it.
    std::map<FolderKey, std::optional<FileError>> folderErrors;
    for (size_t i = 0; i < files.size(); ++i) {
        if (errors[i] || !folders[i])
            continue;
        const auto [entry, first] = folderErrors.try_emplace(*folders[i]);
        if (first)
            Try(entry->second, [&] { files[i]->SyncFolder(); });
        if (entry->second)
            errors[i] = FileError(files[i]->Path(), entry->second->reason());
    }
    return errors;
}

} // namespace quillmar
