// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "analysis/blockmodel.h"
#include "analysis/unitclasses.h"

#include <QStringView>

#include <algorithm>

namespace quillmar {

// The line without its leading and trailing blanks (of every kind, as the
// analysis counts them).
inline QStringView WithoutBlanks(QStringView line) {
    const auto blank = [line](qsizetype k) { return IsBlankUnit(line[k].unicode()); };
    qsizetype from = 0;
    qsizetype to = line.size();
    while (from < to && blank(from))
        from = std::max(from + 1, SkipSpaces(line.utf16(), from, to));
    while (to > from && blank(to - 1))
        to = std::min(to - 1, SkipSpacesBack(line.utf16(), from, to));
    return line.sliced(from, to - from);
}

// Calls `each` with the texts of a block whose text is in its lines
// (`textInLines`), in order, blank lines passed over, the last one shortened
// by what the block chops; `lines` are the lines the analysis read (any
// list of views with operator[]).
template <typename Lines, typename Each>
void ForEachTextLine(const DocumentBlock &block, const Lines &lines, Each each) {
    int last = block.lastLine;
    while (last > block.firstLine && WithoutBlanks(lines[last]).isEmpty())
        --last;
    for (int k = block.firstLine; k <= last; ++k) {
        QStringView text = WithoutBlanks(lines[k]);
        if (k == last)
            text.chop(std::min<qsizetype>(block.chopped, text.size()));
        if (!text.isEmpty() || k == last)
            each(text);
    }
}

// The text of a block, from its lines when it is there.
template <typename Lines> QString BlockText(const DocumentBlock &block, const Lines &lines) {
    if (!block.textInLines)
        return block.Text();
    QString joined;
    ForEachTextLine(block, lines, [&joined](QStringView text) {
        if (!joined.isEmpty())
            joined += u'\n';
        joined += text;
    });
    return joined;
}

} // namespace quillmar
