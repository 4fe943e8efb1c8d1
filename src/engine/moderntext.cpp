// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/moderntext.h"

#include "engine/activecontent.h"
#include "engine/pairreplacer.h"
#include "engine/unitsearch.h"
#include "engine/visibletext.h"
#include "engine/weblinks.h"

#include <QList>
#include <QUrl>

#include <algorithm>

namespace quillmar {

namespace {

using Pieces = InlineText;
using Kind = InlinePiece::Kind;

void AppendText(Pieces &pieces, QStringView text) {
    if (!text.isEmpty())
        pieces.append({Kind::Text, text.toString()});
}

// The address as written is the link's text; in href, characters a URL may
// not hold are percent-encoded.
QString LinkMarkup(const InlinePiece &link) {
    const QString &target = link.target.isEmpty() ? link.text : link.target;
    const QString href = QString::fromLatin1(QUrl(target, QUrl::TolerantMode).toEncoded());
    return QStringLiteral("<a href=\"") + EscapeHtml(href) + QStringLiteral("\">") +
           EscapeHtml(link.text) + QStringLiteral("</a>");
}

// Whether the unit needs more than being copied: markup characters, controls,
// C1 controls, surrogates (checked in pairs) and noncharacters.
inline bool NeedsEscape(char16_t unit) {
    if (unit >= 0xA0)
        return (unit >= 0xD800 && unit <= 0xDFFF) || (unit >= 0xFDD0 && unit <= 0xFDEF) ||
               unit >= 0xFFFE;
    if (unit >= 0x7F || (unit < 0x20 && unit != u'\t'))
        return true;
    return unit == u'&' || unit == u'<' || unit == u'>' || unit == u'"';
}

// Appends the character at `i` (one unit, or a surrogate pair) as a page shows
// it; returns how many units it took.
qsizetype AppendEscaped(QString &escaped, QStringView text, qsizetype i) {
    const char16_t unit = text[i].unicode();
    switch (unit) {
    case u'&':
        escaped += QStringLiteral("&amp;");
        return 1;
    case u'<':
        escaped += QStringLiteral("&lt;");
        return 1;
    case u'>':
        escaped += QStringLiteral("&gt;");
        return 1;
    case u'"':
        escaped += QStringLiteral("&quot;");
        return 1;
    default:
        break;
    }
    if (QChar::isSurrogate(unit)) {
        const bool paired = QChar::isHighSurrogate(unit) && i + 1 < text.size() &&
                            QChar::isLowSurrogate(text[i + 1].unicode());
        // U+xFFFE and U+xFFFF of every plane are noncharacters too.
        if (paired && (QChar::surrogateToUcs4(unit, text[i + 1].unicode()) & 0xFFFE) != 0xFFFE)
            escaped.append(text.sliced(i, 2));
        else
            escaped += QChar(0xFFFD);
        return paired ? 2 : 1;
    }
    const char16_t substitute = VisibleSubstitute(unit);
    escaped += QChar(substitute != 0 ? substitute : unit);
    return 1;
}

} // namespace

void AppendEscapedHtml(QString &out, QStringView text) {
    const qsizetype size = text.size();
    const char16_t *units = text.utf16();
    qsizetype copied = 0;
    qsizetype i = 0;
    while (i < size) {
        i = SkipPlainAscii(text, u'&', u'<', u'>', u'"', i);
        // Beyond ASCII most units stand as they are: looked at one by one.
        while (i < size && units[i] > 0x7E && !NeedsEscape(units[i]))
            ++i;
        if (i == size)
            break;
        if (!NeedsEscape(units[i])) {
            ++i;
            continue;
        }
        out.append(text.sliced(copied, i - copied));
        i += AppendEscaped(out, text, i);
        copied = i;
    }
    out.append(text.sliced(copied));
}

QString EscapeHtml(QStringView text) {
    QString escaped;
    escaped.reserve(text.size() + 8);
    AppendEscapedHtml(escaped, text);
    return escaped;
}

InlineText ModernInline(const ConversionOptions &options, QString source,
                        const AddressNeighbours &neighbours) {
    if (QString shown = ShownText(source); !shown.isNull())
        source = std::move(shown);
    const QStringView text = source;
    const PairReplacer *pairs =
        options.ProcessTags ? &PreparedPairs(options.ReplacePairs) : nullptr;
    const QList<WebAddress> addresses =
        options.ConvertLinks ? FindWebAddresses(text, neighbours) : QList<WebAddress>();
    // Most lines are words alone: the line itself is the piece, not a copy.
    if (addresses.isEmpty() && (!pairs || !pairs->AnyOccurs(text)))
        return {{Kind::Text, std::move(source)}};
    Pieces pieces;
    // The words between the addresses take the pairs: none reaches into one.
    const auto appendWords = [&](QStringView words) {
        if (pairs)
            pairs->AppendPieces(words, pieces);
        else
            AppendText(pieces, words);
    };
    qsizetype copied = 0;
    for (const WebAddress &address : addresses) {
        appendWords(text.sliced(copied, address.begin - copied));
        pieces.append({Kind::Link,
                       text.sliced(address.begin, address.end - address.begin).toString(),
                       address.target});
        copied = address.end;
    }
    appendWords(text.sliced(copied));
    return pieces.isEmpty() ? InlineText{{Kind::Text, QString()}} : pieces;
}

QString ModernInlineMarkup(const InlineText &text) {
    // Most lines are words with nothing to escape: they stand as they are.
    if (text.size() == 1 && text.first().kind == Kind::Text) {
        const QString &words = text.first().text;
        if (SkipPlainAscii(words, u'&', u'<', u'>', u'"') == words.size())
            return words;
    }
    QString markup;
    qsizetype size = 0;
    for (const InlinePiece &piece : text)
        size += piece.text.size();
    markup.reserve(size + size / 16 + 8);
    bool pairMarkup = false;
    for (const InlinePiece &piece : text) {
        switch (piece.kind) {
        case Kind::Text:
            AppendEscapedHtml(markup, piece.text);
            break;
        case Kind::Markup:
            markup += piece.text;
            pairMarkup = true;
            break;
        case Kind::Link:
            markup += LinkMarkup(piece);
            break;
        }
    }
    // The pairs' markup may join with escaped words into active content
    // ("[" and "]" replaced by "<" and ">"): that never takes effect either.
    if (pairMarkup)
        DisarmActiveContent(markup);
    return markup;
}

QString ModernEntryMarkup(const ConversionOptions &options, QStringView text) {
    const QString shown = ShownOrSame(text);
    if (!options.ProcessTags)
        return EscapeHtml(shown);
    InlineText pieces;
    PreparedPairs(options.ReplacePairs).AppendPieces(shown, pieces);
    return ModernInlineMarkup(pieces);
}

QString ModernTextMarkup(const ConversionOptions &options, QStringView text) {
    return ModernInlineMarkup(ModernInline(options, text.toString()));
}

} // namespace quillmar
