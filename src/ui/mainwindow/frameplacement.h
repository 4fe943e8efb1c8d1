// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPoint>

class QWidget;

namespace quillmar {

// Places a top-level window so that its frame, title bar included, starts at
// a saved point. Before a window is shown the window manager has not framed
// it yet, and on X11 a position given then ends up as the position of the
// client area: the window would creep up by its title bar on every start.
// The placement is therefore checked again once the frame is known.
class FramePlacement : public QObject {
public:
    explicit FramePlacement(QWidget &window);

    // Moves the window's frame to `framePosition`, now and, if the frame is
    // not known yet, again as soon as it is.
    void Place(QPoint framePosition);

    // Where the window's frame starts now, as the window system places it.
    static QPoint FramePosition(const QWidget &window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void WatchForFrame();
    void CorrectOnceFramed();

    QWidget &m_window;
    QPoint m_framePosition;
    bool m_pending = false;
};

} // namespace quillmar
