// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/conversionrun.h"

namespace quillmar {

// The head and frame of a document without template: html and head, style
// sheet, description, body colours, alignment, layout table and font.
void AppendDocumentHead(TRunContext &ctx);

// The signature and the closing lines of a document without template.
void AppendDocumentClosing(TRunContext &ctx);

// The title heading and the first source line: the part before the table of
// contents, and the part after it.
void AppendTitleFirstPart(TRunContext &ctx);
void AppendTitleSecondPart(TRunContext &ctx);

// Links to the confirmed headings from HeadingCursor on.
void AppendTableOfContents(TRunContext &ctx);

} // namespace quillmar
