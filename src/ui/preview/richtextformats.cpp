// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/preview/richtextformats.h"

#include <QFont>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <vector>

namespace quillmar {

namespace {

// Lays the character formats of a loaded rich text over a document that already holds its text.
// Runs count in the source, where "\r\n" is two characters, but the document holds one break
// there, so ApplyRtfFormats lists the pairs once and converts both ends of each run through that
// list. Only properties a run switches on are set here, so merging leaves the others as they were.
QTextCharFormat CharFormatOf(const RtfCharFormat &format) {
    QTextCharFormat result;
    if (format.bold)
        result.setFontWeight(QFont::Bold);
    if (format.italic)
        result.setFontItalic(true);
    if (format.underline)
        result.setFontUnderline(true);
    if (format.halfPoints > 0)
        result.setFontPointSize(format.halfPoints / 2.0);
    return result;
}

// Where each "\r\n" pair of the source begins; a document position is a source
// position less the pairs before it.
std::vector<qsizetype> PairStarts(const QString &text) {
    std::vector<qsizetype> starts;
    for (qsizetype i = text.indexOf(QLatin1String("\r\n")); i >= 0;
         i = text.indexOf(QLatin1String("\r\n"), i + 2))
        starts.push_back(i);
    return starts;
}

int DocumentPosition(const std::vector<qsizetype> &pairStarts, qsizetype sourcePosition) {
    // The list is ascending, as the binary search needs. In "a\r\nb\r\nc" the pairs start at 1 and
    // 4, so source position 6 has two before it and becomes 4. A pair starting exactly at the
    // position is not counted.
    const auto pairsBefore =
        std::lower_bound(pairStarts.begin(), pairStarts.end(), sourcePosition) - pairStarts.begin();
    return static_cast<int>(sourcePosition - pairsBefore);
}

} // namespace

void ApplyRtfFormats(QTextDocument &document, const QString &sourceText,
                     const QList<RtfFormatRun> &runs) {
    if (runs.isEmpty())
        return;
    const std::vector<qsizetype> pairStarts = PairStarts(sourceText);
    // Both ends are clamped to this, since a cursor cannot be placed beyond it; a run wholly past
    // the end becomes empty and is skipped.
    const int documentEnd = document.characterCount() - 1; // without the final separator
    QTextCursor cursor(&document);
    cursor.beginEditBlock();
    for (const RtfFormatRun &run : runs) {
        const int start = std::min(DocumentPosition(pairStarts, run.start), documentEnd);
        const int end = std::min(DocumentPosition(pairStarts, run.start + run.length), documentEnd);
        if (end <= start)
            continue;
        cursor.setPosition(start);
        cursor.setPosition(end, QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(CharFormatOf(run.format));
    }
    cursor.endEditBlock();
}

} // namespace quillmar
