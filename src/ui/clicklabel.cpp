// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/clicklabel.h"

#include <QMouseEvent>

namespace quillmar {

// A click counts only when the left button is released inside the label; dragging off cancels it.
void TClickLabel::mouseReleaseEvent(QMouseEvent *event) {
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

} // namespace quillmar
