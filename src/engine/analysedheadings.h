// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "analysis/blockmodel.h"
#include "engine/headinglist.h"

#include <QList>

namespace quillmar {

// The headings the document analysis found, in text order, for the heading
// dialog: each entry a heading's text with its level, ticked. The list holds
// the texts joined in one string of its own (a heading of two lines is one
// text), so the blocks may change while it is shown.
HeadingList AnalysedHeadingList(const QList<DocumentBlock> &blocks);

// What the user made of that list, into the blocks: an unticked heading
// becomes a paragraph of its text, a ticked one takes its entry's level.
// `headings` is the list AnalysedHeadingList gave for these blocks.
void ApplyConfirmedHeadings(const HeadingList &headings, QList<DocumentBlock> &blocks);

} // namespace quillmar
