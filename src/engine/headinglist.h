// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

namespace quillmar {

// One found heading: the whole source line, blanks included, and its tick.
struct THeadingEntry {
    QString text;
    bool confirmed = true;
    friend bool operator==(const THeadingEntry &, const THeadingEntry &) = default;
};

// The confirmation list, in text order. It lives across runs; a run that
// searches empties it first. Shared by the run and the heading dialog.
using THeadingList = QList<THeadingEntry>;

} // namespace quillmar
