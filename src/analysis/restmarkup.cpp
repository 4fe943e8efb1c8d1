// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/restmarkup.h"

#include "analysis/blocktext.h"

namespace quillmar {

namespace {

// Which of the markup's patterns may match, found in one pass over the
// text: a role's ":`", a quoted reference's "`_", a name's "_" after a letter
// or digit and before no word character. Most text has none of them, and no
// pattern is tried on it.
struct MarkupKinds {
    bool role = false;
    bool quotedReference = false;
    bool nameReference = false;
    bool Any() const { return role || quotedReference || nameReference; }
};

bool IsWordUnit(QChar c) {
    return c.isLetterOrNumber() || c == u'_';
}

MarkupKinds MarkupKindsOf(QStringView text) {
    MarkupKinds kinds;
    for (qsizetype k = 1; k < text.size(); ++k) {
        const QChar c = text[k];
        if (c == u'`' && text[k - 1] == u':')
            kinds.role = true;
        else if (c == u'_' && text[k - 1] == u'`')
            kinds.quotedReference = true;
        else if (c == u'_' && text[k - 1].isLetterOrNumber() &&
                 (k + 1 == text.size() || (!IsWordUnit(text[k + 1]) && text[k + 1] != u'`')))
            kinds.nameReference = true;
    }
    return kinds;
}

// A role's content as shown: `text <target>` is its text (a web address
// kept after it, for the page to link), `~a.b.c` its last part, a leading `!`
// (no link) dropped, a proposal's number after its series ("PEP 517").
QString RoleContent(QStringView role, QString content) {
    if (content.endsWith(u'>')) {
        const qsizetype open = content.lastIndexOf(u'<');
        const QString shown = open > 0 ? content.first(open).trimmed() : QString();
        const QString target =
            open > 0 ? content.sliced(open + 1, content.size() - open - 2) : QString();
        if (!shown.isEmpty() && !target.isEmpty())
            return target.contains(u"://") ? shown + u" <"_qs + target + u'>' : shown;
    }
    if (content.startsWith(u'!'))
        content.remove(0, 1);
    if (content.startsWith(u'~')) {
        content.remove(0, 1);
        const qsizetype dot = content.lastIndexOf(u'.');
        if (dot >= 0 && dot + 1 < content.size())
            content.remove(0, dot + 1);
    }
    // A proposal or a standard is shown with its series' name ("PEP 517").
    if ((role == u"pep" || role == u"rfc") && !content.isEmpty() && content.front().isDigit())
        return role.toString().toUpper() + u' ' + content;
    return content;
}

bool IsAsciiLetter(QChar c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool InRoleName(QChar c) {
    return IsAsciiLetter(c) || (c >= u'0' && c <= u'9') || c == u'_' || c == u':' || c == u'+' ||
           c == u'.' || c == u'-';
}

// A role at `k` (":name:`content`", not inside a word): its content as
// shown in `shown`, and the index after it; else 0.
qsizetype RoleAt(QStringView t, qsizetype k, QString &shown) {
    if ((k > 0 && (IsWordUnit(t[k - 1]) || t[k - 1] == u'`')) || k + 1 >= t.size() ||
        !IsAsciiLetter(t[k + 1]))
        return 0;
    qsizetype open = k + 1;
    while (open < t.size() && InRoleName(t[open]))
        ++open;
    if (open >= t.size() || t[open] != u'`' || t[open - 1] != u':' || open - 1 <= k + 1)
        return 0;
    const qsizetype close = t.indexOf(u'`', open + 1);
    if (close <= open + 1)
        return 0;
    shown +=
        RoleContent(t.sliced(k + 1, open - k - 2), t.sliced(open + 1, close - open - 1).toString());
    return close + 1;
}

// A quoted reference at `k` ("`a name`_", "`text <address>`__", before no
// word character): its text in `shown`, and the index after it; else 0.
qsizetype QuotedReferenceAt(QStringView t, qsizetype k, QString &shown) {
    const qsizetype close = t.indexOf(u'`', k + 1);
    if (close <= k + 1 || close + 1 >= t.size() || t[close + 1] != u'_')
        return 0;
    qsizetype after = close + 2;
    if (after < t.size() && t[after] == u'_')
        ++after;
    if (after < t.size() && IsWordUnit(t[after]))
        return 0;
    shown = t.sliced(k + 1, close - k - 1).toString();
    return after;
}

// Whether the "_" at `k` ends a reference to a name ("prog_"): the name opens
// with a letter after no word, path or markup character, and no word
// character follows.
bool EndsNameReference(QStringView t, qsizetype k) {
    if (k + 1 < t.size() && (IsWordUnit(t[k + 1]) || t[k + 1] == u'`'))
        return false;
    qsizetype start = k;
    while (start > 0 && (IsWordUnit(t[start - 1]) || t[start - 1] == u'-'))
        --start;
    if (start == k || !IsAsciiLetter(t[start]))
        return false;
    if (start == 0)
        return true;
    const QChar before = t[start - 1];
    return before != u'`' && before != u':' && before != u'/' && before != u'.';
}

// What the markup's patterns need, on the lines themselves: most running
// text has neither a backquote nor an underscore, and is not copied.
bool LinesMayHoldMarkup(const DocumentBlock &block, const AnalysedLines &lines) {
    for (int k = block.firstLine; k <= block.lastLine; ++k) {
        if (MarkupKindsOf(lines.Text(k)).Any())
            return true;
    }
    return false;
}

// The lines of the analysed text, as blocktext.h reads them.
struct LinesOf {
    const AnalysedLines &text;
    QStringView operator[](int k) const { return text.Line(k); }
};

} // namespace

bool UsesRestMarkup(const AnalysedLines &text) {
    for (int i = 0; i < text.Count(); ++i) {
        const QStringView t = text.Text(i);
        if (OpensWith(t, u".. ") && (OpensWith(t, u".. _") || t.contains(u"::")))
            return true;
    }
    return false;
}

QString WithoutRestMarkup(const QString &text) {
    if (!MarkupKindsOf(text).Any())
        return text;
    const QStringView t(text);
    QString shown;
    shown.reserve(text.size());
    qsizetype from = 0; // the start of the text not yet appended
    for (qsizetype k = 0; k < t.size(); ++k) {
        const QChar c = t[k];
        if (c != u':' && c != u'`' && c != u'_')
            continue;
        QString content;
        qsizetype next = 0;
        if (c == u':')
            next = RoleAt(t, k, content);
        else if (c == u'`')
            next = QuotedReferenceAt(t, k, content);
        else if (EndsNameReference(t, k))
            next = k + 1; // the underscore goes
        if (next == 0)
            continue;
        shown += t.sliced(from, k - from);
        shown += content;
        from = next;
        k = next - 1;
    }
    shown += t.sliced(from);
    return shown;
}

void RemoveRestMarkup(DocumentBlock &block, const AnalysedLines &lines) {
    switch (block.kind) {
    case BlockKind::Heading:
        block.MutableText() = WithoutRestMarkup(block.Text());
        return;
    case BlockKind::List:
        for (BlockItem &item : block.MutableItems())
            item.text = WithoutRestMarkup(item.text);
        return;
    case BlockKind::Table:
        for (QStringList &row : block.MutableRows()) {
            for (QString &cell : row)
                cell = WithoutRestMarkup(cell);
        }
        return;
    case BlockKind::Paragraph:
    case BlockKind::Term:
    case BlockKind::Quotation: {
        if (!block.textInLines || !LinesMayHoldMarkup(block, lines))
            return;
        const QString text = BlockText(block, LinesOf{lines});
        const QString shown = WithoutRestMarkup(text);
        if (shown == text)
            return;
        block.textInLines = false;
        block.chopped = 0;
        block.MutableText() = shown;
        return;
    }
    default:
        return;
    }
}

} // namespace quillmar
