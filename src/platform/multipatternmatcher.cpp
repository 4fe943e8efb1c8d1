// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/multipatternmatcher.h"

#include <algorithm>
#include <bit>
#include <deque>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace quillmar {

MultiPatternMatcher::MultiPatternMatcher(const QList<QString> &patterns)
    : m_nodes(1), m_rootNext(0x10000, 0) {
    m_lengths.reserve(std::size_t(patterns.size()));
    for (int i = 0; i < patterns.size(); ++i) {
        m_lengths.push_back(patterns[i].size());
        m_longest = std::max(m_longest, patterns[i].size());
        if (!patterns[i].isEmpty())
            Insert(patterns[i], i);
    }
    for (Node &node : m_nodes) {
        std::sort(node.edges.begin(), node.edges.end(),
                  [](const Edge &a, const Edge &b) { return a.unit < b.unit; });
    }
    for (const Edge &edge : m_nodes[0].edges)
        m_rootNext[edge.unit] = edge.target;
    LinkFailures();
    CollectStartCandidates();
}

namespace {

// A byte no ASCII unit packs into, for the unused places of the starts.
constexpr quint8 NoAsciiStart = 0x80;

} // namespace

void MultiPatternMatcher::CollectStartCandidates() {
    std::vector<char16_t> starts;
    for (const Edge &edge : m_nodes[0].edges) {
        if (edge.unit >= 0x80)
            continue; // met by the test for units beyond ASCII
        starts.push_back(edge.unit);
        // A folded pattern starts with a small letter, met by a capital too.
        if (edge.unit >= u'a' && edge.unit <= u'z')
            starts.push_back(edge.unit - (u'a' - u'A'));
    }
    m_passesText = starts.size() <= MaxAsciiStarts && !m_nodes[0].edges.empty();
    if (!m_passesText)
        return;
    for (char16_t unit : starts)
        m_asciiStartBits[unit >> 6] |= quint64(1) << (unit & 63);
    for (std::size_t k = 0; k < MaxAsciiStarts; ++k)
        std::fill(std::begin(m_startLanes[k]), std::end(m_startLanes[k]),
                  static_cast<quint8>(k < starts.size() ? starts[k] : NoAsciiStart));
    for (const Edge &edge : m_nodes[0].edges) {
        if (edge.unit >= 0x80)
            continue;
        AddFollowers(edge.unit, edge.target);
        if (edge.unit >= u'a' && edge.unit <= u'z')
            AddFollowers(edge.unit - (u'a' - u'A'), edge.target);
    }
}

// Records for the ASCII start `unit` what the patterns through `node`, the
// node its first unit leads to, allow as their second unit.
void MultiPatternMatcher::AddFollowers(char16_t unit, int node) {
    StartFollowers &followers = m_asciiStartFollowers[unit];
    followers.alone = followers.alone || !m_nodes[node].ends.empty();
    for (const Edge &edge : m_nodes[node].edges) {
        if (edge.unit >= 0x80)
            continue; // met by the test for units beyond ASCII
        followers.next.Set(edge.unit);
        if (edge.unit >= u'a' && edge.unit <= u'z')
            followers.next.Set(edge.unit - (u'a' - u'A'));
    }
}

// Whether a pattern may start at `at`, one of the ASCII starts or a unit
// beyond ASCII: a start that cannot go on into the unit after it starts none.
// Passing it at the root leaves the automaton where it would be after it.
bool MultiPatternMatcher::MayStartAt(const char16_t *units, qsizetype at, qsizetype size) const {
    const char16_t unit = units[at];
    if (unit >= 0x80)
        return true;
    const StartFollowers &followers = m_asciiStartFollowers[unit];
    if (followers.alone)
        return true;
    if (at + 1 == size)
        return false;
    const char16_t next = units[at + 1];
    return next >= 0x80 || followers.next.Has(next);
}

// The first unit at or after `from` where a pattern may start; the size when
// there is none.
qsizetype MultiPatternMatcher::NextCandidate(const char16_t *units, qsizetype from,
                                             qsizetype size) const {
    qsizetype i = from;
#if defined(__SSE2__)
    // Sixteen units at a time as bytes: the starts are ASCII, and a unit
    // beyond ASCII is a candidate anyway, whatever byte it packs into.
    static_assert(MaxAsciiStarts == 8, "the comparisons below are written out for eight");
    __m128i starts[MaxAsciiStarts];
    for (std::size_t k = 0; k < MaxAsciiStarts; ++k)
        starts[k] = _mm_load_si128(reinterpret_cast<const __m128i *>(m_startLanes[k]));
    const __m128i beyondAscii = _mm_set1_epi16(static_cast<short>(0xFF80));
    const __m128i zero = _mm_setzero_si128();
    const auto candidates = [&](__m128i low, __m128i high) {
        const __m128i bytes = _mm_packus_epi16(low, high);
        // A fixed number of comparisons, written out so that they run side by side.
        const __m128i hits = _mm_or_si128(
            _mm_or_si128(
                _mm_or_si128(_mm_cmpeq_epi8(bytes, starts[0]), _mm_cmpeq_epi8(bytes, starts[1])),
                _mm_or_si128(_mm_cmpeq_epi8(bytes, starts[2]), _mm_cmpeq_epi8(bytes, starts[3]))),
            _mm_or_si128(
                _mm_or_si128(_mm_cmpeq_epi8(bytes, starts[4]), _mm_cmpeq_epi8(bytes, starts[5])),
                _mm_or_si128(_mm_cmpeq_epi8(bytes, starts[6]), _mm_cmpeq_epi8(bytes, starts[7]))));
        auto found = static_cast<unsigned>(_mm_movemask_epi8(hits));
        const __m128i wide = _mm_and_si128(_mm_or_si128(low, high), beyondAscii);
        if (_mm_movemask_epi8(_mm_cmpeq_epi16(wide, zero)) != 0xFFFF) {
            const __m128i ascii =
                _mm_packs_epi16(_mm_cmpeq_epi16(_mm_and_si128(low, beyondAscii), zero),
                                _mm_cmpeq_epi16(_mm_and_si128(high, beyondAscii), zero));
            found |= ~static_cast<unsigned>(_mm_movemask_epi8(ascii)) & 0xFFFFu;
        }
        return found;
    };
    const auto firstStart = [&](unsigned found, qsizetype at) -> qsizetype {
        for (; found != 0; found &= found - 1) {
            if (MayStartAt(units, at + std::countr_zero(found), size))
                return at + std::countr_zero(found);
        }
        return -1;
    };
    for (; i + 16 <= size; i += 16) {
        const __m128i low = _mm_loadu_si128(reinterpret_cast<const __m128i *>(units + i));
        const __m128i high = _mm_loadu_si128(reinterpret_cast<const __m128i *>(units + i + 8));
        const qsizetype at = firstStart(candidates(low, high), i);
        if (at >= 0)
            return at;
    }
    if (i + 8 <= size) {
        const __m128i low = _mm_loadu_si128(reinterpret_cast<const __m128i *>(units + i));
        const qsizetype at = firstStart(candidates(low, low) & 0xFFu, i);
        if (at >= 0)
            return at;
        i += 8;
    }
#endif
    for (; i < size; ++i) {
        const char16_t unit = units[i];
        if ((unit >= 0x80 || (m_asciiStartBits[unit >> 6] >> (unit & 63)) & 1) &&
            MayStartAt(units, i, size))
            return i;
    }
    return size;
}

int MultiPatternMatcher::Child(int node, char16_t unit) const {
    if (node == 0)
        return m_rootNext[unit] ? m_rootNext[unit] : -1;
    const std::vector<Edge> &edges = m_nodes[node].edges;
    // Below the first units most nodes have one edge or a few: a look along
    // them beats a binary search.
    if (edges.size() <= 4) {
        for (const Edge &edge : edges) {
            if (edge.unit == unit)
                return edge.target;
        }
        return -1;
    }
    const auto it = std::lower_bound(edges.begin(), edges.end(), unit,
                                     [](const Edge &e, char16_t u) { return e.unit < u; });
    return it != edges.end() && it->unit == unit ? it->target : -1;
}

int MultiPatternMatcher::AddChild(int node, char16_t unit) {
    for (const Edge &edge : m_nodes[node].edges) {
        if (edge.unit == unit)
            return edge.target;
    }
    const int child = int(m_nodes.size());
    m_nodes[node].edges.push_back({unit, child});
    m_nodes.emplace_back();
    return child;
}

void MultiPatternMatcher::Insert(const QString &pattern, int index) {
    int node = 0;
    for (QChar c : pattern)
        node = AddChild(node, c.unicode());
    m_nodes[node].ends.push_back(index);
}

// Breadth first, so that every node's fail target is linked before the node.
void MultiPatternMatcher::LinkFailures() {
    std::deque<int> queue;
    for (const Edge &edge : m_nodes[0].edges)
        queue.push_back(edge.target);
    while (!queue.empty()) {
        const int node = queue.front();
        queue.pop_front();
        for (const Edge &edge : m_nodes[node].edges) {
            int fail = m_nodes[node].fail;
            int next = Child(fail, edge.unit);
            while (next < 0 && fail != 0) {
                fail = m_nodes[fail].fail;
                next = Child(fail, edge.unit);
            }
            Node &child = m_nodes[edge.target];
            child.fail = next < 0 || next == edge.target ? 0 : next;
            const Node &failNode = m_nodes[child.fail];
            child.outputLink = failNode.ends.empty() ? failNode.outputLink : child.fail;
            queue.push_back(edge.target);
        }
    }
}

int MultiPatternMatcher::Step(int node, char16_t unit) const {
    for (;;) {
        const int next = Child(node, unit);
        if (next >= 0)
            return next;
        if (node == 0)
            return 0;
        node = m_nodes[node].fail;
    }
}

template <typename Fold, typename Report>
void MultiPatternMatcher::Find(QStringView text, Fold fold, Report report) const {
    int node = 0;
    const char16_t *units = text.utf16();
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        // At the root, text that can start no pattern is passed eight units
        // at a time, when the starts are few.
        if (node == 0 && m_passesText) {
            i = NextCandidate(units, i, size);
            if (i == size)
                break;
        }
        char16_t unit = fold(units[i]);
        // At the root, units that start no pattern are passed by a table look-up.
        if (node == 0) {
            while (m_rootNext[unit] == 0 && ++i < size)
                unit = fold(units[i]);
            if (i == size)
                break;
        }
        node = Step(node, unit);
        for (int out = m_nodes[node].ends.empty() ? m_nodes[node].outputLink : node; out > 0;
             out = m_nodes[out].outputLink) {
            for (int index : m_nodes[out].ends)
                report(index, i + 1);
        }
    }
}

namespace {

// ASCII, most of any text, folds without Qt's general look-up.
char16_t FoldedUnit(char16_t unit) {
    if (unit >= 0x80)
        return QChar(unit).toCaseFolded().unicode();
    return unit >= u'A' && unit <= u'Z' ? unit + (u'a' - u'A') : unit;
}

std::vector<int> SortedUnique(std::vector<int> found) {
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
}

} // namespace

std::vector<int> MultiPatternMatcher::Occurring(QStringView text, int first) const {
    std::vector<int> found;
    Find(
        text, [](char16_t unit) { return unit; },
        [&](int index, qsizetype) {
            if (index >= first)
                found.push_back(index);
        });
    return SortedUnique(std::move(found));
}

std::vector<int> MultiPatternMatcher::OccurringCaseFolded(QStringView text, int first) const {
    std::vector<int> found;
    Find(text, FoldedUnit, [&](int index, qsizetype) {
        if (index >= first)
            found.push_back(index);
    });
    return SortedUnique(std::move(found));
}

void MultiPatternMatcher::AppendCaseFoldedOccurrences(QStringView text, qsizetype offset,
                                                      std::vector<Occurrence> &out) const {
    Find(text, FoldedUnit, [&](int index, qsizetype end) {
        out.push_back({index, offset + end - PatternLength(index)});
    });
}

} // namespace quillmar
