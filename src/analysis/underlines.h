// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "analysis/linefacts.h"

#include <QChar>
#include <QStringView>

namespace quillmar {

// The character of a line made of one punctuation character repeated (three
// times or more, as `=====`, `-----`, `~~~~`, `^^^^`, `*****`, `.....`), or a null
// character when the line is anything else.
QChar RepeatedCharacter(QStringView text);

// Whether `underline` underlines `text` (the line above it): one character
// repeated, about as long as the text, from about where the text starts.
bool IsUnderlineOf(QStringView underline, const LineFacts &underlineFacts,
                   const LineFacts &textFacts);

// A rule: a line of dashes, equals signs, tildes or box lines (`---`,
// `══════`), or of any line character ten times or more.
bool IsRuleLine(QStringView text);

// A scene break: a few stars, crosses or tildes alone (`* * *`, `***`, `#`, `~ ~`).
bool IsSceneBreak(QStringView text);

} // namespace quillmar
