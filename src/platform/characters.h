// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringView>

namespace quillmar {

// Lengths and cuts in characters as a reader sees them: a surrogate pair (an
// emoji, a rare ideograph) is one character, never cut in two.

// The number of characters of the text.
qsizetype CharacterCount(QStringView text);

// Whether the text holds more than `count` characters; a long text is
// answered from its length alone.
bool HasMoreCharactersThan(QStringView text, qsizetype count);

// The first `count` characters of the text (all of it when it is shorter).
QStringView LeftCharacters(QStringView text, qsizetype count);

// The last `count` characters of the text (all of it when it is shorter).
QStringView RightCharacters(QStringView text, qsizetype count);

} // namespace quillmar
