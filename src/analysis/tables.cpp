// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/tables.h"

#include "analysis/commentedcode.h"
#include "analysis/tableshape.h"

#include <QVarLengthArray>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>

namespace quillmar {

namespace {

bool IsOnly(QStringView text, QStringView characters) {
    // A few characters: compared in place, not searched through the library.
    for (QChar c : text) {
        if (std::find(characters.begin(), characters.end(), c) == characters.end())
            return false;
    }
    return !text.isEmpty();
}

// The corners and junctions of a grid's borders, ASCII and box drawing.
constexpr QStringView Junctions = u"+\u250c\u2510\u2514\u2518\u251c\u2524\u252c\u2534\u253c"
                                  u"\u2554\u2557\u255a\u255d\u2560\u2563\u2566\u2569\u256c"
                                  u"\u255e\u2561\u256a\u2564\u2567\u2552\u2555\u2558\u255b";
constexpr QStringView Bars = u"|\u2502\u2503\u2551";

bool IsJunction(QChar c) {
    return Junctions.contains(c);
}

bool IsGridBorder(QStringView text) {
    if (text.size() < 3 || !IsJunction(text.front()) || !IsJunction(text.back()))
        return false;
    bool line = false;
    for (QChar c : text) {
        if (c == u'-' || c == u'=' || c == u'\u2500' || c == u'\u2501' || c == u'\u2550')
            line = true;
        else if (!IsJunction(c) && c != u':')
            return false;
    }
    return line;
}

// A border that ends the header rows: `+===+` or a double box line.
bool IsHeaderBorder(QStringView text) {
    return text.contains(u'=') || text.contains(u'\u2550');
}

DocumentBlock TableBlock(int first, int end, QList<QStringList> rows, int headerRows) {
    DocumentBlock block;
    block.kind = BlockKind::Table;
    block.firstLine = first;
    block.lastLine = end - 1;
    block.MutableRows() = std::move(rows);
    block.headerRows = headerRows;
    return block;
}

// The texts of `line` between the given columns (each a cell's first column).
QStringList CellsAt(QStringView line, const QList<int> &starts) {
    QStringList cells;
    for (qsizetype c = 0; c < starts.size(); ++c) {
        const int from = starts[c];
        const int to = c + 1 < starts.size() ? starts[c + 1] : int(line.size());
        cells.append(from < line.size() ? SharedText(line.mid(from, to - from).trimmed())
                                        : QString());
    }
    return cells;
}

void AppendToRow(QStringList &row, const QStringList &more) {
    for (qsizetype c = 0; c < row.size() && c < more.size(); ++c) {
        if (more[c].isEmpty())
            continue;
        row[c] += row[c].isEmpty() ? more[c] : u' ' + more[c];
    }
}

QStringList PipeCells(QStringView text) {
    QStringList cells;
    for (QStringView cell : text.split(u'|'))
        cells.append(SharedText(cell.trimmed()));
    if (cells.size() > 1 && cells.first().isEmpty())
        cells.removeFirst();
    if (cells.size() > 1 && cells.last().isEmpty())
        cells.removeLast();
    return cells;
}

bool IsPipeRule(QStringView text) {
    return text.contains(u'|') && text.contains(u'-') && IsOnly(text, u"|-:+ ");
}

// The first column of each run of `=` or `-` on a rule line; empty unless two.
QList<int> RunStarts(QStringView line, int from) {
    QList<int> starts;
    for (int k = from; k < line.size(); ++k) {
        if (line[k] != u' ' && (k == from || line[k - 1] == u' '))
            starts.append(k);
    }
    return starts.size() >= 2 ? starts : QList<int>();
}

bool IsColumnRule(QStringView text) {
    return (IsOnly(text, u"- ") || IsOnly(text, u"= ")) && text.contains(u' ') && text.size() >= 5;
}

// Where cells start on a line: after a gap of two blanks or more, not after a
// sentence's end (two spaces after a full stop are no column); appended to `starts`.
// Most samples have few gaps: these are counted without taking memory.
using GapStarts = QVarLengthArray<int, 256>;

// Appends `k`, the first column after a gap, unless a sentence ends before the gap.
void AppendGapEnd(QStringView line, int from, int k, GapStarts &starts) {
    // The gap's spaces passed eight at a time: columns stand far apart.
    const int before = int(SkipSpacesBack(line.utf16(), from + 1, k)) - 1;
    const QChar stop = line[before];
    if (stop != u'.' && stop != u'?' && stop != u'!')
        starts.append(k);
}

void AppendGapStarts(QStringView line, int from, GapStarts &starts) {
    const char16_t *data = line.utf16();
    const int size = int(line.size());
    int k = from;
#if defined(__SSE2__)
    // Eight units at a time: one bit a unit for a space, the two bits before
    // the eight carried over (none before `from`, where no gap is counted).
    const __m128i space = _mm_set1_epi16(u' ');
    unsigned carried = 0; // bit 0: the unit before the eight, bit 1: the one before it
    for (; k + 8 <= size; k += 8) {
        const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i *>(data + k));
        const unsigned spaces = unsigned(_mm_movemask_epi8(_mm_packs_epi16(
                                    _mm_cmpeq_epi16(units, space), _mm_setzero_si128()))) &
                                0xFFu;
        const unsigned one = (spaces << 1) | (carried & 1u);
        const unsigned two = (spaces << 2) | ((carried & 1u) << 1) | ((carried >> 1) & 1u);
        for (unsigned ends = ~spaces & one & two & 0xFFu; ends != 0; ends &= ends - 1)
            AppendGapEnd(line, from, k + __builtin_ctz(ends), starts);
        carried = ((spaces >> 7) & 1u) | (((spaces >> 6) & 1u) << 1);
    }
#endif
    for (k = std::max(k, from + 2); k < size; ++k) {
        if (data[k] != u' ' && data[k - 1] == u' ' && data[k - 2] == u' ')
            AppendGapEnd(line, from, k, starts);
    }
}

} // namespace

std::optional<BlockMatch> GridTableAt(const AnalysedLines &text, int i) {
    if (!IsGridBorder(text.Text(i)))
        return std::nullopt;
    const int indent = text.facts[i].start;
    QList<int> starts;
    const QStringView border = text.Line(i);
    for (int k = indent; k < border.size(); ++k) {
        if (IsJunction(border[k]) && k + 1 < border.size())
            starts.append(k + 1);
    }
    QList<QStringList> rows;
    QStringList row;
    int headerRows = 0;
    int end = i + 1;
    for (int k = i + 1; k < text.Count() && !text.IsBlankAt(k); ++k) {
        const QStringView t = text.Text(k);
        if (IsGridBorder(t)) {
            if (!row.isEmpty())
                rows.append(row);
            row.clear();
            // The first inner border ends the header rows when it is doubled,
            // or when a box's first row is its only header.
            if (headerRows == 0 && IsHeaderBorder(t))
                headerRows = static_cast<int>(rows.size());
        } else if (Bars.contains(t.front())) {
            QStringList cells = CellsAt(text.Line(k), starts);
            for (QString &cell : cells) {
                if (!cell.isEmpty() && Bars.contains(cell.back()))
                    cell.chop(1);
                cell = cell.trimmed();
            }
            if (row.isEmpty())
                row = cells;
            else
                AppendToRow(row, cells);
        } else {
            break;
        }
        end = k + 1;
    }
    if (!HasRowOfTwoCells(rows))
        return std::nullopt;
    return BlockMatch{TableBlock(i, end, rows, headerRows), end, {}};
}

std::optional<BlockMatch> PipeTableAt(const AnalysedLines &text, int i) {
    const QStringView first = text.Text(i);
    if (!first.contains(u'|') || text.IsBlankAt(i + 1) || !text.Text(i + 1).contains(u'|'))
        return std::nullopt;
    const bool framed = first.startsWith(u'|') && first.endsWith(u'|');
    if (!framed && !IsPipeRule(text.Text(i + 1)))
        return std::nullopt;
    QList<QStringList> rows;
    int headerRows = 0;
    int end = i;
    for (int k = i; k < text.Count() && !text.IsBlankAt(k) && text.Text(k).contains(u'|'); ++k) {
        if (IsPipeRule(text.Text(k))) {
            if (headerRows == 0)
                headerRows = static_cast<int>(rows.size());
        } else {
            rows.append(PipeCells(text.Text(k)));
        }
        end = k + 1;
    }
    if (rows.size() < 2)
        return std::nullopt;
    return BlockMatch{TableBlock(i, end, rows, headerRows), end, {}};
}

std::optional<BlockMatch> RuledColumnsAt(const AnalysedLines &text, int i) {
    const QStringView rule = text.Text(i);
    if (!IsOnly(rule, u"= ") || !rule.contains(u' '))
        return std::nullopt;
    const QList<int> starts = RunStarts(text.Line(i), text.facts[i].start);
    if (starts.isEmpty())
        return std::nullopt;
    QList<QStringList> rows;
    int headerRows = 0;
    // A table has at most a few hundred rows; the search for its last rule stops there.
    const int limit = std::min(text.Count(), i + 500);
    for (int k = i + 1; k < limit; ++k) {
        if (text.IsBlankAt(k))
            continue;
        const QStringView t = text.Text(k);
        if (IsOnly(t, u"= ") || IsOnly(t, u"- ")) {
            const bool closing = text.IsBlankAt(k + 1) && (headerRows > 0 || rows.size() > 1);
            if (closing || k + 1 >= text.Count())
                return BlockMatch{TableBlock(i, k + 1, rows, headerRows), k + 1, {}};
            if (headerRows == 0)
                headerRows = static_cast<int>(rows.size());
            continue;
        }
        const QStringList cells = CellsAt(text.Line(k), starts);
        if (!rows.isEmpty() && cells.first().isEmpty())
            AppendToRow(rows.last(), cells);
        else
            rows.append(cells);
    }
    return std::nullopt;
}

std::optional<BlockMatch> AlignedColumnsAt(const AnalysedLines &text, int i) {
    // The columns are judged on the first dozen lines (so a paragraph costs
    // no more than that); the rest of the run must keep them.
    int sample = i;
    while (sample < text.Count() && sample < i + 12 && !text.IsBlankAt(sample))
        ++sample;
    const bool ruledHeader = i + 1 < sample && IsColumnRule(text.Text(i + 1));
    const int sampleLines = sample - i - (ruledHeader ? 1 : 0);
    if (sampleLines < 3 && !(ruledHeader && sampleLines >= 2))
        return std::nullopt;
    int prose = 0;
    for (int k = i; k < sample; ++k)
        prose += text.facts[k].words >= 8 ? 1 : 0;
    if (prose * 2 > sampleLines)
        return std::nullopt;
    // Every line's gap starts, sorted, so that equal columns stand together.
    GapStarts gapStarts;
    for (int k = i; k < sample; ++k) {
        if (!(ruledHeader && k == i + 1))
            AppendGapStarts(text.Line(k), text.facts[k].start, gapStarts);
    }
    std::sort(gapStarts.begin(), gapStarts.end());
    GapStarts columns{text.facts[i].start};
    for (qsizetype k = 0; k < gapStarts.size();) {
        qsizetype same = k;
        while (same < gapStarts.size() && gapStarts[same] == gapStarts[k])
            ++same;
        if ((same - k) * 10 >= qsizetype{sampleLines} * 7)
            columns.append(gapStarts[k]);
        k = same;
    }
    if (columns.size() < 2)
        return std::nullopt;
    QList<int> starts(columns.cbegin(), columns.cend());
    std::sort(starts.begin(), starts.end());
    QList<QStringList> rows;
    int end = i;
    for (int k = i; k < text.Count() && !text.IsBlankAt(k); ++k) {
        if (ruledHeader && k == i + 1) {
            end = k + 1;
            continue;
        }
        if (text.facts[k].start < starts.first())
            break;
        const QStringList cells = CellsAt(text.Line(k), starts);
        if (!rows.isEmpty() && cells.first().isEmpty())
            AppendToRow(rows.last(), cells);
        else
            rows.append(cells);
        end = k + 1;
    }
    if (IsTooThinForTable(rows) || IsCommentedCode(rows))
        return std::nullopt;
    return BlockMatch{TableBlock(i, end, rows, ruledHeader ? 1 : 0), end, {}};
}

} // namespace quillmar
