// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/classicrenderer.h"

#include <charconv>

#include "engine/classicfinishing.h"
#include "engine/inlinetext.h"
#include "engine/tablerow.h"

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

QString LinkMarkup(const QString &address) {
    return QStringLiteral("<a href=\"") + address + QStringLiteral("\">") + address +
           QStringLiteral("</a>");
}

} // namespace

QString ClassicInlineMarkup(const InlineText &text) {
    if (text.size() == 1 && text.first().kind == InlinePiece::Kind::Text)
        return text.first().text;
    QString markup;
    for (const InlinePiece &piece : text)
        markup += piece.kind == InlinePiece::Kind::Link ? LinkMarkup(piece.text) : piece.text;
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
    // The title may be a whole long line, which is not copied into the line.
    if (o.ApplyTitle)
        m_out.AppendFramed(u"<html><head><title>", head.title, u"</title>");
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
    m_out.AppendFramed(u"<H1>", title, QString(QStringLiteral("</H1>") % tag));
}

void ClassicRenderer::TableOfContents(const ContentsEntries &entries) {
    m_out.Append(QStringLiteral("<br>"));
    // A long text can have hundreds of thousands of entries: one buffer goes
    // back and forth with the page instead of a string for each.
    QString line;
    char digits[16];
    for (const TocEntry &entry : entries) {
        line.resize(0); // keeps the capacity
        line.append(u"<a class=\"toc\" href=\"#");
        const auto written = std::to_chars(digits, digits + sizeof digits, entry.anchor);
        line.append(QLatin1StringView(digits, written.ptr - digits));
        line.append(u"\">");
        line.append(entry.text);
        line.append(u"</a><br>");
        m_out.Append(std::move(line));
    }
    m_out.Append(QStringLiteral("<br>") + m_paragraphTag);
}

QString ClassicRenderer::StartMarkup(const LineEvent &line) const {
    switch (line.start) {
    case BlockStart::Epigraph:
        return QStringLiteral("<p class=\"epigraph\">");
    case BlockStart::Heading:
        // The anchor is left open, as the classic page always had it.
        return (line.anchor >= 0 ? QStringLiteral("<a name=\"") + QString::number(line.anchor) +
                                       QStringLiteral("\">")
                                 : QString()) +
               QStringLiteral("<H2>");
    case BlockStart::HorizontalRule:
        return m_options.HR;
    case BlockStart::Table:
        return m_options.TabStr;
    case BlockStart::List:
        return m_options.UL + QStringLiteral("<LI>");
    case BlockStart::ListItem:
        return QStringLiteral("<LI>");
    case BlockStart::None:
        break;
    }
    return QString();
}

QString ClassicRenderer::EndMarkup(const LineEvent &line) const {
    const QString tail = line.paragraphAfterBlock ? m_paragraphTag : QString();
    switch (line.end) {
    case BlockEnd::EpigraphLineBreak:
        return QStringLiteral("<br>");
    case BlockEnd::Epigraph:
        return m_paragraphTag;
    case BlockEnd::Heading:
        return QStringLiteral("</H2>") + tail;
    case BlockEnd::HorizontalRule:
        return tail;
    case BlockEnd::Table:
        return QStringLiteral("</table>") + tail;
    case BlockEnd::List:
        return QStringLiteral("</UL>") + tail;
    case BlockEnd::None:
        break;
    }
    return QString();
}

QString ClassicRenderer::ContentMarkup(const LineEvent &line) const {
    if (!line.row)
        return ClassicInlineMarkup(line.text);
    const TableRow &row = *line.row;
    return ClassicTableRow(row.cells, [&row](const QString &cell) {
        return ClassicInlineMarkup(row.cellContent ? row.cellContent(cell) : PlainInline(cell));
    });
}

// The paragraph mark goes only on a line that writes no block markup of its
// own; a block whose markup option is empty leaves its line to it.
QString ClassicRenderer::LineMarkup(const LineEvent &line) const {
    const QString start = StartMarkup(line);
    const QString end = EndMarkup(line);
    const QString content = ContentMarkup(line);
    if (!start.isEmpty() || !end.isEmpty())
        return start + content + end;
    switch (line.paragraph) {
    case ParagraphBreak::Before:
        return m_paragraphTag + content;
    case ParagraphBreak::After:
        return content + m_paragraphTag;
    case ParagraphBreak::None:
        break;
    }
    return content;
}

// The first line stands beside the title and goes in as it is; every other
// line goes through the finishing steps, which look at the markup written.
void ClassicRenderer::Line(const LineEvent &line, bool first) {
    if (first) {
        m_out.Append(LineMarkup(line));
        return;
    }
    FinishAndAppendLine(ClassicFinishing{m_options, m_paragraphTag, m_out}, LineMarkup(line),
                        line.nextLineHasText);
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
