// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "workflow/rtfreader.h"

#include <QList>
#include <QString>

class QTextDocument;

namespace quillmar {

// Gives the stretches of a document that the formatted runs of a loaded rich
// text name their bold, italic, underline and font size. The runs count in
// sourceText, whose "\r\n" pairs the document holds as one break each.
void ApplyRtfFormats(QTextDocument &document, const QString &sourceText,
                     const QList<RtfFormatRun> &runs);

} // namespace quillmar
