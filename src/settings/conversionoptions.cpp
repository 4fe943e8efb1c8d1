// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/conversionoptions.h"

#include "settings/colorhex.h"

#include <QDir>

namespace quillmar {

// Supplies what the options record computes instead of storing: the home folder behind its default
// paths, the two values taken from the preview font, and the characters behind two numbered
// choices. TextHex and FontFace are copies, so they stay stale after a change to Font until
// RefreshDerivedValues runs.
QString HomeFolder() {
    return QDir::homePath() + u'/';
}

void ConversionOptions::RefreshDerivedValues() {
    TextHex = ColorToHtmlHex(Font.Color);
    FontFace = Font.Name;
}

QString SeparatorText(ColumnSeparator separator) {
    switch (separator) {
    case ColumnSeparator::BrokenBar:
        return QString(QChar(0x00A6));
    case ColumnSeparator::Semicolon:
        return QStringLiteral(";");
    case ColumnSeparator::Comma:
        return QStringLiteral(",");
    case ColumnSeparator::None:
        break;
    }
    // Reached for None and also for a number outside the enumeration, so both mean no separator.
    return QString();
}

QString HeaderFooterText(int headType) {
    switch (headType) {
    case 0:
        return QStringLiteral("=");
    case 1:
        return QStringLiteral("-");
    case 2:
        return QStringLiteral("_");
    default:
        return QString();
    }
}

} // namespace quillmar
