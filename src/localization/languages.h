// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>

namespace quillmar {

// One interface language: the name of its menu command (also what the setting
// Clang stores), the locale identifier the command selects, the names its
// language module may carry as extension, and the code of Qt's own
// translation of its dialogs (qtbase_de.qm).
struct Language {
    const char *ItemName;
    int LocaleId;
    const char *Abbreviation; // three letters, e.g. "DEU"
    const char *QtCode;       // two letters, e.g. "de"
};

inline constexpr Language Languages[] = {
    {"LanguageEnglish", 1033, "ENU", "en"},
    {"LanguageGerman", 1031, "DEU", "de"},
    {"LanguageRussian", 1049, "RUS", "ru"},
    {"LanguageDutch", 1043, "NLD", "nl"},
};

inline constexpr int EnglishLocaleId = 1033;

// The abbreviated language name of a locale identifier; empty for a locale
// that has no interface language.
QString LanguageAbbreviation(int localeId);

// The code of Qt's translation for a locale identifier; empty for a locale
// that has no interface language.
QString QtLanguageCode(int localeId);

// The default locale identifier of a locale: German 1031, Russian 1049, Dutch
// 1043, every other language (any English included) 1033.
int DefaultLocaleId(const QLocale &locale);

// The language command chosen at start-up: the one whose name equals `clang`
// exactly; with an empty `clang` the one of the locale's identifier. Null when
// `clang` names no command.
QString StartUpLanguageItem(const QString &clang, const QLocale &systemLocale);

} // namespace quillmar
