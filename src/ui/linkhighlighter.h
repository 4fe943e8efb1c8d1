// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSyntaxHighlighter>
#include <QTextCharFormat>

namespace quillmar {

// Shows the web addresses of the preview as links (coloured, underlined). The
// marks are display formats only: they never reach the text or the undo history.
class TLinkHighlighter : public QSyntaxHighlighter {
    Q_OBJECT
public:
    explicit TLinkHighlighter(QTextDocument *document);

    QColor LinkColor() const { return m_linkFormat.foreground().color(); }
    // Marks the links in this colour from now on, the ones shown included.
    void SetLinkColor(const QColor &color);

protected:
    void highlightBlock(const QString &text) override;

private:
    QTextCharFormat m_linkFormat;
};

} // namespace quillmar
