// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/links.h"

#include <bit>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace quillmar {

namespace {

// The index of the first colon at or after `from`, or -1. Eight units at a
// time and inline: on a line of a few dozen characters, a general search's
// set-up costs more than the scan.
qsizetype NextColon(const char16_t *units, qsizetype size, qsizetype from) {
    qsizetype i = from;
#if defined(__SSE2__)
    const __m128i colon = _mm_set1_epi16(u':');
    for (; i + 8 <= size; i += 8) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i *>(units + i));
        const unsigned found =
            static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi16(chunk, colon)));
        if (found != 0)
            return i + std::countr_zero(found) / 2;
    }
#endif
    for (; i < size; ++i) {
        if (units[i] == u':')
            return i;
    }
    return -1;
}

} // namespace

// Whether "://" occurs: the colon is searched for alone, and few lines hold one.
bool HasSchemeSeparator(QStringView line) {
    const char16_t *units = line.utf16();
    const qsizetype size = line.size();
    for (qsizetype colon = NextColon(units, size, 0); colon >= 0;
         colon = NextColon(units, size, colon + 1)) {
        if (colon + 2 < size && units[colon + 1] == u'/' && units[colon + 2] == u'/')
            return true;
    }
    return false;
}

qsizetype FindUrlEnd(QStringView line, qsizetype start) {
    const qsizetype space = line.indexOf(u' ', start + 1);
    return space < 0 ? line.size() : space;
}

} // namespace quillmar
