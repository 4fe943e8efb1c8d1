// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/multipatternmatcher.h"

#include <algorithm>
#include <deque>

namespace quillmar {

MultiPatternMatcher::MultiPatternMatcher(const QList<QString> &patterns)
    : m_nodes(1), m_rootNext(0x10000, 0) {
    for (int i = 0; i < patterns.size(); ++i) {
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
}

int MultiPatternMatcher::Child(int node, char16_t unit) const {
    if (node == 0)
        return m_rootNext[unit] ? m_rootNext[unit] : -1;
    const std::vector<Edge> &edges = m_nodes[node].edges;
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

template <typename Fold>
std::vector<int> MultiPatternMatcher::Find(QStringView text, int first, Fold fold) const {
    std::vector<int> found;
    int node = 0;
    const char16_t *units = text.utf16();
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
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
            for (int index : m_nodes[out].ends) {
                if (index >= first)
                    found.push_back(index);
            }
        }
    }
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
}

std::vector<int> MultiPatternMatcher::Occurring(QStringView text, int first) const {
    return Find(text, first, [](char16_t unit) { return unit; });
}

std::vector<int> MultiPatternMatcher::OccurringCaseFolded(QStringView text, int first) const {
    // ASCII, most of any text, folds without Qt's general look-up.
    return Find(text, first, [](char16_t unit) -> char16_t {
        if (unit >= 0x80)
            return QChar(unit).toCaseFolded().unicode();
        return unit >= u'A' && unit <= u'Z' ? unit + (u'a' - u'A') : unit;
    });
}

} // namespace quillmar
