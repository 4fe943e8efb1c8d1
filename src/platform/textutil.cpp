#include "platform/textutil.h"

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

QChar FirstNonBlank(QStringView text) {
    for (QChar c : text) {
        if (!IsBlank(c))
            return c;
    }
    return QChar();
}

} // namespace quillmar
