// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/textcharacters.h"

#include "platform/characters.h"

#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace quillmar {

namespace {

// At most 65,535 / 8 iterations of eight units, so that a 16-bit lane of the
// break count cannot overflow.
constexpr qsizetype PieceUnits = qsizetype(1) << 16;

// The CR and LF units of the text, and whether it holds a low surrogate,
// eight units at a time in one pass.
struct PieceScan {
    qsizetype lineBreakUnits = 0;
    bool hasLowSurrogate = false;
};

PieceScan ScanPiece(const char16_t *units, qsizetype size) {
    PieceScan scan;
    qsizetype i = 0;
#if defined(__SSE2__)
    const __m128i cr = _mm_set1_epi16(u'\r');
    const __m128i lf = _mm_set1_epi16(u'\n');
    const __m128i surrogateMask = _mm_set1_epi16(static_cast<short>(0xFC00));
    const __m128i lowSurrogate = _mm_set1_epi16(static_cast<short>(0xDC00));
    __m128i breaks = _mm_setzero_si128(); // per lane: minus the breaks seen
    __m128i lows = _mm_setzero_si128();
    for (; i + 8 <= size; i += 8) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i *>(units + i));
        breaks = _mm_add_epi16(breaks, _mm_cmpeq_epi16(chunk, cr));
        breaks = _mm_add_epi16(breaks, _mm_cmpeq_epi16(chunk, lf));
        lows =
            _mm_or_si128(lows, _mm_cmpeq_epi16(_mm_and_si128(chunk, surrogateMask), lowSurrogate));
    }
    alignas(16) quint16 lanes[8];
    _mm_store_si128(reinterpret_cast<__m128i *>(lanes), _mm_sub_epi16(_mm_setzero_si128(), breaks));
    for (quint16 lane : lanes)
        scan.lineBreakUnits += lane;
    scan.hasLowSurrogate = _mm_movemask_epi8(lows) != 0;
#endif
    for (; i < size; ++i) {
        scan.lineBreakUnits += units[i] == u'\r' || units[i] == u'\n';
        scan.hasLowSurrogate = scan.hasLowSurrogate || (units[i] & 0xFC00) == 0xDC00;
    }
    return scan;
}

qsizetype PieceCharacters(QStringView piece) {
    const PieceScan scan = ScanPiece(piece.utf16(), piece.size());
    // Almost every text has no low surrogate, and so no pair to count.
    const qsizetype units = scan.hasLowSurrogate ? CharacterCount(piece) : piece.size();
    return units - scan.lineBreakUnits;
}

} // namespace

// A surrogate pair never spans a line break, so the pairs of the whole text
// are those of its lines; the pieces are cut so that no pair is split.
qint64 CharactersOutsideLineBreaks(QStringView text, const std::function<void()> &pace) {
    qint64 characters = 0;
    for (qsizetype begin = 0; begin < text.size();) {
        qsizetype end = std::min(text.size(), begin + PieceUnits);
        if (end < text.size() && text[end - 1].isHighSurrogate())
            ++end;
        const QStringView piece = text.sliced(begin, end - begin);
        characters += PieceCharacters(piece);
        begin = end;
        if (pace)
            pace();
    }
    return characters;
}

} // namespace quillmar
