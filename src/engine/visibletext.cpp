// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/visibletext.h"

#include "engine/unitsearch.h"

#include <algorithm>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace quillmar {

namespace {

constexpr char16_t Backspace = u'\b';

// How many units the character ending just before `end` takes.
qsizetype LastCharacterSize(const QString &text) {
    const qsizetype size = text.size();
    if (size >= 2 && QChar::isLowSurrogate(text[size - 1].unicode()) &&
        QChar::isHighSurrogate(text[size - 2].unicode()))
        return 2;
    return size > 0 ? 1 : 0;
}

// How many units the character at `at` takes.
qsizetype CharacterSize(QStringView text, qsizetype at) {
    if (at + 1 < text.size() && QChar::isHighSurrogate(text[at].unicode()) &&
        QChar::isLowSurrogate(text[at + 1].unicode()))
        return 2;
    return 1;
}

bool IsLineEnd(char16_t unit) {
    return unit == u'\n' || unit == u'\r';
}

QString WithoutOverstrike(QStringView text) {
    QString shown;
    shown.reserve(text.size());
    qsizetype at = 0;
    while (at < text.size()) {
        const char16_t unit = text[at].unicode();
        const qsizetype before = LastCharacterSize(shown);
        const bool struck = unit == Backspace && before > 0 && at + 1 < text.size() &&
                            !IsLineEnd(shown.back().unicode()) &&
                            !IsLineEnd(text[at + 1].unicode()) && text[at + 1] != Backspace;
        if (!struck) {
            shown.append(QChar(unit));
            ++at;
            continue;
        }
        const qsizetype next = CharacterSize(text, at + 1);
        // "X\b_": the underline goes under X, which stays.
        if (text[at + 1] != u'_' || next != 1) {
            shown.chop(before);
            shown.append(text.sliced(at + 1, next));
        }
        at += 1 + next;
    }
    return shown;
}

// Units that Form C leaves as they are, whatever stands around them: no
// combining class, no decomposition, and never the second of a composition
// (Unicode 14): all below the combining marks, and the Cyrillic letters, the
// general punctuation but its first two spaces, and the CJK ideographs. A
// text of these alone is in Form C; most text in any of these scripts is.
struct InertRange {
    char16_t low;
    char16_t high;
};
constexpr InertRange InertAboveMarks[] = {
    {0x0400, 0x0482}, {0x0488, 0x052F}, {0x2002, 0x206F}, {0x4E00, 0x9FFF}};

bool IsInert(char16_t unit) {
    if (unit < 0x0300)
        return true;
    return std::ranges::any_of(InertAboveMarks, [unit](const InertRange &range) {
        return unit >= range.low && unit <= range.high;
    });
}

// The index of the first unit that is `extra` or may change in Form C, or
// the size; eight units at a time.
qsizetype FirstNotInert(QStringView text, char16_t extra) {
    const char16_t *units = text.utf16();
    const qsizetype size = text.size();
    qsizetype i = 0;
#if defined(__SSE2__)
    const __m128i wanted = _mm_set1_epi16(static_cast<short>(extra));
    const __m128i belowMarks = _mm_set1_epi16(0x02FF);
    for (; i + 8 <= size; i += 8) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i *>(units + i));
        // Most chunks are all below the marks: the ranges are looked at only beyond.
        const __m128i beyond =
            _mm_xor_si128(_mm_cmpeq_epi16(_mm_subs_epu16(chunk, belowMarks), _mm_setzero_si128()),
                          _mm_set1_epi16(-1));
        if (_mm_movemask_epi8(_mm_or_si128(beyond, _mm_cmpeq_epi16(chunk, wanted))) == 0)
            continue;
        __m128i inert = UnitsInRange(chunk, 0, 0x02FF);
        for (const InertRange &range : InertAboveMarks)
            inert = _mm_or_si128(inert, UnitsInRange(chunk, range.low, range.high));
        const __m128i hits =
            _mm_or_si128(_mm_cmpeq_epi16(chunk, wanted), _mm_xor_si128(inert, _mm_set1_epi16(-1)));
        if (_mm_movemask_epi8(hits) != 0)
            break;
    }
#endif
    for (; i < size; ++i) {
        if (units[i] == extra || !IsInert(units[i]))
            return i;
    }
    return size;
}

// U+0300, a combining mark, is no unit to look for beside the others.
bool MayNeedNormalizing(QStringView text) {
    return FirstNotInert(text, 0x0300) < text.size();
}

// Whether the text may need either: a backspace, or a character that Form C
// may change.
bool MayNeedShowing(QStringView text) {
    return FirstNotInert(text, Backspace) < text.size();
}

// Whether Form C can never join the character before `unit` with it or
// anything after: below the combining marks, and the starters of the
// Greek, Cyrillic and CJK blocks, none of which ends a composition.
bool StartsAPiece(char16_t unit) {
    if (unit < 0x0300)
        return true;
    const bool block = (unit >= 0x0370 && unit < 0x0590) || (unit >= 0x4E00 && unit < 0xA000);
    return block && QChar::combiningClass(unit) == 0;
}

// Form C in pieces of about PieceLength units cut where nothing composes
// across the cut: Qt's normalization moves the rest of the string for each
// change, so that one long line of marks would take quadratic time.
QString NormalizedInPieces(const QString &text) {
    constexpr qsizetype PieceLength = 1024;
    if (text.size() <= PieceLength)
        return text.normalized(QString::NormalizationForm_C);
    QString normalized;
    normalized.reserve(text.size());
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = std::min(text.size(), start + PieceLength);
        while (end < text.size() && !StartsAPiece(text[end].unicode()))
            ++end;
        normalized += text.sliced(start, end - start).normalized(QString::NormalizationForm_C);
        start = end;
    }
    return normalized;
}

} // namespace

QString ShownText(QStringView text) {
    if (!MayNeedShowing(text))
        return {};
    if (IndexOfUnit(text, Backspace) < 0) {
        // Read in place: Form C of a text already in it is the same data, not a copy.
        const QString source = QString::fromRawData(text.data(), text.size());
        QString shown = NormalizedInPieces(source);
        if (shown.constData() == text.data() || shown == text)
            return {};
        return shown;
    }
    QString shown = WithoutOverstrike(text);
    if (MayNeedNormalizing(shown))
        shown = NormalizedInPieces(shown);
    return shown == text ? QString() : shown;
}

QString ShownOrSame(QStringView text) {
    QString shown = ShownText(text);
    return shown.isNull() ? text.toString() : shown;
}

bool HoldsVisibleText(QStringView text) {
    return std::ranges::any_of(text, [](QChar c) {
        return !c.isSpace() && c.category() != QChar::Other_Control && c != QChar(0x200B) &&
               c != QChar(0xFEFF);
    });
}

char16_t VisibleSubstitute(char16_t unit) {
    if (unit < 0x20)
        return unit == u'\t' ? 0 : char16_t(0x2400 + unit);
    if (unit == 0x7F)
        return 0x2421;
    if ((unit >= 0x80 && unit <= 0x9F) || (unit >= 0xFDD0 && unit <= 0xFDEF) || unit == 0xFFFE ||
        unit == 0xFFFF)
        return 0xFFFD;
    return 0;
}

} // namespace quillmar
