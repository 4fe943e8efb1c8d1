// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

namespace quillmar {

// What the analysis counts of a UTF-16 unit, looked up in one table instead
// of asking Unicode's properties for every character of a text in another
// script. A surrogate is counted as it stands: neither blank nor a letter.
enum UnitClass : quint8 {
    BlankUnit = 1,  // IsBlank: a space of any kind or an invisible control character
    LetterUnit = 2, // a letter
    UpperUnit = 4,  // a letter in upper case
};

// The classes of every unit, from Unicode's properties once per process.
const quint8 *UnitClassTable();

inline quint8 UnitClassOf(char16_t unit) {
    static const quint8 *const table = UnitClassTable();
    return table[unit];
}

// Whether the unit is blank: printable ASCII decided without the table.
inline bool IsBlankUnit(char16_t unit) {
    if (unit < 0x7F)
        return unit <= u' ';
    return (UnitClassOf(unit) & BlankUnit) != 0;
}

} // namespace quillmar
