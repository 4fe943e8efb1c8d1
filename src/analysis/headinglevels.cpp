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
// shallower one that also appears.
QStringList StylesInOrder(const QList<BlockMatch> &matches, const BlockMatch *title) {
    QStringList order;
    for (const BlockMatch &m : matches) {
        if (m.block.kind == BlockKind::Heading && &m != title && !order.contains(m.headingStyle))
            order.append(m.headingStyle);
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

void AssignHeadingLevels(QList<BlockMatch> &matches, int firstTextLine) {
    const BlockMatch *first = nullptr;
    QHash<QString, int> uses;
    for (const BlockMatch &m : matches) {
        if (m.block.kind != BlockKind::Heading)
            continue;
        if (!first)
            first = &m;
        ++uses[m.headingStyle];
    }
    if (!first)
        return;
    // A centred title on the first line may share its look with the chapters.
    const bool isTitle =
        uses[first->headingStyle] == 1 ||
        (first->block.firstLine == firstTextLine && first->headingStyle == u"centred");
    const BlockMatch *title = isTitle ? first : nullptr;
    const QStringList order = StylesInOrder(matches, title);
    for (BlockMatch &m : matches) {
        if (m.block.kind != BlockKind::Heading)
            continue;
        m.block.level = &m == title ? 0 : std::min(5, int(order.indexOf(m.headingStyle)) + 1);
    }
}

} // namespace quillmar
