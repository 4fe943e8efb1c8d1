// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/contentsentries.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>
#include <optional>
#include <utility>

// The seam between finding a document's structure and writing its markup.
// The line rules classify each source line and hand the result to a
// PageRenderer as events; only a renderer writes markup. A page style is one
// renderer: adding one touches no rule.
//
// The events, in the order a page receives them, and what the classic page
// (ClassicRenderer) writes for each:
//
//   BeginPage       the page head and frame: <html>, <head> with the title,
//                   the style sheet (inline or linked), the description
//                   naming the generator, <body> with the colours, the
//                   alignment <div>, the layout table and the <font>.
//                   Not sent when the page goes into a template.
//   BeginTemplate   the page goes into a template, whose lines follow; the
//                   same facts as BeginPage: the classic page writes nothing.
//   TemplateLine    a line of the user's template before or after the
//                   document; written as it stands.
//   EndTemplateBody the document inside a template is complete and the
//                   template's remaining lines follow: the classic page
//                   writes nothing.
//   BeginPreformatted / EndPreformatted
//                   around the whole body when the text is kept as is:
//                   <PRE> and </PRE>.
//   Title           the title heading: <H1>title</H1>, followed by the
//                   paragraph mark under Smart Search.
//   TableOfContents the links to the confirmed headings: a <br> line, one
//                   <a class="toc" href="#N">text</a><br> line per entry and
//                   a closing <br> with the paragraph mark.
//   Line            one source line as the rules classified it (LineEvent):
//                   its block start, its content and its block end. The
//                   classic page writes it as one output line; after the
//                   first line it then applies its finishing steps to that
//                   rendered line (line feeds kept, repeated paragraph marks
//                   dropped, empty lines as <br>, hyphenated words joined
//                   with the line before).
//   Signature       the signature, right-aligned after the text:
//                   </p><br><div align=right>signature</div>.
//   EndPage         the closing lines of the frame. Not sent when the page
//                   goes into a template.
namespace quillmar {

// A piece of a line's text: words as they stand after the search-and-replace
// pairs (whose replacements are the user's own markup and pass unchanged),
// or a web address found in them.
// For the modern page the pairs' replacements come as pieces of their own
// (Markup), so that it can escape the words around them.
struct InlinePiece {
    enum class Kind { Text, Link, Markup };
    InlinePiece() = default;
    InlinePiece(Kind pieceKind, QString pieceText, QString linkTarget = {})
        : kind(pieceKind), text(std::move(pieceText)), target(std::move(linkTarget)) {}

    Kind kind = Kind::Text;
    QString text;   // for a link, the address as written
    QString target; // for a link, where it goes when that is not its text
    friend bool operator==(const InlinePiece &, const InlinePiece &) = default;
};
using InlineText = QList<InlinePiece>;

// How a block begins on a line. The classic page writes:
//   Epigraph         <p class="epigraph">  (the first line of an epigraph)
//   Heading          <H2>, after <a name="N"> when the heading has an anchor
//   HorizontalRule   the rule markup from the options (<hr ...>); the line
//                    carries no text
//   Table            the table markup from the options (<table ...>); the
//                    first row of a table
//   List             the list markup from the options (<ul ...>) and <LI>:
//                    the first item
//   ListItem         <LI>: an item after the first
enum class BlockStart { None, Epigraph, Heading, HorizontalRule, Table, List, ListItem };

// How a block ends on a line. The classic page writes:
//   EpigraphLineBreak <br>: the epigraph goes on on the next line
//   Epigraph          the paragraph mark: the last line of an epigraph
//   Heading           </H2>
//   HorizontalRule    nothing of its own
//   Table             </table>: the last row
//   List              </UL>: the last item
// Each but the epigraph's is followed by the paragraph mark when the event's
// paragraphAfterBlock is set (Smart Search).
enum class BlockEnd { None, EpigraphLineBreak, Epigraph, Heading, HorizontalRule, Table, List };

// Where the paragraph rule puts a paragraph break on a line. The classic page
// writes the paragraph mark (<p>, or <br> when chosen) before or after the
// line's content, and only when no block starts or ends on the line in its
// markup.
enum class ParagraphBreak { None, Before, After };

// A line whose text holds the table separator. `cells` are its texts between
// separators, as in the source (leading blanks of the line removed); the
// renderer decides which cells its markup keeps (the classic page drops an
// empty first and last cell, see ClassicTableRow) and turns the text of each
// kept cell into content with `cellContent` (search and replace, links,
// compression), which sets the list it is given, reusing its storage, so
// that a row's cells can share one.
struct TableRow {
    QStringList cells;
    std::function<void(const QString &cell, InlineText &content)> cellContent;

    // The cell's content in a list of its own.
    InlineText CellContent(const QString &cell) const {
        InlineText content;
        cellContent(cell, content);
        return content;
    }
};

// One source line as the rules found it.
struct LineEvent {
    BlockStart start = BlockStart::None;
    int anchor = -1; // a heading's target in the table of contents; -1 none
    BlockEnd end = BlockEnd::None;
    bool paragraphAfterBlock = false; // Smart Search: a block's end ends the paragraph
    InlineText text;                  // the content, unless the line is a table row
    std::optional<TableRow> row;
    // A border line of header characters, emptied by the table rule: under a
    // table's first row it marks that row as the header.
    bool tableBorder = false;
    ParagraphBreak paragraph = ParagraphBreak::None;
    // Whether the next source line holds more than blanks (the classic page
    // turns an empty line before text into a line feed and a paragraph mark).
    bool nextLineHasText = false;
    // The text is one plain piece (IsPlainText): there is nothing to disarm.
    bool plainText = false;
};

// What the page head names.
struct PageHead {
    QString title;     // the title box; used when the title is applied
    QString generator; // the program's caption, named in the description
    QStringView text;  // the source text, which outlives the page's writing
};

class PageRenderer {
public:
    virtual ~PageRenderer() = default;

    virtual void BeginPage(const PageHead &head) = 0;
    virtual void BeginTemplate(const PageHead & /*head*/) {}
    virtual void TemplateLine(const QString &line) = 0;
    virtual void EndTemplateBody() {}
    virtual void BeginPreformatted() = 0;
    virtual void EndPreformatted() = 0;
    virtual void Title(const QString &title) = 0;
    virtual void TableOfContents(const ContentsEntries &entries) = 0;
    // `first` is the first source line, which the page writes as it stands
    // (it may stand beside the title and is written before the others).
    virtual void Line(const LineEvent &line, bool first) = 0;
    virtual void Signature(const QString &signature) = 0;
    virtual void EndPage() = 0;
};

} // namespace quillmar
