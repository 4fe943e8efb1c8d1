// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "analysis/linefacts.h"

#include <QStringView>

#include <vector>

namespace quillmar {

// Every line of a text and its facts, packed: twenty bytes a line instead of
// a view and a record of six integers (a text of ten million lines keeps two
// hundred megabytes less). A line is kept as its place from the first line's
// start and sixteen-bit counts; one whose place or counts do not fit (a line
// of 64 K units or more, a view into another text) is kept whole aside.
class LineTable {
public:
    void Reserve(qsizetype lines) { m_packed.reserve(size_t(lines)); }
    void Append(QStringView line, const LineFacts &facts) {
        if (!m_base)
            m_base = line.data();
        // Counted in addresses, as a view may lie in another text (one before
        // the first line wraps round to an offset too large to pack).
        const quintptr bytes =
            reinterpret_cast<quintptr>(line.data()) - reinterpret_cast<quintptr>(m_base);
        const quintptr offset = bytes / sizeof(QChar);
        if (!line.data() || bytes % sizeof(QChar) != 0 || offset > 0xFFFFFFFFu ||
            quint64(line.size()) >= Aside || quint64(quint32(facts.indent)) >= Aside) {
            AppendAside(line, facts);
            return;
        }
        // The other counts are at most the line's size.
        m_packed.push_back(Packed{quint32(offset), quint16(line.size()), quint16(facts.start),
                                  quint16(facts.length), quint16(facts.indent),
                                  quint16(facts.letters), quint16(facts.uppers),
                                  quint16(facts.words)});
    }

    qsizetype size() const { return qsizetype(m_packed.size()); }
    LineFacts operator[](qsizetype i) const {
        const Packed &p = m_packed[size_t(i)];
        if (p.size == Aside)
            return m_aside[p.offset].facts;
        return LineFacts{p.start, p.length, p.indent, p.letters, p.uppers, p.words};
    }
    bool IsBlankAt(qsizetype i) const {
        const Packed &p = m_packed[size_t(i)];
        return p.size == Aside ? m_aside[p.offset].facts.IsBlank() : p.length == 0;
    }
    // The whole line, and its text without the blanks at its ends.
    QStringView Line(qsizetype i) const {
        const Packed &p = m_packed[size_t(i)];
        return p.size == Aside ? m_aside[p.offset].line : QStringView(m_base + p.offset, p.size);
    }
    QStringView Text(qsizetype i) const {
        const Packed &p = m_packed[size_t(i)];
        if (p.size == Aside)
            return TextOf(m_aside[p.offset].line, m_aside[p.offset].facts);
        return {m_base + p.offset + p.start, qsizetype(p.length)};
    }

private:
    static constexpr quint16 Aside = 0xFFFF; // in `size`: `offset` indexes m_aside

    void AppendAside(QStringView line, const LineFacts &facts);

    struct Packed {
        quint32 offset;
        quint16 size;
        quint16 start;
        quint16 length;
        quint16 indent;
        quint16 letters;
        quint16 uppers;
        quint16 words;
    };
    static_assert(sizeof(Packed) == 20);
    struct Whole {
        QStringView line;
        LineFacts facts;
    };

    const QChar *m_base = nullptr;
    std::vector<Packed> m_packed;
    std::vector<Whole> m_aside;
};

} // namespace quillmar
