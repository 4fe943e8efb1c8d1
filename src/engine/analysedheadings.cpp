// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/analysedheadings.h"

namespace quillmar {

HeadingList AnalysedHeadingList(const QList<DocumentBlock> &blocks) {
    QString texts;
    qsizetype count = 0;
    for (const DocumentBlock &block : blocks) {
        if (block.kind == BlockKind::Heading) {
            texts += block.Text();
            texts += u'\n';
            ++count;
        }
    }
    HeadingList headings;
    headings.SetSearchedText(texts, true);
    headings.reserve(count);
    qsizetype start = 0;
    for (const DocumentBlock &block : blocks) {
        if (block.kind != BlockKind::Heading)
            continue;
        // Cut from the list's own string, since `texts` ends with this call and the entry only
        // views its text.
        const QStringView text =
            QStringView(headings.SearchedText()).sliced(start, block.Text().size());
        headings.append(HeadingEntry{text, true, block.level});
        // The 1 steps over the line feed after each text: "Ab" and "Cde" are joined as "Ab\nCde\n"
        // and start at 0 and 3.
        start += block.Text().size() + 1;
    }
    return headings;
}

void ApplyConfirmedHeadings(const HeadingList &headings, QList<DocumentBlock> &blocks) {
    qsizetype entry = 0;
    for (DocumentBlock &block : blocks) {
        if (block.kind != BlockKind::Heading)
            continue;
        if (entry >= headings.size())
            return;
        // Entries pair with headings by position alone, ticked or not. A second call with the same
        // list would pair wrongly once an unticked heading has become a paragraph.
        const HeadingEntry confirmed = headings.at(entry++);
        if (confirmed.confirmed)
            block.level = confirmed.level;
        else
            block.kind = BlockKind::Paragraph;
    }
}

} // namespace quillmar
