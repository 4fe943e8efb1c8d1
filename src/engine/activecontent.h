// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace quillmar {

// Markup written in a text takes effect on the classic page; whatever could
// run in the reader's browser never does. The markup is read as a browser
// reads it (tags, attributes with or without quotes, comments), and these
// parts of it are written as text, their "<" and ">" as "&lt;" and "&gt;":
// - a start or end tag of an active element, a start tag with an active
//   attribute (activemarkup.h);
// - a tag, comment or declaration still open where `markup` ends: a browser
//   would read on into the page's own markup and the next line;
// - a tag whose name holds a "<" (never a real element: "<scr<script>"), and
//   a "<![" declaration, which a browser reads as text inside SVG and MathML
//   and as a comment elsewhere;
// - a "<" just before a final hyphen, which joining a hyphenated word with
//   the next line would make markup.
// Everything else from `from` on, and everything before it, stays as it is;
// `markup` is left untouched (not copied) when nothing has to change.
// The time taken grows with the size of the markup and no faster.
void DisarmActiveContent(QString &markup, qsizetype from = 0);

// The title as written between <title> and </title>, where a browser reads
// everything as text up to "</title": each "</title" in it has its "<" as
// "&lt;", so the title never ends early. The title itself when it has none.
QString TitleElementText(const QString &title);

} // namespace quillmar
