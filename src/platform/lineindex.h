// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringView>

#include <functional>
#include <vector>

namespace quillmar {

// The lines of a text, split at CR LF, a lone CR or a lone LF (a break at the
// very end starts no further line), as views into the text, which must outlive
// the index. Only where each line starts is kept, four bytes a line, since a
// large document has millions of lines; the end of a line is found from the
// start of the next one and the break before it.
class LineStarts {
public:
    LineStarts() = default;
    // Throws std::length_error for a text of 4 G characters or more. A long
    // text takes a while: `pace`, when given, is called every few million
    // characters, so that a window can handle its input meanwhile.
    explicit LineStarts(QStringView text, const std::function<void()> &pace = {});

    qsizetype size() const { return static_cast<qsizetype>(m_starts.size()); }
    bool isEmpty() const { return m_starts.empty(); }
    // Inline: the rules ask for a line and its neighbours at every line.
    QStringView operator[](qsizetype index) const {
        const qsizetype start = m_starts[static_cast<size_t>(index)];
        return m_text.sliced(start, EndOf(index) - start);
    }

    // An empty text has no lines; a run still converts one empty line.
    void AddEmptyLineIfNone();

private:
    qsizetype EndOf(qsizetype index) const {
        if (index + 1 == size())
            return m_lastEnd;
        // The next line starts right after this line's break: CR LF, CR or LF.
        const qsizetype next = m_starts[static_cast<size_t>(index + 1)];
        const bool pair = m_text[next - 1] == u'\n' && next >= 2 && m_text[next - 2] == u'\r';
        return next - (pair ? 2 : 1);
    }

    QStringView m_text;
    std::vector<quint32> m_starts;
    qsizetype m_lastEnd = 0;
};

} // namespace quillmar
