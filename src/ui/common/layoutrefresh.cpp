// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/layoutrefresh.h"

#include <QLayout>
#include <QWidget>

namespace quillmar {

// Updates all child widgets and then the nested layouts, dropping cached sizes so the next
// measurement uses current texts.
void RefreshLayoutHints(QWidget &top) {
    for (QWidget *widget : top.findChildren<QWidget *>())
        widget->updateGeometry();
    for (QLayout *layout : top.findChildren<QLayout *>())
        layout->invalidate();
}

} // namespace quillmar
