// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStyledItemDelegate>

namespace quillmar {

// Draws a heading list's row indented by its level (HeadingListModel's
// LevelRole): the top sections and the title at the left, each level below
// one step further in, its tick with it. Rows without a level are drawn as
// the plain delegate draws them. Nothing is made per row.
class HeadingLevelDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

protected:
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;

private:
    // The row's indent in pixels for the font of `option`.
    static int IndentOf(const QStyleOptionViewItem &option, const QModelIndex &index);
    static QStyleOptionViewItem Indented(const QStyleOptionViewItem &option,
                                         const QModelIndex &index);
};

} // namespace quillmar
