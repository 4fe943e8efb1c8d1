#include "engine/tablerow.h"

#include "platform/textutil.h"

#include <QStringList>

namespace quillmar {

int CountChar(QStringView text, QStringView c) {
    if (c.size() != 1)
        return 0;
    return static_cast<int>(text.count(c[0]));
}

QString BuildTableRow(QStringView text, const QString &separator,
                      const std::function<QString(const QString &)> &cell) {
    static const QString CellBreak = QStringLiteral("</td><td>");
    QString row = TrimLeadingBlanks(text);
    if (cell) {
        const QStringList cells = row.split(separator, Qt::KeepEmptyParts, Qt::CaseSensitive);
        row.clear();
        for (qsizetype i = 0; i < cells.size(); ++i) {
            if (i > 0)
                row += CellBreak;
            row += cell(cells[i]);
        }
    } else if (!separator.isEmpty()) {
        row.replace(separator, CellBreak, Qt::CaseSensitive);
    }
    if (row.mid(1, 2) == u"/t")
        row.remove(0, 5);
    else
        row.prepend(QStringLiteral("<td>"));
    if (row.size() >= 4 && row.mid(row.size() - 4, 2) == u"<t")
        row.chop(4);
    else
        row.append(QStringLiteral("</td>"));
    return QStringLiteral("<tr>") + row + QStringLiteral("</tr>");
}

} // namespace quillmar
