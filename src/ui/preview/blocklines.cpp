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

void Remember(QTextBlock block, qsizetype separators) {
    auto *count = static_cast<LineSeparatorCount *>(block.userData());
    if (!count) {
        count = new LineSeparatorCount;
        block.setUserData(count); // the block owns it from here
    }
    count->revision = block.revision();
    count->length = block.length();
    count->separators = separators;
}

qsizetype LineSeparatorsIn(const QTextBlock &block) {
    const auto *count = static_cast<const LineSeparatorCount *>(block.userData());
    if (count && count->revision == block.revision() && count->length == block.length())
        return count->separators;
    const qsizetype separators = block.text().count(QChar::LineSeparator);
    Remember(block, separators);
    return separators;
}

} // namespace

qsizetype LineSeparatorsBefore(const QTextBlock &block) {
    qsizetype separators = 0;
    for (QTextBlock b = block.document()->firstBlock(); b.isValid() && b != block; b = b.next())
        separators += LineSeparatorsIn(b);
    return separators;
}

void RememberLineSeparators(QTextBlock first, QStringView grouped) {
    QTextBlock block = first;
    qsizetype start = 0;
    // The stretch after the last line break is a block still being filled.
    for (qsizetype end = grouped.indexOf(u'\n'); end >= 0 && block.isValid();
         end = grouped.indexOf(u'\n', start)) {
        const QStringView line = grouped.mid(start, end - start);
        // A text with other breaks of its own is left to be counted on demand.
        if (block.length() != line.size() + 1)
            return;
        Remember(block, line.count(QChar::LineSeparator));
        block = block.next();
        start = end + 1;
    }
}

} // namespace quillmar
