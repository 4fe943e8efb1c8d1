// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringView>

namespace quillmar {

// One found heading: the whole source line, blanks included, and its tick.
// The text is a view into the text the heading was found in.
struct HeadingEntry {
    QStringView text;
    bool confirmed = true;
    friend bool operator==(const HeadingEntry &a, const HeadingEntry &b) {
        return a.confirmed == b.confirmed && a.text == b.text;
    }
};

// The confirmation list, in text order. Each run that searches has its own,
// which the heading dialog edits while the run waits for it. A long text can
// have hundreds of thousands of headings, so the entries do not copy their
// lines: the list keeps the searched text (shared, never changed) alive
// instead, and copies of the list keep it too.
struct HeadingList : QList<HeadingEntry> {
    QString searchedText;
};

} // namespace quillmar
