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

} // namespace

QStringView TrimControl(QStringView text) {
    qsizetype end = text.size();
    const qsizetype begin = SkipControlAndBlanks(text.utf16(), 0, end);
    while (end > begin && text[end - 1].unicode() <= 32)
        --end;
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

bool IsAllBlanks(QStringView text) {
    for (QChar c : text) {
        if (!IsBlank(c))
            return false;
    }
    return true;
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
    int width = 0;
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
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
    for (QChar c : text) {
        if (!IsBlank(c))
            return c;
    }
    return QChar();
}

} // namespace quillmar
