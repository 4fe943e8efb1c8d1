// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/options/scrollingpage.h"

#include <QScrollBar>

namespace quillmar {

namespace {

// Puts an options page in a frameless scroll area and derives the area's size hints from the
// page's own. The constructor hands the page to the area, which then owns it. Both hints read
// widget() unchecked, so the page must stay set.
constexpr int MinimumLines = 8;

} // namespace

ScrollingPage::ScrollingPage(QWidget *page, QWidget *parent) : QScrollArea(parent) {
    setObjectName(page->objectName() + QStringLiteral("Scroller"));
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    // The page keeps its own background, as it had directly on the tab.
    viewport()->setAutoFillBackground(false);
    setWidget(page);
    // Must follow setWidget(), which switches the page's background filling on.
    page->setAutoFillBackground(false);
}

QSize ScrollingPage::sizeHint() const {
    const int frame = 2 * frameWidth();
    return widget()->sizeHint() + QSize(frame, frame);
}

QSize ScrollingPage::minimumSizeHint() const {
    const int frame = 2 * frameWidth();
    // Width kept free for the vertical bar, so that its appearing does not force sideways
    // scrolling.
    const int scrollBar = verticalScrollBar()->sizeHint().width();
    return QSize(widget()->minimumSizeHint().width() + scrollBar + frame,
                 MinimumLines * fontMetrics().height() + frame);
}

} // namespace quillmar
