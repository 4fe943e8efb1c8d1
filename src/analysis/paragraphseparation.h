// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace quillmar {

// How the text separates its paragraphs.
enum class ParagraphSeparation {
    BlankLines,        // a blank line between paragraphs
    IndentedFirstLine, // a paragraph's first line stands in from the body
    LinePerParagraph,  // each line is a paragraph (long lines, nothing between)
};

} // namespace quillmar
