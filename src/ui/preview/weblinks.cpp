// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/preview/weblinks.h"

#include <QRegularExpression>

namespace quillmar {

namespace {

// Finds web addresses in a line of text and turns them into URLs. A cheap check rules out most
// lines, the pattern marks candidates, and trailing punctuation is trimmed from each. The pattern
// is compiled once, on first use.
const QRegularExpression &WebAddressPattern() {
    static const QRegularExpression pattern(
        QStringLiteral(R"((?:\b(?:https?|ftp)://|\bwww\.|\bmailto:)[^\s"'<>]+)"),
        QRegularExpression::CaseInsensitiveOption);
    return pattern;
}

// Most lines hold no address; this check keeps the pattern off them.
bool MayHoldWebAddress(QStringView text) {
    return text.contains(u':') || text.contains(QLatin1String("www."), Qt::CaseInsensitive);
}

bool IsTrailingPunctuation(QChar c) {
    return c == u'.' || c == u',' || c == u';' || c == u':' || c == u')' || c == u']' ||
           c == u'!' || c == u'?';
}

} // namespace

QList<WebAddress> FindWebAddresses(QStringView text) {
    QList<WebAddress> found;
    if (!MayHoldWebAddress(text))
        return found;
    auto matches = WebAddressPattern().globalMatch(text);
    while (matches.hasNext()) {
        const auto match = matches.next();
        qsizetype length = match.capturedLength();
        // A match of 17 characters that ends in ")." shrinks to 15.
        while (length > 0 && IsTrailingPunctuation(text[match.capturedStart() + length - 1]))
            --length;
        found.append({match.capturedStart(), length});
    }
    return found;
}

QUrl WebAddressUrl(QStringView address) {
    const QString text = address.toString();
    // Without a scheme, QUrl would take the address for a relative path.
    if (text.startsWith(QLatin1String("www."), Qt::CaseInsensitive))
        return QUrl(QStringLiteral("http://") + text);
    return QUrl(text);
}

} // namespace quillmar
