// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "analysis/analysedlines.h"

namespace quillmar {

// Whether short lines first..end-1 (up to a blank line) are a sentence
// rather than a listing: none reads as code or a command, they hold a few
// words, and the last ends a sentence after a word (`variable.`,
// `warnings.`), as lines of code and of a program's output rarely do.
bool EndsLikeProse(const AnalysedLines &text, int first, int end);

} // namespace quillmar
