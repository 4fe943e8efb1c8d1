// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "analysis/analysedlines.h"
#include "analysis/blockmatch.h"

#include <optional>

namespace quillmar {

// A line that reads as code, a command or a diagram rather than as words:
// dense in symbols, ending in `;` `{` `}`, a call `name(...)`, an assignment.
bool IsCodeLike(QStringView text, const LineFacts &facts);

// A command line after a prompt (`$ `, `# `, `% `, `>>> `, `C:\>`, `user$ `).
bool IsPromptLine(QStringView text);

// The lines from `first` that stand deeper than `baseIndent`, with the blank
// lines between them; the line after them.
int DeeperRunEnd(const AnalysedLines &text, int first, int baseIndent);

// The lines first..end-1 as one preformatted block: their common indent
// removed, blank lines inside kept, blank lines at the end dropped.
DocumentBlock PreformattedBlock(const AnalysedLines &text, int first, int end);

// A block of prompt lines (a shell session, an interpreter's `>>>` lines
// and their output) up to the next blank line.
std::optional<BlockMatch> PromptBlockAt(const AnalysedLines &text, int i);

// A run of lines deeper than the body: preformatted when it reads as code or
// when the text before announced it (`::`), else a quotation of prose.
std::optional<BlockMatch> IndentedBlockAt(const AnalysedLines &text, int i, int baseIndent,
                                          bool announced);

} // namespace quillmar
