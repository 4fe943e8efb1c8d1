// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "analysis/analysedlines.h"
#include "analysis/blockmatch.h"

#include <optional>

namespace quillmar {

// A grid table: `+---+---+` borders and `|` between the cells; a cell may
// take several lines; a `+===+` border ends the header rows.
std::optional<BlockMatch> GridTableAt(const AnalysedLines &text, int i);

// A pipe table: rows `| a | b |` (or `a | b`) with a `|---|---|` rule under
// the header row.
std::optional<BlockMatch> PipeTableAt(const AnalysedLines &text, int i);

// A table between rules of `=` (or `-`) runs, one run over each column
// (`=====  =====`); a second rule ends the header rows.
std::optional<BlockMatch> RuledColumnsAt(const AnalysedLines &text, int i);

// Columns aligned by spaces: three lines or more whose gaps of two blanks or
// more start their cells at the same columns; a rule of dashes under the
// first line makes it the header row; a line with nothing in the first
// column goes on with the row above.
std::optional<BlockMatch> AlignedColumnsAt(const AnalysedLines &text, int i);

} // namespace quillmar
