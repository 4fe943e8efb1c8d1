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

// The confirmation list, in text order. It lives across runs; a run that
// searches empties it first. Shared by the run and the heading dialog.
using HeadingList = QList<HeadingEntry>;

} // namespace quillmar
