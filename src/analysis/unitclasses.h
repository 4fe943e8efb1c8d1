// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace quillmar {

// What the analysis counts of a UTF-16 unit, looked up in one table instead
// of asking Unicode's properties for every character of a text in another
// script. A surrogate is counted as it stands: neither blank nor a letter.
enum UnitClass : quint8 {
    BlankUnit = 1,  // IsBlank: a space of any kind or an invisible control character
    LetterUnit = 2, // a letter
    UpperUnit = 4,  // a letter in upper case
};

// The classes of every unit, from Unicode's properties once per process.
const quint8 *UnitClassTable();

inline quint8 UnitClassOf(char16_t unit) {
    static const quint8 *const table = UnitClassTable();
    return table[unit];
}

// The first index from `from` (up to `to`) that holds no plain space, eight
// units at a time: texts indent by runs of spaces.
inline qsizetype SkipSpaces(const char16_t *data, qsizetype from, qsizetype to) {
#if defined(__SSE2__)
    const __m128i space = _mm_set1_epi16(u' ');
    while (from + 8 <= to) {
        const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i *>(data + from));
        const unsigned others =
            ~unsigned(_mm_movemask_epi8(_mm_cmpeq_epi16(units, space))) & 0xFFFFu;
        if (others != 0)
            return from + __builtin_ctz(others) / 2;
        from += 8;
    }
#endif
    while (from < to && data[from] == u' ')
        ++from;
    return from;
}

// The start of the run of plain spaces that ends at `to` (no lower than
// `from`), eight units at a time: lines laid out in columns end in runs of
// spaces.
inline qsizetype SkipSpacesBack(const char16_t *data, qsizetype from, qsizetype to) {
#if defined(__SSE2__)
    const __m128i space = _mm_set1_epi16(u' ');
    while (to - 8 >= from) {
        const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i *>(data + to - 8));
        const unsigned others =
            ~unsigned(_mm_movemask_epi8(_mm_cmpeq_epi16(units, space))) & 0xFFFFu;
        if (others != 0)
            return to - 8 + (31 - __builtin_clz(others)) / 2 + 1;
        to -= 8;
    }
#endif
    while (to > from && data[to - 1] == u' ')
        --to;
    return to;
}

// Whether the unit is blank: printable ASCII decided without the table.
inline bool IsBlankUnit(char16_t unit) {
    if (unit < 0x7F)
        return unit <= u' ';
    return (UnitClassOf(unit) & BlankUnit) != 0;
}

} // namespace quillmar
