// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/colorvalue.h"

#include "settings/colorhex.h"

namespace quillmar {

// Converts through the helpers of colorhex.h. Alpha is not passed on, so a colour converted back
// is opaque.
qint32 ColorValue(const QColor &color) {
    return ColorValueOf(color.red(), color.green(), color.blue());
}

QColor ColorOfValue(qint32 value) {
    return QColor(RedOf(value), GreenOf(value), BlueOf(value));
}

} // namespace quillmar
