// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/preformatted.h"

#include "analysis/announcement.h"
#include "analysis/leadin.h"
#include "analysis/prosechunk.h"
#include "analysis/textconventions.h"

#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <climits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace quillmar {

namespace {

// Characters that are dense in code, not in prose ("_" is not: prose names
// identifiers too).
bool IsCodeSymbol(QChar c) {
    switch (c.unicode()) {
    case u'{':
    case u'}':
    case u'[':
    case u']':
    case u'(':
    case u')':
    case u'<':
    case u'>':
    case u'=':
    case u';':
    case u'&':
    case u'|':
    case u'$':
    case u'#':
    case u'@':
    case u'\\':
    case u'/':
    case u'*':
    case u'^':
    case u'~':
    case u'`':
    case u'%':
    case u'+':
        return true;
    default:
        return false;
    }
}

#if defined(__SSE2__)
// The code symbols among sixteen units packed into bytes (a unit beyond
// ASCII packs to no symbol): five runs of four symbols and three alone.
__m128i CodeSymbolsIn(__m128i units) {
    const auto run = [units](char first) {
        // Shifted so that `first` is the least signed value: the run is the
        // four values from there.
        return _mm_cmplt_epi8(_mm_add_epi8(units, _mm_set1_epi8(char(0x80 - first))),
                              _mm_set1_epi8(char(-0x80 + 4)));
    };
    const auto alone = [units](char c) { return _mm_cmpeq_epi8(units, _mm_set1_epi8(c)); };
    return _mm_or_si128(
        _mm_or_si128(_mm_or_si128(run('#'), run('(')), _mm_or_si128(run(';'), run('['))),
        _mm_or_si128(_mm_or_si128(run('{'), alone('/')), _mm_or_si128(alone('@'), alone('`'))));
}
#endif

// How many code symbols the text holds: sixteen units at a time, the rest
// through a table of them made once.
qsizetype CodeSymbolCount(QStringView text) {
    static const std::array<quint8, 128> symbolTable = [] {
        std::array<quint8, 128> table{};
        for (char16_t u = 0; u < 128; ++u)
            table[u] = IsCodeSymbol(QChar(u)) ? 1 : 0;
        return table;
    }();
    const char16_t *data = text.utf16();
    const qsizetype size = text.size();
    qsizetype symbols = 0;
    qsizetype k = 0;
#if defined(__SSE2__)
    __m128i counts = _mm_setzero_si128();
    int steps = 0;
    for (; k + 16 <= size; k += 16) {
        const __m128i units =
            _mm_packus_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i *>(data + k)),
                             _mm_loadu_si128(reinterpret_cast<const __m128i *>(data + k + 8)));
        counts = _mm_sub_epi8(counts, CodeSymbolsIn(units));
        if (++steps == 0xFF || k + 32 > size) {
            // Summed before a byte could overflow, and at the end.
            const __m128i sums = _mm_sad_epu8(counts, _mm_setzero_si128());
            symbols += _mm_cvtsi128_si32(sums) + _mm_extract_epi16(sums, 4);
            counts = _mm_setzero_si128();
            steps = 0;
        }
    }
#endif
    for (; k < size; ++k)
        symbols += data[k] < 128 ? symbolTable[data[k]] : 0;
    return symbols;
}

// The blanks of a regular expression's \s (without Unicode properties).
bool IsPatternSpace(QChar c) {
    return c == u' ' || (c >= u'\t' && c <= u'\r');
}

// The characters of \w, ".", "[" and "]".
bool IsNameCharacter(QChar c) {
    const char16_t u = c.unicode();
    return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9') ||
           u == u'_' || u == u'.' || u == u'[' || u == u']';
}

// What a call's pattern needs: a ")" last but for blanks.
bool MayBeCall(QStringView text) {
    qsizetype last = text.size() - 1;
    while (last >= 0 && IsPatternSpace(text[last]))
        --last;
    return last >= 0 && text[last] == u')';
}

// What a prompt's pattern needs: "$", ">>>" or "C:\\" first, or a name ended by "$" or "#".
bool MayBePrompt(QStringView text) {
    if (text.startsWith(u'$') || OpensWith(text, u">>>") || OpensWith(text, u"C:\\"))
        return true;
    const auto inName = [](QChar c) {
        return c != u'[' && c != u']' && (IsNameCharacter(c) || c == u'@' || c == u'-');
    };
    qsizetype k = 0;
    while (k < text.size() && inName(text[k]))
        ++k;
    return k < text.size() && (text[k] == u'$' || text[k] == u'#');
}

int CodeLines(const AnalysedLines &text, int first, int end, int *lines) {
    int code = 0;
    *lines = 0;
    for (int k = first; k < end; ++k) {
        if (text.IsBlankAt(k))
            continue;
        ++*lines;
        code += IsCodeLike(text.Text(k), text.facts[k]) || IsPromptLine(text.Text(k)) ? 1 : 0;
    }
    return code;
}

// Lines of wrapped prose: several words, mostly letters, long.
int ProseLines(const AnalysedLines &text, int first, int end) {
    int prose = 0;
    for (int k = first; k < end; ++k)
        prose += IsProseLine(text.facts[k]) && text.facts[k].length >= 40 ? 1 : 0;
    return prose;
}

// The end of the chunk of lines from `first`: the next blank line, or `end`.
int ChunkEnd(const AnalysedLines &text, int first, int end) {
    int stop = first;
    while (stop < end && !text.IsBlankAt(stop))
        ++stop;
    return stop;
}

// The first line that is not blank from `from`, or `end`.
int NextChunk(const AnalysedLines &text, int from, int end) {
    while (from < end && text.IsBlankAt(from))
        ++from;
    return from;
}

// Code for the most part, or short lines that are no running prose; one
// short line that is no code (an attribution) is no listing, nor a sentence.
bool IsListing(const AnalysedLines &text, int first, int end) {
    if (EndsLikeProse(text, first, end))
        return false;
    int lines = 0;
    const int code = CodeLines(text, first, end, &lines);
    return code * 2 >= lines || (ProseLines(text, first, end) * 2 < lines && lines > 1);
}

} // namespace

bool IsCodeLike(QStringView text, const LineFacts &facts) {
    if (text.isEmpty())
        return false;
    const qsizetype symbols = CodeSymbolCount(text);
    if (symbols * 8 >= text.size() && symbols >= 2)
        return true;
    const QChar last = text.back();
    if (last == u';' || last == u'{' || last == u'}' || OpensWith(text, u"//") ||
        OpensWith(text, u"/*") || OpensWith(text, u"#include") || OpensWith(text, u"#!"))
        return true;
    static const QRegularExpression call(uR"(^[\w.:>-]+\s?\([^)]*\)\s*$)"_qs);
    static const QRegularExpression assignment(uR"(^[\w.\[\]]+\s*[+\-*/]?=\s*\S)"_qs);
    if ((MayBeCall(text) && text.contains(u'(') && call.match(text).hasMatch()) ||
        (IsNameCharacter(text[0]) && text.contains(u'=') && assignment.match(text).hasMatch()))
        return true;
    return facts.letters * 2 < facts.length && facts.length >= 4;
}

bool IsPromptLine(QStringView text) {
    static const QRegularExpression prompt(uR"(^(\$|>>>|[\w.@-]*[a-z][\w.@-]*[$#]|C:\\\S*>)\s)"_qs);
    return MayBePrompt(text) && (prompt.match(text).hasMatch() || text == u">>>");
}

int DeeperRunEnd(const AnalysedLines &text, int first, int baseIndent) {
    int end = first;
    int k = first;
    while (k < text.Count()) {
        if (text.IsBlankAt(k)) {
            ++k;
            continue;
        }
        if (text.facts[k].indent <= baseIndent)
            break;
        end = ++k;
    }
    return end;
}

DocumentBlock PreformattedBlock(const AnalysedLines &text, int first, int end) {
    int common = INT_MAX;
    for (int k = first; k < end; ++k) {
        if (!text.IsBlankAt(k))
            common = std::min(common, text.facts[k].indent);
    }
    DocumentBlock block;
    block.kind = BlockKind::Preformatted;
    block.firstLine = first;
    block.lastLine = end - 1;
    if (end == first + 1 && !text.IsBlankAt(first)) {
        block.MutableText() = SharedText(text.Text(first));
        return block;
    }
    QString &joined = block.MutableText();
    for (int k = first; k < end; ++k) {
        if (k > first)
            joined += u'\n';
        if (text.IsBlankAt(k))
            continue;
        // The indent in columns, tabs expanded, less the block's own.
        joined += QString(text.facts[k].indent - common, u' ');
        joined += text.Text(k);
    }
    return block;
}

std::optional<BlockMatch> PromptBlockAt(const AnalysedLines &text, int i) {
    if (!IsPromptLine(text.Text(i)))
        return std::nullopt;
    int end = i;
    while (end < text.Count() && !text.IsBlankAt(end))
        ++end;
    return BlockMatch{PreformattedBlock(text, i, end), end, {}};
}

std::optional<BlockMatch> IndentedBlockAt(const AnalysedLines &text, int i, int baseIndent,
                                          bool announced) {
    if (text.facts[i].indent <= baseIndent)
        return std::nullopt;
    // One line in from the body, the body going on under it: a paragraph's first line.
    if (!text.IsBlankAt(i + 1) && text.facts[i + 1].indent <= baseIndent)
        return std::nullopt;
    if (announced) {
        const int end = DeeperRunEnd(text, i, baseIndent);
        return BlockMatch{PreformattedBlock(text, i, end), end, {}};
    }
    // Found by its look, a listing is judged a chunk (up to a blank line) at a
    // time, and goes on over the chunks that read as a listing too, as deep as
    // its first line (the prose around a listing stands shallower).
    const int end = DeeperRunEnd(text, i, text.facts[i].indent - 1);
    int stop = ChunkEnd(text, i, end);
    // Words leading in to a listing under them, with no blank line between,
    // are prose of their own.
    if (const int listing = LeadInEnd(text, i, stop); listing > 0 && IsListing(text, listing, stop))
        stop = listing;
    else if (IsListing(text, i, stop)) {
        for (int next = NextChunk(text, stop, end);
             next < end && IsListing(text, next, ChunkEnd(text, next, end));
             next = NextChunk(text, stop, end))
            stop = ChunkEnd(text, next, end);
        return BlockMatch{PreformattedBlock(text, i, stop), stop, {}};
    }
    // Prose in from the body, a paragraph at a time: a quotation.
    DocumentBlock block;
    block.kind = BlockKind::Quotation;
    block.firstLine = i;
    block.lastLine = stop - 1;
    block.textInLines = true;
    BlockMatch match{block, stop, {}};
    // A quotation, too, may announce the listing under it.
    if (const int chop = AnnouncementChop(text, i, stop)) {
        match.announcesPreformatted = true;
        match.block.chopped = quint8(chop);
    }
    return match;
}

} // namespace quillmar
