// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/lineindex.h"

#include <bit>
#include <limits>
#include <stdexcept>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace quillmar {

namespace {

// The first index from `i` on whose unit is CR or LF, or `size`: most text
// has no break in a run of eight units, and tabs, which sort below CR, are
// passed with the rest.
qsizetype SkipToBreak(const char16_t *data, qsizetype i, qsizetype size) {
#if defined(__SSE2__)
    const __m128i cr = _mm_set1_epi16(u'\r');
    const __m128i lf = _mm_set1_epi16(u'\n');
    for (; i + 8 <= size; i += 8) {
        const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i *>(data + i));
        const auto breaks = static_cast<unsigned>(_mm_movemask_epi8(
            _mm_or_si128(_mm_cmpeq_epi16(units, cr), _mm_cmpeq_epi16(units, lf))));
        if (breaks != 0)
            return i + std::countr_zero(breaks) / 2;
    }
#endif
    while (i < size && data[i] != u'\r' && data[i] != u'\n')
        ++i;
    return i;
}

} // namespace

LineStarts::LineStarts(QStringView text, const std::function<void()> &pace) : m_text(text) {
    const qsizetype size = text.size();
    if (size >= qsizetype(std::numeric_limits<quint32>::max()))
        throw std::length_error("the text has 4 G characters or more");
    // Room for lines of 16 characters on average, so that the index is not
    // copied as it grows (the old and the new storage at once, beside the
    // whole text) unless its lines are shorter; room never written to is
    // never given pages, so it costs no resident memory.
    m_starts.reserve(static_cast<size_t>(size / 16 + 1));
    const char16_t *data = text.utf16();
    qsizetype start = 0;
    constexpr qsizetype PaceCharacters = 4 * 1024 * 1024;
    qsizetype nextPace = pace ? PaceCharacters : size;
    for (qsizetype i = SkipToBreak(data, 0, size); i < size; i = SkipToBreak(data, i + 1, size)) {
        const char16_t c = data[i];
        if (i >= nextPace) {
            pace();
            nextPace = i + PaceCharacters;
        }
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

void LineStarts::AddEmptyLineIfNone() {
    if (!m_starts.empty())
        return;
    m_starts.push_back(0);
    m_lastEnd = 0;
}

} // namespace quillmar
