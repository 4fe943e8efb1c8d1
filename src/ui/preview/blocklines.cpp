// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/preview/blocklines.h"

#include <QTextBlockUserData>

namespace quillmar {

namespace {

// A block's count of line separators, valid while the block keeps the
// revision and length it was counted at (an edit changes at least one).
class LineSeparatorCount : public QTextBlockUserData {
public:
    int revision = -1;
    int length = -1;
    qsizetype separators = 0;
};

qsizetype LineSeparatorsIn(QTextBlock block) {
    auto *count = static_cast<LineSeparatorCount *>(block.userData());
    if (count && count->revision == block.revision() && count->length == block.length())
        return count->separators;
    if (!count) {
        count = new LineSeparatorCount;
        block.setUserData(count); // the block owns it from here
    }
    count->revision = block.revision();
    count->length = block.length();
    count->separators = block.text().count(QChar::LineSeparator);
    return count->separators;
}

} // namespace

qsizetype LineSeparatorsBefore(const QTextBlock &block) {
    qsizetype separators = 0;
    for (QTextBlock b = block.document()->firstBlock(); b.isValid() && b != block; b = b.next())
        separators += LineSeparatorsIn(b);
    return separators;
}

} // namespace quillmar
