// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/preview/linkhighlighter.h"

#include "ui/preview/weblinks.h"

#include <QTextDocument>
#include <QTextLayout>

namespace quillmar {

LinkHighlighter::LinkHighlighter() {
    m_linkFormat.setForeground(QColor(Qt::blue));
    m_linkFormat.setFontUnderline(true);
}

void LinkHighlighter::SetLinkColor(const QColor &color) {
    if (color == LinkColor())
        return;
    m_linkFormat.setForeground(color);
    ++m_colorGeneration;
}

void LinkHighlighter::MarkBlock(QTextDocument &document, const QTextBlock &block) {
    if (!block.isValid() || block.userState() == m_colorGeneration)
        return;
    QTextBlock marked = block;
    marked.setUserState(m_colorGeneration);
    QList<QTextLayout::FormatRange> ranges;
    for (const WebAddress &address : FindWebAddresses(block.text()))
        ranges.append(
            {static_cast<int>(address.start), static_cast<int>(address.length), m_linkFormat});
    QTextLayout *layout = block.layout();
    if (ranges.isEmpty() && layout->formats().isEmpty())
        return; // most lines: nothing to show, nothing to lay out again
    layout->setFormats(ranges);
    // Lays the block out again with its marks, without counting as an edit.
    document.markContentsDirty(block.position(), block.length());
}

void LinkHighlighter::TextChanged(QTextDocument &document, int from, int charsAdded) {
    // A change may extend or cut an address in the blocks at either end of it;
    // the blocks in between are new and unmarked.
    for (const int position : {from, from + charsAdded}) {
        QTextBlock block = document.findBlock(position);
        if (block.isValid())
            block.setUserState(-1);
    }
}

} // namespace quillmar
