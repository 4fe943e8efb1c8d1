// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/modernbody.h"

#include <algorithm>
#include <utility>

namespace quillmar {

ModernBodyWriter::ModernBodyWriter(Output output, Style style)
    : m_output(std::move(output)), m_style(style) {}

void ModernBodyWriter::Line(const QString &line) {
    m_output.appendLine(line);
    m_hasLine = true;
}

// A closing tag ends the last line instead of standing alone inside the
// element's text.
void ModernBodyWriter::AppendToLine(const QString &text) {
    if (m_hasLine)
        m_output.extendLastLine(text);
    else
        Line(text);
}

void ModernBodyWriter::CloseBlock() {
    switch (m_open) {
    case Block::Paragraph:
        AppendToLine(QStringLiteral("</p>"));
        break;
    case Block::Preformatted:
        AppendToLine(QStringLiteral("</pre>"));
        break;
    case Block::List:
        Line(QStringLiteral("</ul>"));
        break;
    case Block::Table:
        WriteTableRows();
        Line(QStringLiteral("</table></div>"));
        break;
    case Block::Epigraph:
        AppendToLine(QStringLiteral("</p></blockquote>"));
        break;
    case Block::None:
        break;
    }
    m_open = Block::None;
}

void ModernBodyWriter::Enter(Block block, const QString &openingLine) {
    CloseBlock();
    Line(openingLine);
    m_open = block;
}

void ModernBodyWriter::Title(const QString &markup) {
    CloseBlock();
    m_hasTitle = true;
    Line(QStringLiteral("<h1>") + markup + QStringLiteral("</h1>"));
}

void ModernBodyWriter::Contents(const QList<ContentsEntry> &entries) {
    if (entries.isEmpty())
        return;
    CloseBlock();
    Line(QStringLiteral("<nav class=\"toc\">"));
    Line(QStringLiteral("<ol>"));
    for (const ContentsEntry &entry : entries)
        Line(QStringLiteral("<li><a href=\"#") + entry.id + QStringLiteral("\">") + entry.markup +
             QStringLiteral("</a></li>"));
    Line(QStringLiteral("</ol>"));
    Line(QStringLiteral("</nav>"));
}

void ModernBodyWriter::TextLine(const QString &markup) {
    if (m_style.preformatted) {
        if (m_open == Block::Preformatted)
            Line(markup);
        else
            Enter(Block::Preformatted, QStringLiteral("<pre>") + markup);
        return;
    }
    if (m_open == Block::Paragraph)
        Line(markup);
    else
        Enter(Block::Paragraph, QStringLiteral("<p>") + markup);
}

void ModernBodyWriter::ParagraphEnd() {
    if (m_open != Block::Paragraph)
        return;
    if (m_style.breaksForParagraphs)
        AppendToLine(QStringLiteral("<br>"));
    else
        CloseBlock();
}

void ModernBodyWriter::LineBreak() {
    if (m_open == Block::Paragraph)
        AppendToLine(QStringLiteral("<br>"));
}

void ModernBodyWriter::Heading(const QString &id, const QString &markup) {
    CloseBlock();
    const QLatin1StringView level(m_hasTitle ? "h2" : "h1");
    QString line;
    line.reserve(markup.size() + id.size() + 20);
    line += u'<';
    line += level;
    if (!id.isEmpty()) {
        line += QLatin1StringView(" id=\"");
        line += id;
        line += u'"';
    }
    line += u'>';
    line += markup;
    line += QLatin1StringView("</");
    line += level;
    line += u'>';
    Line(line);
}

void ModernBodyWriter::ListItem(const QString &markup, bool first, bool last) {
    if (first || m_open != Block::List)
        Enter(Block::List, QStringLiteral("<ul>"));
    Line(QStringLiteral("<li>") + markup + QStringLiteral("</li>"));
    if (last)
        CloseBlock();
}

void ModernBodyWriter::TableRow(const QStringList &cells, bool first, bool last) {
    if (first || m_open != Block::Table)
        Enter(Block::Table, QStringLiteral("<div class=\"table-scroll\"><table>"));
    m_tableRows.append(cells);
    if (last)
        CloseBlock();
}

namespace {

// A row of rule characters under the first row ("---|---", "===+===") marks
// that row as the header; the pairs may have made dashes of its hyphens.
bool IsRuleRow(const QStringList &cells) {
    bool dashes = false;
    for (const QString &cell : cells) {
        for (const QChar c : cell) {
            if (c == u'-' || c == u'=' || c == u'\u2014' || c == u'\u2013')
                dashes = true;
            else if (c != u'+' && c != u':' && c != u' ' && c != u'\t')
                return false;
        }
    }
    return dashes;
}

QString RowMarkup(const QStringList &cells, qsizetype columns, QLatin1StringView cell) {
    QString row = QStringLiteral("<tr>");
    for (qsizetype i = 0; i < columns; ++i) {
        row += u'<' + cell + u'>';
        if (i < cells.size())
            row += cells.at(i);
        row += QStringLiteral("</") + cell + u'>';
    }
    return row + QStringLiteral("</tr>");
}

} // namespace

// The rows wait for the end of their table: every row gets the column count
// of the widest, and a header row marked by a rule row under it goes into
// <thead> (the rule row itself is no row).
void ModernBodyWriter::WriteTableRows() {
    QList<QStringList> rows = std::exchange(m_tableRows, {});
    bool header = std::exchange(m_tableHeader, false);
    if (!header && rows.size() > 2 && IsRuleRow(rows.at(1))) {
        rows.removeAt(1);
        header = true;
    }
    qsizetype columns = 0;
    for (const QStringList &cells : std::as_const(rows))
        columns = std::max(columns, cells.size());
    qsizetype body = 0;
    if (header) {
        Line(QStringLiteral("<thead>") + RowMarkup(rows.first(), columns, QLatin1StringView("th")) +
             QStringLiteral("</thead>"));
        body = 1;
    }
    const bool bodyGroup = header && body < rows.size();
    if (bodyGroup)
        Line(QStringLiteral("<tbody>"));
    for (qsizetype i = body; i < rows.size(); ++i)
        Line(RowMarkup(rows.at(i), columns, QLatin1StringView("td")));
    if (bodyGroup)
        Line(QStringLiteral("</tbody>"));
}

void ModernBodyWriter::EndTable() {
    if (m_open != Block::Table)
        return;
    // A header needs rows under it.
    if (m_tableRows.size() == 1)
        m_tableHeader = false;
    CloseBlock();
}

bool ModernBodyWriter::MarkTableHeader() {
    if (m_open != Block::Table || m_tableRows.size() != 1 || m_tableHeader)
        return false;
    m_tableHeader = true;
    return true;
}

void ModernBodyWriter::Rule() {
    CloseBlock();
    Line(QStringLiteral("<hr>"));
}

void ModernBodyWriter::EpigraphLine(const QString &markup, bool first, bool last) {
    if (first || m_open != Block::Epigraph) {
        Enter(Block::Epigraph, QStringLiteral("<blockquote class=\"epigraph\"><p>") + markup);
    } else {
        AppendToLine(QStringLiteral("<br>"));
        Line(markup);
    }
    if (last)
        CloseBlock();
}

void ModernBodyWriter::Signature(const QString &markup) {
    CloseBlock();
    Line(QStringLiteral("<footer><p>") + markup + QStringLiteral("</p></footer>"));
}

void ModernBodyWriter::Finish() {
    CloseBlock();
}

} // namespace quillmar
