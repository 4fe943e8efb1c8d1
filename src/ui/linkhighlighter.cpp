// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/linkhighlighter.h"

#include "ui/weblinks.h"

namespace quillmar {

// Underlines and colours the web addresses of each block that Qt asks it to highlight; a new link
// colour marks the whole document again, while an unchanged one returns early and spares that
// pass.
TLinkHighlighter::TLinkHighlighter(QTextDocument *document) : QSyntaxHighlighter(document) {
    m_linkFormat.setForeground(QColor(Qt::blue));
    m_linkFormat.setFontUnderline(true);
}

void TLinkHighlighter::SetLinkColor(const QColor &color) {
    if (color == LinkColor())
        return;
    m_linkFormat.setForeground(color);
    rehighlight();
}

void TLinkHighlighter::highlightBlock(const QString &text) {
    for (const TWebAddress &address : FindWebAddresses(text))
        setFormat(static_cast<int>(address.start), static_cast<int>(address.length), m_linkFormat);
}

} // namespace quillmar
