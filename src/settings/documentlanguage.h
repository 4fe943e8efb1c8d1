// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace quillmar {

struct ConversionOptions;

// The language tag of the system locale's language ("de" for de_AT); "en"
// when the locale names no language (the C locale).
QString SystemDocumentLanguage();

// The language a page names: the chosen one, else the system's.
QString DocumentLanguageTag(const ConversionOptions &options);

} // namespace quillmar
