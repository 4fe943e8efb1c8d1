// SPDX-License-Identifier: GPL-3.0-or-later
#include "workflow/workflowstate.h"

#include "platform/linesplit.h"
#include "platform/textutil.h"

namespace quillmar {

namespace {

// Shorter titles are copied, as the title box holds them.
constexpr qsizetype LongTitleCharacters = 1 << 16;

} // namespace

QString TitleInPlace(const QString &text) {
    const QStringView title = TrimControl(FirstLineOf(text));
    if (title.size() < LongTitleCharacters)
        return title.toString();
    return QString::fromRawData(title.data(), title.size());
}

} // namespace quillmar
