// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/multipatternmatcher.h"

#include <algorithm>
#include <array>
#include <bit>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace quillmar {

MultiPatternMatcher::MultiPatternMatcher(const QList<QString> &patterns) : m_rootNext(0x10000, 0) {
    m_lengths.reserve(std::size_t(patterns.size()));
    for (const QString &pattern : patterns) {
        m_lengths.push_back(pattern.size());
        m_longest = std::max(m_longest, pattern.size());
    }
    BuildTrie(patterns);
    const Node &root = m_nodes[0];
    for (int child = root.firstChild; child < root.firstChild + root.childCount; ++child)
        m_rootNext[m_units[std::size_t(child)]] = child;
    LinkFailures();
    BuildAsciiRows();
    CollectStartCandidates();
}

// The trie is built from the patterns in sorted order, level by level: the
// patterns below a node are a run of the sorted list, those ending at it come
// first, and its children follow the runs of their next unit. So every node's
// children lie side by side, in the order of their units, without a list of
// their own.
void MultiPatternMatcher::BuildTrie(const QList<QString> &patterns) {
    std::vector<int> sorted;
    for (int i = 0; i < patterns.size(); ++i) {
        if (!patterns[i].isEmpty())
            sorted.push_back(i);
    }
    const auto unitsOf = [&patterns](int index) {
        return std::u16string_view(QStringView(patterns[index]).utf16(),
                                   std::size_t(patterns[index].size()));
    };
    std::stable_sort(sorted.begin(), sorted.end(),
                     [&](int a, int b) { return unitsOf(a) < unitsOf(b); });
    m_endingPatterns = sorted;
    // Per node while building: its run of the sorted patterns and its depth.
    struct Run {
        std::size_t begin;
        std::size_t end;
        std::size_t depth;
    };
    std::vector<Run> runs{{0, sorted.size(), 0}};
    m_nodes.assign(1, Node{});
    m_units.assign(1, 0);
    for (std::size_t node = 0; node < m_nodes.size(); ++node) {
        const Run run = runs[node];
        std::size_t k = run.begin;
        while (k < run.end && unitsOf(sorted[k]).size() == run.depth)
            ++k;
        m_nodes[node].firstEnd = int(run.begin);
        m_nodes[node].endCount = int(k - run.begin);
        m_nodes[node].firstChild = int(m_nodes.size());
        while (k < run.end) {
            const char16_t unit = unitsOf(sorted[k])[run.depth];
            std::size_t next = k + 1;
            while (next < run.end && unitsOf(sorted[next])[run.depth] == unit)
                ++next;
            m_nodes.emplace_back();
            m_units.push_back(unit);
            runs.push_back({k, next, run.depth + 1});
            k = next;
        }
        m_nodes[node].childCount = int(m_nodes.size()) - m_nodes[node].firstChild;
    }
}

namespace {

// A byte no ASCII unit packs into, for the unused places of the starts.
constexpr quint8 NoAsciiStart = 0x80;

// The units below U+0800 (the Latin, Greek, Cyrillic, Hebrew and Arabic
// letters among them), folded once for the whole program.
constexpr char16_t TwoByteUnitsEnd = 0x800;

const std::array<char16_t, TwoByteUnitsEnd> &FoldedTwoByteUnits() {
    static const std::array<char16_t, TwoByteUnitsEnd> folded = [] {
        std::array<char16_t, TwoByteUnitsEnd> table{};
        for (char16_t unit = 0; unit < TwoByteUnitsEnd; ++unit)
            table[unit] = QChar(unit).toCaseFolded().unicode();
        return table;
    }();
    return folded;
}

} // namespace

void MultiPatternMatcher::CollectStartCandidates() {
    const Node &root = m_nodes[0];
    const int rootEnd = root.firstChild + root.childCount;
    std::vector<char16_t> starts;
    for (int child = root.firstChild; child < rootEnd; ++child) {
        const char16_t unit = m_units[std::size_t(child)];
        if (unit >= 0x80)
            continue; // met by the test for units beyond ASCII
        starts.push_back(unit);
        // A folded pattern starts with a small letter, met by a capital too.
        if (unit >= u'a' && unit <= u'z')
            starts.push_back(unit - (u'a' - u'A'));
    }
    m_passesText = starts.size() <= MaxAsciiStarts && root.childCount > 0;
    if (!m_passesText)
        return;
    // A unit below U+0800 may start a pattern as it is or folded.
    for (char16_t unit = 0x80; unit < TwoByteUnitsEnd; ++unit) {
        if (m_rootNext[unit] != 0 || m_rootNext[FoldedTwoByteUnits()[unit]] != 0)
            m_twoByteStartBits[unit >> 6] |= quint64(1) << (unit & 63);
    }
    for (char16_t unit : starts)
        m_asciiStartBits[unit >> 6] |= quint64(1) << (unit & 63);
    for (std::size_t k = 0; k < MaxAsciiStarts; ++k)
        std::fill(std::begin(m_startLanes[k]), std::end(m_startLanes[k]),
                  static_cast<quint8>(k < starts.size() ? starts[k] : NoAsciiStart));
    for (int child = root.firstChild; child < rootEnd; ++child) {
        const char16_t unit = m_units[std::size_t(child)];
        if (unit >= 0x80)
            continue;
        AddFollowers(unit, child);
        if (unit >= u'a' && unit <= u'z')
            AddFollowers(unit - (u'a' - u'A'), child);
    }
}

// Records for the ASCII start `unit` what the patterns through `node`, the
// node its first unit leads to, allow as their second unit.
void MultiPatternMatcher::AddFollowers(char16_t unit, int node) {
    StartFollowers &followers = m_asciiStartFollowers[unit];
    const Node &n = m_nodes[std::size_t(node)];
    followers.alone = followers.alone || n.endCount > 0;
    for (int child = n.firstChild; child < n.firstChild + n.childCount; ++child) {
        const char16_t next = m_units[std::size_t(child)];
        if (next >= 0x80)
            continue; // met by the test for units beyond ASCII
        followers.next.Set(next);
        if (next >= u'a' && next <= u'z')
            followers.next.Set(next - (u'a' - u'A'));
    }
}

// Whether a pattern may start at `at`, one of the ASCII starts or a unit
// beyond ASCII: a start that cannot go on into the unit after it starts none.
// Passing it at the root leaves the automaton where it would be after it.
bool MultiPatternMatcher::MayStartAt(const char16_t *units, qsizetype at, qsizetype size) const {
    const char16_t unit = units[at];
    if (unit >= TwoByteUnitsEnd)
        return true;
    if (unit >= 0x80)
        return (m_twoByteStartBits[unit >> 6] >> (unit & 63)) & 1;
    const StartFollowers &followers = m_asciiStartFollowers[unit];
    if (followers.alone)
        return true;
    if (at + 1 == size)
        return false;
    const char16_t next = units[at + 1];
    return next >= 0x80 || followers.next.Has(next);
}

// The first unit at or after `from` where a pattern may start; the size when
// there is none. `units` is the whole text, which may be read before `from`.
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
    // The units short of eight at the end, read as the text's last eight
    // (`units` is the whole text): the lanes before them are left out.
    if (i < size && size >= 8) {
        const qsizetype last = size - 8;
        const __m128i low = _mm_loadu_si128(reinterpret_cast<const __m128i *>(units + last));
        const qsizetype at = firstStart(candidates(low, low) & (0xFFu << (i - last)) & 0xFFu, last);
        return at >= 0 ? at : size;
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

inline int MultiPatternMatcher::Child(int node, char16_t unit) const {
    if (node == 0)
        return m_rootNext[unit] ? m_rootNext[unit] : -1;
    const Node &n = m_nodes[std::size_t(node)];
    const char16_t *first = m_units.data() + n.firstChild;
    const char16_t *last = first + n.childCount;
    // Below the first units most nodes have one child or a few: a look along
    // them beats a binary search.
    if (n.childCount <= 4) {
        for (const char16_t *it = first; it != last; ++it) {
            if (*it == unit)
                return int(it - m_units.data());
        }
        return -1;
    }
    const char16_t *it = std::lower_bound(first, last, unit);
    return it != last && *it == unit ? int(it - m_units.data()) : -1;
}

// Breadth first, so that every node's fail target is linked before the node.
void MultiPatternMatcher::LinkFailures() {
    for (std::size_t node = 0; node < m_nodes.size(); ++node) {
        const Node &parent = m_nodes[node];
        for (int child = parent.firstChild; child < parent.firstChild + parent.childCount;
             ++child) {
            const char16_t unit = m_units[std::size_t(child)];
            int fail = 0;
            if (node != 0) {
                int from = parent.fail;
                int next = Child(from, unit);
                while (next < 0 && from != 0) {
                    from = m_nodes[std::size_t(from)].fail;
                    next = Child(from, unit);
                }
                fail = next < 0 ? 0 : next;
            }
            Node &linked = m_nodes[std::size_t(child)];
            linked.fail = fail;
            const Node &failNode = m_nodes[std::size_t(fail)];
            linked.outputLink = failNode.endCount == 0 ? failNode.outputLink : fail;
        }
    }
}

// The nodes nearest the root, where the walk spends most of its steps, know
// where every ASCII unit leads, failures followed: a row copied from their
// fail target's (built before theirs) with their own children set in it.
void MultiPatternMatcher::BuildAsciiRows() {
    m_rowNodes = std::min(m_nodes.size(), MaxRowNodes);
    m_asciiRows.assign(m_rowNodes * AsciiUnits, 0);
    for (std::size_t node = 0; node < m_rowNodes; ++node) {
        int *row = m_asciiRows.data() + node * AsciiUnits;
        const Node &n = m_nodes[node];
        if (node != 0) {
            const int *failRow = m_asciiRows.data() + std::size_t(n.fail) * AsciiUnits;
            std::copy(failRow, failRow + AsciiUnits, row);
        }
        for (int child = n.firstChild; child < n.firstChild + n.childCount; ++child) {
            const char16_t unit = m_units[std::size_t(child)];
            if (unit < AsciiUnits)
                row[unit] = child;
        }
    }
}

inline int MultiPatternMatcher::Step(int node, char16_t unit) const {
    for (;;) {
        if (unit < AsciiUnits && std::size_t(node) < m_rowNodes)
            return m_asciiRows[std::size_t(node) * AsciiUnits + unit];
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
        // At the root, units that start no pattern are passed by a table
        // look-up, and the text after them again many units at a time.
        if (node == 0) {
            while (m_rootNext[unit] == 0 && ++i < size) {
                if (m_passesText && (i = NextCandidate(units, i, size)) == size)
                    break;
                unit = fold(units[i]);
            }
            if (i == size)
                break;
        }
        node = Step(node, unit);
        for (int out = m_nodes[node].endCount == 0 ? m_nodes[node].outputLink : node; out > 0;
             out = m_nodes[out].outputLink) {
            const Node &ending = m_nodes[out];
            for (int e = ending.firstEnd; e < ending.firstEnd + ending.endCount; ++e)
                report(m_endingPatterns[std::size_t(e)], i + 1);
        }
    }
}

namespace {

// ASCII, most of any text, folds without Qt's general look-up, and the
// letters of the other common alphabets by a table.
char16_t FoldedUnit(char16_t unit) {
    if (unit >= TwoByteUnitsEnd)
        return QChar(unit).toCaseFolded().unicode();
    if (unit >= 0x80)
        return FoldedTwoByteUnits()[unit];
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

bool MultiPatternMatcher::AppendCaseFoldedOccurrences(QStringView text, qsizetype offset,
                                                      std::vector<Occurrence> &out) const {
    // Every unit from U+0800 on is folded on the way (only units below it
    // that start no pattern are ever passed unread), so the walk sees every
    // surrogate.
    bool surrogate = false;
    const auto fold = [&surrogate](char16_t unit) {
        if (unit >= 0x80)
            surrogate = surrogate || (unit & 0xF800) == 0xD800;
        return FoldedUnit(unit);
    };
    Find(text, fold, [&](int index, qsizetype end) {
        out.push_back({index, offset + end - PatternLength(index)});
    });
    return !surrogate;
}

} // namespace quillmar
