// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSyntaxHighlighter>
#include <QTextCharFormat>

namespace quillmar {

// Shows the web addresses of the preview as links (blue, underlined). The marks
// are display formats only: they never reach the text or the undo history.
class TLinkHighlighter : public QSyntaxHighlighter {
    Q_OBJECT
public:
    explicit TLinkHighlighter(QTextDocument *document);

protected:
    void highlightBlock(const QString &text) override;

private:
    QTextCharFormat m_linkFormat;
};

} // namespace quillmar
