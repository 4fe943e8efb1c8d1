// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/unitclasses.h"

#include <QChar>

#include <array>

namespace quillmar {

namespace {

// One look-up of the unit's category decides every class beyond ASCII (the
// table is built at every start, 64 K units).
quint8 ClassOf(char16_t u) {
    if (u < 0x80) {
        if (u <= u' ' || u == 0x7F)
            return BlankUnit;
        if (u >= u'A' && u <= u'Z')
            return LetterUnit | UpperUnit;
        return u >= u'a' && u <= u'z' ? LetterUnit : 0;
    }
    if (u == 0x85 || u == 0xA0 || u == 0xFEFF)
        return BlankUnit;
    switch (QChar::category(char32_t(u))) {
    case QChar::Separator_Space:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
    case QChar::Other_Control:
        return BlankUnit;
    case QChar::Letter_Uppercase:
        return LetterUnit | UpperUnit;
    case QChar::Letter_Lowercase:
    case QChar::Letter_Titlecase:
    case QChar::Letter_Modifier:
    case QChar::Letter_Other:
        return LetterUnit;
    default:
        return 0;
    }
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
