// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QSharedData>
#include <QString>
#include <QStringList>

namespace quillmar {

// What a block of the text is, as the document analysis decided it.
enum class BlockKind : quint8 {
    Heading,      // `level` 0 is the document's title, 1 its top sections, and so on
    Paragraph,    // its lines, joined by line feeds (`textInLines`)
    Term,         // a paragraph: a term whose description is the next block, standing under it
    List,         // `Items()`, nested by their depth; `ordered` for numbers and letters
    Contents,     // the text's own table of contents: `Items()` as a list of entries
    Preformatted, // `Text()`: the lines as they stand, the common indent removed
    Table,        // `Rows()` of cells; `headerRows` of them head the table
    Quotation,    // an indented passage of prose, such as an epigraph (`textInLines`)
    SceneBreak,   // `* * *` and its kin between the scenes of a story
    Rule,         // a line drawn across
    Navigation,   // lines that lead to other parts (an info file's node lines and menus)
};

struct BlockItem {
    int depth = 0; // 0 for the outer list
    QString text;  // the item's lines without its marker, joined by line feeds
    friend bool operator==(const BlockItem &, const BlockItem &) = default;
};

// The texts a block holds: none for most blocks (running text is read from
// its lines), so that they are kept apart and a block stays small.
struct BlockContent : QSharedData {
    QString text;
    QList<BlockItem> items;
    QList<QStringList> rows;
};

// One block and where it stands in the text (lines counted from 0, both ends
// included). Inline markup (search and replace, links) is not decided here:
// the texts are the source's. A text has a block every few lines, so a block
// is kept to 32 bytes.
struct DocumentBlock {
    BlockKind kind = BlockKind::Paragraph;
    bool ordered = false;
    // Running text is not copied: `Text()` stays empty, and the text is that
    // of the lines firstLine..lastLine, each without its blanks, joined by line
    // feeds, less `chopped` units at its end (blocktext.h reads it).
    bool textInLines = false;
    quint8 chopped = 0;
    int firstLine = 0;
    int lastLine = 0;
    int level = 0;
    int headerRows = 0;

    const QString &Text() const { return m_content ? m_content->text : Empty().text; }
    const QList<BlockItem> &Items() const { return m_content ? m_content->items : Empty().items; }
    const QList<QStringList> &Rows() const { return m_content ? m_content->rows : Empty().rows; }
    QString &MutableText() { return Content().text; }
    QList<BlockItem> &MutableItems() { return Content().items; }
    QList<QStringList> &MutableRows() { return Content().rows; }

private:
    static const BlockContent &Empty() {
        static const BlockContent empty;
        return empty;
    }
    BlockContent &Content() {
        if (!m_content)
            m_content = new BlockContent;
        return *m_content;
    }
    QSharedDataPointer<BlockContent> m_content;
};
static_assert(sizeof(DocumentBlock) <= 32);

} // namespace quillmar

// Qt's strings and lists move by their bytes, so a block does too: a long list
// of blocks grows in place instead of being copied block by block.
Q_DECLARE_TYPEINFO(quillmar::BlockItem, Q_RELOCATABLE_TYPE);
Q_DECLARE_TYPEINFO(quillmar::DocumentBlock, Q_RELOCATABLE_TYPE);
