// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/horizontalrule.h"

#include "engine/linerules.h"

namespace quillmar {

bool IsHorizontalRuleText(QStringView trimmed, QStringView markers) {
    return trimmed.size() >= 3 && markers.contains(trimmed[0]) && trimmed[1] == trimmed[0] &&
           trimmed[2] == trimmed[0];
}

// A rule line becomes the HR markup; whatever else stood on it is dropped.
void ApplyHorizontalLineRule(const TRunContext &ctx, LineWork &work) {
    if (!IsHorizontalRuleText(work.Trimmed, ctx.Run.RuleMarkers))
        return;
    work.OpenMark = ctx.Options.HR;
    work.CloseMark = SmartSearchTail(ctx);
    work.Line.clear();
    work.Trimmed.clear();
}

} // namespace quillmar
