// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/headingdetector.h"

#include "engine/eventthrottle.h"
#include "engine/horizontalrule.h"
#include "engine/visibletext.h"
#include "platform/characters.h"
#include "platform/textutil.h"

#include <bit>
#include <bitset>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace quillmar {

namespace {

// A missing neighbour is empty, and so counts as blank.
bool HasBlankLinesAround(const LineWindow &window) {
    if (window.first)
        return IsAllBlanks(window.next);
    if (window.last)
        return false; // the last line never qualifies
    return IsAllBlanks(window.previous) && IsAllBlanks(window.next);
}

// The index of the first unit that is a small ASCII letter or
// beyond ASCII, or the size: capitals, digits and marks are passed eight at a
// time (the lines of tables and data files are long runs of them).
qsizetype SkipAsciiWithoutSmallLetters(const char16_t *units, qsizetype size) {
    qsizetype i = 0;
#if defined(__SSE2__)
    const __m128i beforeA = _mm_set1_epi16(u'a' - 1);
    const __m128i afterZ = _mm_set1_epi16(u'z' + 1);
    const __m128i beyondAscii = _mm_set1_epi16(static_cast<short>(0xFF80));
    for (; i + 8 <= size; i += 8) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i *>(units + i));
        // Signed comparisons: a unit from U+8000 on counts as below 'a', and as beyond ASCII.
        const __m128i small =
            _mm_and_si128(_mm_cmpgt_epi16(chunk, beforeA), _mm_cmplt_epi16(chunk, afterZ));
        const __m128i ascii =
            _mm_cmpeq_epi16(_mm_and_si128(chunk, beyondAscii), _mm_setzero_si128());
        const auto passed =
            static_cast<unsigned>(_mm_movemask_epi8(_mm_andnot_si128(small, ascii)));
        if (passed != 0xFFFF)
            return i + std::countr_one(passed) / 2;
    }
#endif
    while (i < size && units[i] < 0x80 && (units[i] < u'a' || units[i] > u'z'))
        ++i;
    return i;
}

// Whether a character below U+0800 has an uppercase of its own, from a table
// made once: the letters of the common alphabets are judged without Qt's look-up.
bool HasOwnUpperCase(char32_t character) {
    constexpr char32_t TableEnd = 0x800;
    static const std::bitset<TableEnd> changes = [] {
        std::bitset<TableEnd> table;
        for (char32_t c = 0; c < TableEnd; ++c)
            table[c] = QChar::toUpper(c) != c;
        return table;
    }();
    return character < TableEnd ? changes[character] : QChar::toUpper(character) != character;
}

bool IsUpperCaseText(QStringView text) {
    bool ascii = true;
    const qsizetype start = SkipAsciiWithoutSmallLetters(text.utf16(), text.size());
    for (qsizetype i = start; i < text.size(); ++i) {
        const char16_t unit = text[i].unicode();
        if (unit < 0x80) {
            if (unit >= u'a' && unit <= u'z')
                return false;
            continue;
        }
        ascii = false;
        char32_t character = unit;
        if (QChar::isHighSurrogate(unit) && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            character = QChar::surrogateToUcs4(unit, text[++i].unicode());
        // A character with an uppercase of its own is changed by the text's
        // uppercasing, so the text is not in capitals.
        if (HasOwnUpperCase(character))
            return false;
    }
    // Beyond ASCII, case mapping can still change the length ("ß" to "SS").
    // Read in place: a text that uppercasing leaves as it is costs no copy.
    const QString inPlace = QString::fromRawData(text.data(), text.size());
    return ascii || text == inPlace.toUpper();
}

bool MeetsACriterion(const ConversionOptions &o, const LineWindow &window, QStringView trimmed) {
    const QStringView line = window.line;
    if (o.ByLength && IndentWidth(line) >= o.MinSpace)
        return true;
    if (o.EmpStr && HasBlankLinesAround(window))
        return true;
    if (o.FirstNum && trimmed[0] >= u'0' && trimmed[0] <= u'9')
        return true;
    if (o.Propis && IsUpperCaseText(line))
        return true;
    if (o.ByString && trimmed.startsWith(o.TitStr, Qt::CaseSensitive))
        return true;
    return false;
}

// "-NO!" and the like: a dash, capitals, a closing mark, six characters at most.
bool IsShortExclamation(QStringView trimmed) {
    if (HasMoreCharactersThan(trimmed, 6) || !trimmed.startsWith(u'-'))
        return false;
    const QChar last = trimmed.back();
    return (last == u'!' || last == u'?' || last == u'.') && IsUpperCaseText(trimmed);
}

// A printable ASCII character shows, which settles it for almost every line
// without asking for each character's category.
bool ShowsText(QStringView trimmed) {
    return (!trimmed.isEmpty() && trimmed[0] > u' ' && trimmed[0] < u'\x7F') ||
           HoldsVisibleText(trimmed);
}

} // namespace

bool IsHeadingLine(const ConversionOptions &o, const LineWindow &window) {
    const QStringView trimmed = TrimControl(window.line);
    // A line of no-break and other spaces has nothing to head.
    if (!ShowsText(trimmed) || HasMoreCharactersThan(window.line, o.Maxlength))
        return false;
    if (!MeetsACriterion(o, window, trimmed))
        return false;
    if (IsShortExclamation(trimmed))
        return false;
    if (o.ProcessHR && IsHorizontalRuleText(trimmed, o.FirstHR))
        return false;
    return true;
}

bool IsHeadingLine(const RunContext &ctx, QStringView line, int index) {
    LineWindow window = WindowAt(ctx.Run.SourceLines, index);
    window.line = line;
    return IsHeadingLine(ctx.Options, window);
}

void SearchHeadings(const ConversionOptions &options, const QString &text, const LineStarts &lines,
                    HeadingList &headings, RunObserver &observer, CancelFlag &cancel) {
    observer.StepStarted(RunStep::SearchingHeadings);
    // Entries already there stay when they are of the same text; entries of
    // another text could not be read from this one.
    if (headings.SearchedText().constData() != text.constData())
        headings.SetSearchedText(text);
    cancel.Clear();
    if (options.AutoTit) {
        EventThrottle throttle(observer);
        const int count = static_cast<int>(lines.size());
        headings.reserve(headings.size() + count);
        int shownPercent = -1;
        qint64 percentChange = 0;
        LineWindow window;
        for (int i = 0; i < count && !cancel.IsRequested(); ++i) {
            if (i >= percentChange) {
                const int percent = count > 1 ? RoundedPercent(qint64(i) * 100, count - 1) : 100;
                percentChange = count > 1 ? NextPercentChange(i, count - 1) : count;
                if (percent != shownPercent) {
                    shownPercent = percent;
                    observer.StepProgress(RunStep::SearchingHeadings, percent);
                }
            }
            window = i == 0 ? WindowAt(lines, 0) : NextWindow(lines, window, i);
            if (IsHeadingLine(options, window))
                headings.append(HeadingEntry{window.line, true});
            // Every line, found or not: a long text may have no heading for a while.
            throttle.Tick();
        }
    }
    for (qsizetype k = 0; k < headings.size(); ++k)
        headings.SetConfirmed(k, true);
    observer.StepFinished(RunStep::SearchingHeadings);
    // Escape ended the search only; the run goes on.
    cancel.Clear();
}

void SearchHeadings(RunContext &ctx) {
    SearchHeadings(ctx.Options, ctx.Run.SourceText, ctx.Run.SourceLines, ctx.Headings, ctx.Observer,
                   ctx.Cancel);
}

} // namespace quillmar
