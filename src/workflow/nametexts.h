// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "workflow/outputnames.h"

#include <QString>
#include <QStringView>

namespace quillmar {

// The start of the preview as the name generator reads it: logical lines, split
// exactly as SplitLines does, without splitting the rest of a long text.
struct PreviewHead {
    QStringView FirstLine;         // untrimmed; empty for an empty text
    QStringView SecondLine;        // untrimmed; empty when there is none
    bool MoreThanTwoLines = false; // an empty last line is not counted
};

// The views point into `text`, which must outlive them.
PreviewHead ReadPreviewHead(QStringView text);

// A Qt time format without its time-zone field ("HH:mm:ss t" -> "HH:mm:ss").
QString TimeFormatWithoutZone(const QString &format);

// sources.Now's date in the short date format of sources.Locale.
QString DateText(const NameInputs &sources);

// sources.Now's time in the long time format of sources.Locale, without zone.
QString TimeText(const NameInputs &sources);

} // namespace quillmar
