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

// The most start units compared per eight text units.
constexpr std::size_t MaxAsciiStarts = 8;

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
    m_asciiStarts = std::move(starts);
}

// The first unit at or after `from` that may start a pattern: one of the
// ASCII starts or any unit beyond ASCII; the size when there is none.
qsizetype MultiPatternMatcher::NextCandidate(const char16_t *units, qsizetype from,
                                             qsizetype size) const {
    qsizetype i = from;
#if defined(__SSE2__)
    __m128i starts[MaxAsciiStarts];
    const std::size_t count = m_asciiStarts.size();
    for (std::size_t k = 0; k < count; ++k)
        starts[k] = _mm_set1_epi16(static_cast<short>(m_asciiStarts[k]));
    const __m128i beyondAscii = _mm_set1_epi16(static_cast<short>(0xFF80));
    for (; i + 8 <= size; i += 8) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i *>(units + i));
        const __m128i ascii =
            _mm_cmpeq_epi16(_mm_and_si128(chunk, beyondAscii), _mm_setzero_si128());
        __m128i hits = _mm_andnot_si128(ascii, _mm_set1_epi16(-1));
        for (std::size_t k = 0; k < count; ++k)
            hits = _mm_or_si128(hits, _mm_cmpeq_epi16(chunk, starts[k]));
        const auto found = static_cast<unsigned>(_mm_movemask_epi8(hits));
        if (found != 0)
            return i + std::countr_zero(found) / 2;
    }
#endif
    for (; i < size; ++i) {
        const char16_t unit = units[i];
        if (unit >= 0x80 || (m_asciiStartBits[unit >> 6] >> (unit & 63)) & 1)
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
