// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/conversionrun.h"
#include "platform/insertionmarker.h"

namespace quillmar {

// The marker line of a template (and of the library page).
inline const QString &TemplateMarker = InsertionMarker;

// Copies the template ExtName up to its first marker line (the marker line too
// under "Add to the beginning"). False, after telling the user, when the
// template has no marker. A template that cannot be read throws FileError.
bool TemplateHead(RunContext &ctx);

// Copies the rest of the template after the body.
void TemplateTail(RunContext &ctx);

} // namespace quillmar
