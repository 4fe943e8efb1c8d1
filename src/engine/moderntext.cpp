// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/moderntext.h"

#include "engine/activecontent.h"
#include "engine/links.h"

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
// not hold (such as a closing ">") are percent-encoded.
QString LinkMarkup(QStringView address) {
    const QString href =
        QString::fromLatin1(QUrl(address.toString(), QUrl::TolerantMode).toEncoded());
    return QStringLiteral("<a href=\"") + EscapeHtml(href) + QStringLiteral("\">") +
           EscapeHtml(address) + QStringLiteral("</a>");
}

// Where an address starts: the piece and the offset in it.
struct AddressStart {
    qsizetype piece;
    qsizetype at;
    friend bool operator<(const AddressStart &a, const AddressStart &b) {
        return a.piece != b.piece ? a.piece < b.piece : a.at < b.at;
    }
};

// The first start of each scheme in the text pieces, in the order of the text.
QList<AddressStart> FirstAddressStarts(const Pieces &pieces) {
    QList<AddressStart> starts;
    for (const char *scheme : {"http://", "https://", "ftp://"}) {
        for (qsizetype i = 0; i < pieces.size(); ++i) {
            const qsizetype at =
                !IsText(pieces[i])
                    ? -1
                    : pieces[i].text.indexOf(QLatin1StringView(scheme), 0, Qt::CaseInsensitive);
            if (at >= 0) {
                starts.append({i, at});
                break;
            }
        }
    }
    std::sort(starts.begin(), starts.end());
    return starts;
}

// The first address of each scheme as a link, as in the classic page: a scheme
// found inside an earlier address belongs to that address. An address runs up
// to the next space or the end of its piece.
Pieces LinkAddresses(const Pieces &pieces) {
    const QList<AddressStart> starts = FirstAddressStarts(pieces);
    Pieces result;
    qsizetype next = 0;
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        if (next >= starts.size() || starts[next].piece != i) {
            result.append(pieces[i]);
            continue;
        }
        const QStringView text(pieces[i].text);
        qsizetype copied = 0;
        for (; next < starts.size() && starts[next].piece == i; ++next) {
            const qsizetype at = starts[next].at;
            if (at < copied)
                continue;
            const qsizetype end = FindUrlEnd(text, at);
            AppendText(result, text.sliced(copied, at - copied));
            result.append({Kind::Link, text.sliced(at, end - at).toString()});
            copied = end;
        }
        AppendText(result, text.sliced(copied));
    }
    return result;
}

} // namespace

QString EscapeHtml(QStringView text) {
    QString escaped;
    escaped.reserve(text.size() + text.size() / 8);
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'&':
            escaped += QStringLiteral("&amp;");
            break;
        case u'<':
            escaped += QStringLiteral("&lt;");
            break;
        case u'>':
            escaped += QStringLiteral("&gt;");
            break;
        case u'"':
            escaped += QStringLiteral("&quot;");
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

InlineText ModernInline(const ConversionOptions &options, QStringView text) {
    Pieces pieces;
    AppendText(pieces, text);
    if (options.ProcessTags) {
        for (const ReplacePair &pair : options.ReplacePairs) {
            if (!pair.search.isEmpty())
                pieces = ApplyPair(pieces, pair);
        }
    }
    if (options.ConvertLinks && text.contains(QLatin1StringView("://")))
        pieces = LinkAddresses(pieces);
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
            markup += LinkMarkup(piece.text);
            break;
        }
    }
    // The pairs' markup may join with escaped words into active content
    // ("[" and "]" replaced by "<" and ">"): that never takes effect either.
    DisarmActiveContent(markup);
    return markup;
}

QString ModernTextMarkup(const ConversionOptions &options, QStringView text) {
    return ModernInlineMarkup(ModernInline(options, text));
}

} // namespace quillmar
