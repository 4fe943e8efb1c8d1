// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/pagerenderer.h"
#include "settings/conversionoptions.h"

#include <QString>
#include <QStringView>

namespace quillmar {

// "&", "<", ">" and '"' as character references: text that stays text in
// any element and in a quoted attribute value.
QString EscapeHtml(QStringView text);

// The text rules of the modern page on one piece of text (a line, a cell).
// Search and replace runs on the text itself: every pair in table order,
// found case-insensitively, its replacement written as markup and never
// searched again. Then the first "http://", "https://" and "ftp://" address of
// the text become links, as in the classic page. Everything else is escaped.
InlineText ModernInline(const ConversionOptions &options, QStringView text);

// Words escaped, replacements as they stand, addresses as escaped links.
QString ModernInlineMarkup(const InlineText &text);

// ModernInline written as ModernInlineMarkup.
QString ModernTextMarkup(const ConversionOptions &options, QStringView text);

} // namespace quillmar
