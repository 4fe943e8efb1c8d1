// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/inlinetext.h"

#include "engine/links.h"

#include <algorithm>
#include <array>

namespace quillmar {

namespace {

struct UrlSpan {
    qsizetype begin = -1;
    qsizetype end = -1;
};

UrlSpan FirstUrl(QStringView text, QLatin1StringView scheme) {
    UrlSpan span;
    span.begin = text.indexOf(scheme, 0, Qt::CaseInsensitive);
    if (span.begin >= 0)
        span.end = FindUrlEnd(text, span.begin);
    return span;
}

void AppendText(InlineText &pieces, QStringView text) {
    if (!text.isEmpty())
        pieces.append({InlinePiece::Kind::Text, text.toString()});
}

} // namespace

InlineText PlainInline(QString text) {
    return {{InlinePiece::Kind::Text, std::move(text)}};
}

// A list of its own is emptied without giving up its storage, so a line costs
// no allocation for the list.
void AssignPlainInline(InlineText &content, QString text) {
    // Most lines follow a line of one piece: that piece takes the text.
    if (content.size() == 1 && content.isDetached()) {
        InlinePiece &piece = content.first();
        piece.kind = InlinePiece::Kind::Text;
        piece.text.swap(text);
        return;
    }
    content.clear();
    content.append({InlinePiece::Kind::Text, std::move(text)});
}

// Taken by value: a line without an address becomes the content as it is, not
// shared with a copy that the compression of blanks would have to detach.
InlineText InlineWithLinks(QString text) {
    if (!HasSchemeSeparator(text))
        return PlainInline(std::move(text));
    std::array<UrlSpan, 3> spans = {FirstUrl(text, QLatin1StringView("http://")),
                                    FirstUrl(text, QLatin1StringView("https://")),
                                    FirstUrl(text, QLatin1StringView("ftp://"))};
    std::sort(spans.begin(), spans.end(),
              [](const UrlSpan &a, const UrlSpan &b) { return a.begin < b.begin; });
    InlineText pieces;
    qsizetype copied = 0;
    for (const UrlSpan &span : spans) {
        if (span.begin < 0 || span.begin < copied)
            continue;
        AppendText(pieces, QStringView(text).sliced(copied, span.begin - copied));
        pieces.append({InlinePiece::Kind::Link, text.sliced(span.begin, span.end - span.begin)});
        copied = span.end;
    }
    AppendText(pieces, QStringView(text).sliced(copied));
    return pieces.isEmpty() ? PlainInline(QString()) : pieces;
}

void AssignInlineWithLinks(InlineText &content, QString text) {
    if (HasSchemeSeparator(text))
        content = InlineWithLinks(std::move(text));
    else
        AssignPlainInline(content, std::move(text));
}

void CompressBlanks(InlineText &text) {
    for (InlinePiece &piece : text)
        CompressBlanks(piece.text);
}

} // namespace quillmar
