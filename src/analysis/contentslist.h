// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "analysis/analysedlines.h"
#include "analysis/blockmatch.h"

#include <QHash>

#include <optional>

namespace quillmar {

// The last line where each text stands alone (between blank lines, or over
// an underline), by its text with numbers, leaders and case set aside: what
// an entry of a table of contents must find again later.
class StandingTexts {
public:
    explicit StandingTexts(const AnalysedLines &text);
    // Whether `line`'s text stands alone somewhere after it.
    bool ComesAgainAfter(const AnalysedLines &text, int line) const;

private:
    QHash<size_t, int> m_lastLine;
};

// The text's own table of contents at line `i`: a run of short lines (after
// a "Contents" line, or without one) whose texts come again later; written
// as a list of entries nested by their indent or numbers, never as headings.
std::optional<BlockMatch> ContentsAt(const AnalysedLines &text, const StandingTexts &standing,
                                     int i);

} // namespace quillmar
