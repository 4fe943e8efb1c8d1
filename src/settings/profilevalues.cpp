// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/profilevalues.h"

#include <cmath>
#include <limits>

namespace quillmar {

namespace {

// Turns the texts of a profile file into numbers and back. The integer reader takes off the sign
// and the hexadecimal prefix, then hands the rest to a hex or decimal helper that checks the
// digits before converting; the bool reader builds on it. The float reader and writer share one
// locale set-up, so grouping is neither read nor written. A text that fails comes back as nullopt,
// and the choice of a default is left to the caller.
constexpr qsizetype MaxHexDigits = 8;

QLocale PlainNumbers(const QLocale &locale) {
    QLocale plain = locale;
    // This replaces all the options the copy had. Omit acts on writing and Reject on reading, so
    // one helper serves both directions.
    plain.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
    return plain;
}

bool AllDigits(QStringView text, int base) {
    if (text.isEmpty())
        return false;
    for (QChar c : text) {
        const bool decimal = c >= u'0' && c <= u'9';
        const bool hex = (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
        if (!decimal && !(base == 16 && hex))
            return false;
    }
    return true;
}

std::optional<qint32> ParseHex(QStringView digits, bool negative) {
    if (!AllDigits(digits, 16) || digits.size() > MaxHexDigits)
        return std::nullopt;
    const quint32 bits = static_cast<quint32>(digits.toULongLong(nullptr, 16));
    const qint32 value = static_cast<qint32>(bits);
    // Negating as unsigned wraps instead of overflowing: "-$1" gives 0xFFFFFFFF, which is -1, and
    // "-$80000000" stays the lowest value.
    return negative ? static_cast<qint32>(0u - bits) : value;
}

std::optional<qint32> ParseDecimal(QStringView digits, bool negative) {
    if (!AllDigits(digits, 10))
        return std::nullopt;
    bool ok = false;
    const qlonglong magnitude = digits.toLongLong(&ok, 10);
    if (!ok)
        return std::nullopt;
    // The digits hold no sign, so the magnitude can be negated without overflow. Doing it before
    // the range check lets "-2147483648" through while "2147483648" is refused.
    const qlonglong value = negative ? -magnitude : magnitude;
    if (value < std::numeric_limits<qint32>::min() || value > std::numeric_limits<qint32>::max())
        return std::nullopt;
    return static_cast<qint32>(value);
}

} // namespace

std::optional<qint32> ParseProfileInteger(QStringView text) {
    bool negative = false;
    if (text.startsWith(u'-') || text.startsWith(u'+')) {
        negative = text.front() == u'-';
        // Just one sign is taken off; the second one in "--5" fails the digit check.
        text = text.sliced(1);
    }
    if (text.startsWith(u'$'))
        return ParseHex(text.sliced(1), negative);
    if (text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        return ParseHex(text.sliced(2), negative);
    return ParseDecimal(text, negative);
}

std::optional<bool> ParseProfileBool(QStringView text) {
    const std::optional<qint32> number = ParseProfileInteger(text);
    if (!number)
        return std::nullopt;
    return *number != 0;
}

std::optional<double> ParseProfileFloat(QStringView text, const QLocale &locale) {
    bool ok = false;
    const double value = PlainNumbers(locale).toDouble(text, &ok);
    // The conversion can succeed on a text for infinity or not-a-number, so ok alone is not
    // enough.
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

QString ProfileText(bool value) {
    return value ? QStringLiteral("1") : QStringLiteral("0");
}

QString ProfileText(int value) {
    return QString::number(value);
}

QString ProfileText(qint64 value) {
    return QString::number(value);
}

QString ProfileFloatText(double value, const QLocale &locale) {
    return PlainNumbers(locale).toString(value, 'g', 15);
}

} // namespace quillmar
