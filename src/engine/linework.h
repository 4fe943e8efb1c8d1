// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/pagerenderer.h"

#include <QString>
#include <QStringView>

namespace quillmar {

// The working values of one ConvertLine call, shared by the line rules.
struct LineWork {
    QString Line;         // working copy of the line
    QStringView Previous; // raw source neighbours; empty past either end
    QStringView Next;
    // The block the rules found on the line; a later rule overrides an
    // earlier one's start or end.
    BlockStart Start = BlockStart::None;
    int Anchor = -1;
    BlockEnd End = BlockEnd::None;
    bool ParagraphAfterBlock = false;
    QString Trimmed; // Line without characters <= 32 at both ends
    bool StartsWithBlank = false;

    // Set by the table rule when the line is a row: the text it is built from,
    // so that search and replace reach the cells only.
    bool IsTableRow = false;
    QString TableRowSource;

    // The line's content after search and replace and the links.
    InlineText Content;
};

} // namespace quillmar
