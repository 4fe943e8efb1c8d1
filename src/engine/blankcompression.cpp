// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/inlinetext.h"

#include "platform/textutil.h"

#include <bit>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace quillmar {

namespace {

bool IsChangedBlank(char16_t c) {
    return c == u'\t' || c == 0x00A0;
}

#if defined(__SSE2__)
__m128i LoadChunk(const char16_t *units) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i *>(units));
}

// One bit pair per unit of the eight at `units` that changes: a tab, a
// no-break space, or a space that follows a space; `before` holds the eight
// units one before them.
unsigned ChangedUnits(__m128i chunk, __m128i before) {
    const __m128i space = _mm_set1_epi16(u' ');
    const __m128i changed =
        _mm_or_si128(_mm_cmpeq_epi16(chunk, _mm_set1_epi16(u'\t')),
                     _mm_cmpeq_epi16(chunk, _mm_set1_epi16(static_cast<short>(0x00A0))));
    const __m128i doubled =
        _mm_and_si128(_mm_cmpeq_epi16(chunk, space), _mm_cmpeq_epi16(before, space));
    return static_cast<unsigned>(_mm_movemask_epi8(_mm_or_si128(changed, doubled)));
}

// The same for the eight at `units`, the first of the text: nothing before it.
unsigned ChangedUnitsAtStart(__m128i chunk) {
    // Each unit's predecessor moved one unit up, a unit that is no space first.
    return ChangedUnits(chunk, _mm_or_si128(_mm_slli_si128(chunk, 2), _mm_cvtsi32_si128(1)));
}
#endif

// The index of the first unit at or after `from` that the compression changes
// or drops, or the size: most lines have none, and are then left alone
// without being written to. The unit at `from` is the first of the text or
// follows a unit that is no space.
qsizetype NextChange(const char16_t *data, qsizetype from, qsizetype size) {
    qsizetype i = from;
#if defined(__SSE2__)
    if (size - from >= 8) {
        // The units before the eight are read as eight of their own, one
        // unit back; the unit before `from` is no space, or there is none.
        if (i == 0) {
            const unsigned changed = ChangedUnitsAtStart(LoadChunk(data));
            if (changed != 0)
                return std::countr_zero(changed) / 2;
            i = 8;
        }
        for (; i + 8 <= size; i += 8) {
            const unsigned changed = ChangedUnits(LoadChunk(data + i), LoadChunk(data + i - 1));
            if (changed != 0)
                return i + std::countr_zero(changed) / 2;
        }
        if (i == size)
            return size;
        // The last eight units, some of them already judged unchanged: the
        // line's end is read at once instead of unit by unit.
        const qsizetype last = size - 8;
        const unsigned changed =
            last == 0 ? ChangedUnitsAtStart(LoadChunk(data))
                      : ChangedUnits(LoadChunk(data + last), LoadChunk(data + last - 1));
        return changed != 0 ? last + std::countr_zero(changed) / 2 : size;
    }
#endif
    for (; i < size; ++i) {
        if (IsChangedBlank(data[i]) || (data[i] == u' ' && i > from && data[i - 1] == u' '))
            return i;
    }
    return size;
}

} // namespace

// Tabs and no-break spaces become spaces; every run of spaces becomes one. So
// each run of blanks that holds a change becomes one space (none after a
// space kept before it), and the text between such runs is moved down whole.
void CompressBlanks(QString &line) {
    const qsizetype size = line.size();
    qsizetype i = NextChange(reinterpret_cast<const char16_t *>(line.constData()), 0, size);
    if (i == size)
        return;
    char16_t *data = reinterpret_cast<char16_t *>(line.data());
    const QStringView units(data, size);
    qsizetype out = i;
    while (i < size) {
        // data[i] is a blank that changes: the run of blanks it begins.
        if (out == 0 || data[out - 1] != u' ')
            data[out++] = u' ';
        i = SkipBlankUnits(units, i);
        const qsizetype change = NextChange(data, i, size);
        std::memmove(data + out, data + i, (change - i) * sizeof(char16_t));
        out += change - i;
        i = change;
    }
    line.truncate(out);
}

} // namespace quillmar
