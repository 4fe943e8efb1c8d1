// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/pagerenderer.h"
#include "engine/weblinks.h"
#include "settings/conversionoptions.h"

#include <QString>
#include <QStringView>

namespace quillmar {

// "&", "<", ">" and '"' as character references: text that stays text in
// any element and in a quoted attribute value. Controls, noncharacters and
// lone surrogates, which no page may hold, are shown by VisibleSubstitute.
QString EscapeHtml(QStringView text);
// The same, appended to `out`.
void AppendEscapedHtml(QString &out, QStringView text);

// The text rules of the modern page on one piece of text (a line, a cell):
// AssignInline by ModernInlineRules. Every web address becomes a link, the
// pairs apply to the words between them, their replacements written as
// markup and never searched again; everything else is escaped when written.
InlineText ModernInline(const ConversionOptions &options, QString source,
                        const AddressNeighbours &neighbours = {});

// Words escaped, replacements as they stand, addresses as escaped links.
QString ModernInlineMarkup(const InlineText &text);
// The same as a view: the words themselves when they need no escaping (most
// lines), else the markup written into `buffer`, whose storage is kept. Valid
// while the text and the buffer are.
QStringView ModernInlineMarkupView(const InlineText &text, QString &buffer);
// The same, appended to `markup` (what stands before is not looked at).
void AppendModernInlineMarkup(QString &markup, const InlineText &text);

// A contents entry as its heading is written, without links (the entry is
// one): shown, the pairs applied, the words escaped.
QString ModernEntryMarkup(const ConversionOptions &options, QStringView text);
// The same, appended to `markup`.
void AppendModernEntryMarkup(QString &markup, const ConversionOptions &options, QStringView text);

// ModernInline written as ModernInlineMarkup.
QString ModernTextMarkup(const ConversionOptions &options, QStringView text);

} // namespace quillmar
