// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/nestedcontents.h"

namespace quillmar {

void NestedContents::Entry(int level, QStringView id, QStringView markup) {
    if (m_open.empty()) {
        m_page.Append(u"<nav class=\"toc\">"_qs);
        m_page.Append(u"<ol>"_qs);
        m_open.push_back(level);
    } else if (level > m_open.back()) {
        // A list inside the entry before, which stays open.
        m_page.ExtendLast(u"<ol>");
        m_open.push_back(level);
    } else {
        m_page.ExtendLast(u"</li>");
        while (m_open.size() > 1 && level < m_open.back()) {
            // Between the list's level and the one around it: this list
            // takes the entry, as the next entry of the list it began.
            if (level > m_open[m_open.size() - 2]) {
                m_open.back() = level;
                break;
            }
            m_page.Append(u"</ol></li>"_qs);
            m_open.pop_back();
        }
    }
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
    if (m_open.empty())
        return;
    m_page.ExtendLast(u"</li>");
    for (std::size_t open = m_open.size(); open > 1; --open)
        m_page.Append(u"</ol></li>"_qs);
    m_page.Append(u"</ol>"_qs);
    m_page.Append(u"</nav>"_qs);
    m_open.clear();
}

} // namespace quillmar
