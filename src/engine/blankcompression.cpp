// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/linerules.h"

namespace quillmar {

// Tabs and no-break spaces become spaces; every run of spaces becomes one.
void ApplyBlankCompression(LineWork &work) {
    QString &line = work.Line;
    QChar *data = line.data();
    qsizetype out = 0;
    bool previousWasSpace = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        QChar c = data[i];
        if (c == u'\t' || c == QChar(0x00A0))
            c = u' ';
        const bool isSpace = c == u' ';
        if (isSpace && previousWasSpace)
            continue;
        previousWasSpace = isSpace;
        data[out++] = c;
    }
    line.truncate(out);
}

} // namespace quillmar
