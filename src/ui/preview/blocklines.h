// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringView>
#include <QTextBlock>

namespace quillmar {

// The line separators (U+2028) in the blocks before `block`: with them, the
// block number gives the logical line a block starts. A large loaded text
// holds many lines per block, so each block remembers its count until its
// text changes, and a caret moving about a large text costs a walk over the
// blocks, not over their text.
qsizetype LineSeparatorsBefore(const QTextBlock &block);

// Notes the counts of the blocks that `grouped`, just put in from the start of
// `first`, filled: each block ends at one of its line breaks. So the first
// look at the caret's line after a load reads no block's text.
void RememberLineSeparators(QTextBlock first, QStringView grouped);

} // namespace quillmar
