// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/conversionrun.h"
#include "engine/linework.h"

#include <QString>
#include <QStringView>

// The rules of the line converter, in the order ConvertLine applies them.
// Each reads the run state and options through the context and changes only
// the LineWork it is given (the heading rule also advances HeadingCursor).
namespace quillmar {

void ApplyEpigraphRule(const TRunContext &ctx, LineWork &work);
void ApplyHeadingRule(TRunContext &ctx, LineWork &work);
void ApplyHorizontalLineRule(const TRunContext &ctx, LineWork &work);
void ApplyTableRule(const TRunContext &ctx, LineWork &work);
void ApplyListRule(const TRunContext &ctx, LineWork &work);
// Search and replace, then links; on the cells of a table row.
void ApplyTextRules(const TRunContext &ctx, LineWork &work);
void ApplyBlankCompression(LineWork &work);

// The paragraph mark for a line on which no rule set a mark.
QString ApplyParagraphMode(const TRunContext &ctx, const LineWork &work);

// ParagraphTag appended after a block's end under Smart Search, else nothing.
QString SmartSearchTail(const TRunContext &ctx);

} // namespace quillmar
