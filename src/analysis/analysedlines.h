// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "analysis/linetable.h"

#include <functional>

namespace quillmar {

// The lines and their facts, as every decision of the analysis reads them.
struct AnalysedLines {
    LineTable facts;

    int Count() const { return static_cast<int>(facts.size()); }
    bool IsBlankAt(int i) const { return i < 0 || i >= Count() || facts.IsBlankAt(i); }
    QStringView Line(int i) const { return facts.Line(i); }
    QStringView Text(int i) const { return facts.Text(i); }
};

// Measures `count` lines, each asked of `lineAt` once; the views it gives
// must outlive what the analysis returns.
AnalysedLines MeasureLines(int count, const std::function<QStringView(int)> &lineAt);

} // namespace quillmar
