// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "workflow/outputnames.h"

#include <QString>

namespace quillmar {

// The counter's range: the Options dialog's spin box holds it within 0..100.
inline constexpr int NameCounterMin = 0;
inline constexpr int NameCounterMax = 100;

// `mask` with its placeholders replaced, in this order, each step searching the
// result of the one before: %n (only when a lower-case "%n" is present; then
// `counter` is used and raised, never beyond NameCounterMax), %d, %t, %a, %s,
// %l (only when the preview has a non-empty second line and more than two
// lines; otherwise the first lower-case "%l" is deleted). Placeholder letters
// match in either case. The result is not cleaned up.
QString ExpandNameMask(const QString &mask, int &counter, const NameInputs &sources);

} // namespace quillmar
