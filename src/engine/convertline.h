// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/conversionrun.h"

#include <QString>
#include <QStringView>

namespace quillmar {

// Converts SourceLines[LineIndex] (passed as `line`) into its HTML body text.
// May advance HeadingCursor; changes nothing else. The result may be empty.
QString ConvertLine(TRunContext &ctx, QStringView line);

} // namespace quillmar
