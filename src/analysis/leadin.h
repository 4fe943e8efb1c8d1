// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "analysis/analysedlines.h"

namespace quillmar {

// Where the words that lead in to a listing end, when lines first..stop-1
// (up to a blank line) open with them: lines at the first one's indent, the
// first of them prose, none code nor a command, the last ending in ":" or a sentence's end, then
// lines standing three columns deeper or more ("Here is an example:" over the example). 0 when the
// lines open with no lead-in.
int LeadInEnd(const AnalysedLines &text, int first, int stop);

} // namespace quillmar
