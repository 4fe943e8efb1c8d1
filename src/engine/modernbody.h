// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>
#include <initializer_list>

namespace quillmar {

// Writes the body of a modern page block by block. Every element it opens is
// closed explicitly and in order: a block closes the paragraph before it, and
// text after a block opens a new paragraph, so that the rules only say where
// blocks begin and end. All texts given are markup already (escaped text,
// replacements, links).
class ModernBodyWriter {
public:
    // Where the lines go: a new line, or text added to the last line. A new
    // line may be handed back another buffer for the writer's next line.
    struct Output {
        std::function<void(QString &&line)> appendLine;
        std::function<void(const QString &text)> extendLastLine;
    };

    struct Style {
        bool breaksForParagraphs = false; // "<br>" where a paragraph would end
        bool preformatted = false;        // text kept as it is, in <pre>
    };

    ModernBodyWriter(Output output, Style style);

    void Title(const QString &markup);
    // The table of contents, an entry at a time (the heading's id and its
    // text as markup): the first entry opens it, EndContents closes it.
    void ContentsEntry(QStringView id, QStringView markup);
    void EndContents();
    // A line of running text: in the open paragraph, else in a new one.
    void TextLine(QStringView markup);
    void ParagraphEnd();
    // A break inside the open paragraph; between blocks there is nothing to break.
    void LineBreak();
    // A heading; an empty id gives none.
    void Heading(QStringView id, QStringView markup);
    void ListItem(QStringView markup, bool first, bool last);
    void TableRow(const QStringList &cells, bool first, bool last);
    // The open table's only row so far is its header (a rule line stood
    // under it); false when no table of one row is open.
    bool MarkTableHeader();
    bool HasOpenTableWithHeader() const { return m_open == Block::Table && m_tableHeader; }
    // Closes the open table, if a table is open; a table of its header row
    // alone is a table of one row.
    void EndTable();
    void Rule();
    void EpigraphLine(QStringView markup, bool first, bool last);
    void Signature(const QString &markup);
    // Closes whatever is still open.
    void Finish();
    // Whether a block is open that Finish would close.
    bool HasOpenBlock() const { return m_open != Block::None; }

private:
    enum class Block { None, Paragraph, Preformatted, List, Table, Epigraph };

    // A line of the parts, written in the buffer that goes back and forth
    // with the output, so that a line costs no allocation of its own.
    void Line(std::initializer_list<QStringView> parts);
    void WriteLine();
    void AppendToLine(const QString &text);
    void CloseBlock();
    void WriteTableRows();
    void Enter(Block block, std::initializer_list<QStringView> openingLine);
    void WriteRow(const QStringList &cells, qsizetype columns, QStringView cell);

    Output m_output;
    Style m_style;
    Block m_open = Block::None;
    QList<QStringList> m_tableRows; // of the open table, written when it closes
    bool m_tableHeader = false;     // its first row is the header
    bool m_hasLine = false;
    bool m_contentsOpen = false;
    QString m_line;
    // Headings sit one level below a written title; without one they are
    // the page's top level.
    bool m_hasTitle = false;
};

} // namespace quillmar
