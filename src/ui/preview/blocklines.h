// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTextBlock>

namespace quillmar {

// The line separators (U+2028) in the blocks before `block`: with them, the
// block number gives the logical line a block starts. A large loaded text
// holds many lines per block, so each block remembers its count until its
// text changes, and a caret moving about a large text costs a walk over the
// blocks, not over their text.
qsizetype LineSeparatorsBefore(const QTextBlock &block);

} // namespace quillmar
