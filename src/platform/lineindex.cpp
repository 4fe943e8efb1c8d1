// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/lineindex.h"

#include <limits>
#include <stdexcept>

namespace quillmar {

TLineIndex::TLineIndex(QStringView text) : m_text(text) {
    const qsizetype size = text.size();
    if (size >= qsizetype(std::numeric_limits<quint32>::max()))
        throw std::length_error("the text has 4 G characters or more");
    const char16_t *data = text.utf16();
    qsizetype start = 0;
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = data[i];
        if (c > u'\r' || (c != u'\r' && c != u'\n'))
            continue;
        m_starts.push_back(static_cast<quint32>(start));
        if (c == u'\r' && i + 1 < size && data[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    m_lastEnd = size;
    if (start < size) {
        m_starts.push_back(static_cast<quint32>(start));
    } else if (!m_starts.empty()) {
        // The text ends with a break: the last line ends before it.
        m_lastEnd =
            size - ((size >= 2 && data[size - 2] == u'\r' && data[size - 1] == u'\n') ? 2 : 1);
    }
}

QStringView TLineIndex::operator[](qsizetype index) const {
    const qsizetype start = m_starts[static_cast<size_t>(index)];
    return m_text.sliced(start, EndOf(index) - start);
}

qsizetype TLineIndex::EndOf(qsizetype index) const {
    if (index + 1 == size())
        return m_lastEnd;
    // The next line starts right after this line's break: CR LF, CR or LF.
    const qsizetype next = m_starts[static_cast<size_t>(index + 1)];
    const bool pair = m_text[next - 1] == u'\n' && next >= 2 && m_text[next - 2] == u'\r';
    return next - (pair ? 2 : 1);
}

void TLineIndex::AddEmptyLineIfNone() {
    if (!m_starts.empty())
        return;
    m_starts.push_back(0);
    m_lastEnd = 0;
}

} // namespace quillmar
