// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/moderntemplatelanguage.h"

#include "engine/moderntext.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace quillmar {

namespace {

bool IsTagSpace(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f';
}

// The index just past "<html" when a start tag of that name begins at or
// after `from`, before `before`.
std::optional<qsizetype> HtmlTagNameEnd(QStringView line, qsizetype from, qsizetype before) {
    const QStringView name(u"<html");
    for (qsizetype at = line.indexOf(name, from, Qt::CaseInsensitive); at >= 0 && at < before;
         at = line.indexOf(name, at + 1, Qt::CaseInsensitive)) {
        const qsizetype end = at + name.size();
        if (end == line.size() || IsTagSpace(line[end]) || line[end] == u'>' || line[end] == u'/')
            return end;
    }
    return std::nullopt;
}

// The first start tag of <html> outside comments; `inComment` says whether
// the line begins inside one, and whether the line's end is inside one when
// no tag is found.
std::optional<qsizetype> HtmlTagOutsideComments(QStringView line, bool &inComment) {
    const QStringView open(u"<!--");
    const QStringView close(u"-->");
    qsizetype at = 0;
    while (true) {
        if (inComment) {
            const qsizetype end = line.indexOf(close, at);
            if (end < 0)
                return std::nullopt;
            at = end + close.size();
            inComment = false;
        }
        const qsizetype comment = line.indexOf(open, at);
        const qsizetype before = comment < 0 ? line.size() : comment;
        if (const std::optional<qsizetype> tag = HtmlTagNameEnd(line, at, before))
            return tag;
        if (comment < 0)
            return std::nullopt;
        // From the opening's dashes: "<!-->" and "<!--->" end where they begin.
        at = comment + 2;
        inComment = true;
    }
}

struct LangAttribute {
    qsizetype begin = -1; // the attribute's name
    qsizetype end = -1;   // past its value
    QStringView value;
};

struct TagAttributes {
    std::optional<LangAttribute> lang;
    std::optional<LangAttribute> xmlLang; // which must have lang's value
    bool closed = false;                  // the tag's ">" is on the line
};

// The attributes after the tag's name, read as a browser reads them, up to
// the tag's end or the line's.
TagAttributes ReadAttributes(QStringView line, qsizetype at) {
    TagAttributes tag;
    const qsizetype size = line.size();
    while (at < size) {
        while (at < size && (IsTagSpace(line[at]) || line[at] == u'/'))
            ++at;
        if (at == size)
            break;
        if (line[at] == u'>') {
            tag.closed = true;
            break;
        }
        const qsizetype nameBegin = at;
        while (at < size && !IsTagSpace(line[at]) && line[at] != u'=' && line[at] != u'>' &&
               line[at] != u'/')
            ++at;
        const QStringView name = line.sliced(nameBegin, at - nameBegin);
        QStringView value;
        while (at < size && IsTagSpace(line[at]))
            ++at;
        if (at < size && line[at] == u'=') {
            ++at;
            while (at < size && IsTagSpace(line[at]))
                ++at;
            if (at < size && (line[at] == u'"' || line[at] == u'\'')) {
                const QChar quote = line[at];
                const qsizetype close = line.indexOf(quote, at + 1);
                const qsizetype valueEnd = close < 0 ? size : close;
                value = line.sliced(at + 1, valueEnd - at - 1);
                at = close < 0 ? size : close + 1;
            } else {
                const qsizetype valueBegin = at;
                while (at < size && !IsTagSpace(line[at]) && line[at] != u'>')
                    ++at;
                value = line.sliced(valueBegin, at - valueBegin);
            }
        }
        if (!tag.lang && name.compare(u"lang", Qt::CaseInsensitive) == 0)
            tag.lang = LangAttribute{nameBegin, at, value};
        if (!tag.xmlLang && name.compare(u"xml:lang", Qt::CaseInsensitive) == 0)
            tag.xmlLang = LangAttribute{nameBegin, at, value};
    }
    return tag;
}

QStringView PrimaryLanguage(QStringView tag) {
    const qsizetype dash = tag.indexOf(u'-');
    return dash < 0 ? tag : tag.first(dash);
}

} // namespace

QString WithDocumentLanguage(const QString &line, QStringView language) {
    HtmlTagSearch search;
    return WithDocumentLanguage(line, language, search);
}

QString WithDocumentLanguage(const QString &line, QStringView language, HtmlTagSearch &search) {
    if (language.isEmpty() || search.tagSeen)
        return line;
    const std::optional<qsizetype> nameEnd = HtmlTagOutsideComments(line, search.inComment);
    if (!nameEnd)
        return line;
    search.tagSeen = true;
    const TagAttributes tag = ReadAttributes(line, *nameEnd);
    if (!tag.lang && !tag.closed)
        return line; // the tag goes on over the line: left as written
    if (tag.lang && PrimaryLanguage(tag.lang->value.trimmed())
                            .compare(PrimaryLanguage(language), Qt::CaseInsensitive) == 0)
        return line;
    // The setting is free text, as in the page's own head.
    const QString value = u'"' + EscapeHtml(language) + u'"';
    // An xml:lang beside lang must say the same. The later attribute is
    // rewritten first, so that the earlier one's place holds.
    std::vector<std::pair<LangAttribute, QString>> rewrites;
    if (tag.lang)
        rewrites.emplace_back(*tag.lang, QStringLiteral("lang=") + value);
    if (tag.xmlLang)
        rewrites.emplace_back(*tag.xmlLang, QStringLiteral("xml:lang=") + value);
    std::sort(rewrites.begin(), rewrites.end(),
              [](const auto &a, const auto &b) { return a.first.begin > b.first.begin; });
    QString declared = line;
    for (const auto &[attribute, text] : rewrites)
        declared.replace(attribute.begin, attribute.end - attribute.begin, text);
    if (!tag.lang)
        declared.insert(*nameEnd, QStringLiteral(" lang=") + value);
    return declared;
}

} // namespace quillmar
