// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/conversionrun.h"

namespace quillmar {

// Line feeds, compression, empty lines and hyphen joining on a converted line
// of the line loop, then appends it to the document when it is not empty.
void FinishAndAppendLine(TRunContext &ctx, QString converted);

} // namespace quillmar
