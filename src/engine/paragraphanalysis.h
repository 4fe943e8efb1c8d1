// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/conversionrun.h"

#include <optional>

namespace quillmar {

// Chooses the paragraph rule from the look of the text (never "Leave as is" or
// "Smart Search") and sets ParType; an undecided text leaves it unchanged.
void AnalyseParagraphs(RunContext &ctx);

// The rule AnalyseParagraphs would choose, or none when it would leave it.
std::optional<ParagraphRule> ChooseParagraphType(const LineStarts &lines);

} // namespace quillmar
