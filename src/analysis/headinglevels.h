// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "analysis/blockmatch.h"

#include <QList>

namespace quillmar {

// Gives every heading its level from its style: the first heading is the
// document's title (level 0) when no other heading has its style, or when it
// is centred on the text's first line; the other styles take levels 1, 2, ... in the order
// in which they first appear (deeper numbers below shallower ones), at most 5.
void AssignHeadingLevels(QList<BlockMatch> &matches, int firstTextLine);

} // namespace quillmar
