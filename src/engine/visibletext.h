// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>

namespace quillmar {

// A text of a modern page as a reader sees it on a terminal:
// - nroff overstrike is resolved: "X\bX" (bold) and "_\bX" or "X\b_"
//   (underlined) show X, and any other "A\bB" shows B, which a terminal
//   prints over A; a backspace with nothing before it on its line stays;
// - the text is in Unicode Normalization Form C, as pages should be.
// Null when the text is shown as it stands (most lines), so that it is not
// copied. Line by line: one long string would move its rest for each change.
QString ShownText(QStringView text);
// The same, the text itself when it is shown as it stands.
QString ShownOrSame(QStringView text);

// The character as it may stand in a page's text: a C0 control (but tab),
// DEL and a lone backspace as their symbols in the Control Pictures block
// (U+2400 to U+2421); a C1 control, a noncharacter or a lone surrogate,
// which have no such symbol, as U+FFFD. Returns 0 for a character that
// stands as it is.
char16_t VisibleSubstitute(char16_t unit);

// Whether the text holds a character a reader sees: anything but spaces of
// any kind (no-break spaces too) and controls.
bool HoldsVisibleText(QStringView text);

} // namespace quillmar
