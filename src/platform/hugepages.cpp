// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/hugepages.h"

#include <cstdint>

#include <sys/mman.h>

namespace quillmar {

namespace {

// Huge pages cover 2 MB each; a text smaller than a few of them gains nothing.
constexpr std::uintptr_t HugePageBytes = 2 * 1024 * 1024;
constexpr qsizetype SmallestAdvisedBytes = 4 * HugePageBytes;

} // namespace

void AdviseHugePages(QString &reserved) {
#if defined(MADV_HUGEPAGE)
    const qsizetype bytes = reserved.capacity() * qsizetype(sizeof(char16_t));
    if (bytes < SmallestAdvisedBytes)
        return;
    // Only whole huge pages inside the room can be advised.
    const auto start = reinterpret_cast<std::uintptr_t>(reserved.data());
    const std::uintptr_t first = (start + HugePageBytes - 1) & ~(HugePageBytes - 1);
    const std::uintptr_t end = (start + static_cast<std::uintptr_t>(bytes)) & ~(HugePageBytes - 1);
    if (end > first)
        ::madvise(reinterpret_cast<void *>(first), end - first, MADV_HUGEPAGE);
#else
    (void)reserved;
#endif
}

} // namespace quillmar
