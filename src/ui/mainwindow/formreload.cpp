// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/mainwindow/formreload.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace quillmar {

void ReloadAllForms() {
    for (QWidget *window : QApplication::topLevelWidgets())
        ReloadFormResources(window);
}

void ReloadFormResources(QWidget *window) {
    // Installing a module only posts the change; it is handled here at once,
    // and once, so the steps after a switch see the new texts.
    QCoreApplication::removePostedEvents(window, QEvent::LanguageChange);
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(window, &change);
}

} // namespace quillmar
