// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/conversionoptions.h"

#include <QString>
#include <QStringList>

namespace quillmar {

// The built-in style sheet of the modern page: the options' colours, font,
// size, width and alignment as custom properties, a readable measure, the
// reader's dark mode, print rules and tables that scroll on narrow screens.
// The user's own sheet follows it in the page, so it can override any rule;
// only the contents, epigraphs and signature are named with their element
// (nav.toc), so that the small point sizes a classic sheet gives ".toc" and
// ".epigraph" do not shrink them on a phone.
QStringList ModernStyleSheet(const ConversionOptions &options);

// The chosen font first, then fonts of its kind and the generic family.
QString FontStack(const QString &fontName);

} // namespace quillmar
