// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/mainwindow/frameplacement.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace quillmar {

namespace {

// How long after being shown a window may still receive its frame; later
// moves are the user's own.
constexpr int FramingTimeMs = 3000;

} // namespace

FramePlacement::FramePlacement(QWidget &window) : QObject(&window), m_window(window) {
    m_window.installEventFilter(this);
}

void FramePlacement::Place(QPoint framePosition) {
    m_framePosition = framePosition;
    m_window.move(framePosition);
    m_pending = !m_window.isVisible();
}

bool FramePlacement::eventFilter(QObject *, QEvent *event) {
    if (!m_pending)
        return false;
    switch (event->type()) {
    case QEvent::Show:
        QTimer::singleShot(FramingTimeMs, this, [this] { m_pending = false; });
        CorrectOnceFramed();
        break;
    case QEvent::Move:
    case QEvent::Resize:
        CorrectOnceFramed();
        break;
    default:
        break;
    }
    return false;
}

void FramePlacement::CorrectOnceFramed() {
    // Without a frame (no window manager, offscreen) both rectangles agree.
    if (!m_window.isVisible() || m_window.frameGeometry() == m_window.geometry())
        return;
    m_pending = false;
    // Now that the frame is known, move() places the frame itself.
    if (m_window.frameGeometry().topLeft() != m_framePosition)
        m_window.move(m_framePosition);
}

} // namespace quillmar
