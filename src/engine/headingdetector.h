// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/conversionrun.h"
#include "engine/linewindow.h"

#include <QStringView>

namespace quillmar {

// The heading detector: any switched-on criterion accepts a line within
// Maxlength; short dialogue exclamations and rule lines are never headings.
bool IsHeadingLine(const ConversionOptions &options, const LineWindow &window);
// The same for `line` standing at SourceLines[index].
bool IsHeadingLine(const RunContext &ctx, QStringView line, int index);

// Fills the confirmation list with every line the detector accepts, in text
// order, all confirmed. `lines` split `text`, which the list keeps for its
// entries. The caller empties the list first. Escape stops it.
void SearchHeadings(const ConversionOptions &options, const QString &text, const LineStarts &lines,
                    HeadingList &headings, RunObserver &observer, CancelFlag &cancel);
// The same for the run's lines and heading list.
void SearchHeadings(RunContext &ctx);

} // namespace quillmar
