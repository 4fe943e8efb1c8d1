// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/pagerenderer.h"
#include "engine/weblinks.h"
#include "settings/conversionoptions.h"

#include <QString>

namespace quillmar {

// The text as one piece of words.
InlineText PlainInline(QString text);
// The same into `content`, whose storage is reused when it holds its own.
void AssignPlainInline(InlineText &content, QString text);

// How the text rules read one piece of text (a line, a cell) into pieces of
// words, replacements and links. Both page styles use the same pairs and the
// same search for addresses; they differ only in these choices.
struct InlineRules {
    // The text read as a reader sees it (ShownText) before anything else.
    bool shown = false;
    LinkRules links = LinkRules::Classic;
    // False: the pairs rewrite the text, and the links are looked for in what
    // they wrote (a replacement joins the words, and a pair may change an
    // address). True: the addresses are found first, the pairs apply to the
    // words between them, and each replacement is a markup piece of its own.
    bool pairsBetweenLinks = false;
};

// The classic page's rules: its specified links, the pairs on the text first.
inline constexpr InlineRules ClassicInlineRules{false, LinkRules::Classic, false};
// The modern page's: the text as shown, every web address, pairs between them.
inline constexpr InlineRules ModernInlineRules{true, LinkRules::Web, true};
// The rules of the options' page style (engine/pagestylerenderers.cpp).
InlineRules InlineRulesOf(const ConversionOptions &options);

// Search and replace (ProcessTags: every pair in table order, found
// case-insensitively) and the links (ConvertLinks) on one piece of text by
// `rules`, into `content`, whose storage is reused where it can be; most
// texts, with neither, become their one piece without a copy. `neighbours`
// are the lines around a whole line. True when the text became its one piece
// and is plain (IsPlainText); false tells nothing.
bool AssignInline(InlineText &content, const InlineRules &rules, const ConversionOptions &options,
                  QString text, const AddressNeighbours &neighbours = {});

// The text with its classic links (LinkRules::Classic) as link pieces.
InlineText InlineWithLinks(QString text);
// The same into `content`; a text without an address reuses its storage.
void AssignInlineWithLinks(InlineText &content, QString text);

// Tabs and no-break spaces become spaces and every run of spaces one space,
// in each piece on its own (an address never holds a space, so no run of
// spaces crosses from one piece into the next).
void CompressBlanks(QString &text);
void CompressBlanks(InlineText &text);

} // namespace quillmar
