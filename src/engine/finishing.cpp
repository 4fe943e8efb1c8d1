// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/finishing.h"

#include "platform/characters.h"
#include "platform/textutil.h"

namespace quillmar {

namespace {

// Text ending in ">" is taken to end with a tag and gets no break; "abc" becomes "abc<br>". An
// empty line stays empty for the later steps.
void RetainLineFeed(const TConversionOptions &o, QString &r) {
    if (o.Linefeeds && !r.isEmpty() && !r.endsWith(u'>'))
        r += QStringLiteral("<br>");
}

// Drops a paragraph mark that repeats the previous one and lines of blanks.
void Compress(const TRunContext &ctx, QString &r) {
    const QString &tag = ctx.Run.ParagraphTag;
    if (r == tag && ctx.Run.OutputLines.Last() == tag)
        r.clear();
    else if (IsAllBlanks(r))
        r.clear();
}

// The paragraph mark follows the break only under smart search and before a line with text; the
// last line has no successor and gets the break alone.
void EmptyLineAsLineFeed(const TRunContext &ctx, QString &r) {
    const TConversionRun &run = ctx.Run;
    const bool nextHasText =
        run.LineIndex < run.LineCount() - 1 && !IsAllBlanks(run.Line(run.LineIndex + 1));
    if (ctx.Options.ParType == ParSmartSearch && nextHasText)
        r = QStringLiteral("<br>") + run.ParagraphTag;
    else
        r = QStringLiteral("<br>");
}

// "exam-" followed by "ple" becomes "example" on the earlier output line.
bool JoinHyphenated(TRunContext &ctx, QString &r) {
    TOutputLines &out = ctx.Run.OutputLines;
    const QString &last = out.Last();
    // More than two characters keeps the index size - 2 valid. A blank before the hyphen, as in
    // "word -", marks a dash, which is not joined.
    if (out.IsEmpty() || !HasMoreCharactersThan(last, 2) || !last.endsWith(u'-') ||
        last[last.size() - 2] == u' ')
        return false;
    QString joined = last;
    joined.chop(1);
    joined += r;
    out.SetLast(joined);
    r.clear();
    return true;
}

} // namespace

// The order matters: a line emptied by Compress can still become a line feed, while one emptied by
// joining comes too late for that and is not appended.
void FinishAndAppendLine(TRunContext &ctx, QString r) {
    const TConversionOptions &o = ctx.Options;
    RetainLineFeed(o, r);
    if (o.CompressHTML)
        Compress(ctx, r);
    if (o.EmtyLineAsLineFeed && r.isEmpty())
        EmptyLineAsLineFeed(ctx, r);
    if (o.DeleteHyphens)
        JoinHyphenated(ctx, r);
    if (!r.isEmpty())
        ctx.Run.OutputLines.Append(r);
}

} // namespace quillmar
