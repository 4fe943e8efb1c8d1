// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "analysis/blockmodel.h"

#include <QString>

namespace quillmar {

// A block one decision found at a line, and the line after it.
struct BlockMatch {
    DocumentBlock block;
    int next = 0;
    // For a heading, the form that gives its level (headinglevels.h).
    QString headingStyle;
    // A paragraph ending in "::" announces the preformatted block after it.
    bool announcesPreformatted = false;
};

} // namespace quillmar
