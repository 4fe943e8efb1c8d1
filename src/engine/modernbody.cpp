// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/modernbody.h"

#include <algorithm>
#include <utility>

namespace quillmar {

// Turns a sequence of block calls into lines of body markup, with at most one block open at a
// time, remembered in m_open. A call for a different kind of block first goes through CloseBlock,
// which writes the end tags still owed, while a call of the same kind continues the open block.
// Lines leave through two callbacks, one adding a line and one extending the last. Table rows are
// held back until their table closes, so Finish has to follow the last call or the end of an open
// block is lost.
ModernBodyWriter::ModernBodyWriter(Output output, Style style)
    : m_output(std::move(output)), m_style(style) {}

void ModernBodyWriter::Line(const QString &line) {
    m_output.appendLine(line);
    m_hasLine = true;
}

// A closing tag ends the last line instead of standing alone inside the
// element's text.
void ModernBodyWriter::AppendToLine(const QString &text) {
    // Tells only whether this writer has written a line itself; until then the text gets its own
    // line instead of being joined to one already in the output.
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
    // With the state reset, a second call writes nothing.
    m_open = Block::None;
}

void ModernBodyWriter::Enter(Block block, const QString &openingLine) {
    CloseBlock();
    Line(openingLine);
    // Set last, because CloseBlock above resets it to None.
    m_open = block;
}

void ModernBodyWriter::Title(const QString &markup) {
    CloseBlock();
    // From here on Heading writes h2 instead of h1.
    m_hasTitle = true;
    Line(QStringLiteral("<h1>") + markup + QStringLiteral("</h1>"));
}

void ModernBodyWriter::Contents(const QList<ContentsEntry> &entries) {
    // Returns before CloseBlock, so an empty list leaves an open paragraph open.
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
        // In this style no Paragraph block is ever opened, so ParagraphEnd and LineBreak do
        // nothing and the line ends alone separate the text.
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
    // The paragraph stays open in this style, so the next TextLine continues it after the break.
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
    const QString idAttribute =
        id.isEmpty() ? QString() : QStringLiteral(" id=\"") + id + QStringLiteral("\"");
    const QString level = m_hasTitle ? QStringLiteral("h2") : QStringLiteral("h1");
    Line(u'<' + level + idAttribute + u'>' + markup + QStringLiteral("</") + level + u'>');
}

void ModernBodyWriter::ListItem(const QString &markup, bool first, bool last) {
    // An item not marked first still opens a list when none is open; one marked first ends an open
    // list and starts another.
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

// The rows wait for the end of their table: the first row sets a table's
// column count, so its last cell spans the columns that later rows add.
void ModernBodyWriter::WriteTableRows() {
    qsizetype columns = 0;
    for (const QStringList &cells : std::as_const(m_tableRows))
        columns = std::max(columns, cells.size());
    bool firstRow = true;
    // The exchange empties the member for the next table while the loop keeps the old rows.
    for (const QStringList &cells : std::exchange(m_tableRows, {})) {
        QString row = QStringLiteral("<tr>");
        for (qsizetype i = 0; i < cells.size(); ++i) {
            // With a first row of 2 cells and a longest row of 4, columns is 4 and the cell at i =
            // 1 spans 4 - 1 = 3, so the row fills all 4 columns. Later rows that are shorter are
            // not widened.
            const qsizetype span = firstRow && i == cells.size() - 1 ? columns - i : 1;
            row +=
                span > 1 ? QStringLiteral("<td colspan=\"%1\">").arg(span) : QStringLiteral("<td>");
            row += cells.at(i) + QStringLiteral("</td>");
        }
        Line(row + QStringLiteral("</tr>"));
        firstRow = false;
    }
}

void ModernBodyWriter::Rule() {
    CloseBlock();
    Line(QStringLiteral("<hr>"));
}

void ModernBodyWriter::EpigraphLine(const QString &markup, bool first, bool last) {
    if (first || m_open != Block::Epigraph) {
        Enter(Block::Epigraph, QStringLiteral("<blockquote class=\"epigraph\"><p>") + markup);
    } else {
        // The break is added to the previous line only once another follows, so the epigraph never
        // ends with one.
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
