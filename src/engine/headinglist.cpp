// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/headinglist.h"

#include <algorithm>

namespace quillmar {

void HeadingList::append(const HeadingEntry &entry) {
    // The line index holds texts under 4 G characters, so offsets fit; a line
    // of 2 G characters or more is not a heading (Maxlength caps them).
    const qsizetype start = entry.text.utf16() - QStringView(m_text).utf16();
    Q_ASSERT(start >= 0 && start + entry.text.size() <= m_text.size());
    Q_ASSERT(entry.text.size() < qsizetype(TickBit));
    m_entries.push_back(
        Place{quint32(start), quint32(entry.text.size()) | (entry.confirmed ? TickBit : 0u)});
    if (m_hasLevels)
        m_levels.push_back(quint8(std::clamp(entry.level, 0, HeadingEntry::MaxLevel)));
}

void HeadingList::SetConfirmed(qsizetype index, bool confirmed) {
    quint32 &value = m_entries[std::size_t(index)].lengthAndTick;
    value = confirmed ? value | TickBit : value & ~TickBit;
}

void HeadingList::SetLevel(qsizetype index, int level) {
    Q_ASSERT(m_hasLevels);
    m_levels[std::size_t(index)] = quint8(std::clamp(level, 0, HeadingEntry::MaxLevel));
}

} // namespace quillmar
