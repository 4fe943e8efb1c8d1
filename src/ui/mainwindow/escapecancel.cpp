// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/mainwindow/escapecancel.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

namespace quillmar {

EscapeCancel::EscapeCancel(QWidget &window, std::function<void()> cancel)
    : QObject(&window), m_window(window), m_cancel(std::move(cancel)) {
    QCoreApplication::instance()->installEventFilter(this);
}

bool EscapeCancel::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() != QEvent::KeyPress ||
        static_cast<QKeyEvent *>(event)->key() != Qt::Key_Escape)
        return false;
    // Only this window's controls count: a dialog over it handles its own Escape.
    const auto *widget = qobject_cast<QWidget *>(watched);
    if (widget && widget->window() == &m_window)
        m_cancel();
    return false;
}

} // namespace quillmar
