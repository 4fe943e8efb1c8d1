// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "analysis/analysedlines.h"
#include "analysis/blockmatch.h"
#include "analysis/textconventions.h"

namespace quillmar {

// The paragraph from line `i`, by the text's own separation: up to a blank
// line, the next indented first line, or the end of the line when each line
// is a paragraph; also up to a bullet, a rule or a table's border. Its lines
// are joined by line feeds. A paragraph ending in "::" announces a
// preformatted block, and shows one colon.
BlockMatch ParagraphAt(const AnalysedLines &text, const TextConventions &conventions, int i);

} // namespace quillmar
