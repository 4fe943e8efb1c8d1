// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include <functional>

class QWidget;

namespace quillmar {

// Watches every key press of the application and calls `cancel` for Escape
// pressed anywhere in `window`, whichever control has the focus: a run lets
// input through only now and then, and a control that takes Escape itself
// (the preview) must not swallow the user's wish to stop it. The key goes on
// to its control as usual.
class EscapeCancel : public QObject {
public:
    EscapeCancel(QWidget &window, std::function<void()> cancel);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget &m_window;
    std::function<void()> m_cancel;
};

} // namespace quillmar
