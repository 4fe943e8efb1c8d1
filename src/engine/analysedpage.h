// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "analysis/blockmodel.h"
#include "engine/outputlines.h"
#include "platform/lineindex.h"
#include "settings/conversionoptions.h"

#include <QList>
#include <QString>

namespace quillmar {

// What the page of an analysed document names besides its blocks.
struct AnalysedPageFacts {
    QString title;     // the title box; used when the analysis found no title
    QString generator; // the program's caption
};

// Writes the blocks the document analysis found as a modern page: the same
// head and closing as the modern renderer, each block as its element
// (headings <h1> for the title and <h2>-<h6> by level, <p>, nested <ul> and
// <ol>, the text's contents as <nav class="contents">, <pre>, <table> with
// <thead>, <blockquote>, <hr>, a term and the block under it as <dl>), with
// AddTOC a table of contents nested by level after the title, every
// text escaped; running text goes through
// the modern page's inline rules (search and replace, links), preformatted
// text is only escaped. `lines` are the lines the blocks were found in (the
// running text is read from them). `cancelled` is asked between blocks (Escape).
void WriteAnalysedPage(const QList<DocumentBlock> &blocks, const LineStarts &lines,
                       const ConversionOptions &options, const AnalysedPageFacts &facts,
                       OutputBuffer &page, const std::function<bool()> &cancelled);

} // namespace quillmar
