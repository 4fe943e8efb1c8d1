// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/announcement.h"

namespace quillmar {

namespace {

bool IsDirective(const AnalysedLines &text, int first, int end) {
    if (!OpensWith(text.Text(first), u".. "))
        return false;
    for (int k = first; k < end; ++k) {
        if (text.Text(k).contains(u"code") || text.Text(k).contains(u"doctest"))
            return false;
    }
    return true;
}

} // namespace

int AnnouncementChop(const AnalysedLines &text, int first, int end) {
    const QStringView last = text.Text(end - 1);
    if (!last.endsWith(u"::") || IsDirective(text, first, end))
        return 0;
    return last.endsWith(u" ::") || (end == first + 1 && last == u"::") ? 3 : 1;
}

} // namespace quillmar
