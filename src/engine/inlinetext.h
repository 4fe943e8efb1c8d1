// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/pagerenderer.h"

#include <QString>

namespace quillmar {

// The text as one piece of words.
InlineText PlainInline(QString text);
// The same into `content`, whose storage is reused when it holds its own.
void AssignPlainInline(InlineText &content, QString text);

// The text with its first "http://", its first "https://" and its first
// "ftp://" address (schemes in any case) as link pieces; an address runs up
// to the next space, and a scheme inside an earlier address belongs to it.
InlineText InlineWithLinks(QString text);
// The same into `content`; a text without an address reuses its storage.
void AssignInlineWithLinks(InlineText &content, QString text);

// Tabs and no-break spaces become spaces and every run of spaces one space,
// in each piece on its own (an address never holds a space, so no run of
// spaces crosses from one piece into the next).
void CompressBlanks(QString &text);
void CompressBlanks(InlineText &text);

} // namespace quillmar
