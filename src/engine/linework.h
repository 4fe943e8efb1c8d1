// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>

namespace quillmar {

// The working values of one ConvertLine call, shared by the line rules.
struct LineWork {
    QString Line;         // working copy of the line
    QStringView Previous; // raw source neighbours; empty past either end
    QStringView Next;
    QString OpenMark;  // markup before Line
    QString CloseMark; // markup after Line
    QString Trimmed;   // Line without characters <= 32 at both ends
    bool StartsWithBlank = false;

    // Set by the table rule when Line became a row: the text it was built from,
    // so that search and replace can reach the cells and leave the tags alone.
    bool IsTableRow = false;
    QString TableRowSource;
};

} // namespace quillmar
