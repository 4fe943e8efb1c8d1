// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/conversionrun.h"

namespace quillmar {

// The title heading and the first source line: the part before the table of
// contents, and the part after it.
void AppendTitleFirstPart(RunContext &ctx);
void AppendTitleSecondPart(RunContext &ctx);

// Links to the confirmed headings from HeadingCursor on.
void AppendTableOfContents(RunContext &ctx);

} // namespace quillmar
