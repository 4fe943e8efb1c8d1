// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/headingleveldelegate.h"

#include "ui/dialogs/headinglistmodel.h"

#include <algorithm>

namespace quillmar {

// Indents a row by moving the left edge of the style option's rectangle and leaving the rest to
// QStyledItemDelegate. Painting and mouse or key events take the same shifted option, so the tick
// reacts where it is seen. The size hint adds the same indent as extra width.
int HeadingLevelDelegate::IndentOf(const QStyleOptionViewItem &option, const QModelIndex &index) {
    const QVariant level = index.data(HeadingListModel::LevelRole);
    // Level 3 with an average character width of 7 gives (3 - 1) * 2 * 7 = 28 pixels. Levels 0 and
    // 1 both give 0.
    if (!level.isValid())
        return 0;
    // Two average characters a level, as an outline is indented.
    return std::max(0, level.toInt() - 1) * 2 * option.fontMetrics.averageCharWidth();
}

QStyleOptionViewItem HeadingLevelDelegate::Indented(const QStyleOptionViewItem &option,
                                                    const QModelIndex &index) {
    QStyleOptionViewItem indented(option);
    // Only the left edge moves; the right one stays, so a deeper row gets narrower.
    indented.rect.setLeft(option.rect.left() + IndentOf(option, index));
    return indented;
}

void HeadingLevelDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                 const QModelIndex &index) const {
    QStyledItemDelegate::paint(painter, Indented(option, index), index);
}

QSize HeadingLevelDelegate::sizeHint(const QStyleOptionViewItem &option,
                                     const QModelIndex &index) const {
    return QStyledItemDelegate::sizeHint(option, index) + QSize(IndentOf(option, index), 0);
}

// The tick is where it is drawn, so a click finds it there.
bool HeadingLevelDelegate::editorEvent(QEvent *event, QAbstractItemModel *model,
                                       const QStyleOptionViewItem &option,
                                       const QModelIndex &index) {
    return QStyledItemDelegate::editorEvent(event, model, Indented(option, index), index);
}

} // namespace quillmar
