// SPDX-License-Identifier: GPL-3.0-or-later
#include "localization/languages.h"

namespace quillmar {

// Maps locale identifiers and setting names to rows of the constant table Languages by linear
// search. An identifier without a row gives a null QString, not English; the fallback to English
// lies in DefaultLocaleId, whose result StartUpLanguageItem looks up when no name is set.
QString LanguageAbbreviation(int localeId) {
    for (const Language &language : Languages) {
        if (language.LocaleId == localeId)
            return QLatin1String(language.Abbreviation);
    }
    return QString();
}

QString QtLanguageCode(int localeId) {
    for (const Language &language : Languages) {
        if (language.LocaleId == localeId)
            return QLatin1String(language.QtCode);
    }
    return QString();
}

int DefaultLocaleId(const QLocale &locale) {
    switch (locale.language()) {
    case QLocale::German:
        return 1031;
    case QLocale::Russian:
        return 1049;
    case QLocale::Dutch:
        return 1043;
    default:
        return EnglishLocaleId;
    }
}

QString StartUpLanguageItem(const QString &clang, const QLocale &systemLocale) {
    const int localeId = DefaultLocaleId(systemLocale);
    for (const Language &language : Languages) {
        const QLatin1String item(language.ItemName);
        // With an empty `clang` on a French system, localeId is 1033 and the LanguageEnglish row
        // matches.
        if (clang.isEmpty() ? language.LocaleId == localeId : clang == item)
            return item;
    }
    return QString();
}

} // namespace quillmar
