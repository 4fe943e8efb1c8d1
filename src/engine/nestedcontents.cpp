// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/nestedcontents.h"

namespace quillmar {

int LevelNesting::Enter(int level) {
    if (m_open.empty() || level > m_open.back()) {
        m_open.push_back(level);
        return int(m_open.size());
    }
    while (level < m_open.back()) {
        // Between the step's level and the one around it (or above the
        // outermost step's): this step takes the entry, as the next of those
        // it began with, and from now on stands for its level.
        if (m_open.size() == 1 || level > m_open[m_open.size() - 2]) {
            m_open.back() = level;
            break;
        }
        m_open.pop_back();
    }
    return int(m_open.size());
}

void NestedContents::Entry(int level, QStringView id, QStringView markup) {
    const int depth = m_nesting.Enter(level);
    if (m_depth == 0) {
        m_page.Append(u"<nav class=\"toc\">"_qs);
        m_page.Append(u"<ol>"_qs);
    } else if (depth > m_depth) {
        // A list inside the entry before, which stays open.
        m_page.ExtendLast(u"<ol>");
    } else {
        m_page.ExtendLast(u"</li>");
        for (int open = m_depth; open > depth; --open)
            m_page.Append(u"</ol></li>"_qs);
    }
    m_depth = depth;
    QString line;
    line.reserve(id.size() + markup.size() + 20);
    line += u"<li><a href=\"#";
    line += id;
    line += u"\">";
    line += markup;
    line += u"</a>";
    m_page.Append(std::move(line));
}

void NestedContents::Finish() {
    if (m_depth == 0)
        return;
    m_page.ExtendLast(u"</li>");
    for (int open = m_depth; open > 1; --open)
        m_page.Append(u"</ol></li>"_qs);
    m_page.Append(u"</ol>"_qs);
    m_page.Append(u"</nav>"_qs);
    m_depth = 0;
}

} // namespace quillmar
