// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/conversionrun.h"

namespace quillmar {

// Chooses the paragraph rule from the look of the text (never "Leave as is" or
// "Smart Search") and sets ParType; an undecided text leaves it unchanged.
void AnalyseParagraphs(RunContext &ctx);

// The rule AnalyseParagraphs would choose, or -1 when it would leave it.
int ChooseParagraphType(const LineStarts &lines);

} // namespace quillmar
