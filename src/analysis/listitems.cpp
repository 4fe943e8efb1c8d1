// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/listitems.h"

#include "analysis/underlines.h"

#include <QRegularExpression>

#include <algorithm>

namespace quillmar {

namespace {

bool IsBullet(QChar c) {
    switch (c.unicode()) {
    case u'*':
    case u'-':
    case u'+':
    case u'o':
    case u'\u2022':
    case u'\u00b7':
    case u'\u2023':
    case u'\u25e6':
    case u'\u25aa':
    case u'\u25cf':
    case u'\u2013':
    case u'\u2043':
    case u'\u27a2':
    case u'\u25ba':
    case u'\u2212':
        return true;
    default:
        return false;
    }
}

// A number or letter ends in "." or ")" within its first ten units (three
// digits of two units each, or five roman ones, after a "(").
bool MayBeOrdered(QStringView text) {
    const QStringView head = text.first(std::min<qsizetype>(text.size(), 10));
    return std::any_of(head.begin(), head.end(), [](QChar c) { return c == u'.' || c == u')'; });
}

// A blank as the pattern's \s takes it with Unicode's properties: Qt's
// spaces and the Mongolian vowel separator.
bool IsPatternSpace(QChar c) {
    return c.isSpace() || c.unicode() == 0x180E;
}

// The end of a number or letter at `k` ("12", "b", "iv") closed by "." or
// ")", else 0. Each form is a run taken whole: a shorter one would leave a
// unit of its own kind before the stop.
qsizetype NumberOrLetterEnd(QStringView text, qsizetype k) {
    const auto runEnd = [text](qsizetype from, qsizetype most, auto inRun) {
        qsizetype end = from;
        while (end < text.size() && inRun(text[end]))
            ++end;
        return end > from && end - from <= most ? end : 0;
    };
    const auto isStop = [text](qsizetype at) {
        return at > 0 && at < text.size() && (text[at] == u'.' || text[at] == u')');
    };
    const qsizetype digits = runEnd(k, 3, [](QChar c) { return c.isDigit(); });
    if (isStop(digits))
        return digits + 1;
    const QChar first = k < text.size() ? text[k] : QChar();
    if (((first >= u'a' && first <= u'z') || (first >= u'A' && first <= u'Z')) && isStop(k + 1))
        return k + 2;
    const qsizetype roman =
        runEnd(k, 5, [](QChar c) { return c == u'i' || c == u'v' || c == u'x'; });
    return isStop(roman) ? roman + 1 : 0;
}

// The length of an ordered marker and the blanks after it ("1. ", "(b) ",
// "iv) ", "#. "), text following them; 0 when there is none. Read in one
// pass; a surrogate near the start (a digit beyond the first plane) is left
// to the pattern.
std::optional<int> OrderedMarkerLength(QStringView text) {
    const QStringView head = text.first(std::min<qsizetype>(text.size(), 8));
    if (std::any_of(head.begin(), head.end(), [](QChar c) { return c.isSurrogate(); }))
        return std::nullopt;
    qsizetype k = 0;
    if (OpensWith(text, u"#."))
        k = 2;
    else
        k = NumberOrLetterEnd(text, OpensWith(text, u"(") ? 1 : 0);
    if (k == 0)
        return 0;
    qsizetype end = k;
    while (end < text.size() && IsPatternSpace(text[end]))
        ++end;
    return end > k && end < text.size() ? int(end) : 0;
}

struct ListState {
    QList<int> markerIndents; // of the open levels, outermost first
    int textColumn = 0;       // where the current item's text starts
};

// The depth of an item whose marker stands at `indent`, the levels adjusted.
int DepthFor(ListState &state, int indent) {
    if (indent > state.markerIndents.back() + 1) {
        state.markerIndents.append(indent);
    } else {
        while (state.markerIndents.size() > 1 && indent < state.markerIndents.back() - 1)
            state.markerIndents.removeLast();
    }
    return static_cast<int>(state.markerIndents.size()) - 1;
}

// After a blank line: whether line `j` goes on with the list.
bool ContinuesAfterBlank(const AnalysedLines &text, const ListState &state, int j) {
    const LineFacts &f = text.facts[j];
    if (f.indent < state.markerIndents.first())
        return false;
    if (ListMarkerOf(text.Text(j)).found)
        return true;
    return f.indent >= state.textColumn - 1 && f.indent > state.markerIndents.first();
}

} // namespace

bool OpensWithBullet(QStringView text) {
    return text.size() >= 3 && IsBullet(text[0]) && IsAnyBlank(text[1]);
}

ListMarker ListMarkerOf(QStringView text) {
    ListMarker marker;
    if (OpensWithBullet(text)) {
        int start = 1;
        while (start < text.size() && IsAnyBlank(text[start]))
            ++start;
        if (start < text.size())
            marker = {true, false, start};
        return marker;
    }
    // Only a digit, an ASCII letter, "(" or "#" can open a number or letter
    // (beyond ASCII, only a digit of another script).
    if (text.isEmpty())
        return marker;
    const QChar first = text[0];
    const bool opens = first.unicode() < 0x80
                           ? first.isLetterOrNumber() || first == u'(' || first == u'#'
                           : first.isDigit();
    if (!opens)
        return marker;
    static const QRegularExpression ordered(
        uR"(^(\(?(\d{1,3}|[a-zA-Z]|[ivx]{1,5})[.)]|#\.)\s+(?=\S))"_qs,
        QRegularExpression::UseUnicodePropertiesOption);
    if (!MayBeOrdered(text))
        return marker;
    if (const std::optional<int> length = OrderedMarkerLength(text)) {
        if (*length > 0)
            marker = {true, true, *length};
        return marker;
    }
    if (const auto match = ordered.match(text); match.hasMatch())
        marker = {true, true, static_cast<int>(match.capturedLength(0))};
    return marker;
}

std::optional<BlockMatch> ListAt(const AnalysedLines &text, int i) {
    const ListMarker first = ListMarkerOf(text.Text(i));
    if (!first.found || IsSceneBreak(text.Text(i)))
        return std::nullopt;
    DocumentBlock block;
    block.kind = BlockKind::List;
    block.ordered = first.ordered;
    block.firstLine = i;
    ListState state{{text.facts[i].indent}, 0};
    QList<BlockItem> items;
    int end = i;
    int k = i;
    while (k < text.Count()) {
        if (text.IsBlankAt(k)) {
            int j = k;
            while (j < text.Count() && text.IsBlankAt(j))
                ++j;
            if (j >= text.Count() || !ContinuesAfterBlank(text, state, j))
                break;
            if (!ListMarkerOf(text.Text(j)).found && !items.isEmpty())
                items.last().text += u'\n';
            k = j;
        }
        const LineFacts &f = text.facts[k];
        const QStringView line = text.Text(k);
        const ListMarker marker = ListMarkerOf(line);
        if (marker.found && f.indent >= state.markerIndents.first() - 1) {
            const int depth = DepthFor(state, f.indent);
            state.textColumn = f.indent + marker.textStart;
            items.append({depth, SharedText(line.mid(marker.textStart))});
        } else if (f.indent >= state.markerIndents.first() && RepeatedCharacter(line).isNull()) {
            items.last().text += u'\n';
            items.last().text += line;
        } else {
            break;
        }
        end = ++k;
    }
    block.lastLine = end - 1;
    block.MutableItems() = std::move(items);
    return BlockMatch{block, end, {}};
}

} // namespace quillmar
