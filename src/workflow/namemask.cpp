// SPDX-License-Identifier: GPL-3.0-or-later
#include "workflow/namemask.h"

#include "platform/textutil.h"
#include "workflow/nametexts.h"

#include <QtGlobal>

namespace quillmar {

namespace {

// A mask asks for the counter only by a lower-case %n; an upper-case %N alone
// stays literal, so a name can hold the letters without using up a number.
void ReplaceCounter(QString &name, int &counter) {
    if (!name.contains(u"%n", Qt::CaseSensitive))
        return;
    const int value = qBound(NameCounterMin, counter, NameCounterMax);
    name.replace(QStringLiteral("%n"), QString::number(value), Qt::CaseInsensitive);
    // At the top of its range the counter stays put, so numbers repeat.
    counter = qMin(value + 1, NameCounterMax);
}

void ReplaceAll(QString &name, const QString &placeholder, const QString &text) {
    name.replace(placeholder, text, Qt::CaseInsensitive);
}

// The second line replaces %l; a lower-case %l left after that (none was
// replaced, or the line itself brought one in) loses its first occurrence.
void ReplaceSecondLine(QString &name, const PreviewHead &head) {
    if (head.MoreThanTwoLines && !head.SecondLine.isEmpty())
        ReplaceAll(name, QStringLiteral("%l"), TrimmedText(head.SecondLine));
    const qsizetype unused = name.indexOf(u"%l", 0, Qt::CaseSensitive);
    if (unused >= 0)
        name.remove(unused, 2);
}

} // namespace

QString ExpandNameMask(const QString &mask, int &counter, const NameInputs &sources) {
    const PreviewHead head = ReadPreviewHead(sources.PreviewText);
    QString name = mask;
    ReplaceCounter(name, counter);
    ReplaceAll(name, QStringLiteral("%d"), DateText(sources));
    ReplaceAll(name, QStringLiteral("%t"), TimeText(sources));
    ReplaceAll(name, QStringLiteral("%a"), sources.AuthorName);
    ReplaceAll(name, QStringLiteral("%s"), TrimmedText(head.FirstLine));
    ReplaceSecondLine(name, head);
    return name;
}

} // namespace quillmar
