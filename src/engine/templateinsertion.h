// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/conversionrun.h"
#include "platform/insertionmarker.h"

namespace quillmar {

// The marker line of a template (and of the library page).
inline const QString &TemplateMarker = InsertionMarker;

// Copies the run's template lines up to the first marker line (the marker line
// too under "Add to the beginning"). False when the template has no marker:
// the lines before it were written, and the caller drops the page.
bool TemplateHead(RunContext &ctx);

// Copies the rest of the template after the body.
void TemplateTail(RunContext &ctx);

} // namespace quillmar
