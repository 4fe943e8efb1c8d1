// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringView>

namespace quillmar {

// A trimmed text that draws a rule: at least three characters, the first one of
// the marker characters and the first three the same. Only those three count.
bool IsHorizontalRuleText(QStringView trimmed, QStringView markers);

} // namespace quillmar
