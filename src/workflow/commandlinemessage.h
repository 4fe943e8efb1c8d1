// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace quillmar {

// A line the program writes on standard error, in the form command-line tools
// use: "quillmar: " before each line of the text.
inline QString CommandLineMessage(const QString &text) {
    QStringList lines = text.split(u'\n');
    for (QString &line : lines)
        line.prepend(QStringLiteral("quillmar: "));
    return lines.join(u'\n');
}

} // namespace quillmar
