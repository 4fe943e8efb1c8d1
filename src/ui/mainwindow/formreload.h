// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace quillmar {

// Every window of the program takes the texts of the current language module
// now, in place: each handles QEvent::LanguageChange by setting its texts
// again, and nothing is created or destroyed.
void ReloadAllForms();

// One window and its controls take the current module's texts now.
void ReloadFormResources(QWidget *window);

} // namespace quillmar
