// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/plaintext.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace quillmar {

namespace {

bool IsPlainUnit(char16_t c) {
    return c >= 0x20 && c <= 0x7E && c != u':' && c != u'<' && c != u'&';
}

#if defined(__SSE2__)
__m128i LoadChunk(const char16_t *units) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i *>(units));
}

// Whether any of the eight units at `chunk` is no plain unit, or a space
// after a space; `before` holds the eight units one before them.
bool HasTrigger(__m128i chunk, __m128i before) {
    const __m128i space = _mm_set1_epi16(u' ');
    // Units outside 0x20..0x7E: below after the subtraction wraps, or above.
    const __m128i outside =
        _mm_subs_epu16(_mm_sub_epi16(chunk, space), _mm_set1_epi16(0x7E - 0x20));
    const __m128i marks = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi16(chunk, _mm_set1_epi16(u':')),
                                                    _mm_cmpeq_epi16(chunk, _mm_set1_epi16(u'<'))),
                                       _mm_cmpeq_epi16(chunk, _mm_set1_epi16(u'&')));
    const __m128i doubled =
        _mm_and_si128(_mm_cmpeq_epi16(chunk, space), _mm_cmpeq_epi16(before, space));
    const __m128i any = _mm_or_si128(
        _mm_or_si128(marks, doubled),
        _mm_xor_si128(_mm_cmpeq_epi16(outside, _mm_setzero_si128()), _mm_set1_epi16(-1)));
    return _mm_movemask_epi8(any) != 0;
}
#endif

} // namespace

bool IsPlainText(QStringView text) {
    const auto *data = reinterpret_cast<const char16_t *>(text.utf16());
    const qsizetype size = text.size();
    qsizetype i = 0;
#if defined(__SSE2__)
    if (size >= 8) {
        // The first eight's predecessors: the units moved one up, no space first.
        const __m128i first = LoadChunk(data);
        if (HasTrigger(first, _mm_or_si128(_mm_slli_si128(first, 2), _mm_cvtsi32_si128(1))))
            return false;
        for (i = 8; i + 8 <= size; i += 8) {
            if (HasTrigger(LoadChunk(data + i), LoadChunk(data + i - 1)))
                return false;
        }
        // The last eight, some of them already read: the end at once.
        return i == size || !HasTrigger(LoadChunk(data + size - 8), LoadChunk(data + size - 9));
    }
#endif
    for (; i < size; ++i) {
        if (!IsPlainUnit(data[i]) || (data[i] == u' ' && i > 0 && data[i - 1] == u' '))
            return false;
    }
    return true;
}

} // namespace quillmar
