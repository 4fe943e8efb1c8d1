// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/moderntext.h"

#include "engine/activecontent.h"
#include "engine/inlinetext.h"
#include "engine/pairreplacer.h"
#include "engine/unitsearch.h"
#include "engine/visibletext.h"
#include "engine/weblinks.h"
#include "platform/textutil.h"

#include <QList>
#include <QUrl>

#include <algorithm>
#include <bit>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace quillmar {

namespace {

using Kind = InlinePiece::Kind;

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

// The index of the first unit at or after `from` that needs escaping, or the
// size; eight units at a time, as most text needs none, in any script.
qsizetype FirstToEscape(QStringView text, qsizetype from = 0) {
    const char16_t *units = text.utf16();
    const qsizetype size = text.size();
    qsizetype i = from;
#if defined(__SSE2__)
    const auto is = [](__m128i chunk, char16_t unit) {
        return _mm_cmpeq_epi16(chunk, _mm_set1_epi16(static_cast<short>(unit)));
    };
    for (; i + 8 <= size; i += 8) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i *>(units + i));
        // "<" and ">" are the units that give ">" with bit 1 set, '"' and "&"
        // those that give "&" with bit 2 set.
        __m128i hits = _mm_or_si128(is(_mm_or_si128(chunk, _mm_set1_epi16(2)), u'>'),
                                    is(_mm_or_si128(chunk, _mm_set1_epi16(4)), u'&'));
        // Printable ASCII but those four, most text, needs nothing more.
        const __m128i printable = UnitsInRange(chunk, 0x20, 0x7E);
        if (_mm_movemask_epi8(_mm_andnot_si128(hits, printable)) == 0xFFFF)
            continue;
        hits = _mm_or_si128(hits, _mm_andnot_si128(is(chunk, u'\t'), UnitsInRange(chunk, 0, 0x1F)));
        // Beyond ASCII: C1 controls, surrogates and noncharacters.
        if (_mm_movemask_epi8(_mm_or_si128(printable, UnitsInRange(chunk, 0, 0x1F))) != 0xFFFF) {
            hits = _mm_or_si128(hits, UnitsInRange(chunk, 0x7F, 0x9F));
            hits = _mm_or_si128(hits, UnitsInRange(chunk, 0xD800, 0xDFFF));
            hits = _mm_or_si128(hits, UnitsInRange(chunk, 0xFDD0, 0xFDEF));
            hits = _mm_or_si128(hits, UnitsInRange(chunk, 0xFFFE, 0xFFFF));
        }
        const auto found = static_cast<unsigned>(_mm_movemask_epi8(hits));
        if (found != 0)
            return i + std::countr_zero(found) / 2;
    }
#endif
    for (; i < size; ++i) {
        if (NeedsEscape(units[i]))
            return i;
    }
    return size;
}

// Appends the character at `i` (one unit, or a surrogate pair) as a page shows
// it; returns how many units it took.
qsizetype AppendEscaped(QString &escaped, QStringView text, qsizetype i) {
    const char16_t unit = text[i].unicode();
    switch (unit) {
    case u'&':
        AppendInPlace(escaped, u"&amp;");
        return 1;
    case u'<':
        AppendInPlace(escaped, u"&lt;");
        return 1;
    case u'>':
        AppendInPlace(escaped, u"&gt;");
        return 1;
    case u'"':
        AppendInPlace(escaped, u"&quot;");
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
    qsizetype copied = 0;
    for (qsizetype i = FirstToEscape(text); i < text.size(); i = FirstToEscape(text, i)) {
        AppendInPlace(out, text.sliced(copied, i - copied));
        i += AppendEscaped(out, text, i);
        copied = i;
    }
    AppendInPlace(out, text.sliced(copied));
}

QString EscapeHtml(QStringView text) {
    QString escaped;
    escaped.reserve(text.size() + 8);
    AppendEscapedHtml(escaped, text);
    return escaped;
}

InlineText ModernInline(const ConversionOptions &options, QString source,
                        const AddressNeighbours &neighbours) {
    InlineText content;
    AssignInline(content, ModernInlineRules, options, std::move(source), neighbours);
    return content;
}

QString ModernInlineMarkup(const InlineText &text) {
    // Most lines are words with nothing to escape: they stand as they are.
    if (text.size() == 1 && text.first().kind == Kind::Text) {
        const QString &words = text.first().text;
        if (FirstToEscape(words) == words.size())
            return words;
    }
    QString markup;
    qsizetype size = 0;
    for (const InlinePiece &piece : text)
        size += piece.text.size();
    markup.reserve(size + size / 16 + 8);
    AppendModernInlineMarkup(markup, text);
    return markup;
}

// Neither the words nor the buffer are shared by a copy: a line costs no
// count of references.
QStringView ModernInlineMarkupView(const InlineText &text, QString &buffer) {
    if (text.size() == 1 && text.first().kind == Kind::Text) {
        const QString &words = text.first().text;
        if (FirstToEscape(words) == words.size())
            return words;
    }
    buffer.resize(0); // keeps the capacity
    AppendModernInlineMarkup(buffer, text);
    return buffer;
}

void AppendModernInlineMarkup(QString &markup, const InlineText &text) {
    const qsizetype start = markup.size();
    bool pairMarkup = false;
    for (const InlinePiece &piece : text) {
        switch (piece.kind) {
        case Kind::Text:
            AppendEscapedHtml(markup, piece.text);
            break;
        case Kind::Markup:
            AppendInPlace(markup, piece.text);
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
        DisarmActiveContent(markup, start);
}

QString ModernEntryMarkup(const ConversionOptions &options, QStringView text) {
    QString markup;
    AppendModernEntryMarkup(markup, options, text);
    return markup;
}

// Without links: the entry is one. The pieces are those of the heading's
// line (AssignInline), so that both read alike.
void AppendModernEntryMarkup(QString &markup, const ConversionOptions &options, QStringView text) {
    const QString shownText = ShownText(text);
    const QStringView shown = shownText.isNull() ? text : QStringView(shownText);
    if (!options.ProcessTags) {
        AppendEscapedHtml(markup, shown);
        return;
    }
    InlineText pieces;
    PreparedPairs(options.ReplacePairs).AppendPieces(shown, pieces);
    AppendModernInlineMarkup(markup, pieces);
}

QString ModernTextMarkup(const ConversionOptions &options, QStringView text) {
    return ModernInlineMarkup(ModernInline(options, text.toString()));
}

} // namespace quillmar
