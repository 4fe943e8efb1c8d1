// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/classicfinishing.h"

#include "platform/characters.h"
#include "platform/textutil.h"

namespace quillmar {

namespace {

void RetainLineFeed(const ConversionOptions &o, QString &r) {
    if (o.Linefeeds && !r.isEmpty() && !r.endsWith(u'>'))
        r += QStringLiteral("<br>");
}

// Drops a paragraph mark that repeats the previous one and lines of blanks.
void Compress(const ClassicFinishing &f, QString &r) {
    const QString &tag = f.paragraphTag;
    if (r == tag && f.out.Last() == tag)
        r.clear();
    else if (IsAllBlanks(r))
        r.clear();
}

void EmptyLineAsLineFeed(const ClassicFinishing &f, QString &r, bool nextHasText) {
    if (f.options.ParType == ParagraphRule::SmartSearch && nextHasText)
        r = QStringLiteral("<br>") + f.paragraphTag;
    else
        r = QStringLiteral("<br>");
}

// "exam-" followed by "ple" becomes "example" on the earlier output line.
bool JoinHyphenated(OutputBuffer &out, QString &r) {
    const QString &last = out.Last();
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

void FinishAndAppendLine(const ClassicFinishing &f, QString r, bool nextLineHasText) {
    const ConversionOptions &o = f.options;
    RetainLineFeed(o, r);
    if (o.CompressHTML)
        Compress(f, r);
    if (o.EmtyLineAsLineFeed && r.isEmpty())
        EmptyLineAsLineFeed(f, r, nextLineHasText);
    if (o.DeleteHyphens)
        JoinHyphenated(f.out, r);
    if (!r.isEmpty())
        f.out.Append(r);
}

} // namespace quillmar
