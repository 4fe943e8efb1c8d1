// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/horizontalrule.h"

#include "engine/linerules.h"

namespace quillmar {

bool IsHorizontalRuleText(QStringView trimmed, QStringView markers) {
    // The repeat is tested first: it rules out almost every line without a
    // search of the markers.
    return trimmed.size() >= 3 && trimmed[1] == trimmed[0] && trimmed[2] == trimmed[0] &&
           markers.contains(trimmed[0]);
}

// A rule line becomes a horizontal rule; whatever else stood on it is dropped.
void ApplyHorizontalLineRule(const RunContext &ctx, LineWork &work) {
    if (!IsHorizontalRuleText(work.Trimmed, ctx.Run.RuleMarkers))
        return;
    work.Start = BlockStart::HorizontalRule;
    work.Anchor = -1;
    work.End = BlockEnd::HorizontalRule;
    work.ParagraphAfterBlock = ParagraphEndsWithBlock(ctx);
    work.Line.clear();
    work.Trimmed.clear();
}

} // namespace quillmar
