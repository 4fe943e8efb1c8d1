// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/modernpage.h"

#include "engine/modernstylesheet.h"
#include "engine/moderntext.h"

#include <QUrl>

namespace quillmar {

namespace {

// Builds the fixed lines around a page's body: ModernPageHead runs from the doctype to the opening
// main tag, and ModernPageClosing ends the elements left open there, so the body's lines belong
// between the two. The user's style sheet is placed after the built-in one, as a link or as inline
// text.
bool HasText(const QStringList &lines) {
    for (const QString &line : lines) {
        if (!line.trimmed().isEmpty())
            return true;
    }
    return false;
}

void AppendUserStyleSheet(const ConversionOptions &o, QStringList &head) {
    // A linked sheet takes precedence: CSSText is then not looked at.
    if (o.LoadCSS) {
        head.append(QStringLiteral("<link rel=\"stylesheet\" href=\"") + HrefValue(o.CSSName) +
                    QStringLiteral("\">"));
        return;
    }
    // Lines of white space alone count as no style sheet, which avoids an empty style element.
    if (!HasText(o.CSSText))
        return;
    head.append(QStringLiteral("<style>"));
    head += o.CSSText;
    head.append(QStringLiteral("</style>"));
}

} // namespace

QString HrefValue(const QString &pathOrAddress) {
    // Percent-encoding comes first, so "my style.css" becomes "my%20style.css"; its result is
    // ASCII, so reading it as Latin-1 loses nothing.
    return EscapeHtml(QString::fromLatin1(QUrl(pathOrAddress, QUrl::TolerantMode).toEncoded()));
}

QStringList ModernPageHead(const ConversionOptions &options, const ModernPageFacts &facts) {
    const QString &title = facts.title;
    QStringList head{
        QStringLiteral("<!DOCTYPE html>"),
        QStringLiteral("<html lang=\"") + EscapeHtml(facts.language) + QStringLiteral("\">"),
        QStringLiteral("<head>"),
        QStringLiteral("<meta charset=\"utf-8\">"),
        QStringLiteral("<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">"),
        QStringLiteral("<title>") + EscapeHtml(title) + QStringLiteral("</title>"),
        QStringLiteral("<meta name=\"generator\" content=\"") + EscapeHtml(facts.generator) +
            QStringLiteral("\">"),
        QStringLiteral("<meta name=\"description\" content=\"This text was converted by ") +
            EscapeHtml(facts.generator) + QStringLiteral(". ") + ProductWebSite +
            QStringLiteral("\">"),
        QStringLiteral("<style>"),
    };
    head += ModernStyleSheet(options);
    head.append(QStringLiteral("</style>"));
    // The position after the built-in sheet matters: at equal specificity and importance, CSS lets
    // the later rule win.
    AppendUserStyleSheet(options, head);
    head += {QStringLiteral("</head>"), QStringLiteral("<body>"), QStringLiteral("<main>")};
    return head;
}

QStringList ModernPageClosing() {
    return {QStringLiteral("</main>"), QStringLiteral("</body>"), QStringLiteral("</html>")};
}

} // namespace quillmar
