// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/outputlines.h"

#include <QStringView>

#include <vector>

namespace quillmar {

// A table of contents whose entries nest by their headings' levels, written
// as it is read: `<nav class="toc">` around ordered lists, each deeper level
// a list inside the entry before it. A level deeper by more than one still
// nests one list deeper, and a level above the first entry's stays in the
// outer list, so that every sequence of levels gives valid lists.
class NestedContents {
public:
    explicit NestedContents(OutputBuffer &page) : m_page(page) {}

    // One entry: the link to `id` around `markup` (its text as markup).
    void Entry(int level, QStringView id, QStringView markup);
    // Closes whatever is open; nothing when no entry came.
    void Finish();

private:
    OutputBuffer &m_page;
    std::vector<int> m_open; // the level of each open list, outermost first
};

} // namespace quillmar
