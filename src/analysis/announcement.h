// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "analysis/analysedlines.h"
#include "analysis/blockmodel.h"

namespace quillmar {

// Whether the running text on lines first..end-1 announces a preformatted
// block after it by ending in "::" (a paragraph or a quotation alike), and
// how many units of its end the page drops then: " ::" and a "::" alone go,
// "text::" keeps one colon. 0 when it announces nothing. A directive of
// markup (".. note::") announces its own content, which is preformatted only
// for code (a line naming code or a doctest); a directive of code on one
// line (".. code-block:: python") announces its code and shows nothing.
int AnnouncementChop(const AnalysedLines &text, int first, int end);

// Whether running text is only its announcement ("::" alone, a directive of
// code), which the page shows nothing of: no block is made of it.
bool IsAnnouncementAlone(const DocumentBlock &block, const AnalysedLines &text);

} // namespace quillmar
