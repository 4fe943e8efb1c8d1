// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "analysis/analysedlines.h"
#include "analysis/paragraphseparation.h"

namespace quillmar {

// The conventions of the whole text, measured before any line is classified.
struct TextConventions {
    int bodyIndent = 0; // the indent of most of the running text
    int textWidth = 72; // the column where the body's lines end at the most
    ParagraphSeparation separation = ParagraphSeparation::BlankLines;
    // The indent of a paragraph's first line when it stands in (the most common one).
    int paragraphIndent = 0;
    // Headings stand left of the body (a text laid out from HTML): a short
    // line at the body's indent is then no heading on its own.
    bool outdentedHeadings = false;
};

TextConventions MeasureConventions(const AnalysedLines &text);

// A line of running text: several words, mostly letters.
bool IsProseLine(const LineFacts &facts);

// A line standing in the middle of the body's width.
bool IsCentred(const LineFacts &facts, const TextConventions &conventions);

} // namespace quillmar
