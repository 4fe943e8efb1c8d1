// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/sidefiles.h"

namespace quillmar {

// Supplies the built-in lines for the style sheet and for the replacement list, and splits
// replacement lines into pairs. The default replacement lines are in the same "from=to" form that
// the parser takes, so they can go through it like lines from elsewhere.
QStringList DefaultCssLines() {
    return {
        QStringLiteral(".epigraph {TEXT-ALIGN: right; FONT-STYLE:ITALIC; FONT-SIZE: 8pt}"),
        QStringLiteral(".default {FONT-SIZE: 12pt}"),
        QStringLiteral(".toc {FONT-FAMILY:Tahoma; TEXT-ALIGN: left; FONT-SIZE: 8pt}"),
        QStringLiteral("H1 {TEXT-ALIGN: center}"),
        QStringLiteral("H2 {TEXT-ALIGN: center}"),
        QStringLiteral("H3 {TEXT-ALIGN: left}"),
        QStringLiteral("P {TEXT-INDENT: 3em; TEXT-ALIGN: justify}"),
    };
}

QStringList DefaultChangeLines() {
    return {
        QStringLiteral("<=&lt;"),     QStringLiteral(">=&gt;"),
        QStringLiteral("\"=&quot;"),  QStringLiteral("(C)=&copy;"),
        QStringLiteral("(c)=&copy;"), QStringLiteral("(R)=&reg;"),
        QStringLiteral("(r)=&reg;"),  QStringLiteral("--=") + QChar(0x2014), // em dash
    };
}

ReplacePair ParseReplacePair(const QString &line) {
    // The first "=" divides the line, so "a=b=c" gives "a" and "b=c", and the text to be replaced
    // cannot itself contain "=".
    const qsizetype equals = line.indexOf(u'=');
    // A line without "=" is kept whole as the first part, with an empty second part.
    if (equals < 0)
        return ReplacePair{line, QString()};
    return ReplacePair{line.left(equals), line.mid(equals + 1)};
}

// Gives one pair for each line in the same order; empty and repeated lines are not dropped.
QList<ReplacePair> ParseReplacePairs(const QStringList &lines) {
    QList<ReplacePair> pairs;
    pairs.reserve(lines.size());
    for (const QString &line : lines)
        pairs.append(ParseReplacePair(line));
    return pairs;
}

} // namespace quillmar
