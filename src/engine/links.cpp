// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/links.h"

#include <algorithm>
#include <array>

namespace quillmar {

namespace {

struct UrlSpan {
    qsizetype begin = -1;
    qsizetype end = -1;
};

UrlSpan FindFirstUrl(QStringView line, QLatin1StringView scheme) {
    UrlSpan span;
    span.begin = line.indexOf(scheme, 0, Qt::CaseInsensitive);
    if (span.begin >= 0)
        span.end = FindUrlEnd(line, span.begin);
    return span;
}

QString Anchor(QStringView address) {
    QString anchor = QStringLiteral("<a href=\"");
    anchor += address;
    anchor += QStringLiteral("\">");
    anchor += address;
    anchor += QStringLiteral("</a>");
    return anchor;
}

} // namespace

// Whether "://" occurs: the colon is searched for alone, which Qt does many
// units at a time, and few lines hold one.
bool HasSchemeSeparator(QStringView line) {
    for (qsizetype colon = line.indexOf(u':'); colon >= 0; colon = line.indexOf(u':', colon + 1)) {
        if (line.sliced(colon).startsWith(u"://"))
            return true;
    }
    return false;
}

qsizetype FindUrlEnd(QStringView line, qsizetype start) {
    const qsizetype space = line.indexOf(u' ', start + 1);
    return space < 0 ? line.size() : space;
}

QString InsertLinks(const QString &line) {
    if (!HasSchemeSeparator(line))
        return line;
    std::array<UrlSpan, 3> spans = {FindFirstUrl(line, QLatin1StringView("http://")),
                                    FindFirstUrl(line, QLatin1StringView("https://")),
                                    FindFirstUrl(line, QLatin1StringView("ftp://"))};
    if (std::all_of(spans.begin(), spans.end(), [](const UrlSpan &s) { return s.begin < 0; }))
        return line;
    std::sort(spans.begin(), spans.end(),
              [](const UrlSpan &a, const UrlSpan &b) { return a.begin < b.begin; });
    QString result;
    qsizetype copied = 0;
    for (const UrlSpan &span : spans) {
        // A scheme inside another address belongs to that address.
        if (span.begin < 0 || span.begin < copied)
            continue;
        result += QStringView(line).sliced(copied, span.begin - copied);
        result += Anchor(QStringView(line).sliced(span.begin, span.end - span.begin));
        copied = span.end;
    }
    result += QStringView(line).sliced(copied);
    return result;
}

} // namespace quillmar
