// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/modernstylesheet.h"

#include <algorithm>

namespace quillmar {

namespace {

bool NameHasAny(const QString &name, std::initializer_list<const char *> parts) {
    for (const char *part : parts) {
        if (name.contains(QLatin1String(part), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

// A font name as a CSS string: quotes and backslashes escaped, and "<" too,
// so that the name can never end the style element.
QString CssString(const QString &text) {
    QString quoted = QStringLiteral("\"");
    for (const QChar c : text) {
        if (c == u'"' || c == u'\\')
            quoted += u'\\' + QString(c);
        else if (c == u'<')
            quoted += QStringLiteral("\\3c ");
        else if (c.unicode() >= 32)
            quoted += c;
    }
    return quoted + u'"';
}

// "#RRGGBB" from the options' hexadecimal text; the fallback when the text is
// not six hexadecimal digits (a hand-edited settings file).
// Checked by hand rather than with a shared pattern object, which pages made
// on several threads at once would use together.
bool IsSixHexDigits(const QString &text) {
    return text.size() == 6 && std::all_of(text.begin(), text.end(), [](QChar c) {
               return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') ||
                      (c >= u'A' && c <= u'F');
           });
}

QString CssColor(const QString &hex, const char *fallback) {
    return u'#' + (IsSixHexDigits(hex) ? hex : QLatin1String(fallback));
}

// The classic page's font size 1..7 as a factor of the reader's size. Sizes
// under 3 do not shrink the text: the reader's own size is the smallest that
// reads well on a phone.
QString FontScale(int fontSize) {
    switch (fontSize) {
    case 4:
        return QStringLiteral("1.125");
    case 5:
        return QStringLiteral("1.5");
    case 6:
        return QStringLiteral("2");
    default:
        return fontSize >= 7 ? QStringLiteral("3") : QStringLiteral("1");
    }
}

// The column's side margins for the classic alignment (left, center, right;
// none keeps it at the left).
QString ColumnMargins(int textAlign) {
    switch (textAlign) {
    case 1:
        return QStringLiteral("auto");
    case 2:
        return QStringLiteral("auto 0");
    default:
        return QStringLiteral("0 auto");
    }
}

QStringList CustomProperties(const ConversionOptions &o) {
    return {
        QStringLiteral(":root {"),
        QStringLiteral("  color-scheme: light dark;"),
        QStringLiteral("  --page-background: ") + CssColor(o.BackColor, "FFFFFF") + u';',
        QStringLiteral("  --page-text: ") + CssColor(o.TextHex, "000000") + u';',
        QStringLiteral("  --link: ") + CssColor(o.VColor, "0000FF") + u';',
        QStringLiteral("  --link-visited: ") + CssColor(o.VLColor, "8B8B8B") + u';',
        QStringLiteral("  --page-font: ") + FontStack(o.FontFace) + u';',
        QStringLiteral("  --font-scale: ") + FontScale(o.FontSize) + u';',
        QStringLiteral("  --column-width: ") + QString::number(qBound(10, o.TableWidth, 100)) +
            QStringLiteral("%;"),
        QStringLiteral("  --column-margins: ") + ColumnMargins(o.TextAlign) + u';',
        QStringLiteral("  --measure: 70ch;"),
        QStringLiteral("}"),
    };
}

// Everything that does not depend on the options.
const char *const FixedRules = R"css(@media (prefers-color-scheme: dark) {
  :root {
    --page-background: #16181d;
    --page-text: #e4e4e4;
    --link: #8ab4f8;
    --link-visited: #c9a6f5;
  }
}
body {
  margin: 0;
  background: var(--page-background);
  color: var(--page-text);
  font-family: var(--page-font);
  font-size: calc(var(--font-scale) * 1rem);
  line-height: 1.55;
  overflow-wrap: break-word;
}
main {
  box-sizing: border-box;
  width: var(--column-width);
  max-width: var(--measure);
  margin: var(--column-margins);
  padding: 1.5rem 1rem 2rem;
}
a { color: var(--link); }
a:visited { color: var(--link-visited); }
h1, h2 { line-height: 1.25; }
nav.toc { font-family: inherit; font-size: 0.95em; text-align: start; }
nav.toc ol { padding-left: 1.5em; }
nav.toc li { margin: 0.2em 0; }
blockquote.epigraph { margin: 1em 0 1.5em auto; max-width: 30em; font-size: 0.95em; font-style: italic; text-align: end; }
pre { white-space: pre-wrap; font-family: ui-monospace, "DejaVu Sans Mono", Menlo, Consolas, monospace; }
hr { border: 0; border-top: 1px solid currentColor; opacity: 0.4; margin: 1.5em 0; }
.table-scroll { overflow-x: auto; max-width: 100%; }
table { border-collapse: collapse; margin: 1em 0; }
td, th { padding: 0.25em 0.75em; border-bottom: 1px solid rgba(128, 128, 128, 0.4); vertical-align: top; }
footer { margin-top: 2em; text-align: end; font-size: 0.9em; }
footer p { text-indent: 0; }
@media (max-width: 40em) {
  main { width: auto; margin: 0; }
  blockquote.epigraph { margin-left: 1em; }
}
@media print {
  :root { --page-background: #fff; --page-text: #000; --link: #000; --link-visited: #000; }
  main { width: auto; max-width: none; margin: 0; padding: 0; }
  nav.toc { break-after: page; }
  h1, h2 { break-after: avoid; }
  p, li, tr, blockquote { break-inside: avoid; }
  .table-scroll { overflow: visible; }
  a[href^="http"]::after { content: " (" attr(href) ")"; font-size: 0.85em; }
})css";

} // namespace

QString FontStack(const QString &fontName) {
    QString fallback;
    if (NameHasAny(fontName, {"mono", "courier", "consol", "code", "fixed", "terminal"}))
        fallback = QStringLiteral("ui-monospace, \"DejaVu Sans Mono\", Menlo, Consolas, monospace");
    else if (NameHasAny(fontName, {"serif", "times", "georgia", "garamond", "book", "roman",
                                   "palatino", "cambria"}) &&
             !NameHasAny(fontName, {"sans"}))
        fallback = QStringLiteral("Georgia, \"Times New Roman\", \"DejaVu Serif\", serif");
    else
        fallback = QStringLiteral("system-ui, -apple-system, \"Segoe UI\", Roboto, \"Noto Sans\", "
                                  "\"Helvetica Neue\", Arial, sans-serif");
    const QString name = fontName.trimmed();
    return name.isEmpty() ? fallback : CssString(name) + QStringLiteral(", ") + fallback;
}

QStringList ModernStyleSheet(const ConversionOptions &options) {
    return CustomProperties(options) + QString::fromUtf8(FixedRules).split(u'\n');
}

} // namespace quillmar
