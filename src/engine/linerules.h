// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/conversionrun.h"
#include "engine/linework.h"

#include <QString>
#include <QStringView>

// The rules of the line converter, in the order ConvertLine applies them.
// Each reads the run state and options through the context and changes only
// the LineWork it is given (the heading rule also advances HeadingCursor).
// They find structure and content; the page renderer writes the markup.
namespace quillmar {

void ApplyEpigraphRule(const RunContext &ctx, LineWork &work);
void ApplyHeadingRule(RunContext &ctx, LineWork &work);
void ApplyHorizontalLineRule(const RunContext &ctx, LineWork &work);
void ApplyTableRule(const RunContext &ctx, LineWork &work);
void ApplyListRule(const RunContext &ctx, LineWork &work);
// Search and replace, then links: sets the line's content, or for a table
// row, how each cell's text becomes content.
void ApplyTextRules(const RunContext &ctx, LineWork &work);
// The search-and-replace pairs on a text as on a line of the classic page
// (the text as it is when they are off): a contents entry is written as its
// heading is.
// Appended to `out`; the text is read in place, so only a text the pairs change is copied twice.
void AppendReplacedAsLine(const ConversionOptions &options, QStringView text, QString &out);
// The cells of a table row and how each becomes content.
TableRow TableRowOf(const RunContext &ctx, const LineWork &work);

// Where the paragraph rule breaks a line that starts or ends no block.
ParagraphBreak ApplyParagraphMode(const RunContext &ctx, const LineWork &work);

// Under Smart Search the end of a heading, rule, table or list also ends the
// paragraph.
bool ParagraphEndsWithBlock(const RunContext &ctx);

} // namespace quillmar
