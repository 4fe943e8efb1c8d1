// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/inlinetext.h"

#include "engine/links.h"
#include "engine/pairreplacer.h"
#include "engine/plaintext.h"
#include "engine/visibletext.h"

namespace quillmar {

namespace {

using Kind = InlinePiece::Kind;

void AppendText(InlineText &pieces, QStringView text) {
    if (!text.isEmpty())
        pieces.append({Kind::Text, text.toString()});
}

// A text of no piece is one empty piece of words.
void KeepOnePiece(InlineText &pieces) {
    if (pieces.isEmpty())
        pieces.append({Kind::Text, QString()});
}

// The words and the pairs' replacements at `edits` as pieces.
void AppendEdited(QStringView text, const PairReplacer &pairs,
                  const std::vector<PairReplacer::Edit> &edits, InlineText &pieces) {
    qsizetype copied = 0;
    for (const PairReplacer::Edit &edit : edits) {
        AppendText(pieces, text.sliced(copied, edit.start - copied));
        // Also an empty replacement: the words on either side stay apart.
        pieces.append({Kind::Markup, pairs.Replacement(edit.pair)});
        copied = edit.end;
    }
    AppendText(pieces, text.sliced(copied));
}

// Words without links, the pairs' replacements as markup pieces.
void AssignWords(InlineText &content, QString text, const PairReplacer &pairs) {
    const std::vector<PairReplacer::Edit> edits = pairs.Edits(text);
    if (edits.empty()) {
        AssignPlainInline(content, std::move(text));
        return;
    }
    content.clear(); // keeps the capacity
    AppendEdited(text, pairs, edits, content);
    KeepOnePiece(content);
}

// Whether the text may hold a link by the rules: a cheap test first, as few
// lines hold one. Web addresses go on from the line before, so only their
// search tells.
bool MayHoldLinks(QStringView text, LinkRules rules) {
    return rules != LinkRules::Classic || HasSchemeSeparator(text);
}

// The addresses as link pieces, the words between them through the pairs
// (when given): none reaches into an address.
void AssignLinked(InlineText &content, QStringView text, const QList<WebAddress> &addresses,
                  const PairReplacer *pairs) {
    content.clear();
    const auto appendWords = [&](QStringView words) {
        if (pairs)
            pairs->AppendPieces(words, content);
        else
            AppendText(content, words);
    };
    qsizetype copied = 0;
    for (const WebAddress &address : addresses) {
        appendWords(text.sliced(copied, address.begin - copied));
        content.append({Kind::Link,
                        text.sliced(address.begin, address.end - address.begin).toString(),
                        address.target});
        copied = address.end;
    }
    appendWords(text.sliced(copied));
    KeepOnePiece(content);
}

} // namespace

InlineText PlainInline(QString text) {
    return {{Kind::Text, std::move(text)}};
}

// A list of its own is emptied without giving up its storage, so a line costs
// no allocation for the list.
void AssignPlainInline(InlineText &content, QString text) {
    // Most lines follow a line of one piece: that piece takes the text.
    if (content.size() == 1 && content.isDetached()) {
        InlinePiece &piece = content.first();
        piece.kind = Kind::Text;
        piece.text.swap(text);
        return;
    }
    content.clear();
    content.append({Kind::Text, std::move(text)});
}

bool AssignInline(InlineText &content, const InlineRules &rules, const ConversionOptions &options,
                  QString text, const AddressNeighbours &neighbours) {
    if (rules.shown) {
        if (QString shown = ShownText(text); !shown.isNull())
            text = std::move(shown);
    }
    const PairReplacer *pairs =
        options.ProcessTags ? &PreparedPairs(options.ReplacePairs) : nullptr;
    if (pairs && !rules.pairsBetweenLinks) {
        text = pairs->Apply(std::move(text));
        pairs = nullptr;
    }
    // Most lines are plain: one scan tells that no classic address is there,
    // and the text is its one piece.
    if (!pairs && rules.links == LinkRules::Classic && IsPlainText(text)) {
        AssignPlainInline(content, std::move(text));
        return true;
    }
    if (options.ConvertLinks && MayHoldLinks(text, rules.links)) {
        const QList<WebAddress> addresses = FindLinks(text, rules.links, neighbours);
        if (!addresses.isEmpty()) {
            AssignLinked(content, text, addresses, pairs);
            return false;
        }
    }
    // Most lines are words alone: the line itself is the piece, not a copy.
    if (pairs)
        AssignWords(content, std::move(text), *pairs);
    else
        AssignPlainInline(content, std::move(text));
    return false;
}

InlineText InlineWithLinks(QString text) {
    InlineText content;
    AssignInlineWithLinks(content, std::move(text));
    return content;
}

void AssignInlineWithLinks(InlineText &content, QString text) {
    const QList<WebAddress> addresses = MayHoldLinks(text, LinkRules::Classic)
                                            ? FindLinks(text, LinkRules::Classic)
                                            : QList<WebAddress>();
    if (addresses.isEmpty())
        AssignPlainInline(content, std::move(text));
    else
        AssignLinked(content, text, addresses, nullptr);
}

void CompressBlanks(InlineText &text) {
    for (InlinePiece &piece : text)
        CompressBlanks(piece.text);
}

} // namespace quillmar
