// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/linetable.h"

#include <limits>

namespace quillmar {

void LineTable::Append(QStringView line, const LineFacts &facts) {
    if (!m_base)
        m_base = line.data();
    const auto fits = [](qint64 count) { return count >= 0 && count < Aside; };
    // Counted in addresses, as a view may lie in another text.
    const qint64 bytes = qint64(reinterpret_cast<quintptr>(line.data())) -
                         qint64(reinterpret_cast<quintptr>(m_base));
    const qint64 offset = bytes / qint64(sizeof(QChar));
    const bool packs = line.data() && bytes % qint64(sizeof(QChar)) == 0 && offset >= 0 &&
                       offset <= std::numeric_limits<quint32>::max() && fits(line.size()) &&
                       fits(facts.indent);
    if (!packs) {
        m_packed.push_back(Packed{quint32(m_aside.size()), Aside, 0, 0, 0, 0, 0, 0});
        m_aside.push_back(Whole{line, facts});
        return;
    }
    // The other counts are at most the line's size.
    m_packed.push_back(Packed{quint32(offset), quint16(line.size()), quint16(facts.start),
                              quint16(facts.length), quint16(facts.indent), quint16(facts.letters),
                              quint16(facts.uppers), quint16(facts.words)});
}

} // namespace quillmar
