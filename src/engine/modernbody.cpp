// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/modernbody.h"

#include "platform/textutil.h"

#include <algorithm>
#include <utility>

namespace quillmar {

// Turns calls that name blocks into lines of HTML, with m_open holding the single block open at
// the moment. Starting another block goes through CloseBlock, which picks the closing tags from
// m_open. Lines are built in m_line and handed to the output, while short closings and breaks
// extend the last line written. Table rows are held back until their table closes, since the
// column count depends on all of them. The contents list is tracked by m_contentsOpen instead of
// m_open, so EndContents has to follow the last entry before other blocks are written; Finish
// comes last.
ModernBodyWriter::ModernBodyWriter(Output output, Style style)
    : m_output(std::move(output)), m_style(style) {}

void ModernBodyWriter::Line(std::initializer_list<QStringView> parts) {
    m_line.resize(0); // keeps the capacity
    for (const QStringView part : parts)
        AppendInPlace(m_line, part);
    WriteLine();
}

// The buffer is moved out, and what m_line holds afterwards is up to the output. Whoever fills it
// next has to empty it first, as Line and WriteTableRows do with resize(0).
void ModernBodyWriter::WriteLine() {
    m_output.appendLine(std::move(m_line));
    m_hasLine = true;
}

// A closing tag ends the last line instead of standing alone inside the
// element's text.
void ModernBodyWriter::AppendToLine(const QString &text) {
    // With nothing written yet there is no last line to extend, so the text becomes a line of its
    // own.
    if (m_hasLine)
        m_output.extendLastLine(text);
    else
        Line({text});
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
        Line({u"</ul>"});
        break;
    case Block::Table:
        // The held rows go out before the closing tags; the div closed after them is the scroll
        // wrapper that TableRow opened.
        WriteTableRows();
        Line({u"</table></div>"});
        break;
    case Block::Epigraph:
        AppendToLine(QStringLiteral("</p></blockquote>"));
        break;
    case Block::None:
        break;
    }
    // With the state back at None, a second call writes nothing, so callers can close without
    // asking first.
    m_open = Block::None;
}

void ModernBodyWriter::Enter(Block block, std::initializer_list<QStringView> openingLine) {
    // The order matters: CloseBlock reads the old m_open and resets it to None, so the new block
    // can be recorded only afterwards.
    CloseBlock();
    Line(openingLine);
    m_open = block;
}

void ModernBodyWriter::Title(const QString &markup) {
    CloseBlock();
    m_hasTitle = true;
    Line({u"<h1>", markup, u"</h1>"});
}

void ModernBodyWriter::ContentsEntry(QStringView id, QStringView markup) {
    if (!m_contentsOpen) {
        CloseBlock();
        Line({u"<nav class=\"toc\">"});
        Line({u"<ol>"});
        m_contentsOpen = true;
    }
    Line({u"<li><a href=\"#", id, u"\">", markup, u"</a></li>"});
}

void ModernBodyWriter::EndContents() {
    // Clears the flag while testing it: without an entry, or on a second call, nothing is written.
    if (!std::exchange(m_contentsOpen, false))
        return;
    Line({u"</ol>"});
    Line({u"</nav>"});
}

void ModernBodyWriter::TextLine(QStringView markup) {
    // Preformatted text never opens a paragraph, so ParagraphEnd and LineBreak have no effect on
    // it.
    if (m_style.preformatted) {
        if (m_open == Block::Preformatted)
            Line({markup});
        else
            Enter(Block::Preformatted, {u"<pre>", markup});
        return;
    }
    if (m_open == Block::Paragraph)
        Line({markup});
    else
        Enter(Block::Paragraph, {u"<p>", markup});
}

void ModernBodyWriter::ParagraphEnd() {
    if (m_open != Block::Paragraph)
        return;
    // With breaks the paragraph stays open, and the next TextLine goes on inside the same element.
    if (m_style.breaksForParagraphs)
        AppendToLine(QStringLiteral("<br>"));
    else
        CloseBlock();
}

void ModernBodyWriter::LineBreak() {
    if (m_open == Block::Paragraph)
        AppendToLine(QStringLiteral("<br>"));
}

void ModernBodyWriter::Heading(QStringView id, QStringView markup) {
    CloseBlock();
    const QStringView level(m_hasTitle ? u"h2" : u"h1");
    if (id.isEmpty())
        Line({u"<", level, u">", markup, u"</", level, u">"});
    else
        Line({u"<", level, u" id=\"", id, u"\">", markup, u"</", level, u">"});
}

void ModernBodyWriter::ListItem(QStringView markup, bool first, bool last) {
    // A first item starts a new list even while one is open, which keeps adjoining lists apart.
    // The second test opens a list for an item that arrives without one.
    if (first || m_open != Block::List)
        Enter(Block::List, {u"<ul>"});
    Line({u"<li>", markup, u"</li>"});
    if (last)
        CloseBlock();
}

void ModernBodyWriter::TableRow(const QStringList &cells, bool first, bool last) {
    if (first || m_open != Block::Table)
        Enter(Block::Table, {u"<div class=\"table-scroll\"><table>"});
    m_tableRows.append(cells);
    if (last)
        CloseBlock();
}

namespace {

// A row of rule characters under the first row ("---|---", "===+===") marks
// that row as the header; the pairs may have made dashes of its hyphens.
bool IsRuleRow(const QStringList &cells) {
    // Requires at least one dash or equals sign, so a row of blank cells is no rule row. Cells
    // "---" and ":-:" give true; "---" and "a" give false at the letter.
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

} // namespace

// A row of `columns` cells of the element `cell`, the missing ones empty,
// into the line buffer.
void ModernBodyWriter::WriteRow(const QStringList &cells, qsizetype columns, QStringView cell) {
    // Appends without emptying m_line, so that the caller can put the opening thead tag in front
    // of the row.
    AppendInPlace(m_line, u"<tr>");
    for (qsizetype i = 0; i < columns; ++i) {
        AppendInPlace(m_line, u"<");
        AppendInPlace(m_line, cell);
        AppendInPlace(m_line, u">");
        if (i < cells.size())
            AppendInPlace(m_line, cells.at(i));
        AppendInPlace(m_line, u"</");
        AppendInPlace(m_line, cell);
        AppendInPlace(m_line, u">");
    }
    AppendInPlace(m_line, u"</tr>");
}

// The rows wait for the end of their table: every row gets the column count
// of the widest, and a header row marked by a rule row under it goes into
// <thead> (the rule row itself is no row).
void ModernBodyWriter::WriteTableRows() {
    // Taking the rows and the flag out of the members leaves both reset for the next table.
    QList<QStringList> rows = std::exchange(m_tableRows, {});
    bool header = std::exchange(m_tableHeader, false);
    // Three rows are the minimum: header, rule row and one body row. With only two, the dashes
    // stay as data. A header already marked by MarkTableHeader skips this test.
    if (!header && rows.size() > 2 && IsRuleRow(rows.at(1))) {
        rows.removeAt(1);
        header = true;
    }
    // Rows of 3, 1 and 2 cells give 3 columns, so the second row is filled up with two empty
    // cells.
    qsizetype columns = 0;
    for (const QStringList &cells : std::as_const(rows))
        columns = std::max(columns, cells.size());
    qsizetype body = 0;
    if (header) {
        m_line.resize(0);
        AppendInPlace(m_line, u"<thead>");
        WriteRow(rows.first(), columns, u"th");
        AppendInPlace(m_line, u"</thead>");
        WriteLine();
        body = 1;
    }
    // A header without rows below gets no empty tbody, and without a header the rows stand
    // directly in the table.
    const bool bodyGroup = header && body < rows.size();
    if (bodyGroup)
        Line({u"<tbody>"});
    for (qsizetype i = body; i < rows.size(); ++i) {
        m_line.resize(0);
        WriteRow(rows.at(i), columns, u"td");
        WriteLine();
    }
    if (bodyGroup)
        Line({u"</tbody>"});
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
    // Only the first row can become the header, and only once; a false return leaves the state
    // unchanged.
    if (m_open != Block::Table || m_tableRows.size() != 1 || m_tableHeader)
        return false;
    m_tableHeader = true;
    return true;
}

void ModernBodyWriter::Rule() {
    CloseBlock();
    Line({u"<hr>"});
}

void ModernBodyWriter::EpigraphLine(QStringView markup, bool first, bool last) {
    if (first || m_open != Block::Epigraph) {
        Enter(Block::Epigraph, {u"<blockquote class=\"epigraph\"><p>", markup});
    } else {
        // The break ends the previous line, so all lines of the epigraph share one paragraph.
        AppendToLine(QStringLiteral("<br>"));
        Line({markup});
    }
    if (last)
        CloseBlock();
}

void ModernBodyWriter::Signature(const QString &markup) {
    CloseBlock();
    Line({u"<footer><p>", markup, u"</p></footer>"});
}

void ModernBodyWriter::Finish() {
    CloseBlock();
}

} // namespace quillmar
