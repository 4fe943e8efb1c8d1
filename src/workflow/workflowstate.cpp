// SPDX-License-Identifier: GPL-3.0-or-later
#include "workflow/workflowstate.h"

#include "platform/textutil.h"

namespace quillmar {

QString TitleFromText(const QString &text) {
    qsizetype end = 0;
    while (end < text.size() && text[end] != u'\r' && text[end] != u'\n')
        ++end;
    return TrimmedText(QStringView(text).left(end));
}

} // namespace quillmar
