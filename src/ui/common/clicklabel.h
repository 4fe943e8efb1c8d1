// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>

namespace quillmar {

// A label that works as a button: a left click reports clicked(). Its access
// letter (Alt+letter) focuses its buddy, or works as a click when set so.
class ClickLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

    void SetAccessLetterClicks(bool clicks) { m_accessLetterClicks = clicks; }

signals:
    void clicked();

protected:
    bool event(QEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool m_accessLetterClicks = false;
};

} // namespace quillmar
