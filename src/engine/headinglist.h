// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

namespace quillmar {

// One found heading: the whole source line, blanks included, and its tick.
struct HeadingEntry {
    QString text;
    bool confirmed = true;
    friend bool operator==(const HeadingEntry &, const HeadingEntry &) = default;
};

// The confirmation list, in text order. Each run that searches has its own,
// which the heading dialog edits while the run waits for it.
using HeadingList = QList<HeadingEntry>;

} // namespace quillmar
