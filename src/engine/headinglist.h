// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>
#include <QtGlobal>

#include <vector>

namespace quillmar {

// One found heading: the whole source line, blanks included, its tick and,
// where the document analysis found it, its level (0 the document's title,
// 1 its top sections, down to MaxLevel).
struct HeadingEntry {
    static constexpr int NoLevel = -1; // the classic rules give no levels
    static constexpr int MaxLevel = 5;
    QStringView text;
    bool confirmed = true;
    int level = NoLevel;
    friend bool operator==(const HeadingEntry &a, const HeadingEntry &b) {
        return a.confirmed == b.confirmed && a.level == b.level && a.text == b.text;
    }
};

// The confirmation list, in text order. Each run that searches has its own,
// which the heading dialog edits while the run waits for it.
//
// A long text can have hundreds of thousands of headings, so an entry is not a
// copy of its line but its place in the searched text, eight bytes: the list
// keeps that text alive (shared, never changed), and copies of the list keep
// it too. Every entry's line lies in the searched text.
class HeadingList {
public:
    // Starts the list over for headings found in `text`; with `levels`, every
    // entry has a level (0..MaxLevel), otherwise none has.
    void SetSearchedText(const QString &text, bool levels = false) {
        m_entries.clear();
        m_levels.clear();
        m_text = text;
        m_hasLevels = levels;
    }
    const QString &SearchedText() const { return m_text; }
    bool HasLevels() const { return m_hasLevels; }

    // `entry.text` is a line of the searched text.
    void append(const HeadingEntry &entry);
    // Inline: the heading rule asks for the entry under its cursor at every line.
    HeadingEntry at(qsizetype index) const {
        const Place place = m_entries[std::size_t(index)];
        return HeadingEntry{QStringView(m_text).sliced(place.start, place.lengthAndTick & ~TickBit),
                            (place.lengthAndTick & TickBit) != 0,
                            m_hasLevels ? int(m_levels[std::size_t(index)])
                                        : HeadingEntry::NoLevel};
    }
    void SetConfirmed(qsizetype index, bool confirmed);
    // Only in a list with levels; the level is kept within 0..MaxLevel.
    void SetLevel(qsizetype index, int level);

    // Room for `count` entries in all. Room never filled costs no memory in a
    // large text (its pages are never touched), so a search can ask for an
    // entry per line and the list never moves as it grows.
    void reserve(qsizetype count) { m_entries.reserve(std::size_t(count)); }
    qsizetype size() const { return qsizetype(m_entries.size()); }
    bool isEmpty() const { return m_entries.empty(); }
    void clear() {
        m_entries.clear();
        m_levels.clear();
    }

    class Iterator {
    public:
        Iterator(const HeadingList &list, qsizetype index) : m_list(&list), m_index(index) {}
        HeadingEntry operator*() const { return m_list->at(m_index); }
        Iterator &operator++() {
            ++m_index;
            return *this;
        }
        bool operator==(const Iterator &other) const { return m_index == other.m_index; }

    private:
        const HeadingList *m_list;
        qsizetype m_index;
    };
    Iterator begin() const { return Iterator(*this, 0); }
    Iterator end() const { return Iterator(*this, size()); }

private:
    struct Place {
        quint32 start;
        quint32 lengthAndTick; // the length, and the tick in the top bit
    };
    static constexpr quint32 TickBit = 0x80000000u;

    QString m_text;
    std::vector<Place> m_entries;
    std::vector<quint8> m_levels; // one per entry in a list with levels, else none
    bool m_hasLevels = false;
};

} // namespace quillmar
