// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/textutil.h"

#include <QStringMatcher>

#include <bit>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace quillmar {

namespace {

// The first index from `begin` on whose unit is above 32, or `end`. Documents
// often indent their lines deeply, so the blanks are passed eight at a time.
qsizetype SkipControlAndBlanks(const char16_t *data, qsizetype begin, qsizetype end) {
#if defined(__SSE2__)
    const __m128i blank = _mm_set1_epi16(32);
    const __m128i zero = _mm_setzero_si128();
    for (; begin + 8 <= end; begin += 8) {
        const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i *>(data + begin));
        const unsigned atMost32 = static_cast<unsigned>(
            _mm_movemask_epi8(_mm_cmpeq_epi16(_mm_subs_epu16(units, blank), zero)));
        if (atMost32 != 0xFFFF)
            return begin + std::countr_one(atMost32) / 2;
    }
#endif
    while (begin < end && data[begin] <= 32)
        ++begin;
    return begin;
}

// The end of the text from `begin` to `end` without the units of at most 32
// that close it: lines padded with blanks to a column are common, so those
// are passed eight at a time as well.
qsizetype DropControlAndBlanks(const char16_t *data, qsizetype begin, qsizetype end) {
#if defined(__SSE2__)
    const __m128i blank = _mm_set1_epi16(32);
    const __m128i zero = _mm_setzero_si128();
    for (; end - 8 >= begin; end -= 8) {
        const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i *>(data + end - 8));
        const unsigned atMost32 = static_cast<unsigned>(
            _mm_movemask_epi8(_mm_cmpeq_epi16(_mm_subs_epu16(units, blank), zero)));
        if (atMost32 != 0xFFFF)
            return end - std::countl_one(atMost32 << 16) / 2;
    }
#endif
    while (end > begin && data[end - 1] <= 32)
        --end;
    return end;
}

} // namespace

QStringView TrimControl(QStringView text) {
    const qsizetype begin = SkipControlAndBlanks(text.utf16(), 0, text.size());
    const qsizetype end = DropControlAndBlanks(text.utf16(), begin, text.size());
    return text.sliced(begin, end - begin);
}

QString StripBlanks(QStringView text) {
    QString result;
    result.reserve(text.size());
    for (QChar c : text) {
        if (!IsBlank(c))
            result.append(c);
    }
    return result;
}

qsizetype SkipBlankUnits(QStringView text, qsizetype from) {
    const char16_t *data = text.utf16();
    const qsizetype end = text.size();
    qsizetype begin = from;
#if defined(__SSE2__)
    for (; begin + 8 <= end; begin += 8) {
        const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i *>(data + begin));
        const __m128i blanks =
            _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi16(units, _mm_set1_epi16(u' ')),
                                      _mm_cmpeq_epi16(units, _mm_set1_epi16(u'\t'))),
                         _mm_cmpeq_epi16(units, _mm_set1_epi16(static_cast<short>(0x00A0))));
        const unsigned isBlank = static_cast<unsigned>(_mm_movemask_epi8(blanks));
        if (isBlank != 0xFFFF)
            return begin + std::countr_one(isBlank) / 2;
    }
#endif
    while (begin < end && IsBlank(QChar(data[begin])))
        ++begin;
    return begin;
}

QString TrimLeadingBlanks(QStringView text) {
    if (text.isEmpty())
        return QStringLiteral(" ");
    qsizetype start = 0;
    while (start < text.size() - 1 && (text[start] == u' ' || text[start] == u'\t'))
        ++start;
    return text.sliced(start).toString();
}

int IndentWidth(QStringView text) {
    const qsizetype limit = text.size() - 1; // the last character is never looked at
    int width = 0;
    qsizetype i = 0;
#if defined(__SSE2__)
    // Indents of plain spaces, the usual kind, are passed eight at a time.
    const char16_t *data = text.utf16();
    for (; i + 8 <= limit; i += 8) {
        const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i *>(data + i));
        const auto spaces =
            static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi16(units, _mm_set1_epi16(u' '))));
        if (spaces != 0xFFFF) {
            // The spaces that open the eight are passed at once as well.
            const int leading = std::countr_one(spaces) / 2;
            width += leading;
            i += leading;
            break;
        }
        width += 8;
    }
#endif
    for (; i < limit; ++i) {
        const QChar c = text[i];
        if (c == u'\t')
            width += 8;
        else if (c == u' ' || c == QChar(0x00A0))
            width += 1;
        else
            break;
    }
    return width;
}

QString ReplaceAll(const QString &text, const QString &before, const QString &after,
                   Qt::CaseSensitivity cs) {
    if (before.isEmpty())
        return text;
    const QStringMatcher matcher(before, cs);
    qsizetype found = matcher.indexIn(text, 0);
    if (found < 0)
        return text; // shared, not copied
    QString result;
    result.reserve(text.size());
    qsizetype copied = 0;
    while (found >= 0) {
        result += QStringView(text).sliced(copied, found - copied);
        result += after;
        copied = found + before.size();
        found = matcher.indexIn(text, copied);
    }
    result += QStringView(text).sliced(copied);
    return result;
}

QChar FirstNonBlank(QStringView text) {
    const qsizetype first = SkipBlankUnits(text);
    return first < text.size() ? text[first] : QChar();
}

} // namespace quillmar
