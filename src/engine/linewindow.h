// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/lineindex.h"

#include <QStringView>

namespace quillmar {

// What a line rule sees of the text: the line and its neighbours, which are
// empty past either end of the text.
struct LineWindow {
    QStringView previous;
    QStringView line;
    QStringView next;
    bool first = true; // no line before this one
    bool last = true;  // no line after this one
};

// The window around lines[index].
inline LineWindow WindowAt(const LineStarts &lines, qsizetype index) {
    LineWindow window;
    window.line = lines[index];
    window.first = index == 0;
    window.last = index + 1 >= lines.size();
    if (!window.first)
        window.previous = lines[index - 1];
    if (!window.last)
        window.next = lines[index + 1];
    return window;
}

// The window around the line after `window`'s: the neighbours move along,
// one look-up in the index instead of three.
inline LineWindow NextWindow(const LineStarts &lines, const LineWindow &window, qsizetype index) {
    LineWindow next;
    next.previous = window.line;
    next.line = window.next;
    next.first = false;
    next.last = index + 1 >= lines.size();
    if (!next.last)
        next.next = lines[index + 1];
    return next;
}

} // namespace quillmar
