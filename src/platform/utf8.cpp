// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/utf8.h"

#include <algorithm>
#include <bit>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace quillmar {

namespace {

// What Qt writes for a surrogate without its partner; pages stay as before.
constexpr char UnpairedSurrogateByte = '?';

bool IsContinuation(uchar byte) {
    return (byte & 0xC0) == 0x80;
}

// Widens ASCII bytes into `out` while they last; returns how many were taken.
// `out` has room for `size` units: the units after the run's end, up to
// sixteen, may be written with what the caller then writes over.
qsizetype WidenAscii(const uchar *in, qsizetype size, char16_t *out) {
    qsizetype i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    for (; i + 16 <= size; i += 16) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i *>(in + i));
        _mm_storeu_si128(reinterpret_cast<__m128i *>(out + i), _mm_unpacklo_epi8(chunk, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i *>(out + i + 8), _mm_unpackhi_epi8(chunk, zero));
        // The run ends inside the sixteen: its place is known at once.
        if (const auto beyond = static_cast<unsigned>(_mm_movemask_epi8(chunk)); beyond != 0)
            return i + std::countr_zero(beyond);
    }
#endif
    for (; i < size && in[i] < 0x80; ++i)
        out[i] = in[i];
    return i;
}

// The length of the sequence a lead byte opens; 0 for any other byte.
qsizetype SequenceLength(uchar lead) {
    if (lead >= 0xC2 && lead <= 0xDF)
        return 2;
    if (lead >= 0xE0 && lead <= 0xEF)
        return 3;
    if (lead >= 0xF0 && lead <= 0xF4)
        return 4;
    return 0;
}

// Decodes the multi-byte sequence at in[0]; returns its length, or 0 when it is
// ill-formed. Writes one or two UTF-16 units and advances `out`.
qsizetype DecodeSequence(const uchar *in, qsizetype left, char16_t *&out) {
    const uchar lead = in[0];
    const qsizetype length = SequenceLength(lead);
    if (length == 0 || left < length)
        return 0;
    for (qsizetype i = 1; i < length; ++i)
        if (!IsContinuation(in[i]))
            return 0;
    // Overlong forms, surrogates and values past U+10FFFF show in the second byte.
    if ((lead == 0xE0 && in[1] < 0xA0) || (lead == 0xED && in[1] >= 0xA0) ||
        (lead == 0xF0 && in[1] < 0x90) || (lead == 0xF4 && in[1] >= 0x90))
        return 0;
    char32_t code = lead & (0x7F >> length);
    for (qsizetype i = 1; i < length; ++i)
        code = (code << 6) | (in[i] & 0x3F);
    if (length == 4) {
        *out++ = static_cast<char16_t>(0xD7C0 + (code >> 10));
        *out++ = static_cast<char16_t>(0xDC00 | (code & 0x3FF));
    } else {
        *out++ = static_cast<char16_t>(code);
    }
    return length;
}

// Decodes well-formed two-byte sequences while they last, the letters of most
// alphabets beyond Latin; returns how many were taken (each one unit).
qsizetype WidenTwoByteRun(const uchar *in, qsizetype size, char16_t *out) {
    qsizetype taken = 0;
#if defined(__SSE2__)
    // Eight sequences at a time, each a 16-bit lane: the lead in its low
    // byte, the continuation in its high byte. `out` has room for `size`
    // units, so the units after the run, up to eight, may be written over.
    const __m128i formMask = _mm_set1_epi16(static_cast<short>(0xC0E0));
    const __m128i form = _mm_set1_epi16(static_cast<short>(0x80C0));
    const __m128i overlongBits = _mm_set1_epi16(0x001E);
    const __m128i zero = _mm_setzero_si128();
    for (; 2 * taken + 16 <= size; taken += 8) {
        const __m128i lanes = _mm_loadu_si128(reinterpret_cast<const __m128i *>(in + 2 * taken));
        const __m128i wellFormed =
            _mm_andnot_si128(_mm_cmpeq_epi16(_mm_and_si128(lanes, overlongBits), zero),
                             _mm_cmpeq_epi16(_mm_and_si128(lanes, formMask), form));
        const __m128i units =
            _mm_or_si128(_mm_slli_epi16(_mm_and_si128(lanes, _mm_set1_epi16(0x001F)), 6),
                         _mm_and_si128(_mm_srli_epi16(lanes, 8), _mm_set1_epi16(0x003F)));
        _mm_storeu_si128(reinterpret_cast<__m128i *>(out + taken), units);
        const auto valid = static_cast<unsigned>(_mm_movemask_epi8(wellFormed));
        if (valid != 0xFFFF)
            return taken + std::countr_one(valid) / 2;
    }
#endif
    for (qsizetype i = 2 * taken; i + 1 < size; i += 2, ++taken) {
        const uchar lead = in[i];
        if (lead < 0xC2 || lead > 0xDF || !IsContinuation(in[i + 1]))
            break;
        out[taken] = static_cast<char16_t>(((lead & 0x1F) << 6) | (in[i + 1] & 0x3F));
    }
    return taken;
}

// How many bytes at the end of a piece open a sequence that the next piece
// completes. Anything else is left to the decoder to accept or refuse.
qsizetype IncompleteTail(QByteArrayView piece) {
    for (qsizetype back = 1; back <= std::min<qsizetype>(3, piece.size()); ++back) {
        const uchar byte = uchar(piece[piece.size() - back]);
        if (IsContinuation(byte))
            continue;
        return SequenceLength(byte) > back ? back : 0;
    }
    return 0;
}

// Narrows ASCII units into `out` while they last; returns how many were taken.
// `out` has room for `size` bytes: the bytes after the run's end, up to eight,
// may be written with what the caller then writes over.
qsizetype NarrowAscii(const char16_t *in, qsizetype size, char *out) {
    qsizetype i = 0;
#if defined(__SSE2__)
    const __m128i high = _mm_set1_epi16(static_cast<short>(0xFF80));
    for (; i + 16 <= size; i += 16) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i *>(in + i));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i *>(in + i + 8));
        const __m128i any = _mm_and_si128(_mm_or_si128(a, b), high);
        if (_mm_movemask_epi8(_mm_cmpeq_epi16(any, _mm_setzero_si128())) != 0xFFFF)
            break;
        _mm_storeu_si128(reinterpret_cast<__m128i *>(out + i), _mm_packus_epi16(a, b));
    }
    // Eight at a time up to the run's end, found in the eight that hold it.
    for (; i + 8 <= size; i += 8) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i *>(in + i));
        const auto ascii = static_cast<unsigned>(
            _mm_movemask_epi8(_mm_cmpeq_epi16(_mm_and_si128(a, high), _mm_setzero_si128())));
        _mm_storel_epi64(reinterpret_cast<__m128i *>(out + i), _mm_packus_epi16(a, a));
        if (ascii != 0xFFFF)
            return i + std::countr_one(ascii) / 2;
    }
    // The end of a line: its last eight units at once where they are ASCII;
    // those of them already narrowed are written again the same.
    if (i < size && size >= 8) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i *>(in + size - 8));
        if (_mm_movemask_epi8(_mm_cmpeq_epi16(_mm_and_si128(a, high), _mm_setzero_si128())) ==
            0xFFFF) {
            _mm_storel_epi64(reinterpret_cast<__m128i *>(out + size - 8), _mm_packus_epi16(a, a));
            return size;
        }
    }
#endif
    for (; i < size && in[i] < 0x80; ++i)
        out[i] = static_cast<char>(in[i]);
    return i;
}

// Encodes units from U+0080 to U+07FF, two bytes each, eight at a time while
// they last; returns how many were taken. `out` has room for three bytes a
// unit, so the bytes after the run, up to sixteen, may be written over.
qsizetype NarrowTwoByteRun(const char16_t *in, qsizetype size, char *out) {
    qsizetype taken = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    for (; taken + 8 <= size; taken += 8) {
        const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i *>(in + taken));
        const __m128i inRange = _mm_andnot_si128(
            _mm_cmpeq_epi16(_mm_and_si128(units, _mm_set1_epi16(static_cast<short>(0xFF80))), zero),
            _mm_cmpeq_epi16(_mm_and_si128(units, _mm_set1_epi16(static_cast<short>(0xF800))),
                            zero));
        // The lead byte in each lane's low byte, the continuation in its high byte.
        const __m128i lead = _mm_or_si128(_mm_srli_epi16(units, 6), _mm_set1_epi16(0x00C0));
        const __m128i continuation = _mm_slli_epi16(
            _mm_or_si128(_mm_and_si128(units, _mm_set1_epi16(0x003F)), _mm_set1_epi16(0x0080)), 8);
        _mm_storeu_si128(reinterpret_cast<__m128i *>(out + 2 * taken),
                         _mm_or_si128(lead, continuation));
        const auto valid = static_cast<unsigned>(_mm_movemask_epi8(inRange));
        if (valid != 0xFFFF)
            return taken + std::countr_one(valid) / 2;
    }
#else
    (void)in, (void)size, (void)out;
#endif
    return taken;
}

// Room for `extra` more bytes, doubling the capacity when it runs short.
char *GrowBy(QByteArray &out, qsizetype extra) {
    const qsizetype size = out.size();
    if (out.capacity() - size < extra)
        out.reserve(std::max(size + extra, 2 * out.capacity()));
    out.resize(size + extra);
    return out.data() + size;
}

} // namespace

qsizetype AppendUtf8Prefix(QByteArrayView in, QString &out, qsizetype &multiByteSequences) {
    const auto *bytes = reinterpret_cast<const uchar *>(in.data());
    const qsizetype size = in.size();
    const qsizetype before = out.size();
    out.resize(before + size); // never more UTF-16 units than bytes
    auto *begin = reinterpret_cast<char16_t *>(out.data());
    char16_t *dst = begin + before;
    qsizetype i = 0;
    while (i < size) {
        const qsizetype ascii = WidenAscii(bytes + i, size - i, dst);
        i += ascii;
        dst += ascii;
        if (i == size)
            break;
        const qsizetype twoByte = WidenTwoByteRun(bytes + i, size - i, dst);
        i += 2 * twoByte;
        dst += twoByte;
        multiByteSequences += twoByte;
        if (i == size)
            break;
        if (bytes[i] < 0x80)
            continue;
        const qsizetype length = DecodeSequence(bytes + i, size - i, dst);
        if (length == 0)
            break;
        i += length;
        ++multiByteSequences;
    }
    out.truncate(dst - begin);
    return i;
}

bool AppendDecodedUtf8(QByteArrayView in, QString &out) {
    qsizetype sequences = 0;
    return AppendUtf8Prefix(in, out, sequences) == in.size();
}

bool DecodeUtf8Strict(QByteArrayView in, QString &out) {
    out.clear();
    return AppendDecodedUtf8(in, out);
}

bool Utf8StreamDecoder::Append(QByteArrayView piece, QString &out) {
    if (!m_carry.isEmpty()) {
        const qsizetype needed = SequenceLength(uchar(m_carry[0]));
        const qsizetype taken = std::min(needed - m_carry.size(), piece.size());
        m_carry += piece.first(taken);
        piece = piece.sliced(taken);
        if (m_carry.size() < needed)
            return true;
        if (!AppendDecodedUtf8(m_carry, out))
            return false;
        m_carry.clear();
    }
    const qsizetype tail = IncompleteTail(piece);
    m_carry = piece.last(tail).toByteArray();
    return AppendDecodedUtf8(piece.first(piece.size() - tail), out);
}

namespace {

// Writes the UTF-8 form of the text at `dst`, which has room for three bytes
// a unit, and returns the end of what it wrote.
char *EncodeUtf8(char *dst, QStringView text) {
    const qsizetype size = text.size();
    const char16_t *src = text.utf16();
    for (qsizetype i = 0; i < size; ++i) {
        char32_t c = src[i];
        // A single ASCII unit between letters beyond it (a space, a mark) is
        // written at once; a run is narrowed many units at a time.
        if (c < 0x80 && (i + 1 == size || src[i + 1] >= 0x80)) {
            *dst++ = static_cast<char>(c);
            continue;
        }
        if (c < 0x80) {
            const qsizetype ascii = NarrowAscii(src + i, size - i, dst);
            dst += ascii;
            i += ascii - 1;
            continue;
        }
        if (c < 0x800) {
            // The letters of a word beyond Latin mostly follow one another:
            // eight at a time, the rest of the run one by one.
            const qsizetype run = NarrowTwoByteRun(src + i, size - i, dst);
            dst += 2 * run;
            for (i += run; i < size && src[i] >= 0x80 && src[i] < 0x800; ++i) {
                *dst++ = static_cast<char>(0xC0 | (src[i] >> 6));
                *dst++ = static_cast<char>(0x80 | (src[i] & 0x3F));
            }
            --i; // the unit after the run is the next one
            continue;
        }
        if (QChar::isHighSurrogate(c) && i + 1 < size && QChar::isLowSurrogate(src[i + 1])) {
            c = QChar::surrogateToUcs4(static_cast<char16_t>(c), src[++i]);
            *dst++ = static_cast<char>(0xF0 | (c >> 18));
            *dst++ = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            *dst++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            *dst++ = static_cast<char>(0x80 | (c & 0x3F));
            continue;
        }
        if (QChar::isSurrogate(c)) {
            *dst++ = UnpairedSurrogateByte;
            continue;
        }
        *dst++ = static_cast<char>(0xE0 | (c >> 12));
        *dst++ = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        *dst++ = static_cast<char>(0x80 | (c & 0x3F));
    }
    return dst;
}

} // namespace

void AppendUtf8(QByteArray &out, QStringView text) {
    const qsizetype room = text.size() * 3;
    char *const start = GrowBy(out, room);
    out.truncate(out.size() - (room - (EncodeUtf8(start, text) - start)));
}

void AppendUtf8Line(QByteArray &out, QStringView text) {
    const qsizetype room = text.size() * 3 + 2;
    // A page's buffer mostly has the room and is its own: the line is then
    // encoded straight behind its end, without resizing it twice.
    QByteArray::DataPointer &d = out.data_ptr();
    if (!d.needsDetach() && d.freeSpaceAtEnd() > room) {
        char *const begin = d.data() + d.size;
        char *end = EncodeUtf8(begin, text);
        *end++ = '\r';
        *end++ = '\n';
        d.size += end - begin;
        d.data()[d.size] = '\0';
        return;
    }
    char *const start = GrowBy(out, room);
    char *end = EncodeUtf8(start, text);
    *end++ = '\r';
    *end++ = '\n';
    out.truncate(out.size() - (room - (end - start)));
}

} // namespace quillmar
