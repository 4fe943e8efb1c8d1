// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/legacycodepage.h"

#include <array>
#include <utility>

namespace quillmar {

namespace {

// clang-format off
constexpr std::array<std::pair<QLocale::Language, int>, 26> LanguageCodePages = {{
    {QLocale::Polish, 1250}, {QLocale::Czech, 1250}, {QLocale::Slovak, 1250},
    {QLocale::Hungarian, 1250}, {QLocale::Slovenian, 1250}, {QLocale::Croatian, 1250},
    {QLocale::Romanian, 1250}, {QLocale::Bosnian, 1250}, {QLocale::Albanian, 1250},
    {QLocale::Greek, 1253},
    {QLocale::Turkish, 1254}, {QLocale::Azerbaijani, 1254},
    {QLocale::Hebrew, 1255}, {QLocale::Yiddish, 1255},
    {QLocale::Arabic, 1256}, {QLocale::Persian, 1256}, {QLocale::Urdu, 1256},
    {QLocale::Estonian, 1257}, {QLocale::Latvian, 1257}, {QLocale::Lithuanian, 1257},
    {QLocale::Thai, 874},
    {QLocale::Vietnamese, 1258},
    {QLocale::Serbian, 1250}, // in Latin script; Cyrillic script is caught first
    {QLocale::Macedonian, 1251}, {QLocale::Bulgarian, 1251}, {QLocale::Ukrainian, 1251},
}};
// clang-format on

int CodePageNumber(const QLocale &locale) {
    // The script is tested before the table, so a Serbian locale in Cyrillic script gives 1251
    // although its row says 1250.
    if (locale.script() == QLocale::CyrillicScript)
        return 1251;
    // Each language has one row, so the order of the rows does not matter. The territory plays no
    // part.
    for (const auto &[language, codePage] : LanguageCodePages)
        if (language == locale.language())
            return codePage;
    // A language without a row, such as German, ends here, so there is a result for every locale.
    return 1252;
}

} // namespace

QByteArray LegacyCodePageFor(const QLocale &locale) {
    // The number is written without padding: a Polish locale gives "windows-1250", a Thai one
    // "windows-874".
    return "windows-" + QByteArray::number(CodePageNumber(locale));
}

} // namespace quillmar
