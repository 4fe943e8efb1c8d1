// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/linerules.h"

#include "engine/tablerow.h"
#include "engine/unitsearch.h"

namespace quillmar {

// Lines holding the separator are rows; whether the neighbours hold it decides
// the first and last row. A line of more than five header characters is a
// border line and loses its text.
void ApplyTableRule(const RunContext &ctx, LineWork &work) {
    const QString separator = SeparatorText(ctx.Options.SepType);
    const QString border = HeaderFooterText(ctx.Options.HeadType);
    // Most lines hold neither character and are passed in one scan. The
    // trimmed text is the line without blanks and controls, which neither
    // character is, so a line without them leaves this rule nothing to do.
    if (border.size() == 1 && separator.size() == 1 &&
        IndexOfEitherUnit(work.Line, border[0].unicode(), separator[0].unicode()) < 0)
        return;
    bool changed = false;
    if (HoldsChar(work.Line, border) && CountChar(work.Line, border) > 5) {
        work.Line.clear();
        changed = true;
    }
    if (HoldsChar(work.Trimmed, separator)) {
        const bool previousIsRow = HoldsChar(work.Window.previous, separator);
        const bool nextIsRow = HoldsChar(work.Window.next, separator);
        if (!previousIsRow) {
            work.Start = BlockStart::Table;
            work.Anchor = -1;
        }
        if (!nextIsRow) {
            work.End = BlockEnd::Table;
            work.ParagraphAfterBlock = ParagraphEndsWithBlock(ctx);
        }
        work.TableRowSource = work.Trimmed;
        work.IsTableRow = true;
        return;
    }
    // A border line hands on its emptied text: an untouched line keeps its
    // trimmed text for the list rule and the compression.
    if (changed)
        work.Trimmed = work.Line;
    work.IsTableBorder = changed;
}

} // namespace quillmar
