// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/atomicfilewriter.h"
#include "platform/fileerror.h"

#include <memory>
#include <optional>
#include <vector>

namespace quillmar {

// Files written but not yet in place, made durable together: where each
// would cost a flush of the disk of its own (many small pages of a batch),
// the group costs one flush before the new files take their names and one
// after. The order of AtomicFileWriter::Commit holds for every file: its
// data is on disk before its name leads to it, and its name is on disk when
// Commit returns.
class DurableGroup {
public:
    // Takes a writer whose last Write is done; it is committed by Commit.
    void Add(std::unique_ptr<AtomicFileWriter> file);
    int Size() const { return static_cast<int>(m_files.size()); }
    // What the files of the group hold, in bytes.
    qint64 Bytes() const { return m_bytes; }

    // Makes every file durable and puts it in place, then empties the group.
    // Returns, in the order added, the error of each file that failed (none
    // for a file in place and on disk); a file that failed before its Place
    // leaves the old content as it was.
    std::vector<std::optional<FileError>> Commit();

private:
    std::vector<std::unique_ptr<AtomicFileWriter>> m_files;
    qint64 m_bytes = 0;
};

} // namespace quillmar
