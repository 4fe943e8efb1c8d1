// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/conversionrun.h"
#include "engine/pagerenderer.h"

#include <QStringView>

namespace quillmar {

// Classifies SourceLines[LineIndex] (passed as `line`) for the page renderer.
// May advance HeadingCursor; changes nothing else.
LineEvent ConvertLine(RunContext &ctx, QStringView line);

} // namespace quillmar
