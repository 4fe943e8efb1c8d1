// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/classicrenderer.h"

#include <charconv>

#include "engine/activecontent.h"
#include "engine/classicfinishing.h"
#include "engine/inlinetext.h"
#include "engine/linerules.h"
#include "engine/tablerow.h"
#include "platform/textutil.h"

#include <QStringBuilder>

namespace quillmar {

namespace {

QString AlignmentDivision(int textAlign) {
    switch (textAlign) {
    case 0:
        return QStringLiteral("<div align=left>");
    case 1:
        return QStringLiteral("<div align=center>");
    case 2:
        return QStringLiteral("<div align=right>");
    default:
        return QString();
    }
}

void AppendLinkMarkup(const QString &address, QString &markup) {
    AppendInPlace(markup, u"<a href=\"");
    AppendInPlace(markup, address);
    AppendInPlace(markup, u"\">");
    AppendInPlace(markup, address);
    AppendInPlace(markup, u"</a>");
}

void AppendClassicInlineMarkup(const InlineText &text, QString &markup) {
    for (const InlinePiece &piece : text) {
        if (piece.kind == InlinePiece::Kind::Link)
            AppendLinkMarkup(piece.text, markup);
        else
            AppendInPlace(markup, piece.text);
    }
}

} // namespace

QString ClassicInlineMarkup(const InlineText &text) {
    if (text.size() == 1 && text.first().kind == InlinePiece::Kind::Text)
        return text.first().text;
    QString markup;
    AppendClassicInlineMarkup(text, markup);
    return markup;
}

ClassicRenderer::ClassicRenderer(const ConversionOptions &options, OutputBuffer &out)
    : m_options(options), m_out(out),
      m_paragraphTag(options.UseBR ? QStringLiteral("<br>") : QStringLiteral("<p>")) {}

void ClassicRenderer::AppendStyleSheet() {
    const ConversionOptions &o = m_options;
    if (o.LoadCSS) {
        m_out.Append(QStringLiteral("<LINK REL=STYLESHEET TYPE=\"text/css\" HREF=\"") + o.CSSName +
                     QStringLiteral("\">"));
        return;
    }
    m_out.Append(QStringLiteral("<STYLE type=text/css>"));
    for (const QString &line : o.CSSText)
        m_out.Append(line);
    m_out.Append(QStringLiteral("</STYLE>"));
}

void ClassicRenderer::BeginPage(const PageHead &head) {
    const ConversionOptions &o = m_options;
    // The title may be a whole long line, which is not copied into the line
    // (nor when it holds no "</title", the one thing that could end it early).
    if (o.ApplyTitle)
        m_out.AppendFramed(u"<html><head><title>", TitleElementText(head.title), u"</title>");
    else
        m_out.Append(QStringLiteral("<html><head>"));
    AppendStyleSheet();
    m_out.Append(QStringLiteral("<META http-equiv=Content-Type content=\"text/html\">"));
    m_out.Append(
        QStringLiteral("<META name=\"description\" content=\"This text was converted by ") +
        head.generator + QStringLiteral(". ") + ProductWebSite + QStringLiteral("\"></head>"));
    m_out.Append(QStringLiteral("<body bgcolor=#") + o.BackColor + QStringLiteral(" link=#") +
                 o.VColor + QStringLiteral(" vlink=#") + o.VLColor + QStringLiteral(">"));
    const QString division = AlignmentDivision(o.TextAlign);
    if (!division.isEmpty())
        m_out.Append(division);
    m_out.Append(QStringLiteral("<table border=0 cellspacing=0 cellpadding=0 width=") +
                 QString::number(o.TableWidth) + QStringLiteral("%>"));
    m_out.Append(QStringLiteral("<tr><td valign=top><br><font size=") +
                 QString::number(o.FontSize) + QStringLiteral(" face=\"") + o.FontFace +
                 QStringLiteral("\" color=#") + o.TextHex + QStringLiteral(">"));
}

void ClassicRenderer::TemplateLine(const QString &line) {
    m_out.Append(line);
}

void ClassicRenderer::BeginPreformatted() {
    m_out.Append(QStringLiteral("<PRE>"));
}

void ClassicRenderer::EndPreformatted() {
    m_out.Append(QStringLiteral("</PRE>"));
}

void ClassicRenderer::Title(const QString &title) {
    const QString tag =
        m_options.ParType == ParagraphRule::SmartSearch ? m_paragraphTag : QString();
    QString heading = title;
    DisarmActiveContent(heading);
    m_out.AppendFramed(u"<H1>", heading, QString(QStringLiteral("</H1>") % tag));
}

void ClassicRenderer::TableOfContents(const ContentsEntries &entries) {
    m_out.Append(QStringLiteral("<br>"));
    // A long text can have hundreds of thousands of entries: one buffer goes
    // back and forth with the page instead of a string for each.
    QString line;
    char digits[16];
    for (const TocEntry &entry : entries) {
        line.resize(0); // keeps the capacity
        AppendInPlace(line, u"<a class=\"toc\" href=\"#");
        const auto written = std::to_chars(digits, digits + sizeof digits, entry.anchor);
        line.append(QLatin1StringView(digits, written.ptr - digits));
        AppendInPlace(line, u"\">");
        const qsizetype text = line.size();
        if (m_options.ProcessTags)
            AppendReplacedAsLine(m_options, entry.text, line);
        else
            AppendInPlace(line, entry.text);
        DisarmActiveContent(line, text);
        AppendInPlace(line, u"</a><br>");
        m_out.Append(std::move(line));
    }
    m_out.Append(QStringLiteral("<br>") + m_paragraphTag);
}

void ClassicRenderer::AppendStartMarkup(const LineEvent &line, QString &markup) const {
    switch (line.start) {
    case BlockStart::Epigraph:
        AppendInPlace(markup, u"<p class=\"epigraph\">");
        break;
    case BlockStart::Heading:
        // The anchor is left open, as the classic page always had it.
        if (line.anchor >= 0) {
            char digits[16];
            const auto written = std::to_chars(digits, digits + sizeof digits, line.anchor);
            AppendInPlace(markup, u"<a name=\"");
            markup += QLatin1StringView(digits, written.ptr - digits);
            AppendInPlace(markup, u"\">");
        }
        AppendInPlace(markup, u"<H2>");
        break;
    case BlockStart::HorizontalRule:
        AppendInPlace(markup, m_options.HR);
        break;
    case BlockStart::Table:
        AppendInPlace(markup, m_options.TabStr);
        break;
    case BlockStart::List:
        AppendInPlace(markup, m_options.UL);
        AppendInPlace(markup, u"<LI>");
        break;
    case BlockStart::ListItem:
        AppendInPlace(markup, u"<LI>");
        break;
    case BlockStart::None:
        break;
    }
}

// Whether AppendEndMarkup writes anything: every end but a rule's without the
// paragraph mark after it (the paragraph mark is never empty).
bool ClassicRenderer::HasEndMarkup(const LineEvent &line) const {
    if (line.end == BlockEnd::HorizontalRule)
        return line.paragraphAfterBlock;
    return line.end != BlockEnd::None;
}

void ClassicRenderer::AppendEndMarkup(const LineEvent &line, QString &markup) const {
    switch (line.end) {
    case BlockEnd::EpigraphLineBreak:
        AppendInPlace(markup, u"<br>");
        return;
    case BlockEnd::Epigraph:
        AppendInPlace(markup, m_paragraphTag);
        return;
    case BlockEnd::Heading:
        AppendInPlace(markup, u"</H2>");
        break;
    case BlockEnd::HorizontalRule:
        break;
    case BlockEnd::Table:
        AppendInPlace(markup, u"</table>");
        break;
    case BlockEnd::List:
        AppendInPlace(markup, u"</UL>");
        break;
    case BlockEnd::None:
        return;
    }
    if (line.paragraphAfterBlock)
        AppendInPlace(markup, m_paragraphTag);
}

namespace {

// A cell's text as content, a tag it leaves open written as text in that
// cell, not read on into the row.
// `content` is the storage the row's cells share.
void AppendCellMarkup(const TableRow &row, const QString &cell, InlineText &content,
                      QString &markup) {
    const qsizetype start = markup.size();
    if (row.cellContent) {
        row.cellContent(cell, content);
        AppendClassicInlineMarkup(content, markup);
    } else {
        AppendInPlace(markup, cell);
    }
    DisarmActiveContent(markup, start);
}

} // namespace

// True when what it wrote has had its active content disarmed already: a
// row whose cells are written whole, each disarmed on its own, between tags
// that hold nothing active.
bool ClassicRenderer::AppendContentMarkup(const LineEvent &line, QString &markup) const {
    if (!line.row) {
        AppendClassicInlineMarkup(line.text, markup);
        return false;
    }
    const TableRow &row = *line.row;
    InlineText content;
    if (const std::optional<KeptCells> kept = WholeKeptCells(row.cells)) {
        AppendInPlace(markup, u"<tr>");
        for (qsizetype k = kept->first; k < kept->end; ++k) {
            AppendInPlace(markup, u"<td>");
            AppendCellMarkup(row, row.cells[k], content, markup);
            AppendInPlace(markup, u"</td>");
        }
        AppendInPlace(markup, u"</tr>");
        return true;
    }
    markup += ClassicTableRow(row.cells, [&row, &content](const QString &cell) {
        QString cellMarkup;
        AppendCellMarkup(row, cell, content, cellMarkup);
        return cellMarkup;
    });
    return false;
}

// The paragraph mark goes only on a line that writes no block markup of its
// own; a block whose markup option is empty leaves its line to it.
void ClassicRenderer::AppendLineMarkup(const LineEvent &line, QString &markup) const {
    const qsizetype begin = markup.size();
    AppendStartMarkup(line, markup);
    const bool paragraphMark = markup.size() == begin && !HasEndMarkup(line);
    if (paragraphMark && line.paragraph == ParagraphBreak::Before)
        AppendInPlace(markup, m_paragraphTag);
    // The text's markup takes effect, its active content never; the page's
    // own markup around it is not looked at.
    const qsizetype content = markup.size();
    if (!AppendContentMarkup(line, markup) && !line.plainText)
        DisarmActiveContent(markup, content);
    AppendEndMarkup(line, markup);
    if (paragraphMark && line.paragraph == ParagraphBreak::After)
        AppendInPlace(markup, m_paragraphTag);
}

QString ClassicRenderer::LineMarkup(const LineEvent &line) const {
    QString markup;
    AppendLineMarkup(line, markup);
    return markup;
}

// A line that is its text alone, left so by the finishing steps too: it can
// be handed on shared, without a copy.
bool ClassicRenderer::IsTextAlone(const LineEvent &line) const {
    return !m_options.Linefeeds && line.start == BlockStart::None && line.end == BlockEnd::None &&
           line.paragraph == ParagraphBreak::None && !line.row && line.text.size() == 1 &&
           line.text.first().kind == InlinePiece::Kind::Text;
}

// The first line stands beside the title and goes in as it is; every other
// line goes through the finishing steps, which look at the markup written.
// Markup is written into one buffer that goes back and forth with the page,
// so that a line costs no allocation of its own.
void ClassicRenderer::Line(const LineEvent &line, bool first) {
    if (first) {
        m_out.Append(LineMarkup(line));
        return;
    }
    const ClassicFinishing finishing{m_options, m_paragraphTag, m_out};
    if (IsTextAlone(line)) {
        QString text = line.text.first().text;
        if (!line.plainText)
            DisarmActiveContent(text);
        FinishAndAppendLine(finishing, text, line.nextLineHasText);
        // The page handed back the buffer of the line before.
        if (!m_line.isDetached())
            m_line.swap(text);
        return;
    }
    m_line.resize(0); // keeps the capacity
    AppendLineMarkup(line, m_line);
    FinishAndAppendLine(finishing, m_line, line.nextLineHasText);
}

void ClassicRenderer::Signature(const QString &signature) {
    m_out.Append(QStringLiteral("</p><br><div align=right>") + signature +
                 QStringLiteral("</div>"));
}

void ClassicRenderer::EndPage() {
    m_out.Append(QStringLiteral("</td></tr>"));
    m_out.Append(QStringLiteral("</table></div></body></html>"));
}

} // namespace quillmar
