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

namespace {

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

QString EscapeHtml(QStringView text) {
    const qsizetype size = text.size();
    const char16_t *units = text.utf16();
    qsizetype i = 0;
    while (i < size && !NeedsEscape(units[i]))
        ++i;
    if (i == size)
        return text.toString();
    QString escaped;
    escaped.reserve(size + size / 8 + 8);
    qsizetype copied = 0;
    while (i < size) {
        escaped.append(text.sliced(copied, i - copied));
        i += AppendEscaped(escaped, text, i);
        copied = i;
        while (i < size && !NeedsEscape(units[i]))
            ++i;
    }
    escaped.append(text.sliced(copied));
    return escaped;
}

InlineText ModernInline(const ConversionOptions &options, QStringView source,
                        const AddressNeighbours &neighbours) {
    const QString shown = ShownText(source);
    const QStringView text = shown.isNull() ? source : QStringView(shown);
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
