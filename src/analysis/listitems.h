// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "analysis/analysedlines.h"
#include "analysis/blockmatch.h"

#include <optional>

namespace quillmar {

// The marker that opens a list item: a bullet (`*` `-` `+` `o` `•` and kin)
// or a number or letter (`1.` `2)` `(a)` `iv.` `#.`), then a blank.
struct ListMarker {
    bool found = false;
    bool ordered = false;
    int textStart = 0; // where the item's text starts in the trimmed line
};

ListMarker ListMarkerOf(QStringView text);

// Whether the line opens with a bullet and a blank (the cheap half of ListMarkerOf).
bool OpensWithBullet(QStringView text);

// The list that starts at line `i`: its items, continuation lines joined to
// them, nesting by the markers' indent; a blank line between items or before
// an item's indented continuation does not end it.
std::optional<BlockMatch> ListAt(const AnalysedLines &text, int i);

} // namespace quillmar
