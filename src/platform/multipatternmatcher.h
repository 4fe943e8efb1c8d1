// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringView>

#include <vector>

namespace quillmar {

// Tells which of many patterns occur in a text with one pass over the text,
// however many patterns there are (an Aho-Corasick automaton over UTF-16 code
// units, built once). Empty patterns never occur.
class MultiPatternMatcher {
public:
    // One place where a pattern occurs: the pattern's index and its first unit.
    struct Occurrence {
        int pattern;
        qsizetype start;
    };

    explicit MultiPatternMatcher(const QList<QString> &patterns);

    qsizetype PatternLength(int index) const { return m_lengths[std::size_t(index)]; }
    qsizetype LongestPatternLength() const { return m_longest; }

    // The indices of the patterns that occur in the text, ascending, from
    // the index `first` on.
    std::vector<int> Occurring(QStringView text, int first = 0) const;
    // The same for patterns given case-folded unit by unit (QChar::toCaseFolded):
    // the text is folded unit by unit as it is read.
    std::vector<int> OccurringCaseFolded(QStringView text, int first = 0) const;
    // Every occurrence of the case-folded patterns in the text, appended in the
    // order of their ends, their starts counted from `offset` (the text's place
    // in a longer one). False when the text holds a surrogate code unit, which
    // folds only together with its pair: what unit by unit folding finds is
    // appended all the same.
    bool AppendCaseFoldedOccurrences(QStringView text, qsizetype offset,
                                     std::vector<Occurrence> &out) const;

private:
    // A node of the trie, in breadth-first order: its children are the nodes
    // [firstChild, firstChild + childCount), by their units; the patterns
    // ending at it are m_endingPatterns[firstEnd, firstEnd + endCount).
    struct Node {
        int firstChild = 0;
        int childCount = 0;
        int firstEnd = 0;
        int endCount = 0;
        int fail = 0;
        int outputLink = -1; // nearest node on the fail chain that ends a pattern
    };

    int Child(int node, char16_t unit) const;
    int Step(int node, char16_t unit) const;
    void BuildTrie(const QList<QString> &patterns);
    void LinkFailures();
    void BuildAsciiRows();
    // Calls report(pattern, end) for every occurrence, `end` one past its last unit.
    template <typename Fold, typename Report>
    void Find(QStringView text, Fold fold, Report report) const;
    // A set of ASCII units.
    struct UnitBits {
        quint64 bits[2] = {0, 0};
        void Set(char16_t unit) { bits[unit >> 6] |= quint64(1) << (unit & 63); }
        bool Has(char16_t unit) const { return (bits[unit >> 6] >> (unit & 63)) & 1; }
    };

    void CollectStartCandidates();
    // Per ASCII start: whether it is a pattern by itself, and the ASCII units
    // that may follow it in a pattern.
    struct StartFollowers {
        bool alone = false;
        UnitBits next;
    };
    void AddFollowers(char16_t unit, int node);
    bool MayStartAt(const char16_t *units, qsizetype at, qsizetype size) const;
    qsizetype NextCandidate(const char16_t *units, qsizetype from, qsizetype size) const;

    std::vector<Node> m_nodes;
    std::vector<char16_t> m_units;     // per node, the unit that leads to it
    std::vector<int> m_endingPatterns; // pattern indices, grouped by node
    std::vector<qsizetype> m_lengths;  // per pattern, in units
    qsizetype m_longest = 0;
    std::vector<int> m_rootNext; // the root's transitions, one per code unit
    // The transitions of the first nodes, failures followed, one row of
    // ASCII units per node (512 KB at most).
    static constexpr std::size_t AsciiUnits = 0x80;
    static constexpr std::size_t MaxRowNodes = 1024;
    std::vector<int> m_asciiRows;
    std::size_t m_rowNodes = 0;
    // The ASCII units that may start a pattern, folded or not; any unit
    // beyond ASCII may fold into a start as well. Used only when they are few
    // enough to pass text sixteen units at a time: eight places, the unused ones
    // holding a byte no ASCII unit packs into; each repeated over sixteen bytes.
    static constexpr std::size_t MaxAsciiStarts = 8;
    alignas(16) quint8 m_startLanes[MaxAsciiStarts][16] = {};
    // The same as bits, for the units short of a whole eight.
    quint64 m_asciiStartBits[2] = {0, 0};
    // The units from U+0080 to U+07FF that start a pattern, as they are or
    // folded: the letters of other alphabets are passed like ASCII text.
    quint64 m_twoByteStartBits[0x800 / 64] = {};
    StartFollowers m_asciiStartFollowers[0x80];
    bool m_passesText = false;
};

} // namespace quillmar
