#include "engine/tablerow.h"

#include "platform/textutil.h"

#include <QStringList>

namespace quillmar {

int CountChar(QStringView text, QStringView c) {
    if (c.size() != 1)
        return 0;
    return static_cast<int>(text.count(c[0]));
}

namespace {

const QString CellBreak = QStringLiteral("</td><td>");

// The cells of the text, each transformed, without the cells the row dropped.
QString TransformedCells(QStringView text, const QString &separator, bool dropFirst, bool dropLast,
                         const std::function<QString(const QString &)> &cell) {
    const QString row = TrimLeadingBlanks(text);
    QStringList cells = separator.isEmpty()
                            ? QStringList{row}
                            : row.split(separator, Qt::KeepEmptyParts, Qt::CaseSensitive);
    if (dropFirst && !cells.isEmpty())
        cells.removeFirst();
    if (dropLast && !cells.isEmpty())
        cells.removeLast();
    if (cells.isEmpty())
        return QString();
    for (QString &cellText : cells)
        cellText = cell(cellText);
    return QStringLiteral("<td>") + cells.join(CellBreak) + QStringLiteral("</td>");
}

} // namespace

QString BuildTableRow(QStringView text, const QString &separator,
                      const std::function<QString(const QString &)> &cell) {
    QString row = TrimLeadingBlanks(text);
    if (!separator.isEmpty())
        row = ReplaceAll(row, separator, CellBreak);
    const bool dropFirst = row.mid(1, 2) == u"/t";
    if (dropFirst)
        row.remove(0, 5);
    else
        row.prepend(QStringLiteral("<td>"));
    const bool dropLast = row.size() >= 4 && row.mid(row.size() - 4, 2) == u"<t";
    if (dropLast)
        row.chop(4);
    else
        row.append(QStringLiteral("</td>"));
    // The cells kept are decided on the text as it stands; only then are the cell
    // texts transformed, so a transformed cell can neither vanish nor end the row.
    if (cell)
        row = TransformedCells(text, separator, dropFirst, dropLast, cell);
    return QStringLiteral("<tr>") + row + QStringLiteral("</tr>");
}

} // namespace quillmar
