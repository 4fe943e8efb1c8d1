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

    qsizetype size() const { return m_count; }
    bool isEmpty() const { return m_count == 0; }
    QStringView operator[](qsizetype index) const;

    // An empty text has no lines; a run still converts one empty line.
    void AddEmptyLineIfNone();

private:
    // The starts are kept in blocks of a fixed size, so that the index never
    // copies itself as it grows: a growing array would briefly hold its old
    // and its new storage, twice the index, while the whole text is held too.
    static constexpr int BlockBits = 14;
    static constexpr qsizetype BlockSize = qsizetype(1) << BlockBits;

    void Push(qsizetype start);
    qsizetype StartOf(qsizetype index) const {
        return m_blocks[static_cast<size_t>(index >> BlockBits)]
                       [static_cast<size_t>(index & (BlockSize - 1))];
    }
    qsizetype EndOf(qsizetype index) const;

    QStringView m_text;
    std::vector<std::vector<quint32>> m_blocks;
    qsizetype m_count = 0;
    qsizetype m_lastEnd = 0;
};

} // namespace quillmar
