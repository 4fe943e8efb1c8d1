// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "analysis/blockmodel.h"

#include <QList>
#include <QString>

namespace quillmar {

// A heading among the blocks, and the form that gives its level.
struct StyledHeading {
    qsizetype block = 0; // its index in the blocks
    QString style;
};

// Gives every heading its level from its style: the first heading is the
// document's title (level 0) when no other heading has its style, or when it
// is centred on the text's first line; the other styles take levels 1, 2, ... in the order
// in which they first appear (deeper numbers below shallower ones), at most 5.
// `headings` are the blocks' headings in their order.
void AssignHeadingLevels(QList<DocumentBlock> &blocks, const QList<StyledHeading> &headings,
                         int firstTextLine);

} // namespace quillmar
