// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/activecontent.h"

#include "engine/activemarkup.h"
#include "engine/unitsearch.h"

#include <QList>

#include <optional>

namespace quillmar {

namespace {

// What a browser's tokenizer does at each point is followed here: where a
// tag, a value or a comment ends decides what else is markup.

bool IsTagSpace(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\f' || c == u'\r';
}

bool IsAsciiLetter(QChar c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

// A piece of markup that begins with "<".
struct Construct {
    qsizetype end = -1;  // one past its last character; -1 when still open at the end
    bool active = false; // to be written as text even when it ends
};

qsizetype SkipTagSpaces(QStringView s, qsizetype i) {
    while (i < s.size() && IsTagSpace(s[i]))
        ++i;
    return i;
}

// The end of a tag's or an attribute's name from `i`; `holdsLessThan` is set
// when the name holds a "<".
qsizetype NameEnd(QStringView s, qsizetype i, bool attribute, bool &holdsLessThan) {
    for (; i < s.size(); ++i) {
        const QChar c = s[i];
        if (IsTagSpace(c) || c == u'/' || c == u'>' || (attribute && c == u'='))
            break;
        if (c == u'<')
            holdsLessThan = true;
    }
    return i;
}

struct AttributeValue {
    QStringView text;
    qsizetype end = -1; // after the value; -1 when the tag is still open
};

// The value after an attribute's "=" (at `i`, blanks before it skipped).
AttributeValue ReadValue(QStringView s, qsizetype i) {
    i = SkipTagSpaces(s, i);
    if (i == s.size())
        return {};
    const char16_t c = s[i].unicode();
    if (c == u'"' || c == u'\'') {
        const qsizetype close = IndexOfUnit(s, c, i + 1);
        if (close < 0)
            return {};
        return {s.sliced(i + 1, close - i - 1), close + 1};
    }
    const qsizetype start = i;
    while (i < s.size() && !IsTagSpace(s[i]) && s[i] != u'>')
        ++i;
    return {s.sliced(start, i - start), i};
}

// A start or end tag from its "<".
Construct ReadTag(QStringView s, qsizetype lt, bool endTag) {
    Construct tag;
    const qsizetype nameStart = lt + (endTag ? 2 : 1);
    qsizetype i = NameEnd(s, nameStart, false, tag.active);
    tag.active = tag.active || IsActiveElement(s.sliced(nameStart, i - nameStart));
    for (;;) {
        i = SkipTagSpaces(s, i);
        if (i == s.size())
            return tag;
        if (s[i] == u'>') {
            tag.end = i + 1;
            return tag;
        }
        if (s[i] == u'/') {
            ++i;
            continue;
        }
        const qsizetype attributeStart = i;
        if (s[i] == u'=') // a name may begin with "="
            ++i;
        bool ignored = false; // an attribute named "<x" is just an attribute
        i = NameEnd(s, i, true, ignored);
        const QStringView name = s.sliced(attributeStart, i - attributeStart);
        i = SkipTagSpaces(s, i);
        QStringView value;
        if (i < s.size() && s[i] == u'=') {
            const AttributeValue read = ReadValue(s, i + 1);
            if (read.end < 0)
                return tag;
            value = read.text;
            i = read.end;
        }
        if (!endTag && IsActiveAttribute(name, value))
            tag.active = true;
    }
}

// A comment from its "<!--": it ends at the first "-->" or "--!>", or at once
// as "<!-->" and "<!--->".
Construct ReadComment(QStringView s, qsizetype lt) {
    const qsizetype size = s.size();
    const qsizetype p = lt + 4;
    if (p < size && s[p] == u'>')
        return {p + 1, false};
    if (p + 1 < size && s[p] == u'-' && s[p + 1] == u'>')
        return {p + 2, false};
    for (qsizetype d = IndexOfUnit(s, u'-', p); d >= 0; d = IndexOfUnit(s, u'-', d + 1)) {
        if (d + 2 >= size || s[d + 1] != u'-')
            continue;
        if (s[d + 2] == u'>')
            return {d + 3, false};
        if (d + 3 < size && s[d + 2] == u'!' && s[d + 3] == u'>')
            return {d + 4, false};
    }
    return {};
}

// A declaration, a processing instruction or an end tag without a name: up
// to the first ">".
Construct ReadUpToGreaterThan(QStringView s, qsizetype from, bool active) {
    const qsizetype close = IndexOfUnit(s, u'>', from);
    return {close < 0 ? -1 : close + 1, active};
}

Construct ReadAfterSlash(QStringView s, qsizetype lt) {
    if (lt + 2 == s.size())
        return {};
    const QChar c = s[lt + 2];
    if (IsAsciiLetter(c))
        return ReadTag(s, lt, true);
    if (c == u'>')
        return {lt + 3, false};
    return ReadUpToGreaterThan(s, lt + 2, false);
}

Construct ReadAfterBang(QStringView s, qsizetype lt) {
    if (s.sliced(lt).startsWith(u"<!--"))
        return ReadComment(s, lt);
    const bool section = lt + 2 < s.size() && s[lt + 2] == u'[';
    return ReadUpToGreaterThan(s, lt + 2, section);
}

// The markup that begins with the "<" at `lt`; none when a browser reads the
// "<" as text.
std::optional<Construct> ReadConstruct(QStringView s, qsizetype lt) {
    if (lt + 1 == s.size())
        return std::nullopt;
    const QChar c = s[lt + 1];
    if (IsAsciiLetter(c))
        return ReadTag(s, lt, false);
    if (c == u'/')
        return ReadAfterSlash(s, lt);
    if (c == u'!')
        return ReadAfterBang(s, lt);
    if (c == u'?')
        return ReadUpToGreaterThan(s, lt + 2, false);
    if (c == u'-' && lt + 2 == s.size())
        return Construct{};
    return std::nullopt;
}

struct Span {
    qsizetype begin;
    qsizetype end;
};

QString WithSpansAsText(QStringView s, const QList<Span> &spans) {
    QString out;
    out.reserve(s.size() + 16 * spans.size());
    qsizetype copied = 0;
    for (const Span &span : spans) {
        out.append(s.sliced(copied, span.begin - copied));
        for (const QChar c : s.sliced(span.begin, span.end - span.begin)) {
            if (c == u'<')
                out.append(u"&lt;");
            else if (c == u'>')
                out.append(u"&gt;");
            else
                out.append(c);
        }
        copied = span.end;
    }
    out.append(s.sliced(copied));
    return out;
}

} // namespace

void DisarmActiveContent(QString &markup, qsizetype from) {
    const QStringView s(markup);
    QList<Span> spans;
    for (qsizetype lt = IndexOfUnit(s, u'<', from); lt >= 0;) {
        const std::optional<Construct> construct = ReadConstruct(s, lt);
        if (!construct) {
            lt = IndexOfUnit(s, u'<', lt + 1);
            continue;
        }
        const qsizetype end = construct->end < 0 ? s.size() : construct->end;
        if (construct->end < 0 || construct->active)
            spans.append({lt, end});
        lt = IndexOfUnit(s, u'<', end);
    }
    if (!spans.isEmpty())
        markup = WithSpansAsText(s, spans);
}

QString TitleElementText(const QString &title) {
    const QStringView s(title);
    const QLatin1StringView end("</title");
    QString out;
    qsizetype copied = 0;
    for (qsizetype lt = IndexOfUnit(s, u'<'); lt >= 0; lt = IndexOfUnit(s, u'<', lt + 1)) {
        if (!s.sliced(lt).startsWith(end, Qt::CaseInsensitive))
            continue;
        out.append(s.sliced(copied, lt - copied));
        out.append(u"&lt;");
        copied = lt + 1;
    }
    if (copied == 0)
        return title;
    out.append(s.sliced(copied));
    return out;
}

} // namespace quillmar
