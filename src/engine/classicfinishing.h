// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/outputlines.h"
#include "settings/conversionoptions.h"

#include <QString>

namespace quillmar {

// The classic page's finishing steps on a rendered line of the line loop:
// line feeds kept, compression, empty lines and hyphen joining with the line
// before; then appends it to the page when it is not empty. `rendered` is
// left with a buffer to reuse: the page's line before, or its own.
struct ClassicFinishing {
    const ConversionOptions &options;
    const QString &paragraphTag;
    OutputBuffer &out;
};
void FinishAndAppendLine(const ClassicFinishing &finishing, QString &rendered,
                         bool nextLineHasText);

} // namespace quillmar
