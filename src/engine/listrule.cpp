// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/linerules.h"

#include "platform/textutil.h"

namespace quillmar {

namespace {

QChar FirstCharAfterIndent(QStringView text) {
    return TrimLeadingBlanks(text).at(0);
}

} // namespace

// A line starting with a list marker is an item; neighbours starting with the
// same marker tell the first and the last item of the list.
void ApplyListRule(const RunContext &ctx, LineWork &work) {
    const QChar marker = work.Trimmed.at(0);
    if (!ctx.Run.ListMarkers.contains(marker))
        return;
    work.Trimmed.remove(0, 1);
    work.Line = work.Trimmed;
    const bool previousSame = FirstCharAfterIndent(work.Window.previous) == marker;
    const bool nextSame = FirstCharAfterIndent(work.Window.next) == marker;
    work.Start = previousSame ? BlockStart::ListItem : BlockStart::List;
    work.Anchor = -1;
    work.End = nextSame ? BlockEnd::None : BlockEnd::List;
    work.ParagraphAfterBlock = !nextSame && ParagraphEndsWithBlock(ctx);
}

} // namespace quillmar
