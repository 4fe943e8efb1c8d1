// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/headingdetector.h"

#include "engine/eventthrottle.h"
#include "engine/horizontalrule.h"
#include "engine/messages.h"
#include "platform/characters.h"
#include "platform/textutil.h"

namespace quillmar {

namespace {

// A missing neighbour counts as blank.
bool IsBlankLineAt(const TConversionRun &run, int index) {
    return index < 0 || index >= run.LineCount() || IsAllBlanks(run.Line(index));
}

bool HasBlankLinesAround(const TConversionRun &run, int index) {
    if (index == 0)
        return IsBlankLineAt(run, 1);
    if (index >= run.LineCount() - 1)
        return false; // the last line never qualifies
    return IsBlankLineAt(run, index - 1) && IsBlankLineAt(run, index + 1);
}

bool IsUpperCaseText(QStringView text) {
    bool ascii = true;
    for (QChar c : text) {
        if (c.unicode() >= 0x80)
            ascii = false;
        else if (c >= u'a' && c <= u'z')
            return false;
    }
    // Beyond ASCII, case mapping can change the length ("ß" to "SS").
    return ascii || text == text.toString().toUpper();
}

bool MeetsACriterion(const TRunContext &ctx, QStringView line, QStringView trimmed, int index) {
    const TConversionOptions &o = ctx.Options;
    if (o.ByLength && IndentWidth(line) >= o.MinSpace)
        return true;
    if (o.EmpStr && HasBlankLinesAround(ctx.Run, index))
        return true;
    if (o.FirstNum && trimmed[0] >= u'0' && trimmed[0] <= u'9')
        return true;
    if (o.Propis && IsUpperCaseText(line))
        return true;
    if (o.ByString && trimmed.startsWith(o.TitStr, Qt::CaseSensitive))
        return true;
    return false;
}

// "-NO!" and the like: a dash, capitals, a closing mark, six characters at most.
bool IsShortExclamation(QStringView trimmed) {
    if (HasMoreCharactersThan(trimmed, 6) || !trimmed.startsWith(u'-'))
        return false;
    const QChar last = trimmed.back();
    return (last == u'!' || last == u'?' || last == u'.') && IsUpperCaseText(trimmed);
}

} // namespace

bool IsHeadingLine(const TRunContext &ctx, QStringView line, int index) {
    const TConversionOptions &o = ctx.Options;
    const QStringView trimmed = TrimControl(line);
    if (trimmed.isEmpty() || HasMoreCharactersThan(line, o.Maxlength))
        return false;
    if (!MeetsACriterion(ctx, line, trimmed, index))
        return false;
    if (IsShortExclamation(trimmed))
        return false;
    if (o.ProcessHR && IsHorizontalRuleText(trimmed, o.FirstHR))
        return false;
    return true;
}

void SearchHeadings(TRunContext &ctx) {
    TConversionRun &run = ctx.Run;
    const QString caption = ctx.Host.Caption();
    run.CancelRequested = false;
    if (ctx.Options.AutoTit) {
        TEventThrottle throttle(ctx.Host);
        const int count = run.LineCount();
        int shownPercent = -1;
        for (int i = 0; i < count && !run.CancelRequested; ++i) {
            const int percent = count > 1 ? RoundedPercent(qint64(i) * 100, count - 1) : 100;
            if (percent != shownPercent) {
                shownPercent = percent;
                ctx.Host.SetCaption(caption + Messages::SearchingForHeadings() +
                                    QString::number(percent) + QStringLiteral("%..."));
            }
            if (IsHeadingLine(ctx, run.Line(i), i)) {
                ctx.Headings.append(THeadingEntry{run.Line(i).toString(), true});
                throttle.Tick();
            }
        }
    }
    for (THeadingEntry &entry : ctx.Headings)
        entry.confirmed = true;
    ctx.Host.SetCaption(caption);
    run.CancelRequested = false;
}

} // namespace quillmar
