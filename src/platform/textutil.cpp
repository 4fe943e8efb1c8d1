// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/textutil.h"

#include <QStringMatcher>

namespace quillmar {

QStringView TrimControl(QStringView text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin].unicode() <= 32)
        ++begin;
    while (end > begin && text[end - 1].unicode() <= 32)
        --end;
    return text.sliced(begin, end - begin);
}

QString StripBlanks(QStringView text) {
    QString result;
    result.reserve(text.size());
    for (QChar c : text) {
        if (!IsBlank(c))
            result.append(c);
    }
    return result;
}

bool IsAllBlanks(QStringView text) {
    for (QChar c : text) {
        if (!IsBlank(c))
            return false;
    }
    return true;
}

QString TrimLeadingBlanks(QStringView text) {
    if (text.isEmpty())
        return QStringLiteral(" ");
    qsizetype start = 0;
    while (start < text.size() - 1 && (text[start] == u' ' || text[start] == u'\t'))
        ++start;
    return text.sliced(start).toString();
}

int IndentWidth(QStringView text) {
    int width = 0;
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\t')
            width += 8;
        else if (c == u' ' || c == QChar(0x00A0))
            width += 1;
        else
            break;
    }
    return width;
}

QString ReplaceAll(const QString &text, const QString &before, const QString &after,
                   Qt::CaseSensitivity cs) {
    if (before.isEmpty())
        return text;
    const QStringMatcher matcher(before, cs);
    qsizetype found = matcher.indexIn(text, 0);
    if (found < 0)
        return text; // shared, not copied
    QString result;
    result.reserve(text.size());
    qsizetype copied = 0;
    while (found >= 0) {
        result += QStringView(text).sliced(copied, found - copied);
        result += after;
        copied = found + before.size();
        found = matcher.indexIn(text, copied);
    }
    result += QStringView(text).sliced(copied);
    return result;
}

QChar FirstNonBlank(QStringView text) {
    for (QChar c : text) {
        if (!IsBlank(c))
            return c;
    }
    return QChar();
}

} // namespace quillmar
