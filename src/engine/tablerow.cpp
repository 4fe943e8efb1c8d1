// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/tablerow.h"

#include "engine/unitsearch.h"
#include "platform/characters.h"
#include "platform/textutil.h"

#include <QStringList>

namespace quillmar {

int CountChar(QStringView text, QStringView c) {
    if (c.size() != 1)
        return 0;
    return static_cast<int>(text.count(c[0]));
}

// A search stops at the first occurrence and runs many units at a time,
// where a count visits every unit.
bool HoldsChar(QStringView text, QStringView c) {
    return c.size() == 1 && IndexOfUnit(text, c[0].unicode()) >= 0;
}

namespace {

const QString CellBreak = QStringLiteral("</td><td>");

// A row as its pieces: cell texts, which a transform may change, and the cell
// breaks between them, which it may not.
struct RowPiece {
    QString text;
    bool isCell = true;
};

QList<RowPiece> RowPieces(const QStringList &cells) {
    QList<RowPiece> pieces;
    for (const QString &cell : cells) {
        if (!pieces.isEmpty())
            pieces.append({CellBreak, false});
        pieces.append({cell, true});
    }
    return pieces;
}

// Deletes `count` characters from the front or the back of the joined pieces,
// exactly as deleting them from the plain row would: an empty edge cell and its
// break vanish, and a cut that reaches into a cell text cuts that text.
void DeleteFromFront(QList<RowPiece> &pieces, qsizetype count) {
    while (count > 0 && !pieces.isEmpty()) {
        QString &text = pieces.first().text;
        const QStringView cut = LeftCharacters(text, count);
        count -= CharacterCount(cut);
        text.remove(0, cut.size());
        if (text.isEmpty())
            pieces.removeFirst();
    }
}

void DeleteFromBack(QList<RowPiece> &pieces, qsizetype count) {
    while (count > 0 && !pieces.isEmpty()) {
        QString &text = pieces.last().text;
        const QStringView cut = RightCharacters(text, count);
        count -= CharacterCount(cut);
        text.chop(cut.size());
        if (text.isEmpty())
            pieces.removeLast();
    }
}

// The row the plain cells build, with each remaining cell text transformed.
QString TransformedCells(const QStringList &cells, bool dropFirst, bool dropLast,
                         const std::function<QString(const QString &)> &cell) {
    QList<RowPiece> pieces = RowPieces(cells);
    if (dropFirst)
        DeleteFromFront(pieces, 5);
    if (dropLast)
        DeleteFromBack(pieces, 4);
    QString row = dropFirst ? QString() : QStringLiteral("<td>");
    for (const RowPiece &piece : pieces)
        row += piece.isCell && cell ? cell(piece.text) : piece.text;
    if (!dropLast)
        row += QStringLiteral("</td>");
    return row;
}

} // namespace

QString ClassicTableRow(const QStringList &cells,
                        const std::function<QString(const QString &)> &cell) {
    QString row = cells.join(CellBreak);
    // Positions and cuts count characters: an emoji before "/t" or inside the
    // cut is one character and is never cut in two.
    const bool dropFirst = row.mid(LeftCharacters(row, 1).size(), 2) == u"/t";
    if (dropFirst)
        row.remove(0, LeftCharacters(row, 5).size());
    else
        row.prepend(QStringLiteral("<td>"));
    const QStringView lastFour = RightCharacters(row, 4);
    const bool dropLast = CharacterCount(lastFour) == 4 && lastFour.startsWith(u"<t");
    // The cells kept are decided on the text as it stands; only then are the cell
    // texts transformed, so a transformed cell can neither vanish nor end the row.
    return QStringLiteral("<tr>") + TransformedCells(cells, dropFirst, dropLast, cell) +
           QStringLiteral("</tr>");
}

std::optional<KeptCells> WholeKeptCells(const QStringList &cells) {
    const qsizetype count = cells.size();
    if (count < 2)
        return std::nullopt;
    const QString &firstCell = cells.first();
    const QString &lastCell = cells.last();
    // The tests of ClassicTableRow look at two characters after the first
    // and at the last four: within an edge cell only where these occur.
    if (QStringView(firstCell).first(std::min<qsizetype>(4, firstCell.size())).contains(u"/t"))
        return std::nullopt;
    if (QStringView(lastCell).last(std::min<qsizetype>(8, lastCell.size())).contains(u"<t"))
        return std::nullopt;
    const KeptCells kept{firstCell.isEmpty() ? 1 : 0, lastCell.isEmpty() ? count - 1 : count};
    if (kept.end <= kept.first)
        return std::nullopt;
    return kept;
}

} // namespace quillmar
