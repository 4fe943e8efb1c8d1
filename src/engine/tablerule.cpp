// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/linerules.h"

#include "engine/tablerow.h"

namespace quillmar {

// Lines holding the separator are rows; whether the neighbours hold it decides
// the first and last row. A line of more than five header characters is a
// border line and loses its text.
void ApplyTableRule(const RunContext &ctx, LineWork &work) {
    const QString separator = SeparatorText(ctx.Options.SepType);
    const QString border = HeaderFooterText(ctx.Options.HeadType);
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
}

} // namespace quillmar
