// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/documentlanguage.h"

#include "settings/conversionoptions.h"

#include <QLocale>

namespace quillmar {

// Chooses the language tag a page carries. A non-empty DocumentLanguage is passed on as it stands,
// so "de-CH" keeps its region, while the fallback from the system locale gives the language code
// alone.
QString SystemDocumentLanguage() {
    const QLocale::Language language = QLocale::system().language();
    if (language == QLocale::C || language == QLocale::AnyLanguage)
        return QStringLiteral("en");
    return QLocale::languageToCode(language);
}

QString DocumentLanguageTag(const ConversionOptions &options) {
    return options.DocumentLanguage.isEmpty() ? SystemDocumentLanguage() : options.DocumentLanguage;
}

} // namespace quillmar
