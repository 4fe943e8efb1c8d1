// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/restmarkup.h"

#include "analysis/blocktext.h"

#include <QRegularExpression>

namespace quillmar {

namespace {

// What the markup's patterns need: a role's ":`" or a reference's "_".
bool MayHoldMarkup(QStringView text) {
    return text.contains(u":`") || text.contains(u'_');
}

// A role's content as shown: `text <target>` is its text (a web address
// kept after it, for the page to link), `~a.b.c` its last part, a leading `!`
// (no link) dropped, a proposal's number after its series ("PEP 517").
QString RoleContent(QStringView role, QString content) {
    static const QRegularExpression target(uR"(^(.*\S)\s*<([^<>]+)>$)"_qs);
    if (const auto m = target.match(content); m.hasMatch())
        return m.captured(2).contains(u"://") ? m.captured(1) + u" <"_qs + m.captured(2) + u'>'
                                              : m.captured(1);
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
    if (!MayHoldMarkup(text))
        return text;
    static const QRegularExpression role(uR"((?<![\w`]):([A-Za-z][\w:+.-]*):`([^`]+)`)"_qs);
    // A quoted reference keeps its address (`text <address>`).
    static const QRegularExpression quotedReference(uR"(`([^`]+?)`__?(?!\w))"_qs);
    static const QRegularExpression nameReference(
        uR"((?<![\w`:/.-])([A-Za-z][\w-]*)_(?![\w`]))"_qs);
    QString shown;
    qsizetype from = 0;
    for (auto it = role.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        shown += QStringView(text).sliced(from, m.capturedStart() - from);
        shown += RoleContent(m.capturedView(1), m.captured(2));
        from = m.capturedEnd();
    }
    shown += QStringView(text).sliced(from);
    shown.replace(quotedReference, u"\\1"_qs);
    shown.replace(nameReference, u"\\1"_qs);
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
        if (!block.textInLines)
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
