// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/documentanalysis.h"

#include "analysis/announcement.h"
#include "analysis/contentslist.h"
#include "analysis/headinglevels.h"
#include "analysis/headings.h"
#include "analysis/listitems.h"
#include "analysis/paragraphs.h"
#include "analysis/preformatted.h"
#include "analysis/restmarkup.h"
#include "analysis/tables.h"
#include "analysis/textconventions.h"
#include "analysis/underlines.h"

namespace quillmar {

namespace {

struct Analysis {
    const AnalysedLines &text;
    const TextConventions &conventions;
    const StandingTexts &standing;
};

BlockMatch SingleLine(const Analysis &a, int i, BlockKind kind) {
    DocumentBlock block;
    block.kind = kind;
    block.firstLine = block.lastLine = i;
    if (kind == BlockKind::Navigation)
        block.MutableText() = a.text.Text(i).toString();
    return BlockMatch{block, i + 1, {}};
}

// Lines [first, end) as one navigation block, their texts joined by line breaks.
BlockMatch NavigationLines(const Analysis &a, int first, int end) {
    BlockMatch match = SingleLine(a, first, BlockKind::Navigation);
    for (int k = first + 1; k < end; ++k)
        match.block.MutableText() += u'\n' + a.text.Line(k).toString();
    match.block.lastLine = end - 1;
    match.next = end;
    return match;
}

bool IsNodeLine(QStringView t) {
    return OpensWith(t, u"File: ") && t.contains(u"Node: ");
}

// An info file's menu: "* Menu:" and its entries with the titles of their
// groups, up to the next node (a menu ends its node).
BlockMatch MenuAt(const Analysis &a, int i) {
    const AnalysedLines &text = a.text;
    int end = i + 1;
    for (int k = i + 1; k < text.Count(); ++k) {
        if (text.IsBlankAt(k))
            continue;
        if (IsNodeLine(text.Text(k)))
            break;
        end = k + 1;
    }
    return NavigationLines(a, i, end);
}

// An info file's entry for the directory of manuals, up to its end line.
BlockMatch DirectoryEntryAt(const Analysis &a, int i) {
    const AnalysedLines &text = a.text;
    int end = i + 1;
    while (end < text.Count() && text.Text(end) != u"END-INFO-DIR-ENTRY" && end < i + 200)
        ++end;
    end = std::min(end + 1, text.Count());
    return NavigationLines(a, i, end);
}

// Lines left of the body, two or more in a row: a screen or a listing laid
// out from HTML, kept as it is.
std::optional<BlockMatch> OutdentedBlockAt(const Analysis &a, int i) {
    const AnalysedLines &text = a.text;
    const int body = a.conventions.bodyIndent;
    if (!a.conventions.outdentedHeadings || text.facts[i].indent >= body || text.IsBlankAt(i + 1) ||
        text.facts[i + 1].indent >= body)
        return std::nullopt;
    const auto outdented = [&text, body](int k) {
        return !text.IsBlankAt(k) && text.facts[k].indent < body;
    };
    // A screen (its first line in columns, a menu bar) holds lines at any
    // indent, and blank lines of its own: it goes on over one or two of them
    // to two lines or more still left of the body.
    const bool screen = text.Text(i).contains(u"  ");
    int end = i;
    for (int k = i; k < text.Count(); ++k) {
        if (text.IsBlankAt(k)) {
            if (!screen || k - end >= 2)
                break;
            continue;
        }
        if (!screen ? !outdented(k) : text.IsBlankAt(k - 1) && !(outdented(k) && outdented(k + 1)))
            break;
        end = k + 1;
    }
    return BlockMatch{PreformattedBlock(text, i, end), end, {}};
}

std::optional<BlockMatch> IndentedAt(const Analysis &a, int i) {
    const AnalysedLines &text = a.text;
    // Where paragraphs start in from the body, a passage stands deeper than their first lines.
    const int base = std::max(a.conventions.bodyIndent + 1, a.conventions.paragraphIndent);
    return IndentedBlockAt(text, i, base, false);
}

std::optional<BlockMatch> RuleAt(const Analysis &a, int i) {
    const QStringView t = a.text.Text(i);
    if (IsRuleLine(t))
        return SingleLine(a, i, BlockKind::Rule);
    if (IsSceneBreak(t) && a.text.IsBlankAt(i + 1))
        return SingleLine(a, i, BlockKind::SceneBreak);
    return std::nullopt;
}

// The decisions that need nothing but the line and the ones after it, in order.
std::optional<BlockMatch> MarkedBlockAt(const Analysis &a, int i) {
    const AnalysedLines &text = a.text;
    const QStringView t = text.Text(i);
    if (IsNodeLine(t))
        return SingleLine(a, i, BlockKind::Navigation);
    if (t == u"* Menu:")
        return MenuAt(a, i);
    if (t == u"START-INFO-DIR-ENTRY")
        return DirectoryEntryAt(a, i);
    if (OpensWith(t, u"INFO-DIR-SECTION "))
        return SingleLine(a, i, BlockKind::Navigation);
    if (auto m = ContentsAt(text, a.standing, i))
        return m;
    if (auto m = GridTableAt(text, i))
        return m;
    if (auto m = PipeTableAt(text, i))
        return m;
    if (auto m = RuledColumnsAt(text, i))
        return m;
    if (auto m = UnderlinedHeadingAt(text, i))
        return m;
    if (auto m = RuleAt(a, i))
        return m;
    return PromptBlockAt(text, i);
}

BlockMatch BlockAt(const Analysis &a, int i, int announcedIndent, bool afterBreak) {
    if (announcedIndent >= 0 && a.text.facts[i].indent > announcedIndent)
        return *IndentedBlockAt(a.text, i, announcedIndent, true);
    if (auto m = MarkedBlockAt(a, i))
        return *m;
    if (afterBreak) {
        if (auto m = StandingHeadingAt(a.text, a.conventions, i))
            return *m;
    }
    if (auto m = ListAt(a.text, i))
        return *m;
    if (auto m = OutdentedBlockAt(a, i))
        return *m;
    if (auto m = AlignedColumnsAt(a.text, i))
        return *m;
    if (auto m = IndentedAt(a, i))
        return *m;
    return ParagraphAt(a.text, a.conventions, i);
}

int FirstTextLine(const AnalysedLines &text) {
    int i = 0;
    while (i < text.Count() && text.IsBlankAt(i))
        ++i;
    return i;
}

} // namespace

QList<DocumentBlock> AnalyseDocument(const QList<QStringView> &lines) {
    return AnalyseDocument(int(lines.size()), [&lines](int i) { return lines[i]; });
}

QList<DocumentBlock> AnalyseDocument(int count, const std::function<QStringView(int)> &lineAt) {
    ParagraphSeparation separation{};
    return AnalyseDocument(count, lineAt, separation);
}

QList<DocumentBlock> AnalyseDocument(int count, const std::function<QStringView(int)> &lineAt,
                                     ParagraphSeparation &separation) {
    const AnalysedLines text = MeasureLines(count, lineAt);
    const TextConventions conventions = MeasureConventions(text);
    separation = conventions.separation;
    const StandingTexts standing(text);
    const Analysis analysis{text, conventions, standing};
    const bool restMarkup = UsesRestMarkup(text);
    QList<DocumentBlock> blocks;
    QList<StyledHeading> headings;
    int announcedIndent = -1;
    for (int i = 0; i < text.Count();) {
        if (text.IsBlankAt(i)) {
            ++i;
            continue;
        }
        const bool afterBreak = text.IsBlankAt(i - 1) ||
                                (!blocks.isEmpty() && blocks.last().kind != BlockKind::Paragraph);
        BlockMatch match = BlockAt(analysis, i, announcedIndent, afterBreak);
        announcedIndent = match.announcesPreformatted ? text.facts[i].indent : -1;
        i = std::max(match.next, i + 1);
        if (IsAnnouncementAlone(match.block, text))
            continue;
        if (restMarkup)
            RemoveRestMarkup(match.block, text);
        if (match.block.kind == BlockKind::Heading)
            headings.append({blocks.size(), std::move(match.headingStyle)});
        blocks.append(std::move(match.block));
    }
    AssignHeadingLevels(blocks, headings, FirstTextLine(text));
    return blocks;
}

} // namespace quillmar
