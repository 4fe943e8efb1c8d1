// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/links.h"

namespace quillmar {

// Whether "://" occurs: the colon is searched for alone, which Qt does many
// units at a time, and few lines hold one.
bool HasSchemeSeparator(QStringView line) {
    for (qsizetype colon = line.indexOf(u':'); colon >= 0; colon = line.indexOf(u':', colon + 1)) {
        if (line.sliced(colon).startsWith(u"://"))
            return true;
    }
    return false;
}

qsizetype FindUrlEnd(QStringView line, qsizetype start) {
    const qsizetype space = line.indexOf(u' ', start + 1);
    return space < 0 ? line.size() : space;
}

} // namespace quillmar
