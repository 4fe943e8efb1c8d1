// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/analysedcontents.h"

#include "engine/modernrenderer.h"
#include "engine/moderntext.h"
#include "engine/nestedcontents.h"

namespace quillmar {

qsizetype AnalysedContentsPlace(const QList<DocumentBlock> &blocks) {
    const bool opensWithTitle =
        !blocks.isEmpty() && blocks.first().kind == BlockKind::Heading && blocks.first().level == 0;
    // With the title as the only block, 1 equals the number of blocks, so a loop over the blocks
    // never reaches it and WriteAnalysedPage checks once more after its own.
    return opensWithTitle ? 1 : 0;
}

void WriteAnalysedContents(const QList<DocumentBlock> &blocks, const ConversionOptions &options,
                           OutputBuffer &page) {
    NestedContents contents(page);
    QString markup;
    int anchor = 0;
    for (const DocumentBlock &block : blocks) {
        if (block.kind != BlockKind::Heading || block.level == 0)
            continue;
        markup.resize(0); // keeps the capacity
        AppendModernEntryMarkup(markup, options, block.Text());
        // Numbers run from 1 over headings below the title, just as AnalysedBody::Heading counts
        // them; skipping other headings here would shift every later link.
        contents.Entry(block.level, HeadingId(++anchor), markup);
    }
    contents.Finish();
}

} // namespace quillmar
