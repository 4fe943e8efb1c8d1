// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QScrollArea>

namespace quillmar {

// A dialog page that scrolls when the dialog is smaller than the page needs
// (a small screen, a large scale factor) and asks for its whole size
// otherwise, so that a dialog opened with room to spare shows no scroll bars.
class ScrollingPage : public QScrollArea {
    Q_OBJECT
public:
    explicit ScrollingPage(QWidget *page, QWidget *parent = nullptr);

    // The page's own size hint; QScrollArea would cap it at a few dozen lines.
    QSize sizeHint() const override;
    // As wide as the page needs, so that it scrolls only up and down, and a
    // few lines high.
    QSize minimumSizeHint() const override;
};

} // namespace quillmar
