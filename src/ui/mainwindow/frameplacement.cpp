// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/mainwindow/frameplacement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>
#include <optional>

namespace quillmar {

namespace {

// How long after being shown a window may still receive its frame; later
// moves are the user's own.
constexpr int FramingTimeMs = 3000;
constexpr int FrameCheckIntervalMs = 50;

// The client area's corner as the X server has it. A window manager that keeps
// the frame where the program asked for it (openbox) moves the client area into
// the frame without a configure event, so Qt's own geometry keeps the position
// it asked for; the server's answer is the true one.
std::optional<QPoint> ClientPositionFromServer(const QWidget &window) {
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr || x11->connection() == nullptr || !window.isVisible())
        return std::nullopt;
    xcb_connection_t *connection = x11->connection();
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const auto cookie = xcb_translate_coordinates(
        connection, static_cast<xcb_window_t>(window.winId()), root, 0, 0);
    const std::unique_ptr<xcb_translate_coordinates_reply_t, decltype(&std::free)> reply(
        xcb_translate_coordinates_reply(connection, cookie, nullptr), &std::free);
    if (!reply)
        return std::nullopt;
    return QPoint(reply->dst_x, reply->dst_y);
}

} // namespace

QPoint FramePlacement::FramePosition(const QWidget &window) {
    const QPoint frameCorner = window.frameGeometry().topLeft();
    const std::optional<QPoint> client = ClientPositionFromServer(window);
    if (!client)
        return frameCorner;
    // The frame's borders as Qt measured them, around the client's true corner.
    return *client - (window.geometry().topLeft() - frameCorner);
}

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
        WatchForFrame();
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

// A window manager that keeps the client area where it was asked to be sends
// no move when it frames the window, so the frame is also looked for a few
// times a second until it is known.
void FramePlacement::WatchForFrame() {
    CorrectOnceFramed();
    if (m_pending)
        QTimer::singleShot(FrameCheckIntervalMs, this, [this] {
            if (m_pending)
                WatchForFrame();
        });
}

void FramePlacement::CorrectOnceFramed() {
    // Without a frame (no window manager, offscreen) both rectangles agree.
    if (!m_window.isVisible() || m_window.frameGeometry() == m_window.geometry())
        return;
    m_pending = false;
    // Now that the frame is known, move() places the frame itself.
    if (FramePosition(m_window) != m_framePosition)
        m_window.move(m_framePosition);
}

} // namespace quillmar
