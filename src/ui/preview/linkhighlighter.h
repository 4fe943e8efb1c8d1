// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTextBlock>
#include <QTextCharFormat>

class QTextDocument;

namespace quillmar {

// Shows the web addresses of the preview as links (coloured, underlined). The
// marks are display formats of the blocks' layouts only: they never reach the
// text or the undo history. Only the blocks about to be shown are marked, so
// that a text of millions of lines costs no more than the screenful in view;
// each block remembers (in its user state) which colour it was marked with.
class LinkHighlighter {
public:
    LinkHighlighter();

    QColor LinkColor() const { return m_linkFormat.foreground().color(); }
    // Marks the links in this colour from now on; blocks already marked are
    // marked again when next shown.
    void SetLinkColor(const QColor &color);

    // Marks the links of the document's block unless it is marked in the
    // current colour.
    void MarkBlock(QTextDocument &document, const QTextBlock &block);
    // The text of the document changed from `from` on: the blocks that held
    // the change are marked again when next shown. Blocks that the change
    // created start unmarked.
    void TextChanged(QTextDocument &document, int from, int charsAdded);

private:
    QTextCharFormat m_linkFormat;
    int m_colorGeneration = 0; // a block's user state when marked in the current colour
};

} // namespace quillmar
