// SPDX-License-Identifier: GPL-3.0-or-later
#include "workflow/workflowstate.h"

#include "platform/linesplit.h"
#include "platform/textutil.h"

namespace quillmar {

QString TitleFromText(const QString &text) {
    return TrimmedText(FirstLineOf(text));
}

} // namespace quillmar
