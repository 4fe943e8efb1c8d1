// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/headinglevels.h"

#include <QHash>

#include <algorithm>

namespace quillmar {

namespace {

// The numbered styles' depth, or 0 for the others.
int NumberDepth(const QString &style) {
    return style.startsWith(u"number") ? style.mid(6).toInt() : 0;
}

// The styles in the order they first appear, a deeper number never above a
// shallower one that also appears; the title (`title`, an index into
// `headings`, or -1) has none.
QStringList StylesInOrder(const QList<StyledHeading> &headings, qsizetype title) {
    QStringList order;
    for (qsizetype k = 0; k < headings.size(); ++k) {
        if (k != title && !order.contains(headings[k].style))
            order.append(headings[k].style);
    }
    // The numbered styles keep the places they hold, sorted among themselves by depth.
    QList<qsizetype> places;
    QStringList numbered;
    for (qsizetype k = 0; k < order.size(); ++k) {
        if (NumberDepth(order[k]) > 0) {
            places.append(k);
            numbered.append(order[k]);
        }
    }
    std::sort(numbered.begin(), numbered.end(),
              [](const QString &a, const QString &b) { return NumberDepth(a) < NumberDepth(b); });
    for (qsizetype k = 0; k < places.size(); ++k)
        order[places[k]] = numbered[k];
    return order;
}

} // namespace

void AssignHeadingLevels(QList<DocumentBlock> &blocks, const QList<StyledHeading> &headings,
                         int firstTextLine) {
    if (headings.isEmpty())
        return;
    QHash<QString, int> uses;
    for (const StyledHeading &heading : headings)
        ++uses[heading.style];
    const StyledHeading &first = headings.first();
    // A centred title on the first line may share its look with the chapters.
    const bool isTitle =
        uses[first.style] == 1 ||
        (blocks[first.block].firstLine == firstTextLine && first.style == u"centred");
    const qsizetype title = isTitle ? 0 : -1;
    const QStringList order = StylesInOrder(headings, title);
    for (qsizetype k = 0; k < headings.size(); ++k) {
        blocks[headings[k].block].level =
            k == title ? 0 : std::min(5, int(order.indexOf(headings[k].style)) + 1);
    }
}

} // namespace quillmar
