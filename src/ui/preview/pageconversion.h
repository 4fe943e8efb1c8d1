// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/conversionoptions.h"

#include <QString>

namespace quillmar {

// What the page view converts: copies of everything the run reads, so that
// the conversion may run on a thread of its own while the user edits on.
struct PageViewSource {
    ConversionOptions Options;
    QString Text;
    QString Title;
    QString Caption;
};

// The page a conversion of `source` gives, made in memory: no file is read
// but a template, none is written, no counter counts it, no dialog asks
// (the found headings are all taken). A template that cannot be read gives
// the page without it.
QString ConvertForPageView(const PageViewSource &source);

} // namespace quillmar
