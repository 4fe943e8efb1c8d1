// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "analysis/analysedlines.h"
#include "analysis/blockmatch.h"
#include "analysis/textconventions.h"

#include <optional>

namespace quillmar {

// A heading over its underline (`Title` / `=====`), or between an overline
// and an underline of the same character; the lines of characters are
// consumed. Its style is the character (and whether it is overlined), so the
// level follows the order in which the characters first appear.
std::optional<BlockMatch> UnderlinedHeadingAt(const AnalysedLines &text, int i);

// A heading that stands alone between blank lines: numbered (`1.2`, `A.1`,
// `Chapter 2`, `Part I`, a roman numeral), in capitals, centred, left of the
// body's indent, or a short title in title case; unless a veto holds. A
// number or a chapter word alone takes the title line after it; a numbered
// or capital heading may wrap onto a second line.
std::optional<BlockMatch> StandingHeadingAt(const AnalysedLines &text,
                                            const TextConventions &conventions, int i);

} // namespace quillmar
