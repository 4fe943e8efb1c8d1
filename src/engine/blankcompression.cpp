// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/inlinetext.h"

#include <bit>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace quillmar {

namespace {

bool IsChangedBlank(char16_t c) {
    return c == u'\t' || c == 0x00A0;
}

#if defined(__SSE2__)
// One bit pair per unit of the eight that changes: a tab, a no-break space,
// or a space that follows a space (the unit before the eight is judged by
// `previousWasSpace`).
unsigned ChangedUnits(__m128i chunk, bool previousWasSpace) {
    const __m128i spaces = _mm_cmpeq_epi16(chunk, _mm_set1_epi16(u' '));
    const __m128i changed =
        _mm_or_si128(_mm_cmpeq_epi16(chunk, _mm_set1_epi16(u'\t')),
                     _mm_cmpeq_epi16(chunk, _mm_set1_epi16(static_cast<short>(0x00A0))));
    // Each unit's space mask moved one unit up, the previous unit's flag first.
    const __m128i before =
        _mm_or_si128(_mm_slli_si128(spaces, 2), _mm_cvtsi32_si128(previousWasSpace ? 0xFFFF : 0));
    return static_cast<unsigned>(
        _mm_movemask_epi8(_mm_or_si128(changed, _mm_and_si128(spaces, before))));
}

bool ChunkIsKept(__m128i chunk, bool previousWasSpace) {
    return ChangedUnits(chunk, previousWasSpace) == 0;
}

__m128i LoadChunk(const char16_t *units) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i *>(units));
}
#endif

// The index of the first unit the compression changes or drops, or the size:
// most lines have none, and are then left alone without being written to.
qsizetype FirstChange(const char16_t *data, qsizetype size) {
    qsizetype i = 0;
#if defined(__SSE2__)
    bool previousWasSpace = false;
    for (; i + 8 <= size && ChunkIsKept(LoadChunk(data + i), previousWasSpace); i += 8)
        previousWasSpace = data[i + 7] == u' ';
#endif
    for (; i < size; ++i) {
        if (IsChangedBlank(data[i]) || (data[i] == u' ' && i > 0 && data[i - 1] == u' '))
            return i;
    }
    return size;
}

} // namespace

// Tabs and no-break spaces become spaces; every run of spaces becomes one.
void CompressBlanks(QString &line) {
    const qsizetype size = line.size();
    const qsizetype first = FirstChange(reinterpret_cast<const char16_t *>(line.constData()), size);
    if (first == size)
        return;
    char16_t *data = reinterpret_cast<char16_t *>(line.data());
    qsizetype out = first;
    bool previousWasSpace = first > 0 && data[first - 1] == u' ';
    qsizetype i = first;
    // Eight units at a time; a chunk with changes is done unit by unit up to
    // its last change, so that a run of blanks is not tried again at every unit.
    qsizetype scalarEnd = i;
    while (i < size) {
#if defined(__SSE2__)
        if (i >= scalarEnd && i + 8 <= size) {
            // Loaded before the store, which may overlap it.
            const __m128i chunk = LoadChunk(data + i);
            const unsigned changed = ChangedUnits(chunk, previousWasSpace);
            if (changed == 0) {
                _mm_storeu_si128(reinterpret_cast<__m128i *>(data + out), chunk);
                previousWasSpace = data[out + 7] == u' ';
                out += 8;
                i += 8;
                continue;
            }
            scalarEnd = i + (std::bit_width(changed) - 1) / 2 + 1;
        }
#endif
        char16_t c = data[i++];
        if (IsChangedBlank(c))
            c = u' ';
        const bool isSpace = c == u' ';
        if (isSpace && previousWasSpace)
            continue;
        previousWasSpace = isSpace;
        data[out++] = c;
    }
    line.truncate(out);
}

} // namespace quillmar
