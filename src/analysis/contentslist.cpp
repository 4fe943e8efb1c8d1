// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/contentslist.h"

#include "analysis/headingforms.h"
#include "analysis/underlines.h"

#include <algorithm>
#include <array>

namespace quillmar {

namespace {

// The words of a heading or an entry, lower case, without number or leaders,
// hashed as they are read (FNV-1a over the letters and digits, one space
// between words) so that no string is built for it.
size_t KeyOf(QStringView text) {
    const Numbering numbering = NumberingOf(text);
    const QStringView heading = HeadingTextView(text.mid(numbering.alone ? 0 : numbering.length));
    quint64 hash = 14695981039346656037ULL;
    const auto mix = [&hash](char16_t c) {
        hash ^= c;
        hash *= 1099511628211ULL;
    };
    // ASCII letters and digits as they are hashed (lower case), 0 for the rest.
    static const std::array<char16_t, 128> folded = [] {
        std::array<char16_t, 128> table{};
        for (char16_t u = 0; u < 128; ++u) {
            if ((u >= u'a' && u <= u'z') || (u >= u'0' && u <= u'9'))
                table[u] = u;
            else if (u >= u'A' && u <= u'Z')
                table[u] = char16_t(u | 0x20);
        }
        return table;
    }();
    bool gap = false;
    bool any = false;
    for (QChar c : heading) {
        const char16_t u = c.unicode();
        const char16_t key =
            u < 0x80 ? folded[u] : (c.isLetterOrNumber() ? c.toLower().unicode() : char16_t(0));
        if (key == 0) {
            gap = any;
            continue;
        }
        if (gap)
            mix(u' ');
        gap = false;
        any = true;
        mix(key);
    }
    return static_cast<size_t>(hash);
}

bool IsEntryLine(const AnalysedLines &text, int k) {
    const LineFacts &f = text.facts[k];
    if (f.IsBlank() || f.length > 100 || f.letters < 2)
        return false;
    const QStringView heading = HeadingTextView(text.Text(k));
    return !heading.endsWith(u'.') && !heading.endsWith(u',') && !heading.endsWith(u';');
}

bool IsContentsTitle(QStringView text) {
    // Case folding keeps the length, so only these lengths can match.
    if (text.size() < 8 || text.size() > 17)
        return false;
    static const QStringList titles = {u"Contents"_qs, u"Table of Contents"_qs,
                                       u"List of Figures"_qs, u"List of Tables"_qs,
                                       u"List of Examples"_qs};
    return std::any_of(titles.cbegin(), titles.cend(), [text](const QString &title) {
        return text.compare(title, Qt::CaseInsensitive) == 0;
    });
}

// The next line that is not blank, looking past at most two blank lines.
int NextTextLine(const AnalysedLines &text, int k) {
    for (int j = k + 1; j < text.Count() && j <= k + 3; ++j) {
        if (!text.IsBlankAt(j))
            return j;
    }
    return -1;
}

// Whether the line and the next two text lines are entry lines: what a run
// of entries without a title needs first, tested before any key is made.
bool OpensThreeEntries(const AnalysedLines &text, int k) {
    for (int n = 0; n < 3; ++n) {
        if (k < 0 || !IsEntryLine(text, k))
            return false;
        k = NextTextLine(text, k);
    }
    return true;
}

struct Entries {
    QList<int> lines;
    int end = 0;
};

// The entries from `first`. An entry whose heading is not found again is
// taken only when the next one's is; a gap of blank lines wider than the one
// between the first entries ends the run. The run is judged on its first
// entries, and goes on only while they keep finding their headings.
Entries EntriesFrom(const AnalysedLines &text, const StandingTexts &standing, int first,
                    bool titled) {
    Entries entries;
    int misses = 0;
    int gap = -1;
    // The line last found again: a run without a title was found at its
    // first line, and an entry missed looks at the next one first.
    int foundAgain = titled ? -1 : first;
    const auto comesAgain = [&](int k) {
        if (k == foundAgain)
            return true;
        if (!standing.ComesAgainAfter(text, k))
            return false;
        foundAgain = k;
        return true;
    };
    for (int k = first; k >= 0 && IsEntryLine(text, k); k = NextTextLine(text, k)) {
        if (!entries.lines.isEmpty()) {
            const int blanks = k - entries.lines.last() - 1;
            if (gap < 0)
                gap = blanks;
            else if (blanks > gap)
                break;
        }
        if (!comesAgain(k)) {
            const int next = NextTextLine(text, k);
            if (next < 0 || !IsEntryLine(text, next) || !comesAgain(next))
                break;
            ++misses;
        }
        entries.lines.append(k);
        entries.end = k + 1;
    }
    const qsizetype needed = titled ? 2 : 3;
    if (entries.lines.size() < needed || qsizetype(misses) * 3 > entries.lines.size())
        return {};
    return entries;
}

DocumentBlock ContentsBlock(const AnalysedLines &text, int first, const Entries &entries) {
    DocumentBlock block;
    block.kind = BlockKind::Contents;
    block.firstLine = first;
    block.lastLine = entries.end - 1;
    int least = INT_MAX;
    for (int k : entries.lines)
        least = std::min(least, text.facts[k].indent);
    for (int k : entries.lines) {
        const QStringView t = text.Text(k);
        const Numbering numbering = NumberingOf(t);
        const int byIndent = (text.facts[k].indent - least) / 2;
        const int byNumber = numbering.kind == Numbering::Kind::Decimal ? numbering.depth - 1 : 0;
        block.MutableItems().append({std::min(5, std::max(byIndent, byNumber)), HeadingText(t)});
    }
    return block;
}

} // namespace

StandingTexts::StandingTexts(const AnalysedLines &text) {
    for (int k = 0; k < text.Count(); ++k) {
        const LineFacts &f = text.facts[k];
        if (f.IsBlank() || f.length > 100 || f.letters < 2 || !text.IsBlankAt(k - 1))
            continue;
        const bool underlined =
            k + 1 < text.Count() && !RepeatedCharacter(text.Text(k + 1)).isNull();
        if (text.IsBlankAt(k + 1) || underlined)
            m_lastLine.insert(KeyOf(text.Text(k)), k);
    }
}

bool StandingTexts::ComesAgainAfter(const AnalysedLines &text, int line) const {
    return m_lastLine.value(KeyOf(text.Text(line)), -1) > line;
}

std::optional<BlockMatch> ContentsAt(const AnalysedLines &text, const StandingTexts &standing,
                                     int i) {
    const bool titled = IsContentsTitle(text.Text(i));
    const int first = titled ? NextTextLine(text, i) : i;
    if (first < 0 ||
        (!titled && (!OpensThreeEntries(text, i) || !standing.ComesAgainAfter(text, i))))
        return std::nullopt;
    const Entries entries = EntriesFrom(text, standing, first, titled);
    if (entries.lines.isEmpty())
        return std::nullopt;
    return BlockMatch{ContentsBlock(text, i, entries), entries.end, {}};
}

} // namespace quillmar
