// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace quillmar {

// True for the controls that take the user's input and so need a name that a
// screen reader can speak: text boxes, spin boxes, lists, tables.
bool IsInput(const QWidget *widget);

// True when a label of the same window names `input` (its buddy).
bool HasNamingLabel(const QWidget *input);

// Gives every input of `window` that no label names and that has no
// accessible name of its own the caption that stands for it on the screen:
// the check box or button in front of it in a form, or else the title of its
// group box.
void NameUnlabelledInputs(QWidget &window);

} // namespace quillmar
