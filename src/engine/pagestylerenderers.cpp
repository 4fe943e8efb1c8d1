// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/pagestylerenderers.h"

#include "engine/classicrenderer.h"
#include "engine/modernrenderer.h"
#include "settings/pagestyles.h"

#include <iterator>

namespace quillmar {

namespace {

// Each instantiation has the same signature whatever renderer it builds, so its address fits the
// table's makeRenderer pointer.
template <class Renderer>
std::unique_ptr<PageRenderer> Make(const ConversionOptions &options, OutputBuffer &out) {
    return std::make_unique<Renderer>(options, out);
}

// In the order of the registry's numbers.
constexpr PageStyleRendering Renderings[] = {
    {ClassicInlineRules, &Make<ClassicRenderer>}, // PageStyleClassic
    {ModernInlineRules, &Make<ModernRenderer>},   // PageStyleModern
};
// Compares only the number of rows, not their order: a row placed at another index than its
// style's number would still compile and pair that style with the wrong renderer.
static_assert(std::size(Renderings) == PageStyleCount,
              "every registered page style has its renderer");

} // namespace

// The range check comes before the indexing, so -1 or PageStyleCount itself yields row 0 instead
// of reading outside the table.
const PageStyleRendering &PageStyleRenderingOf(int pageStyle) {
    return pageStyle >= 0 && pageStyle < PageStyleCount ? Renderings[pageStyle] : Renderings[0];
}

std::unique_ptr<PageRenderer> MakePageRenderer(const ConversionOptions &options,
                                               OutputBuffer &out) {
    return PageStyleRenderingOf(options.PageStyle).makeRenderer(options, out);
}

// Takes the same row as MakePageRenderer, so text rules and renderer agree even when the stored
// number falls back.
InlineRules InlineRulesOf(const ConversionOptions &options) {
    return PageStyleRenderingOf(options.PageStyle).inlineRules;
}

} // namespace quillmar
