// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/modernrenderer.h"

#include "engine/modernpage.h"
#include "engine/moderntemplatelanguage.h"
#include "engine/moderntext.h"
#include "engine/visibletext.h"
#include "platform/characters.h"
#include "platform/languageidentifier.h"
#include "platform/textutil.h"
#include "settings/documentlanguage.h"

#include <algorithm>
#include <charconv>
#include <utility>

namespace quillmar {

namespace {

// Blank as QStringView::trimmed tells it, read in place from the first unit.
bool IsEmptyText(const InlineText &text) {
    return std::ranges::all_of(text, [](const InlinePiece &piece) {
        return std::ranges::all_of(piece.text, [](QChar c) { return c.isSpace(); });
    });
}

// The classic page drops an empty first and last cell (a row written as
// "|a|b|"); the modern page keeps the same cells.
QStringList KeptCells(QStringList cells) {
    if (cells.size() > 1 && cells.first().trimmed().isEmpty())
        cells.removeFirst();
    if (cells.size() > 1 && cells.last().trimmed().isEmpty())
        cells.removeLast();
    return cells;
}

// "exam-" ending the last line written, followed by "ple", becomes "example"
// on that line, as on the classic page. A line that ends with a tag (a break,
// a closed paragraph) joins nothing.
bool JoinHyphenated(OutputBuffer &out, QStringView markup) {
    if (out.IsEmpty())
        return false;
    const QString &last = out.Last();
    if (!HasMoreCharactersThan(last, 2) || !last.endsWith(u'-') || last[last.size() - 2] == u' ')
        return false;
    QString joined = last.chopped(1);
    joined.append(markup);
    out.SetLast(joined);
    return true;
}

// The longest title taken from a line of the text, in characters.
constexpr qsizetype LongestLineTitle = 200;

QString FirstNonBlankLine(QStringView text) {
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = start;
        while (end < text.size() && text[end] != u'\n' && text[end] != u'\r')
            ++end;
        const QStringView line = text.sliced(start, end - start).trimmed();
        if (HoldsVisibleText(line))
            return line.first(std::min(line.size(), LongestLineTitle)).toString();
        start = end + 1;
    }
    return {};
}

} // namespace

QString PageTitle(const QString &title, QStringView text) {
    if (HoldsVisibleText(title))
        return ShownOrSame(title);
    const QString line = FirstNonBlankLine(text);
    return line.isEmpty() ? QStringLiteral("Untitled") : ShownOrSame(line);
}

QString ChosenOrIdentifiedLanguage(const ConversionOptions &options, QStringView text) {
    if (!options.DocumentLanguage.isEmpty())
        return options.DocumentLanguage;
    return IdentifyLanguage(ShownOrSame(text.first(std::min(text.size(), LanguageSearchLength))));
}

QString PageLanguage(const ConversionOptions &options, QStringView text) {
    const QString language = ChosenOrIdentifiedLanguage(options, text);
    return language.isEmpty() ? SystemDocumentLanguage() : language;
}

QString HeadingId(int anchor) {
    return QStringLiteral("section-") + QString::number(anchor);
}

ModernRenderer::ModernRenderer(const ConversionOptions &options, OutputBuffer &out)
    : m_options(options), m_out(out),
      m_body({[&out](QString &&line) { out.Append(std::move(line)); },
              [&out](const QString &text) { out.ExtendLast(text); }},
             {options.UseBR, options.ParType == ParagraphRule::LeaveAsIs}) {}

void ModernRenderer::BeginPage(const PageHead &head) {
    const ModernPageFacts facts{PageTitle(head.title, head.text), head.generator,
                                PageLanguage(m_options, head.text)};
    for (const QString &line : ModernPageHead(m_options, facts))
        m_out.Append(line);
}

// A template's language stands for every text put into it only when it is
// the text's: a Russian text in an English template is a Russian page. When
// the text's language is not known, the template's stays.
void ModernRenderer::BeginTemplate(const PageHead &head) {
    m_templateLanguage = ChosenOrIdentifiedLanguage(m_options, head.text);
    m_htmlTagSearch = HtmlTagSearch();
}

// The lines after the body close what the body left open first.
void ModernRenderer::TemplateLine(const QString &line) {
    EndTemplateBody();
    // One <html> start tag: the lines after it are written as they stand.
    m_out.Append(WithDocumentLanguage(line, m_templateLanguage, m_htmlTagSearch));
}

// Also when the marker is the template's last line, nothing stays open.
void ModernRenderer::EndTemplateBody() {
    if (m_bodyStarted) {
        m_body.Finish();
        m_bodyStarted = false;
    }
}

void ModernRenderer::Title(const QString &title) {
    m_bodyStarted = true;
    m_title = title.trimmed();
    m_body.Title(EscapeHtml(ShownOrSame(title)));
}

// A text can have hundreds of thousands of entries: each is written as it is
// read, through two buffers kept for all of them.
void ModernRenderer::TableOfContents(const ContentsEntries &entries) {
    m_bodyStarted = true;
    QString markup;
    // A heading that is the title line stands as the title only: no entry
    // would find its target.
    for (const TocEntry &entry : entries) {
        if (entry.text == m_title)
            continue;
        markup.resize(0); // keeps the capacity
        AppendModernEntryMarkup(markup, m_options, entry.text);
        m_body.ContentsEntry(IdOf(entry.anchor), markup);
    }
    m_body.EndContents();
}

// HeadingId, written in a buffer of the renderer's.
QStringView ModernRenderer::IdOf(int anchor) {
    char digits[16];
    const auto written = std::to_chars(digits, digits + sizeof digits, anchor);
    char16_t units[16];
    std::copy(digits, written.ptr, units);
    m_id.resize(0); // keeps the capacity
    AppendInPlace(m_id, u"section-");
    AppendInPlace(m_id, QStringView(units, written.ptr - digits));
    return m_id;
}

void ModernRenderer::Line(const LineEvent &line, bool) {
    m_bodyStarted = true;
    if (ContinuesHeaderTable(line))
        return;
    if (line.row) {
        TableRowLine(line);
        return;
    }
    const QStringView markup = ModernInlineMarkupView(line.text, m_markup);
    if (line.start != BlockStart::None || line.end == BlockEnd::EpigraphLineBreak ||
        line.end == BlockEnd::Epigraph)
        BlockLine(line, markup);
    else
        TextLine(line, markup);
}

void ModernRenderer::BlockLine(const LineEvent &line, QStringView markup) {
    switch (line.start) {
    case BlockStart::Heading:
        m_body.Heading(IsNewAnchor(line.anchor) ? IdOf(line.anchor) : QStringView(), markup);
        return;
    case BlockStart::HorizontalRule:
        m_body.Rule();
        return;
    case BlockStart::List:
    case BlockStart::ListItem:
        m_body.ListItem(markup, line.start == BlockStart::List, line.end == BlockEnd::List);
        return;
    case BlockStart::Table: // a table row comes with its cells
        TableRowLine(line);
        return;
    case BlockStart::Epigraph:
    case BlockStart::None:
        m_body.EpigraphLine(markup, line.start == BlockStart::Epigraph,
                            line.end == BlockEnd::Epigraph);
        return;
    }
}

// A line equal to the last confirmed heading is a heading each time it comes
// again, with the same anchor; only the first holds the id.
bool ModernRenderer::IsNewAnchor(int anchor) {
    if (anchor < 0)
        return false;
    const auto index = std::size_t(anchor);
    if (index >= m_anchorsWritten.size())
        m_anchorsWritten.resize(index + 1, false);
    const bool written = m_anchorsWritten[index];
    m_anchorsWritten[index] = true;
    return !written;
}

// Whether the line is the border under a table's first row, which makes
// that row the header: a line emptied by the table rule or taken by the rule
// of lines. A table of one row is kept open for such a line; any line but a
// border or a row closes the kept table first.
bool ModernRenderer::ContinuesHeaderTable(const LineEvent &line) {
    const bool border = line.tableBorder || line.start == BlockStart::HorizontalRule;
    if (border && m_headerWait != HeaderWait::RowAndBorder && m_body.MarkTableHeader()) {
        m_headerWait = HeaderWait::RowAndBorder;
        m_borderIsRule = line.start == BlockStart::HorizontalRule;
        return true;
    }
    const HeaderWait wait = std::exchange(m_headerWait, HeaderWait::None);
    if (wait == HeaderWait::None || line.row)
        return false;
    // No row under the border: the table was a row of its own, the border
    // a rule if the rule of lines took it.
    m_body.EndTable();
    if (wait == HeaderWait::RowAndBorder && m_borderIsRule)
        m_body.Rule();
    return false;
}

void ModernRenderer::TableRowLine(const LineEvent &line) {
    QStringList cells;
    if (line.row) {
        for (const QString &cell : KeptCells(line.row->cells))
            cells.append(ModernInlineMarkup(line.row->CellContent(cell)));
    }
    bool first = line.start == BlockStart::Table;
    const bool last = line.end == BlockEnd::Table;
    if (first && m_body.HasOpenTableWithHeader())
        first = false; // the rows under the header kept open
    if (first && last) {
        // Perhaps a header: the next line tells.
        m_body.TableRow(cells, true, false);
        m_headerWait = HeaderWait::Row;
        return;
    }
    m_body.TableRow(cells, first, last);
}

// Running text: the paragraph rule's breaks end paragraphs; an empty line is
// a line feed where the options ask for one.
void ModernRenderer::TextLine(const LineEvent &line, QStringView markup) {
    if (IsEmptyText(line.text)) {
        if (m_options.EmtyLineAsLineFeed)
            m_body.LineBreak();
        if (line.paragraph != ParagraphBreak::None ||
            (m_options.EmtyLineAsLineFeed && m_options.ParType == ParagraphRule::SmartSearch &&
             line.nextLineHasText))
            m_body.ParagraphEnd();
        return;
    }
    if (line.paragraph == ParagraphBreak::Before)
        m_body.ParagraphEnd();
    if (!m_options.DeleteHyphens || !JoinHyphenated(m_out, markup))
        m_body.TextLine(markup);
    // A paragraph that ends here needs no break before its end.
    if (m_options.Linefeeds && line.paragraph != ParagraphBreak::After)
        m_body.LineBreak();
    if (line.paragraph == ParagraphBreak::After)
        m_body.ParagraphEnd();
}

void ModernRenderer::Signature(const QString &signature) {
    m_body.Signature(signature);
}

void ModernRenderer::EndPage() {
    m_body.Finish();
    for (const QString &line : ModernPageClosing())
        m_out.Append(line);
}

} // namespace quillmar
