// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/classicfinishing.h"

#include "platform/characters.h"
#include "platform/textutil.h"

namespace quillmar {

namespace {

// Empties the line; a buffer of its own stays for the next line's markup.
void Drop(QString &r) {
    if (r.isDetached())
        r.resize(0);
    else
        r.clear();
}

void RetainLineFeed(const ConversionOptions &o, QString &r) {
    if (o.Linefeeds && !r.isEmpty() && QStringView(r).back() != u'>')
        AppendInPlace(r, u"<br>");
}

// Drops a paragraph mark that repeats the previous one and lines of blanks.
void Compress(const ClassicFinishing &f, QString &r) {
    const QString &tag = f.paragraphTag;
    if ((r == tag && f.out.Last() == tag) || IsAllBlanks(r))
        Drop(r);
}

void EmptyLineAsLineFeed(const ClassicFinishing &f, QString &r, bool nextHasText) {
    Drop(r);
    AppendInPlace(r, u"<br>");
    if (f.options.ParType == ParagraphRule::SmartSearch && nextHasText)
        AppendInPlace(r, f.paragraphTag);
}

// "exam-" followed by "ple" becomes "example" on the earlier output line.
bool JoinHyphenated(OutputBuffer &out, QString &r) {
    const QString &last = out.Last();
    // The last unit first: it rules out almost every line at once.
    if (out.IsEmpty() || last.isEmpty() || last.back() != u'-' || !HasMoreCharactersThan(last, 2) ||
        last[last.size() - 2] == u' ')
        return false;
    QString joined = last;
    joined.chop(1);
    joined += r;
    out.SetLast(joined);
    Drop(r);
    return true;
}

} // namespace

void FinishAndAppendLine(const ClassicFinishing &f, QString &r, bool nextLineHasText) {
    const ConversionOptions &o = f.options;
    RetainLineFeed(o, r);
    if (o.CompressHTML)
        Compress(f, r);
    if (o.EmtyLineAsLineFeed && r.isEmpty())
        EmptyLineAsLineFeed(f, r, nextLineHasText);
    if (o.DeleteHyphens)
        JoinHyphenated(f.out, r);
    if (!r.isEmpty())
        f.out.Append(std::move(r));
}

} // namespace quillmar
