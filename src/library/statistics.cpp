// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/statistics.h"

namespace quillmar {

namespace {

QString GroupDigits(quint64 n) {
    const QString digits = QString::number(n);
    if (digits.size() <= 3)
        return digits;
    const qsizetype groups = digits.size() / 3;
    QString result = digits.left(digits.size() - 3 * groups);
    for (qsizetype g = 0; g < groups; ++g) {
        const qsizetype start = digits.size() - 3 * (groups - g);
        result += u',';
        result += QStringView(digits).sliced(start, 3);
    }
    if (result.startsWith(u','))
        result.remove(0, 1);
    return result;
}

} // namespace

QString GroupThousands(qint64 n) {
    // The magnitude as unsigned, so that the smallest value has one too.
    if (n < 0)
        return u'-' + GroupDigits(0 - static_cast<quint64>(n));
    return GroupDigits(static_cast<quint64>(n));
}

} // namespace quillmar
