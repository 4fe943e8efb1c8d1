// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/documentframe.h"

#include "engine/convertline.h"
#include "platform/textutil.h"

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

bool TitleApplied(const TRunContext &ctx, const QString &title) {
    return ctx.Options.ApplyTitle && !title.isEmpty();
}

void AppendStyleSheet(TRunContext &ctx) {
    const TConversionOptions &o = ctx.Options;
    TOutputLines &out = ctx.Run.OutputLines;
    if (o.LoadCSS) {
        out.Append(QStringLiteral("<LINK REL=STYLESHEET TYPE=\"text/css\" HREF=\"") + o.CSSName +
                   QStringLiteral("\">"));
        return;
    }
    out.Append(QStringLiteral("<STYLE type=text/css>"));
    for (const QString &line : o.CSSText)
        out.Append(line);
    out.Append(QStringLiteral("</STYLE>"));
}

} // namespace

void AppendDocumentHead(TRunContext &ctx) {
    const TConversionOptions &o = ctx.Options;
    TOutputLines &out = ctx.Run.OutputLines;
    if (o.ApplyTitle)
        out.Append(QStringLiteral("<html><head><title>") + ctx.Host.TitleText() +
                   QStringLiteral("</title>"));
    else
        out.Append(QStringLiteral("<html><head>"));
    AppendStyleSheet(ctx);
    out.Append(QStringLiteral("<META http-equiv=Content-Type content=\"text/html\">"));
    out.Append(QStringLiteral("<META name=\"description\" content=\"This text was converted by ") +
               ctx.Host.Caption() + QStringLiteral(". ") + ProductWebSite +
               QStringLiteral("\"></head>"));
    out.Append(QStringLiteral("<body bgcolor=#") + o.BackColor + QStringLiteral(" link=#") +
               o.VColor + QStringLiteral(" vlink=#") + o.VLColor + QStringLiteral(">"));
    const QString division = AlignmentDivision(o.TextAlign);
    if (!division.isEmpty())
        out.Append(division);
    out.Append(QStringLiteral("<table border=0 cellspacing=0 cellpadding=0 width=") +
               QString::number(o.TableWidth) + QStringLiteral("%>"));
    out.Append(QStringLiteral("<tr><td valign=top><br><font size=") + QString::number(o.FontSize) +
               QStringLiteral(" face=\"") + o.FontFace + QStringLiteral("\" color=#") + o.TextHex +
               QStringLiteral(">"));
}

void AppendDocumentClosing(TRunContext &ctx) {
    const TConversionOptions &o = ctx.Options;
    TOutputLines &out = ctx.Run.OutputLines;
    if (o.SignText)
        out.Append(QStringLiteral("</p><br><div align=right>") + o.Signature +
                   QStringLiteral("</div>"));
    out.Append(QStringLiteral("</td></tr>"));
    out.Append(QStringLiteral("</table></div></body></html>"));
}

void AppendTitleFirstPart(TRunContext &ctx) {
    TConversionRun &run = ctx.Run;
    const QString title = ctx.Host.TitleText();
    const QStringView firstLine = run.Line(0);
    if (!TitleApplied(ctx, title)) {
        run.OutputLines.Append(ConvertLine(ctx, firstLine));
        return;
    }
    QString heading = QStringLiteral("<H1>") + title + QStringLiteral("</H1>");
    if (ctx.Options.ParType == ParSmartSearch)
        heading += run.ParagraphTag;
    run.OutputLines.Append(heading);
    // The first line is the title: its heading is not expected again and is
    // left out of the table of contents.
    if (ctx.Options.ConfirmHeading && !ctx.Headings.isEmpty() &&
        firstLine == ctx.Headings.at(run.HeadingCursor).text &&
        run.HeadingCursor < ctx.Headings.size() - 1)
        ++run.HeadingCursor;
}

void AppendTitleSecondPart(TRunContext &ctx) {
    const QString title = ctx.Host.TitleText();
    const QStringView firstLine = ctx.Run.Line(0);
    if (TitleApplied(ctx, title) && title != TrimControl(firstLine))
        ctx.Run.OutputLines.Append(ConvertLine(ctx, firstLine));
}

void AppendTableOfContents(TRunContext &ctx) {
    const TConversionOptions &o = ctx.Options;
    if (!o.AutoTit || !o.ConfirmHeading || !o.AddTOC || ctx.Headings.isEmpty())
        return;
    TOutputLines &out = ctx.Run.OutputLines;
    out.Append(QStringLiteral("<br>"));
    for (qsizetype k = ctx.Run.HeadingCursor; k < ctx.Headings.size(); ++k) {
        const THeadingEntry &entry = ctx.Headings.at(k);
        if (!entry.confirmed)
            continue;
        out.Append(QStringLiteral("<a class=\"toc\" href=\"#") + QString::number(k) +
                   QStringLiteral("\">") + TrimmedText(entry.text) + QStringLiteral("</a><br>"));
    }
    out.Append(QStringLiteral("<br>") + ctx.Run.ParagraphTag);
}

} // namespace quillmar
