// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/unitclasses.h"

#include <QChar>

#include <array>

namespace quillmar {

namespace {

quint8 ClassOf(char16_t u) {
    const QChar c(u);
    const bool blank = u < 0x80
                           ? u <= u' ' || u == 0x7F
                           : c.isSpace() || c.category() == QChar::Other_Control || u == 0xFEFF;
    if (blank)
        return BlankUnit;
    if (!c.isLetter())
        return 0;
    return c.isUpper() ? LetterUnit | UpperUnit : LetterUnit;
}

} // namespace

const quint8 *UnitClassTable() {
    // Built once and never changed after: safe to read from every thread.
    static const std::array<quint8, 0x10000> table = [] {
        std::array<quint8, 0x10000> classes{};
        for (char32_t u = 0; u < 0x10000; ++u)
            classes[u] = ClassOf(char16_t(u));
        return classes;
    }();
    return table.data();
}

} // namespace quillmar
