// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/inlinetext.h"

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace quillmar {

namespace {

#if defined(__SSE2__)
// Whether the eight units at `units` stay as they are: no tab, no no-break
// space, and no space that follows a space (the unit before the eight is
// judged by `previousWasSpace`).
bool ChunkIsKept(const char16_t *units, bool previousWasSpace) {
    const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i *>(units));
    const __m128i spaces = _mm_cmpeq_epi16(chunk, _mm_set1_epi16(u' '));
    const __m128i changed =
        _mm_or_si128(_mm_cmpeq_epi16(chunk, _mm_set1_epi16(u'\t')),
                     _mm_cmpeq_epi16(chunk, _mm_set1_epi16(static_cast<short>(0x00A0))));
    // Each unit's space mask moved one unit up, the previous unit's flag first.
    const __m128i before =
        _mm_or_si128(_mm_slli_si128(spaces, 2), _mm_cvtsi32_si128(previousWasSpace ? 0xFFFF : 0));
    return _mm_movemask_epi8(_mm_or_si128(changed, _mm_and_si128(spaces, before))) == 0;
}
#endif

} // namespace

// Tabs and no-break spaces become spaces; every run of spaces becomes one.
void CompressBlanks(QString &line) {
    const qsizetype size = line.size();
    char16_t *data = reinterpret_cast<char16_t *>(line.data());
    qsizetype out = 0;
    bool previousWasSpace = false;
    qsizetype i = 0;
    while (i < size) {
#if defined(__SSE2__)
        // Runs of ordinary text are moved eight units at a time.
        if (i + 8 <= size && ChunkIsKept(data + i, previousWasSpace)) {
            if (out != i)
                std::memmove(data + out, data + i, 8 * sizeof(char16_t));
            previousWasSpace = data[out + 7] == u' ';
            out += 8;
            i += 8;
            continue;
        }
#endif
        char16_t c = data[i++];
        if (c == u'\t' || c == 0x00A0)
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
