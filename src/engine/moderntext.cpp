// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/moderntext.h"

#include "engine/visibletext.h"
#include "engine/weblinks.h"

#include <QList>
#include <QUrl>

#include <algorithm>

namespace quillmar {

namespace {

using Pieces = InlineText;
using Kind = InlinePiece::Kind;

bool IsText(const InlinePiece &piece) {
    return piece.kind == Kind::Text;
}

bool HasCase(const QString &text) {
    for (QChar c : text) {
        if (c.toUpper() != c || c.toLower() != c)
            return true;
    }
    return false;
}

void AppendText(Pieces &pieces, QStringView text) {
    if (!text.isEmpty())
        pieces.append({Kind::Text, text.toString()});
}

// The text pieces with every match of the pair split out as markup.
Pieces ApplyPair(const Pieces &pieces, const ReplacePair &pair) {
    const Qt::CaseSensitivity cs = HasCase(pair.search) ? Qt::CaseInsensitive : Qt::CaseSensitive;
    Pieces result;
    for (const InlinePiece &piece : pieces) {
        if (!IsText(piece)) {
            result.append(piece);
            continue;
        }
        const QStringView text(piece.text);
        qsizetype copied = 0;
        for (qsizetype at = text.indexOf(pair.search, 0, cs); at >= 0;
             at = text.indexOf(pair.search, copied, cs)) {
            AppendText(result, text.sliced(copied, at - copied));
            result.append({Kind::Markup, pair.replacement});
            copied = at + pair.search.size();
        }
        AppendText(result, text.sliced(copied));
    }
    return result;
}

// The address as written is the link's text; in href, characters a URL may
// not hold are percent-encoded.
QString LinkMarkup(const InlinePiece &link) {
    const QString &target = link.target.isEmpty() ? link.text : link.target;
    const QString href = QString::fromLatin1(QUrl(target, QUrl::TolerantMode).toEncoded());
    return QStringLiteral("<a href=\"") + EscapeHtml(href) + QStringLiteral("\">") +
           EscapeHtml(link.text) + QStringLiteral("</a>");
}

// The text with its web addresses as link pieces (see FindWebAddresses).
Pieces LinkAddresses(QStringView text, const AddressNeighbours &neighbours) {
    Pieces pieces;
    qsizetype copied = 0;
    for (const WebAddress &address : FindWebAddresses(text, neighbours)) {
        AppendText(pieces, text.sliced(copied, address.begin - copied));
        pieces.append({Kind::Link,
                       text.sliced(address.begin, address.end - address.begin).toString(),
                       address.target});
        copied = address.end;
    }
    AppendText(pieces, text.sliced(copied));
    return pieces;
}

} // namespace

QString EscapeHtml(QStringView text) {
    QString escaped;
    escaped.reserve(text.size() + text.size() / 8);
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t unit = text[i].unicode();
        switch (unit) {
        case u'&':
            escaped += QStringLiteral("&amp;");
            continue;
        case u'<':
            escaped += QStringLiteral("&lt;");
            continue;
        case u'>':
            escaped += QStringLiteral("&gt;");
            continue;
        case u'"':
            escaped += QStringLiteral("&quot;");
            continue;
        default:
            break;
        }
        if (QChar::isSurrogate(unit)) {
            const bool paired = QChar::isHighSurrogate(unit) && i + 1 < size &&
                                QChar::isLowSurrogate(text[i + 1].unicode());
            // U+xFFFE and U+xFFFF of every plane are noncharacters too.
            if (paired && (QChar::surrogateToUcs4(unit, text[i + 1].unicode()) & 0xFFFE) != 0xFFFE)
                escaped.append(text.sliced(i, 2));
            else
                escaped += QChar(0xFFFD);
            i += paired ? 1 : 0;
            continue;
        }
        const char16_t substitute = VisibleSubstitute(unit);
        escaped += QChar(substitute != 0 ? substitute : unit);
    }
    return escaped;
}

InlineText ModernInline(const ConversionOptions &options, QStringView text,
                        const AddressNeighbours &neighbours) {
    Pieces pieces;
    // The addresses first: the pairs never reach into one.
    if (options.ConvertLinks)
        pieces = LinkAddresses(text, neighbours);
    else
        AppendText(pieces, text);
    if (options.ProcessTags) {
        for (const ReplacePair &pair : options.ReplacePairs) {
            if (!pair.search.isEmpty())
                pieces = ApplyPair(pieces, pair);
        }
    }
    return pieces.isEmpty() ? InlineText{{Kind::Text, QString()}} : pieces;
}

QString ModernInlineMarkup(const InlineText &text) {
    QString markup;
    for (const InlinePiece &piece : text) {
        switch (piece.kind) {
        case Kind::Text:
            markup += EscapeHtml(piece.text);
            break;
        case Kind::Markup:
            markup += piece.text;
            break;
        case Kind::Link:
            markup += LinkMarkup(piece);
            break;
        }
    }
    return markup;
}

QString ModernTextMarkup(const ConversionOptions &options, QStringView text) {
    return ModernInlineMarkup(ModernInline(options, text));
}

} // namespace quillmar
