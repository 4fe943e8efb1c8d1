// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/previewloading.h"

namespace quillmar {

// Picks the ending by the last character: "abc" becomes "abc\n\n", "abc\n" becomes "abc\n\n", and
// an empty text becomes "\n".
QString WithEmptyLineAppended(const QString &text) {
    if (text.isEmpty() || text.endsWith(u'\n') || text.endsWith(u'\r'))
        return text + u'\n';
    return text + QStringLiteral("\n\n");
}

} // namespace quillmar
