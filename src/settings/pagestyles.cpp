// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/pagestyles.h"

namespace quillmar {

// Searches the static style table by exact name and joins its names for messages; a returned
// pointer refers into that table, so nobody frees it.
const PageStyleEntry *PageStyleNamed(QStringView name) {
    for (const PageStyleEntry &style : PageStyles)
        if (name == QLatin1String(style.name))
            return &style;
    return nullptr;
}

QString PageStyleNameList() {
    QString list;
    for (int i = 0; i < PageStyleCount; ++i) {
        // With two styles, index 1 is already the last, so " or " is the only separator.
        if (i > 0)
            list += i == PageStyleCount - 1 ? QStringLiteral(" or ") : QStringLiteral(", ");
        list += QLatin1String(PageStyles[i].name);
    }
    return list;
}

} // namespace quillmar
