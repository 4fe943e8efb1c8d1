// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/linerules.h"

#include "platform/textutil.h"

namespace quillmar {

// An epigraph is a block of lines indented at least MinEpigraphIndent. Its inner
// lines end with a line break; the block ends with a paragraph mark.
void ApplyEpigraphRule(const RunContext &ctx, LineWork &work) {
    const int minimum = ctx.Run.MinEpigraphIndent;
    if (IndentWidth(work.Line) < minimum)
        return;
    const bool nextIndented = IndentWidth(work.Window.next) >= minimum;
    const bool previousIndented = IndentWidth(work.Window.previous) >= minimum;
    work.Start = previousIndented ? BlockStart::None : BlockStart::Epigraph;
    work.End = nextIndented ? BlockEnd::EpigraphLineBreak : BlockEnd::Epigraph;
}

} // namespace quillmar
