// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>

namespace quillmar {

// A template line with the start tag of <html> made to declare `language`:
// a lang attribute whose primary language differs is given `language` ("en"
// and "en-GB" agree, so the template's "en-GB" stays for an English text), and
// a tag without one gets it when the tag ends on the line. Any other line, or
// an empty language, comes back as it is.
// Text inside a comment (<!-- ... -->, which may go over lines, and which
// without its end runs to the template's end) holds no tag.
QString WithDocumentLanguage(const QString &line, QStringView language);

// Where the search for the start tag stands after a template's lines.
struct HtmlTagSearch {
    bool inComment = false; // a comment goes on over the line's end
    bool tagSeen = false;   // the start tag was found: no later line is changed
};

// The same for one line of a template read line by line: `search` carries
// what the lines before left open.
QString WithDocumentLanguage(const QString &line, QStringView language, HtmlTagSearch &search);

} // namespace quillmar
