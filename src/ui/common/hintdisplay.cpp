// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/hintdisplay.h"

#include <QHelpEvent>
#include <QToolTip>
#include <QWidget>

#include <algorithm>

namespace quillmar {

HintDisplay::HintDisplay(QObject *parent) : QObject(parent) {}

int HintDisplay::DefaultDisplayMs(const QString &text) {
    // Qt shows a tooltip 10 s, and longer texts 40 ms more per character past 100.
    return 10000 + 40 * static_cast<int>(std::max<qsizetype>(0, text.size() - 100));
}

bool HintDisplay::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() != QEvent::ToolTip || !watched->isWidgetType())
        return false;
    auto *widget = static_cast<QWidget *>(watched);
    const QString hint = widget->toolTip();
    // A widget with a duration of its own, or without a hint, is left to Qt.
    if (hint.isEmpty() || widget->toolTipDuration() > 0)
        return false;
    const auto *help = static_cast<QHelpEvent *>(event);
    QToolTip::showText(help->globalPos(), hint, widget, QRect(), DisplayMs(hint));
    return true;
}

} // namespace quillmar
