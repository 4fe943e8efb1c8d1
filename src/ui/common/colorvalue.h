// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>

namespace quillmar {

// A colour and the stored colour value (see colorhex.h) of it, both ways.
qint32 ColorValue(const QColor &color);
QColor ColorOfValue(qint32 value);

} // namespace quillmar
