// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/clicklabel.h"

#include <QEvent>
#include <QMouseEvent>

namespace quillmar {

// Turns a left-button release inside the label into clicked(), and the access-letter shortcut too
// when that is switched on; otherwise the shortcut goes to QLabel, which focuses the buddy.
bool ClickLabel::event(QEvent *event) {
    if (event->type() == QEvent::Shortcut && m_accessLetterClicks) {
        emit clicked();
        return true;
    }
    return QLabel::event(event);
}

void ClickLabel::mouseReleaseEvent(QMouseEvent *event) {
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

} // namespace quillmar
