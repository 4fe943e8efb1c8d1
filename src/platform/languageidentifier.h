// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>

namespace quillmar {

// How much of a text's start IdentifyLanguage searches for words of prose,
// and how many characters of them it reads.
constexpr qsizetype LanguageSearchLength = 65536;
constexpr qsizetype LanguageSampleLength = 4096;

// The language the text is written in, as a language tag ("en", "ru",
// "zh-CN"), told by the n-gram models of libexttextcat (the likeliest when
// they name several) from the words of prose at the text's start: words of
// small letters only, so that names, addresses, paths, numbers and code do
// not count.
// Empty when the text is too short or its language unknown, or when the
// models cannot be read.
QString IdentifyLanguage(QStringView text);

// libexttextcat's name of a model ("en--utf8", "zh-CN-utf8", "az-cyrillic-utf8")
// as a language tag ("en", "zh-CN", "az-Cyrl").
QString LanguageTagOfModel(QStringView model);

} // namespace quillmar
