// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/outputlines.h"

#include <QStringView>

#include <vector>

namespace quillmar {

// How entries of given levels nest, one after the other: a level deeper
// than the entry before nests one step deeper however many levels it skips,
// a level between two open ones takes the place of the deeper one, and a
// level above the first entry's stays at the outermost step, which stands
// for that level from then on (so a deeper one after it nests). The headings of
// a page and its table of contents nest alike, so no heading skips a level.
class LevelNesting {
public:
    // The step (1 the outermost) of the next entry, of `level`.
    int Enter(int level);

private:
    std::vector<int> m_open; // the level of each open step, outermost first
};

// A table of contents whose entries nest by their headings' levels, written
// as it is read: `<nav class="toc">` around ordered lists, each deeper step
// (LevelNesting) a list inside the entry before it, so that every sequence
// of levels gives valid lists.
class NestedContents {
public:
    explicit NestedContents(OutputBuffer &page) : m_page(page) {}

    // One entry: the link to `id` around `markup` (its text as markup).
    void Entry(int level, QStringView id, QStringView markup);
    // Closes whatever is open; nothing when no entry came.
    void Finish();

private:
    OutputBuffer &m_page;
    LevelNesting m_nesting;
    int m_depth = 0; // the lists open
};

} // namespace quillmar
