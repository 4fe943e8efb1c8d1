// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringView>

#include <bit>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace quillmar {

// Scans of a line for single code units, eight units at a time and inline: on
// a line of a few dozen characters the set-up of Qt's general search costs
// more than the scan itself.

#if defined(__SSE2__)
// The lanes of eight units that lie in [low, high]: a unit does when, less
// `low` and wrapped round, it is at most high - low.
inline __m128i UnitsInRange(__m128i chunk, char16_t low, char16_t high) {
    const __m128i offset = _mm_sub_epi16(chunk, _mm_set1_epi16(static_cast<short>(low)));
    return _mm_cmpeq_epi16(_mm_subs_epu16(offset, _mm_set1_epi16(static_cast<short>(high - low))),
                           _mm_setzero_si128());
}
#endif

// The index of the first `unit` at or after `from`, or -1.
inline qsizetype IndexOfUnit(QStringView text, char16_t unit, qsizetype from = 0) {
    const char16_t *units = text.utf16();
    const qsizetype size = text.size();
    qsizetype i = from;
#if defined(__SSE2__)
    const __m128i wanted = _mm_set1_epi16(static_cast<short>(unit));
    for (; i + 8 <= size; i += 8) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i *>(units + i));
        const auto found = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi16(chunk, wanted)));
        if (found != 0)
            return i + std::countr_zero(found) / 2;
    }
#endif
    for (; i < size; ++i) {
        if (units[i] == unit)
            return i;
    }
    return -1;
}

// The index of the first `a` or `b`, or -1.
inline qsizetype IndexOfEitherUnit(QStringView text, char16_t a, char16_t b) {
    const char16_t *units = text.utf16();
    const qsizetype size = text.size();
    qsizetype i = 0;
#if defined(__SSE2__)
    const __m128i wantedA = _mm_set1_epi16(static_cast<short>(a));
    const __m128i wantedB = _mm_set1_epi16(static_cast<short>(b));
    for (; i + 8 <= size; i += 8) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i *>(units + i));
        const __m128i hits =
            _mm_or_si128(_mm_cmpeq_epi16(chunk, wantedA), _mm_cmpeq_epi16(chunk, wantedB));
        const auto found = static_cast<unsigned>(_mm_movemask_epi8(hits));
        if (found != 0)
            return i + std::countr_zero(found) / 2;
    }
#endif
    for (; i < size; ++i) {
        if (units[i] == a || units[i] == b)
            return i;
    }
    return -1;
}

// The index of the first unit at or after `from` that is `unit` or at least
// `least`, or the size: a unit needing a closer look, in text that mostly
// needs none.
inline qsizetype SkipBelowOrOtherThan(QStringView text, char16_t unit, char16_t least,
                                      qsizetype from = 0) {
    const char16_t *units = text.utf16();
    const qsizetype size = text.size();
    qsizetype i = from;
#if defined(__SSE2__)
    const __m128i wanted = _mm_set1_epi16(static_cast<short>(unit));
    const __m128i below = _mm_set1_epi16(static_cast<short>(least - 1));
    for (; i + 8 <= size; i += 8) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i *>(units + i));
        // A unit of at least `least` leaves something over after the saturated subtraction.
        const __m128i over = _mm_subs_epu16(chunk, below);
        const __m128i hits = _mm_or_si128(
            _mm_cmpeq_epi16(chunk, wanted),
            _mm_xor_si128(_mm_cmpeq_epi16(over, _mm_setzero_si128()), _mm_set1_epi16(-1)));
        if (_mm_movemask_epi8(hits) != 0)
            break;
    }
#endif
    for (; i < size; ++i) {
        if (units[i] == unit || units[i] >= least)
            return i;
    }
    return size;
}

// The index of the first "ww" in any case at or after `from`, or -1; words
// hold many a "w", addresses "www".
inline qsizetype IndexOfDoubleW(QStringView text, qsizetype from = 0) {
    const char16_t *units = text.utf16();
    const qsizetype size = text.size();
    qsizetype i = from;
#if defined(__SSE2__)
    // Only "w" and "W" give "w" with the case bit set.
    const __m128i caseBit = _mm_set1_epi16(0x20);
    const __m128i w = _mm_set1_epi16(u'w');
    for (; i + 9 <= size; i += 8) {
        const __m128i here = _mm_loadu_si128(reinterpret_cast<const __m128i *>(units + i));
        const __m128i next = _mm_loadu_si128(reinterpret_cast<const __m128i *>(units + i + 1));
        const __m128i hits = _mm_and_si128(_mm_cmpeq_epi16(_mm_or_si128(here, caseBit), w),
                                           _mm_cmpeq_epi16(_mm_or_si128(next, caseBit), w));
        const auto found = static_cast<unsigned>(_mm_movemask_epi8(hits));
        if (found != 0)
            return i + std::countr_zero(found) / 2;
    }
#endif
    for (; i + 1 < size; ++i) {
        if ((units[i] | 0x20) == u'w' && (units[i + 1] | 0x20) == u'w')
            return i;
    }
    return -1;
}

// The index of the first ":" or "ww" in any case, or -1: the two searches
// for the start of a web address in one pass.
inline qsizetype IndexOfColonOrDoubleW(QStringView text) {
    const char16_t *units = text.utf16();
    const qsizetype size = text.size();
    qsizetype i = 0;
#if defined(__SSE2__)
    const __m128i caseBit = _mm_set1_epi16(0x20);
    const __m128i w = _mm_set1_epi16(u'w');
    const __m128i colon = _mm_set1_epi16(u':');
    for (; i + 9 <= size; i += 8) {
        const __m128i here = _mm_loadu_si128(reinterpret_cast<const __m128i *>(units + i));
        const __m128i next = _mm_loadu_si128(reinterpret_cast<const __m128i *>(units + i + 1));
        const __m128i doubleW = _mm_and_si128(_mm_cmpeq_epi16(_mm_or_si128(here, caseBit), w),
                                              _mm_cmpeq_epi16(_mm_or_si128(next, caseBit), w));
        const __m128i hits = _mm_or_si128(doubleW, _mm_cmpeq_epi16(here, colon));
        const auto found = static_cast<unsigned>(_mm_movemask_epi8(hits));
        if (found != 0)
            return i + std::countr_zero(found) / 2;
    }
#endif
    for (; i < size; ++i) {
        if (units[i] == u':' ||
            (i + 1 < size && (units[i] | 0x20) == u'w' && (units[i + 1] | 0x20) == u'w'))
            return i;
    }
    return -1;
}

// Whether the text holds a surrogate code unit, high or low.
inline bool HoldsSurrogate(QStringView text) {
    const char16_t *units = text.utf16();
    const qsizetype size = text.size();
    qsizetype i = 0;
#if defined(__SSE2__)
    const __m128i mask = _mm_set1_epi16(static_cast<short>(0xF800));
    const __m128i surrogate = _mm_set1_epi16(static_cast<short>(0xD800));
    for (; i + 8 <= size; i += 8) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i *>(units + i));
        if (_mm_movemask_epi8(_mm_cmpeq_epi16(_mm_and_si128(chunk, mask), surrogate)) != 0)
            return true;
    }
#endif
    for (; i < size; ++i) {
        if ((units[i] & 0xF800) == 0xD800)
            return true;
    }
    return false;
}

} // namespace quillmar
