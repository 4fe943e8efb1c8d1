// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/linefacts.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <bit>

namespace quillmar {

namespace {

struct Counts {
    int words = 0;
    int letters = 0;
    int uppers = 0;
    int blankBefore = 1; // whether the unit before is blank (the start counts as one)
};

#if defined(__SSE2__)
// Counts eight ASCII units at a time from `from`, as the table would, up to
// `end` or the first eight that hold a unit beyond ASCII; returns where it stopped.
int CountAsciiRuns(const char16_t *data, int from, int end, Counts &counts) {
    const __m128i beyondAscii = _mm_set1_epi16(0x7F);
    const __m128i aboveSpace = _mm_set1_epi16(0x21);
    const __m128i deleteUnit = _mm_set1_epi16(0x7F);
    const __m128i lowerBit = _mm_set1_epi16(0x20);
    int k = from;
    for (; k + 8 <= end; k += 8) {
        const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i *>(data + k));
        // Units of 0x80 and above (signed: also those of 0x8000 and above).
        const __m128i wide = _mm_or_si128(_mm_cmpgt_epi16(units, beyondAscii),
                                          _mm_cmplt_epi16(units, _mm_setzero_si128()));
        if (_mm_movemask_epi8(wide) != 0)
            break;
        const __m128i blank =
            _mm_or_si128(_mm_cmplt_epi16(units, aboveSpace), _mm_cmpeq_epi16(units, deleteUnit));
        const __m128i folded = _mm_or_si128(units, lowerBit);
        const __m128i letter = _mm_and_si128(_mm_cmpgt_epi16(folded, _mm_set1_epi16('a' - 1)),
                                             _mm_cmplt_epi16(folded, _mm_set1_epi16('z' + 1)));
        const __m128i upper = _mm_and_si128(_mm_cmpgt_epi16(units, _mm_set1_epi16('A' - 1)),
                                            _mm_cmplt_epi16(units, _mm_set1_epi16('Z' + 1)));
        // One bit a unit: the low byte of each lane's mask.
        const auto lanes = [](__m128i mask) {
            return unsigned(_mm_movemask_epi8(_mm_packs_epi16(mask, _mm_setzero_si128()))) & 0xFFu;
        };
        const unsigned blanks = lanes(blank);
        const unsigned starts = ~blanks & ((blanks << 1) | unsigned(counts.blankBefore)) & 0xFFu;
        counts.letters += std::popcount(lanes(letter));
        counts.uppers += std::popcount(lanes(upper));
        counts.words += std::popcount(starts);
        counts.blankBefore = int((blanks >> 7) & 1u);
    }
    return k;
}
#endif

} // namespace

LineFacts FactsOf(QStringView line) {
    LineFacts facts;
    const char16_t *data = line.utf16();
    const int size = static_cast<int>(line.size());
    int column = 0;
    int i = 0;
    for (; i < size && IsBlank(line[i]); ++i)
        column = line[i] == u'\t' ? (column / 8 + 1) * 8 : column + 1;
    int last = size;
    while (last > i && IsBlank(line[last - 1]))
        --last;
    facts.start = i;
    facts.length = last - i;
    facts.indent = facts.length > 0 ? column : 0;
    Counts counts;
    int k = i;
#if defined(__SSE2__)
    k = CountAsciiRuns(data, i, last, counts);
#endif
    // One table look-up per unit and no branch: a word starts where a unit
    // that is not blank follows a blank (or the start).
    const quint8 *classes = UnitClassTable();
    for (; k < last; ++k) {
        const quint8 unit = classes[data[k]];
        const int blank = unit & BlankUnit;
        counts.letters += (unit & LetterUnit) >> 1;
        counts.uppers += (unit & UpperUnit) >> 2;
        counts.words += counts.blankBefore & (blank ^ 1);
        counts.blankBefore = blank;
    }
    facts.words = counts.words;
    facts.letters = counts.letters;
    facts.uppers = counts.uppers;
    return facts;
}

AnalysedLines MeasureLines(const QList<QStringView> &lines) {
    AnalysedLines measured{lines, {}};
    measured.facts.reserve(lines.size());
    for (QStringView line : lines)
        measured.facts.append(FactsOf(line));
    return measured;
}

} // namespace quillmar
