// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/headings.h"

#include "analysis/headingforms.h"
#include "analysis/listitems.h"
#include "analysis/underlines.h"

namespace quillmar {

namespace {

BlockMatch HeadingMatch(int first, int last, const QString &text, QString style) {
    DocumentBlock block;
    block.kind = BlockKind::Heading;
    block.firstLine = first;
    block.lastLine = last;
    block.MutableText() = HeadingText(text);
    return BlockMatch{block, last + 1, std::move(style)};
}

QString NumberingStyle(const Numbering &numbering) {
    switch (numbering.kind) {
    case Numbering::Kind::Decimal:
    case Numbering::Kind::Appendix:
        return u"number"_qs + QString::number(numbering.depth);
    case Numbering::Kind::Chapter:
        return u"chapter"_qs;
    case Numbering::Kind::Part:
        return u"part"_qs;
    case Numbering::Kind::Roman:
        return u"roman"_qs;
    case Numbering::Kind::Caption:
    case Numbering::Kind::None:
        break;
    }
    return {};
}

// The title after a number standing alone: a line alone, no heading of its own.
bool IsTitleLine(const AnalysedLines &text, int k) {
    if (k >= text.Count() || text.IsBlankAt(k) || !text.IsBlankAt(k + 1))
        return false;
    const QStringView t = text.Text(k);
    return NumberingOf(t).kind == Numbering::Kind::None &&
           HeadingVetoOf(t, text.facts[k]) == HeadingVeto::None && text.facts[k].words <= 12;
}

// The style a line standing alone gets from its look, or none when it is no heading.
QString LookStyle(const AnalysedLines &text, const TextConventions &conventions, int i) {
    const LineFacts &f = text.facts[i];
    const QStringView t = text.Text(i);
    // Where headings stand off the body's indent, any other indent up to one
    // column deeper marks one, its level by the indent.
    const bool outdented = f.indent != conventions.bodyIndent &&
                           (f.indent < conventions.bodyIndent || conventions.outdentedHeadings);
    // The look first, from the counts: most lines have none, and the veto's
    // and the title case's readings of the text are spared them.
    const bool centred = IsCentred(f, conventions);
    if (!centred && f.indent > conventions.bodyIndent + 1)
        return {};
    QString style;
    bool needsTitleCase = false;
    if (centred) {
        style = u"centred"_qs;
    } else if (IsCapitals(f)) {
        style = u"capitals"_qs;
    } else if (outdented) {
        style = u"outdented"_qs + QString::number(f.indent);
    } else if (!conventions.outdentedHeadings && f.words <= 10) {
        style = u"alone"_qs;
        needsTitleCase = true;
    }
    if (style.isEmpty())
        return {};
    const HeadingVeto veto = HeadingVetoOf(t, f);
    if (veto != HeadingVeto::None && !(veto == HeadingVeto::Lowercase && outdented))
        return {};
    if (ListMarkerOf(t).found)
        return {};
    if (needsTitleCase && !IsTitleCase(t))
        return {};
    return style;
}

// A numbered line's style, when what follows the number reads as a title.
QString NumberedStyle(const AnalysedLines &text, const TextConventions &conventions, int i,
                      const Numbering &numbering) {
    const QStringView t = text.Text(i);
    const QStringView rest = t.mid(numbering.length);
    const bool centred = IsCentred(text.facts[i], conventions);
    // In from the body, a number opens a list item.
    if (text.facts[i].indent > conventions.bodyIndent && !centred)
        return {};
    if (numbering.kind == Numbering::Kind::Caption)
        return {};
    if (numbering.alone)
        return numbering.kind == Numbering::Kind::Decimal ? QString() : NumberingStyle(numbering);
    const HeadingVeto veto = HeadingVetoOf(rest, FactsOf(rest));
    if (veto != HeadingVeto::None && veto != HeadingVeto::Lowercase)
        return {};
    if (numbering.kind == Numbering::Kind::Decimal && numbering.depth == 1 && !IsTitleCase(rest) &&
        !IsCapitals(text.facts[i]) && text.facts[i].indent >= conventions.bodyIndent)
        return {};
    return centred ? u"centred"_qs : NumberingStyle(numbering);
}

} // namespace

std::optional<BlockMatch> UnderlinedHeadingAt(const AnalysedLines &text, int i) {
    const int n = text.Count();
    const QChar over = RepeatedCharacter(text.Text(i));
    if (!over.isNull() && i + 2 < n && RepeatedCharacter(text.Text(i + 2)) == over &&
        !text.IsBlankAt(i + 1) && text.facts[i + 1].letters > 0 &&
        text.facts[i + 2].length + 1 >= text.facts[i + 1].length)
        return HeadingMatch(i, i + 2, text.Text(i + 1).toString(), u"over"_qs + over);
    if (!over.isNull() || i + 1 >= n || text.IsBlankAt(i + 1))
        return std::nullopt;
    if (!IsUnderlineOf(text.Text(i + 1), text.facts[i + 1], text.facts[i]))
        return std::nullopt;
    return HeadingMatch(i, i + 1, text.Text(i).toString(), u"under"_qs + text.Text(i + 1)[0]);
}

std::optional<BlockMatch> StandingHeadingAt(const AnalysedLines &text,
                                            const TextConventions &conventions, int i) {
    const QStringView t = text.Text(i);
    const LineFacts &f = text.facts[i];
    if (f.length > 120)
        return std::nullopt;
    const Numbering numbering = NumberingOf(t);
    const QString style = numbering.kind != Numbering::Kind::None
                              ? NumberedStyle(text, conventions, i, numbering)
                              : LookStyle(text, conventions, i);
    if (style.isEmpty())
        return std::nullopt;
    if (text.IsBlankAt(i + 1)) {
        if (numbering.alone && IsTitleLine(text, i + 2))
            return HeadingMatch(i, i + 2, t.toString() + u": "_qs + text.Text(i + 2).toString(),
                                style);
        return HeadingMatch(i, i, t.toString(), style);
    }
    // A heading on two lines: a number or capitals, then a line that ends it.
    const bool wraps = numbering.kind != Numbering::Kind::None || IsCapitals(f);
    const int next = i + 1;
    if (!wraps || !text.IsBlankAt(next + 1) || text.facts[next].length > 100 ||
        std::abs(text.facts[next].indent - f.indent) > 8)
        return std::nullopt;
    const QStringView second = text.Text(next);
    const HeadingVeto veto = HeadingVetoOf(second, text.facts[next]);
    if (veto != HeadingVeto::None && veto != HeadingVeto::Lowercase)
        return std::nullopt;
    if (ListMarkerOf(second).found || NumberingOf(second).kind != Numbering::Kind::None)
        return std::nullopt;
    const QString joined =
        t.toString() + (numbering.alone ? u": "_qs : u" "_qs) + second.toString();
    return HeadingMatch(i, next, joined, style);
}

} // namespace quillmar
