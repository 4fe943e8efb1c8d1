// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/links.h"

#include "engine/unitsearch.h"

namespace quillmar {

// Whether "://" occurs: the colon is searched for alone, and few lines hold one.
bool HasSchemeSeparator(QStringView line) {
    const qsizetype size = line.size();
    for (qsizetype colon = IndexOfUnit(line, u':'); colon >= 0;
         colon = IndexOfUnit(line, u':', colon + 1)) {
        if (colon + 2 < size && line[colon + 1] == u'/' && line[colon + 2] == u'/')
            return true;
    }
    return false;
}

qsizetype FindUrlEnd(QStringView line, qsizetype start) {
    const qsizetype space = line.indexOf(u' ', start + 1);
    return space < 0 ? line.size() : space;
}

} // namespace quillmar
