// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/programicon.h"

namespace quillmar {

// Adds one resource picture per size; "%1x%1" takes the number twice, so 48 gives "48x48".
QIcon ProgramIcon() {
    QIcon icon;
    for (const int size : ProgramIconSizes)
        icon.addFile(QStringLiteral(":/quillmar/icons/%1x%1/quillmar.png").arg(size),
                     QSize(size, size));
    return icon;
}

} // namespace quillmar
