// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/inlinetext.h"
#include "engine/outputlines.h"
#include "engine/pagerenderer.h"
#include "settings/conversionoptions.h"

#include <memory>

// The engine's half of the page-style registry (settings/pagestyles.h holds
// the names and numbers every layer reads): for each registered style, the
// renderer that writes its pages and the inline rules its text is read by.
namespace quillmar {

struct PageStyleRendering {
    InlineRules inlineRules;
    // A renderer of the style over `options` and `out`, both of which must
    // outlive it.
    std::unique_ptr<PageRenderer> (*makeRenderer)(const ConversionOptions &options,
                                                  OutputBuffer &out) = nullptr;
};

// The rendering of that stored style number; a number that names no style
// gets the first style's, as the settings read it.
const PageStyleRendering &PageStyleRenderingOf(int pageStyle);

// The renderer of the options' page style.
std::unique_ptr<PageRenderer> MakePageRenderer(const ConversionOptions &options, OutputBuffer &out);

} // namespace quillmar
