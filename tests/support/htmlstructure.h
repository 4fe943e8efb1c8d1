// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A strict structure check of generated HTML5: every element that is not
// void is closed explicitly and in the order it was opened (no end tag left
// for the browser to imply), paragraphs and headings hold only phrasing
// content, attribute values are quoted, "&" and "<" in text start a character
// reference or a tag, ids are unique and every "#id" link finds its target.

#include <QHash>
#include <QList>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>

namespace quillmar::testing {

// Reads generated HTML once from start to end and gathers each structural problem as a line of
// text. Run sends every "<" to Markup and every "&" to Reference; Markup splits a tag with one
// expression and passes it to StartTag or EndTag, which keep a stack of the open elements. The
// position moves only through Advance, so the line number stays in step with it. Ids and "#" links
// are gathered on the way and compared after the last character, because a link may stand before
// its target.
struct HtmlElement {
    QString name;
    int line = 0;
};

class HtmlStructureCheck {
public:
    // The problems found in `html`, each as "line N: what"; empty when none.
    static QStringList Problems(const QString &html) {
        HtmlStructureCheck check(html);
        check.Run();
        return check.m_problems;
    }

private:
    explicit HtmlStructureCheck(const QString &html) : m_html(html) {}

    static bool IsVoid(const QString &name) {
        // Void elements never go on the stack of open elements, so they need no end tag. Names are
        // compared in lower case, as Markup passes them.
        static const QSet<QString> names{"area",  "base", "br",   "col",    "embed", "hr", "img",
                                         "input", "link", "meta", "source", "track", "wbr"};
        return names.contains(name);
    }
    // Elements whose content is only phrasing content.
    static bool HoldsPhrasingOnly(const QString &name) {
        // HTML lets "a" hold whatever its parent may hold; here it is held to phrasing content
        // everywhere.
        static const QSet<QString> names{"p", "h1", "h2", "h3", "h4", "h5", "h6", "pre", "a"};
        return names.contains(name);
    }
    static bool IsPhrasing(const QString &name) {
        // An element missing from this list is reported inside a paragraph or heading, so a new
        // inline element in the generated pages has to be added here.
        static const QSet<QString> names{"a",     "abbr", "b",      "br",   "cite", "code", "em",
                                         "i",     "img",  "kbd",    "mark", "q",    "s",    "samp",
                                         "small", "span", "strong", "sub",  "sup",  "time", "u",
                                         "var",   "wbr",  "font",   "del",  "ins"};
        return names.contains(name);
    }

    // Takes the line of the current position, so callers report before they advance past the
    // faulty text.
    void Problem(const QString &what) {
        m_problems.append(QStringLiteral("line %1: %2").arg(m_line).arg(what));
    }

    QChar At(qsizetype i) const { return i < m_html.size() ? m_html[i] : QChar(); }

    // Counts the newlines it passes: going from 0 to 3 in "a\nb" raises m_line from 1 to 2. A
    // target past the end stops at the end.
    void Advance(qsizetype to) {
        for (; m_pos < to && m_pos < m_html.size(); ++m_pos) {
            if (m_html[m_pos] == u'\n')
                ++m_line;
        }
    }

    void Run() {
        while (m_pos < m_html.size()) {
            const QChar c = m_html[m_pos];
            if (c == u'<')
                Markup();
            else if (c == u'&')
                Reference();
            else
                Advance(m_pos + 1);
        }
        // Names the line of the start tag, since m_line has reached the end of the text by now.
        for (const HtmlElement &open : m_open)
            m_problems.append(
                QStringLiteral("line %1: <%2> never closed").arg(open.line).arg(open.name));
        for (const QString &target : m_links) {
            if (!m_ids.contains(target))
                m_problems.append(QStringLiteral("link to #%1 has no target").arg(target));
        }
    }

    void Reference() {
        // \G ties the match to m_pos, so a later reference cannot excuse this "&". "&amp;" passes
        // and "&amp" without the semicolon is reported; whether the name exists is not checked.
        static const QRegularExpression reference(
            QStringLiteral("\\G&(?:[A-Za-z][A-Za-z0-9]*|#[0-9]+|#[xX][0-9A-Fa-f]+);"));
        if (!reference.match(m_html, m_pos).hasMatch())
            Problem(QStringLiteral("bare \"&\" in text"));
        // Only the "&" is passed; the rest of the reference is read as ordinary text.
        Advance(m_pos + 1);
    }

    void Markup() {
        // The search for the end starts behind the four opening characters. In "<!-- x -->" at
        // position 0 it finds 7, and reading goes on at 10. An unclosed comment takes up the rest
        // of the text.
        if (m_html.mid(m_pos, 4) == QLatin1String("<!--")) {
            const qsizetype end = m_html.indexOf(QLatin1String("-->"), m_pos + 4);
            if (end < 0)
                Problem(QStringLiteral("comment never closed"));
            Advance(end < 0 ? m_html.size() : end + 3);
            return;
        }
        if (m_html.mid(m_pos, 9).compare(QLatin1String("<!DOCTYPE"), Qt::CaseInsensitive) == 0) {
            Advance(m_html.indexOf(u'>', m_pos) + 1);
            return;
        }
        // Quoted values may hold ">", so title="a>b" stays within one tag. Unquoted values match
        // too, so that Attributes can report them. The closing slash is accepted but not used:
        // "<p/>" leaves the paragraph open.
        static const QRegularExpression tag(
            QStringLiteral("\\G<(/?)([A-Za-z][A-Za-z0-9]*)((?:\\s+[A-Za-z_:][-A-Za-z0-9_:.]*"
                           "(?:\\s*=\\s*(?:\"[^\"]*\"|'[^']*'|[^\\s\"'=<>`]+))?)*)\\s*(/?)>"));
        const QRegularExpressionMatch match = tag.match(m_html, m_pos);
        if (!match.hasMatch()) {
            Problem(QStringLiteral("\"<\" that starts no tag"));
            Advance(m_pos + 1);
            return;
        }
        const QString name = match.captured(2).toLower();
        if (match.captured(1).isEmpty())
            StartTag(name, match.captured(3));
        else
            EndTag(name);
        // Advancing only after the tag is handled gives its problems, and the stack entry, the
        // line where the tag starts.
        Advance(match.capturedEnd());
        // "<" and "&" are plain characters in styles and scripts, so Run must not see them.
        if (match.captured(1).isEmpty() && (name == u"style" || name == u"script"))
            SkipRawText(name);
    }

    void SkipRawText(const QString &name) {
        const qsizetype end =
            m_html.indexOf(QStringLiteral("</") + name + u'>', m_pos, Qt::CaseInsensitive);
        if (end < 0) {
            Problem(QStringLiteral("<%1> never closed").arg(name));
            Advance(m_html.size());
            return;
        }
        // Stops in front of the end tag, which Run then reads as usual to take the element off the
        // stack.
        Advance(end);
    }

    void StartTag(const QString &name, const QString &attributes) {
        // Looks at the innermost open element only: "<p><div>" is reported, "<p><span><div>" is
        // not.
        if (!m_open.isEmpty() && HoldsPhrasingOnly(m_open.last().name) && !IsPhrasing(name))
            Problem(QStringLiteral("<%1> inside <%2>").arg(name, m_open.last().name));
        Attributes(attributes);
        if (!IsVoid(name))
            m_open.append({name, m_line});
    }

    void EndTag(const QString &name) {
        if (IsVoid(name)) {
            Problem(QStringLiteral("end tag of the void element %1").arg(name));
            return;
        }
        if (m_open.isEmpty()) {
            Problem(QStringLiteral("</%1> with no element open").arg(name));
            return;
        }
        if (m_open.last().name != name) {
            Problem(QStringLiteral("</%1> closes <%2> of line %3")
                        .arg(name, m_open.last().name)
                        .arg(m_open.last().line));
            // Only a matching element further up is closed, to go on checking.
            for (qsizetype i = m_open.size() - 1; i >= 0; --i) {
                // With div, p and b open, "</p>" gives one problem and leaves only div: b goes
                // without a problem of its own. If no element matches, the stack stays as it is.
                if (m_open[i].name == name) {
                    m_open.resize(i);
                    break;
                }
            }
            return;
        }
        m_open.removeLast();
    }

    void Attributes(const QString &text) {
        // The value is captured with its quotes, so alt="" gives two characters, while an
        // attribute without a value gives an empty string and is not reported as unquoted.
        static const QRegularExpression attribute(QStringLiteral(
            "([A-Za-z_:][-A-Za-z0-9_:.]*)(?:\\s*=\\s*(\"[^\"]*\"|'[^']*'|[^\\s\"'=<>`]+))?"));
        QSet<QString> seen;
        for (const QRegularExpressionMatch &match : attribute.globalMatch(text)) {
            const QString name = match.captured(1).toLower();
            QString value = match.captured(2);
            if (seen.contains(name))
                Problem(QStringLiteral("attribute %1 twice").arg(name));
            seen.insert(name);
            if (!value.isEmpty() && !value.startsWith(u'"') && !value.startsWith(u'\''))
                Problem(QStringLiteral("value of %1 not quoted").arg(name));
            // Takes the quotes off: "#top" in quotes becomes #top, and two bare quotes become an
            // empty value.
            if (value.size() >= 2)
                value = value.mid(1, value.size() - 2);
            if (name == u"id")
                Id(value);
            else if (name == u"href" && value.startsWith(u'#'))
                m_links.append(value.mid(1));
        }
    }

    void Id(const QString &id) {
        if (id.isEmpty() || id.contains(u' '))
            Problem(QStringLiteral("id \"%1\" is empty or holds a blank").arg(id));
        else if (m_ids.contains(id))
            Problem(QStringLiteral("id \"%1\" twice").arg(id));
        // Faulty ids are entered as well, so that a link to one is not reported a second time as
        // having no target.
        m_ids.insert(id);
    }

    // Only a reference: the text must outlive the check, which holds because Problems creates and
    // finishes the check within one call.
    const QString &m_html;
    qsizetype m_pos = 0;
    int m_line = 1;
    // The innermost element is last.
    QList<HtmlElement> m_open;
    QSet<QString> m_ids;
    // Targets without their "#"; a target linked twice is listed twice.
    QStringList m_links;
    QStringList m_problems;
};

} // namespace quillmar::testing
