// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "fuzzbytes.h"
#include "settings/conversionoptions.h"

namespace quillmar::fuzzing {

// Options for one fuzzed conversion, read from the front of the input: every
// switch of the engine, each number within the range its control allows, and
// short marker strings and search-and-replace pairs. Output goes to the
// clipboard or the preview (never a file), and no style sheet is loaded.
// The template switch is left off; see TemplateFromBytes.
ConversionOptions OptionsFromBytes(FuzzBytes &bytes);

// When the input switches the template on, writes a short template (with or
// without its marker) to a file of this process and points the options at it.
void TemplateFromBytes(FuzzBytes &bytes, ConversionOptions &options);

} // namespace quillmar::fuzzing
