// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/conversionoptions.h"

#include <QString>
#include <QStringList>

namespace quillmar {

// What the head of a modern page names besides the options.
struct ModernPageFacts {
    QString title;     // the document's title
    QString generator; // the program and its version, as the window caption shows it
    QString language;  // a language tag
};

// The lines from the doctype to the opening of <main>: language, charset,
// viewport, title, generator, the built-in style sheet and then the user's
// (embedded, or linked when only the external one is used).
QStringList ModernPageHead(const ConversionOptions &options, const ModernPageFacts &facts);

// The lines that close what the head opened.
QStringList ModernPageClosing();

// A path or address as the value of href: spaces and other characters that
// may not stand in a URL percent-encoded, then escaped.
QString HrefValue(const QString &pathOrAddress);

} // namespace quillmar
