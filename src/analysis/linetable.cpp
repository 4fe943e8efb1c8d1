// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/linetable.h"

namespace quillmar {

void LineTable::AppendAside(QStringView line, const LineFacts &facts) {
    // Packed first, while the size of m_aside is still the index this line will take.
    m_packed.push_back(Packed{quint32(m_aside.size()), Aside, 0, 0, 0, 0, 0, 0});
    m_aside.push_back(Whole{line, facts});
}

} // namespace quillmar
