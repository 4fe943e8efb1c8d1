// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/linefacts.h"

#include "analysis/analysedlines.h"

#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace quillmar {

namespace {

struct Counts {
    int words = 0;
    int letters = 0;
    int uppers = 0;
    int blankBefore = 1; // whether the unit before is blank (the start counts as one)
};

#if defined(__SSE2__)
// The sum of the eight lanes.
int LaneSum(__m128i counts) {
    __m128i sums = _mm_madd_epi16(counts, _mm_set1_epi16(1));
    sums = _mm_add_epi32(sums, _mm_shuffle_epi32(sums, _MM_SHUFFLE(1, 0, 3, 2)));
    sums = _mm_add_epi32(sums, _mm_shuffle_epi32(sums, _MM_SHUFFLE(2, 3, 0, 1)));
    return _mm_cvtsi128_si32(sums);
}

// The sum of the sixteen byte lanes.
int ByteSum(__m128i counts) {
    const __m128i sums = _mm_sad_epu8(counts, _mm_setzero_si128());
    return _mm_cvtsi128_si32(sums) + _mm_extract_epi16(sums, 4);
}

// Counts sixteen ASCII units at a time from `from`, packed into bytes, up to
// `end` or the first sixteen that hold a unit beyond ASCII; returns where it
// stopped. The tests are those of the eight-unit steps below, on bytes; the
// lanes are summed before a byte could overflow.
int CountAsciiSixteens(const char16_t *data, int from, int end, Counts &counts) {
    const __m128i raiseBeyondAscii = _mm_set1_epi16(0x7F80);
    const __m128i aboveSpace = _mm_set1_epi8(0x21);
    const __m128i deleteUnit = _mm_set1_epi8(0x7F);
    const __m128i lowerBit = _mm_set1_epi8(0x20);
    const __m128i fromLower = _mm_set1_epi8(char(0x80 - 'a'));
    const __m128i fromUpper = _mm_set1_epi8(char(0x80 - 'A'));
    const __m128i afterZ = _mm_set1_epi8(char(-0x80 + 26));
    // Lane 15 holds whether the unit before the sixteen is blank.
    __m128i blankBefore = counts.blankBefore ? _mm_set1_epi8(-1) : _mm_setzero_si128();
    __m128i letters = _mm_setzero_si128();
    __m128i uppers = _mm_setzero_si128();
    __m128i words = _mm_setzero_si128();
    int k = from;
    int steps = 0;
    for (; k + 16 <= end; k += 16) {
        const __m128i low = _mm_loadu_si128(reinterpret_cast<const __m128i *>(data + k));
        const __m128i high = _mm_loadu_si128(reinterpret_cast<const __m128i *>(data + k + 8));
        if ((_mm_movemask_epi8(_mm_adds_epu16(_mm_or_si128(low, high), raiseBeyondAscii)) &
             0xAAAA) != 0)
            break;
        const __m128i units = _mm_packus_epi16(low, high);
        const __m128i blank =
            _mm_or_si128(_mm_cmplt_epi8(units, aboveSpace), _mm_cmpeq_epi8(units, deleteUnit));
        const __m128i folded = _mm_or_si128(units, lowerBit);
        letters = _mm_sub_epi8(letters, _mm_cmplt_epi8(_mm_add_epi8(folded, fromLower), afterZ));
        uppers = _mm_sub_epi8(uppers, _mm_cmplt_epi8(_mm_add_epi8(units, fromUpper), afterZ));
        const __m128i before =
            _mm_or_si128(_mm_slli_si128(blank, 1), _mm_srli_si128(blankBefore, 15));
        words = _mm_sub_epi8(words, _mm_andnot_si128(blank, before));
        blankBefore = blank;
        if (++steps == 0xFF) {
            counts.letters += ByteSum(letters);
            counts.uppers += ByteSum(uppers);
            counts.words += ByteSum(words);
            letters = uppers = words = _mm_setzero_si128();
            steps = 0;
        }
    }
    counts.letters += ByteSum(letters);
    counts.uppers += ByteSum(uppers);
    counts.words += ByteSum(words);
    counts.blankBefore = (_mm_movemask_epi8(blankBefore) & 0x8000) != 0 ? 1 : 0;
    return k;
}

// Counts eight ASCII units at a time from `from`, as the table would, up to
// `end` or the first eight that hold a unit beyond ASCII; returns where it
// stopped. Each lane counts its own units (a compare gives -1 where it holds),
// summed before a lane could overflow.
int CountAsciiRuns(const char16_t *data, int from, int end, Counts &counts) {
    // A unit beyond ASCII, raised by this, reaches the lane's top bit.
    const __m128i raiseBeyondAscii = _mm_set1_epi16(0x7F80);
    const __m128i aboveSpace = _mm_set1_epi16(0x21);
    const __m128i deleteUnit = _mm_set1_epi16(0x7F);
    const __m128i lowerBit = _mm_set1_epi16(0x20);
    // A letter test in two steps: shifted so that 'a' (or 'A') is the least
    // signed value, the 26 letters are the values below the 27th.
    const __m128i fromLower = _mm_set1_epi16(short(0x8000 - 'a'));
    const __m128i fromUpper = _mm_set1_epi16(short(0x8000 - 'A'));
    const __m128i afterZ = _mm_set1_epi16(short(-0x8000 + 26));
    // Lane 7 holds whether the unit before the eight is blank.
    __m128i blankBefore = counts.blankBefore ? _mm_set1_epi16(-1) : _mm_setzero_si128();
    __m128i letters = _mm_setzero_si128();
    __m128i uppers = _mm_setzero_si128();
    __m128i words = _mm_setzero_si128();
    int k = from;
    int steps = 0;
    for (; k + 8 <= end; k += 8) {
        const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i *>(data + k));
        if ((_mm_movemask_epi8(_mm_adds_epu16(units, raiseBeyondAscii)) & 0xAAAA) != 0)
            break;
        const __m128i blank =
            _mm_or_si128(_mm_cmplt_epi16(units, aboveSpace), _mm_cmpeq_epi16(units, deleteUnit));
        const __m128i folded = _mm_or_si128(units, lowerBit);
        letters = _mm_sub_epi16(letters, _mm_cmplt_epi16(_mm_add_epi16(folded, fromLower), afterZ));
        uppers = _mm_sub_epi16(uppers, _mm_cmplt_epi16(_mm_add_epi16(units, fromUpper), afterZ));
        // A word starts at a unit that is not blank after one that is.
        const __m128i before =
            _mm_or_si128(_mm_slli_si128(blank, 2), _mm_srli_si128(blankBefore, 14));
        words = _mm_sub_epi16(words, _mm_andnot_si128(blank, before));
        blankBefore = blank;
        if (++steps == 0x4000) {
            counts.letters += LaneSum(letters);
            counts.uppers += LaneSum(uppers);
            counts.words += LaneSum(words);
            letters = uppers = words = _mm_setzero_si128();
            steps = 0;
        }
    }
    counts.letters += LaneSum(letters);
    counts.uppers += LaneSum(uppers);
    counts.words += LaneSum(words);
    counts.blankBefore = _mm_extract_epi16(blankBefore, 7) != 0 ? 1 : 0;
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
    for (;;) {
        const int spaces = int(SkipSpaces(data, i, size)) - i;
        i += spaces;
        column += spaces;
        if (i >= size || !IsAnyBlank(line[i]))
            break;
        column = line[i] == u'\t' ? (column / 8 + 1) * 8 : column + 1;
        ++i;
    }
    int last = size;
    while (last > i && IsAnyBlank(line[last - 1]))
        last = std::min(last - 1, int(SkipSpacesBack(data, i, last)));
    facts.start = i;
    facts.length = last - i;
    facts.indent = facts.length > 0 ? column : 0;
    Counts counts;
    int k = i;
#if defined(__SSE2__)
    k = CountAsciiSixteens(data, i, last, counts);
    k = CountAsciiRuns(data, k, last, counts);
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

AnalysedLines MeasureLines(int count, const std::function<QStringView(int)> &lineAt) {
    AnalysedLines measured;
    measured.facts.Reserve(count);
    for (int i = 0; i < count; ++i) {
        const QStringView line = lineAt(i);
        measured.facts.Append(line, FactsOf(line));
    }
    return measured;
}

} // namespace quillmar
