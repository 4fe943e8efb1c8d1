// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/conversionoptions.h"

namespace quillmar {

// Whether a run with these options finds the structure by the document
// analysis: chosen, and no template (whose page keeps the classic rules).
inline bool UsesDocumentAnalysis(const ConversionOptions &options) {
    return options.Structure == StructureAnalysis && !options.EnableExternal;
}

} // namespace quillmar
