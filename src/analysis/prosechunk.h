// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "analysis/analysedlines.h"

namespace quillmar {

// Whether lines first..end-1 (up to a blank line) are a sentence rather
// than a listing: they hold a few words, none is a command after a prompt,
// the last ends a sentence after a word (`variable.`, `warnings.`), as lines
// of code and of a program's output rarely do, and no line before it does (a
// sentence flows over the lines; lines that end one each, lines under the
// first that open with a bullet, lines that all open with a digit are a list
// of lines, such as copyrights; so are lines that change their indent, but
// for a term's description under it), and either none reads as code
// or the first opens a sentence with a capitalised word ("Same as
// `AC_LANG([C])`.").
bool EndsLikeProse(const AnalysedLines &text, int first, int end);

} // namespace quillmar
