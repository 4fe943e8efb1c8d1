// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace quillmar {

// Makes the size hints of `top` and everything in it reflect their current
// texts at once. After a language switch a hidden window, and the hidden pages
// of a tab widget, would otherwise keep the sizes of the old texts until they
// are next shown, and a window sized from them cuts the new texts.
void RefreshLayoutHints(QWidget &top);

} // namespace quillmar
