// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/characters.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace quillmar {

namespace {

// Whether any unit is a low surrogate, eight units at a time.
bool HasLowSurrogate(const char16_t *units, qsizetype size) {
    qsizetype i = 0;
#if defined(__SSE2__)
    // The top six bits of a unit equal those of 0xDC00 exactly for 0xDC00..0xDFFF. A matching lane
    // becomes all ones, so a nonzero byte mask means a hit.
    const __m128i mask = _mm_set1_epi16(static_cast<short>(0xFC00));
    const __m128i low = _mm_set1_epi16(static_cast<short>(0xDC00));
    for (; i + 8 <= size; i += 8) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i *>(units + i));
        if (_mm_movemask_epi8(_mm_cmpeq_epi16(_mm_and_si128(chunk, mask), low)) != 0)
            return true;
    }
#endif
    // Takes the units left over, such as the last 4 of 20, or the whole text without SSE2.
    for (; i < size; ++i) {
        if ((units[i] & 0xFC00) == 0xDC00)
            return true;
    }
    return false;
}

// Requires i to be within the text. A high surrogate without its partner is no pair and counts as
// one character.
bool StartsPair(QStringView text, qsizetype i) {
    return QChar::isHighSurrogate(text[i].unicode()) && i + 1 < text.size() &&
           QChar::isLowSurrogate(text[i + 1].unicode());
}

// Whether the units end - 2 and end - 1 form a pair.
bool EndsPair(QStringView text, qsizetype end) {
    return end >= 2 && QChar::isHighSurrogate(text[end - 2].unicode()) &&
           QChar::isLowSurrogate(text[end - 1].unicode());
}

} // namespace

qsizetype CharacterCount(QStringView text) {
    const char16_t *units = text.utf16();
    const qsizetype size = text.size();
    // Almost every text has no low surrogate at all, which settles it.
    if (!HasLowSurrogate(units, size))
        return size;
    qsizetype pairs = 0;
    // Pairs cannot overlap, as no unit is both high and low. "a" plus an emoji has 3 units and 1
    // pair, so 2 characters.
    for (qsizetype i = 1; i < size; ++i)
        pairs += QChar::isHighSurrogate(units[i - 1]) && QChar::isLowSurrogate(units[i]);
    return size - pairs;
}

bool HasMoreCharactersThan(QStringView text, qsizetype count) {
    if (text.size() <= count)
        return false;
    // A character takes at most two units: with a count of 3, 7 units hold at least 4 characters,
    // and only 4 to 6 units need counting.
    if (count < 0 || text.size() > 2 * count)
        return true;
    return CharacterCount(text) > count;
}

QStringView LeftCharacters(QStringView text, qsizetype count) {
    qsizetype i = 0;
    for (qsizetype taken = 0; taken < count && i < text.size(); ++taken)
        i += StartsPair(text, i) ? 2 : 1;
    return text.first(i);
}

// Walks back from the end, so the cost depends on the count, not the text's length. A count of
// zero or less gives an empty view.
QStringView RightCharacters(QStringView text, qsizetype count) {
    qsizetype end = text.size();
    for (qsizetype taken = 0; taken < count && end > 0; ++taken)
        end -= EndsPair(text, end) ? 2 : 1;
    return text.sliced(end);
}

} // namespace quillmar
