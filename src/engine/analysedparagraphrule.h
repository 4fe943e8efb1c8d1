// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "analysis/paragraphseparation.h"
#include "settings/conversionoptions.h"

namespace quillmar {

// The paragraph rule that names how the document analysis found the text's
// paragraphs separated, for the window's paragraph selector to show.
inline ParagraphRule ParagraphRuleOf(ParagraphSeparation separation) {
    switch (separation) {
    case ParagraphSeparation::IndentedFirstLine:
        return ParagraphRule::SpaceTab;
    case ParagraphSeparation::LinePerParagraph:
        return ParagraphRule::Enter;
    case ParagraphSeparation::BlankLines:
        break;
    }
    return ParagraphRule::EmptyString;
}

} // namespace quillmar
