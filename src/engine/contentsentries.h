// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/headinglist.h"
#include "platform/textutil.h"

#include <QStringView>

namespace quillmar {

// One entry of the table of contents: a confirmed heading.
struct TocEntry {
    int anchor = 0;
    QStringView text; // the heading line without blanks around it (a view into it)
};

// The table of contents' entries, read from the confirmation list as they are
// written rather than gathered into a list first: a long text can have hundreds
// of thousands of headings. Each confirmed entry from `first` on is one entry,
// its anchor the entry's place in the list.
class ContentsEntries {
public:
    ContentsEntries(const HeadingList &headings, qsizetype first)
        : m_headings(headings), m_first(first) {}

    class Iterator {
    public:
        Iterator(const HeadingList &headings, qsizetype index)
            : m_headings(&headings), m_index(index) {
            SkipUnconfirmed();
        }
        TocEntry operator*() const {
            return TocEntry{static_cast<int>(m_index), TrimControl(m_headings->at(m_index).text)};
        }
        Iterator &operator++() {
            ++m_index;
            SkipUnconfirmed();
            return *this;
        }
        bool operator==(const Iterator &other) const { return m_index == other.m_index; }

    private:
        void SkipUnconfirmed() {
            while (m_index < m_headings->size() && !m_headings->at(m_index).confirmed)
                ++m_index;
        }
        const HeadingList *m_headings;
        qsizetype m_index;
    };

    Iterator begin() const { return Iterator(m_headings, m_first); }
    Iterator end() const { return Iterator(m_headings, m_headings.size()); }

private:
    const HeadingList &m_headings;
    qsizetype m_first;
};

} // namespace quillmar
