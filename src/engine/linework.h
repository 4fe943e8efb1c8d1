// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/linewindow.h"
#include "engine/pagerenderer.h"

#include <QString>
#include <QStringView>

namespace quillmar {

// The working values of one ConvertLine call, shared by the line rules.
struct LineWork {
    QString Line;      // working copy of the line
    LineWindow Window; // the source line and its raw neighbours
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
    // The content is one plain piece (IsPlainText): it holds no active content.
    bool PlainText = false;
    QString TableRowSource;
    // Set by the table rule when the line was a border line, emptied.
    bool IsTableBorder = false;

    // The line's content after search and replace and the links.
    InlineText Content;
};

} // namespace quillmar
