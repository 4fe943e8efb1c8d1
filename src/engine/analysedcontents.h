// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "analysis/blockmodel.h"
#include "engine/outputlines.h"
#include "settings/conversionoptions.h"

#include <QList>

namespace quillmar {

// Where the table of contents of an analysed page stands: after the title
// when the page opens with it, else before the first block.
qsizetype AnalysedContentsPlace(const QList<DocumentBlock> &blocks);

// The table of contents of an analysed page: a link to every heading below
// the title, nested by level, its text as the heading's is written. Nothing
// when there is no such heading. The links are the ids the page gives its
// headings in their order (HeadingId).
void WriteAnalysedContents(const QList<DocumentBlock> &blocks, const ConversionOptions &options,
                           OutputBuffer &page);

} // namespace quillmar
