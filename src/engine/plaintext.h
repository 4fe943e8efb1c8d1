// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringView>

namespace quillmar {

// Whether the text is plain: printable ASCII alone (spaces included), no two
// spaces in a row, and none of ':' '<' '&'. Such a text holds no classic
// address (each needs "://"), no active content (each begins with '<'), and
// no blank that the compression changes or drops (a tab, a no-break space, a
// space after a space), so those steps leave it as it is and may be skipped.
// One scan over the text decides it.
bool IsPlainText(QStringView text);

} // namespace quillmar
