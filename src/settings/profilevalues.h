// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>
#include <QStringView>

#include <optional>

namespace quillmar {

// The text forms of values in a profile (settings) file.

// A signed decimal number, or a hexadecimal one after "$" or "0x" (a sign may
// stand before either). Decimal numbers must fit 32 bits; up to eight hex
// digits are taken as the bits of the value, so "$80000008" is the negative
// system-colour value. Anything else, the empty text included, is nullopt.
std::optional<qint32> ParseProfileInteger(QStringView text);

// A bool is stored as an integer: non-zero is true. nullopt when not a number.
std::optional<bool> ParseProfileBool(QStringView text);

// A floating-point number with the locale's decimal separator and no
// grouping; nullopt when it does not parse or is not finite.
std::optional<double> ParseProfileFloat(QStringView text, const QLocale &locale = QLocale());

QString ProfileText(bool value);
QString ProfileText(int value);
QString ProfileText(qint64 value);
inline const QString &ProfileText(const QString &value) {
    return value;
}

// The shortest general form with up to 15 significant digits, the locale's
// decimal separator and no grouping: 0 gives "0", 1234.5 gives "1234.5".
QString ProfileFloatText(double value, const QLocale &locale = QLocale());

} // namespace quillmar
