// SPDX-License-Identifier: GPL-3.0-or-later
// Markup written in a text keeps its effect on the classic page; what could
// run in the reader's browser is written as text. The tables hold the forms
// an attacker would try and the markup that must stay exactly as written.
#include "engine/activecontent.h"
#include "engine/activemarkup.h"

#include <QTest>

using namespace quillmar;

// Compares strings before and after a call to check that markup able to run something is escaped
// and other markup stays as written. Each _data function fills a table, and the test of the same
// name without that suffix runs once per row, fetching the columns by their names.
// DisarmActiveContent edits its argument in place, while TitleElementText,
// DecodeCharacterReferences and HasActiveScheme return their answers. The tests share no state, so
// each can run alone.
class TestActiveContent : public QObject {
    Q_OBJECT

private slots:
    void activeMarkupWrittenAsText_data();
    void activeMarkupWrittenAsText();
    void harmlessMarkupKept_data();
    void harmlessMarkupKept();
    void markupBeforeTheStartIsKept();
    void unchangedMarkupIsNotCopied();
    void titleCannotEndEarly_data();
    void titleCannotEndEarly();
    void characterReferencesDecoded_data();
    void characterReferencesDecoded();
    void activeSchemes_data();
    void activeSchemes();
};

// The exact result is given, so escaping too much fails just as escaping too little does. In a
// refused tag each < and > is escaped, those inside quoted values too, while quotes, blanks and
// letter case stay. When a tag is refused for an attribute, its end tag is left alone, as in the
// form and button rows.
void TestActiveContent::activeMarkupWrittenAsText_data() {
    QTest::addColumn<QString>("markup");
    QTest::addColumn<QString>("expected");
    // fromUtf16 without a length reads up to the terminating null, so no row can hold a null
    // character.
    const auto row = [](const char *name, const char16_t *markup, const char16_t *expected) {
        QTest::newRow(name) << QString::fromUtf16(markup) << QString::fromUtf16(expected);
    };
    // Elements.
    row("script element, its content left as text", u"a <script>alert(1)</script> b",
        u"a &lt;script&gt;alert(1)&lt;/script&gt; b");
    row("script in mixed case", u"<ScRiPt>alert(1)</sCrIpT>",
        u"&lt;ScRiPt&gt;alert(1)&lt;/sCrIpT&gt;");
    row("blanks, tabs and line breaks inside the tag",
        u"<script\t\n type=\"text/javascript\" >x</script\f>",
        u"&lt;script\t\n type=\"text/javascript\" &gt;x&lt;/script\f&gt;");
    row("script with a source", u"<script src=//example.org/x.js></script>",
        u"&lt;script src=//example.org/x.js&gt;&lt;/script&gt;");
    row("iframe", u"<iframe src=\"http://example.org/\"></iframe>",
        u"&lt;iframe src=\"http://example.org/\"&gt;&lt;/iframe&gt;");
    row("object and embed", u"<object data=x.swf></object><embed src=x.swf>",
        u"&lt;object data=x.swf&gt;&lt;/object&gt;&lt;embed src=x.swf&gt;");
    row("base", u"<base href=\"http://example.org/\">",
        u"&lt;base href=\"http://example.org/\"&gt;");
    row("meta refresh", u"<meta http-equiv=\"refresh\" content=\"0;url=http://example.org/\">",
        u"&lt;meta http-equiv=\"refresh\" content=\"0;url=http://example.org/\"&gt;");
    row("any meta", u"<META charset=utf-7>", u"&lt;META charset=utf-7&gt;");
    row("frameset", u"<frameset><frame src=x></frameset>",
        u"&lt;frameset&gt;&lt;frame src=x&gt;&lt;/frameset&gt;");
    row("style element, read as raw text by a browser", u"<style>p{}</style>",
        u"&lt;style&gt;p{}&lt;/style&gt;");
    // The img is read as one tag whose title value holds the rest, and is kept. That works only
    // because the textarea opener is escaped: in a live textarea a browser looks for the end tag
    // alone, finds it inside the value, and the second img with its handler becomes real.
    row("textarea hiding its end in a value",
        u"<textarea><img title=\"</textarea><img src=x onerror=alert(1)>\"></textarea>",
        u"&lt;textarea&gt;<img title=\"</textarea><img src=x onerror=alert(1)>\">"
        u"&lt;/textarea&gt;");
    row("title in the body", u"</title><b>x</b>", u"&lt;/title&gt;<b>x</b>");
    // Both change how later markup is read: noscript content is raw text when scripting is on, and
    // nothing ends the text of plaintext.
    row("noscript and plaintext", u"<noscript>x</noscript><plaintext>",
        u"&lt;noscript&gt;x&lt;/noscript&gt;&lt;plaintext&gt;");
    // Attributes.
    row("event handler, unquoted", u"<img src=x onerror=alert(1)>",
        u"&lt;img src=x onerror=alert(1)&gt;");
    row("event handler in capitals", u"<IMG SRC=x ONERROR=alert(1)>",
        u"&lt;IMG SRC=x ONERROR=alert(1)&gt;");
    // HTML lets a slash separate attributes, so the tag is svg and the attribute onload. Splitting
    // at blanks alone would see one tag named svg/onload.
    row("slash instead of a blank", u"<svg/onload=alert(1)>", u"&lt;svg/onload=alert(1)&gt;");
    row("handler right after a quoted value", u"<a href=\"x\"onclick=\"alert(1)\">y</a>",
        u"&lt;a href=\"x\"onclick=\"alert(1)\"&gt;y</a>");
    row("handler in single quotes", u"<b onmouseover='alert(1)'>x</b>",
        u"&lt;b onmouseover='alert(1)'&gt;x</b>");
    row("handler without a value", u"<input autofocus onfocus>",
        u"&lt;input autofocus onfocus&gt;");
    // If quotes were ignored, the tag would end at the > in alt and the handler would pass for
    // plain text after it.
    row("> inside a quoted value does not end the tag", u"<img alt=\">\" src=x onerror=alert(1)>",
        u"&lt;img alt=\"&gt;\" src=x onerror=alert(1)&gt;");
    row("> in single quotes", u"<img alt='a>b' onerror=alert(1)>",
        u"&lt;img alt='a&gt;b' onerror=alert(1)&gt;");
    // A quote inside an unquoted value opens nothing: the value is x" and the blank ends it. Taken
    // as an opening quote, it would hide onerror inside a value.
    row("quote inside an unquoted value", u"<img src=x\" onerror=alert(1)>",
        u"&lt;img src=x\" onerror=alert(1)&gt;");
    row("form action", u"<form action=\"http://example.org/\"><input name=q></form>",
        u"&lt;form action=\"http://example.org/\"&gt;<input name=q></form>");
    row("button form action", u"<button formaction=x>go</button>",
        u"&lt;button formaction=x&gt;go</button>");
    // A CSS comment splits the word, so a search of the value as written would not find
    // expression.
    row("style with expression", u"<div style=\"width: expr/**/ession(alert(1))\">x</div>",
        u"&lt;div style=\"width: expr/**/ession(alert(1))\"&gt;x</div>");
    // Reference 106 is j. A browser decodes references in an attribute before CSS reads it, so the
    // url begins with javascript.
    row("style with a script address",
        u"<div style=\"background:url(&#106;avascript:alert(1))\">x</div>",
        u"&lt;div style=\"background:url(&#106;avascript:alert(1))\"&gt;x</div>");
    row("animation that sets a handler",
        u"<svg><set attributeName=\" onclick\" to=alert(1) /></svg>",
        u"<svg>&lt;set attributeName=\" onclick\" to=alert(1) /&gt;</svg>");
    // values is a list split at semicolons. The first item is a web address, so a check of the
    // value's start alone would miss the second.
    row("animation that sets a script address",
        u"<animate attributeName=href values=\"http://a/;javascript:alert(1)\"/>",
        u"&lt;animate attributeName=href values=\"http://a/;javascript:alert(1)\"/&gt;");
    // Addresses.
    row("javascript address", u"<a href=\"javascript:alert(1)\">x</a>",
        u"&lt;a href=\"javascript:alert(1)\"&gt;x</a>");
    row("scheme in mixed case after blanks and controls",
        u"<a href=\" \x01\tJaVaScRiPt:alert(1)\">x</a>",
        u"&lt;a href=\" \x01\tJaVaScRiPt:alert(1)\"&gt;x</a>");
    row("hexadecimal reference in the scheme", u"<a href=\"jav&#x61;script:alert(1)\">",
        u"&lt;a href=\"jav&#x61;script:alert(1)\"&gt;");
    // The number ends at the letter a, which is no decimal digit, so 106 gives j and avascript
    // follows.
    row("decimal reference without semicolon", u"<a href=\"&#106avascript:alert(1)\">",
        u"&lt;a href=\"&#106avascript:alert(1)\"&gt;");
    row("reference with leading zeros", u"<a href=&#0000106;avascript:alert(1)>",
        u"&lt;a href=&#0000106;avascript:alert(1)&gt;");
    // The reference decodes to a tab, and browsers drop tabs and line breaks anywhere in an
    // address, so java and script join.
    row("named tab inside the scheme", u"<a href=\"java&Tab;script:alert(1)\">",
        u"&lt;a href=\"java&Tab;script:alert(1)\"&gt;");
    row("tab and line feed inside the scheme", u"<a href=\"java\tscr\nipt:alert(1)\">",
        u"&lt;a href=\"java\tscr\nipt:alert(1)\"&gt;");
    row("named colon", u"<a href=javascript&colon;alert(1)>",
        u"&lt;a href=javascript&colon;alert(1)&gt;");
    row("vbscript, unquoted", u"<a href=vbscript:msgbox(1)>x</a>",
        u"&lt;a href=vbscript:msgbox(1)&gt;x</a>");
    row("data address in src", u"<img src=\"data:image/svg+xml,x\">",
        u"&lt;img src=\"data:image/svg+xml,x\"&gt;");
    row("xlink:href", u"<svg><a xlink:href=\"javascript:alert(1)\">x</a></svg>",
        u"<svg>&lt;a xlink:href=\"javascript:alert(1)\"&gt;x</a></svg>");
    // The value is a list split at commas, and each item has an address of its own: a.png is fine,
    // the second is not.
    row("srcset item", u"<img srcset=\"a.png 1x, javascript:alert(1) 2x\">",
        u"&lt;img srcset=\"a.png 1x, javascript:alert(1) 2x\"&gt;");
    row("a link written around a handler",
        u"<a href=\"http://x\"onmouseover=\"alert(1)\">http://x</a>",
        u"&lt;a href=\"http://x\"onmouseover=\"alert(1)\"&gt;http://x</a>");
    // What a browser reads on past the end of the line.
    row("script tag left open", u"text <script", u"text &lt;script");
    // No name or attribute here is refused. The missing > and the open quote are the reason:
    // following lines would be read into title.
    row("harmless tag left open", u"<a href=\"http://x\" title=\"y",
        u"&lt;a href=\"http://x\" title=\"y");
    row("tag left open after its name", u"<img src=x", u"&lt;img src=x");
    // The quote after title never closes, so the > of the b tag does not end the img and
    // everything from the img on is escaped.
    row("open tag with tags after it", u"<img title=\"a <b>c</b>",
        u"&lt;img title=\"a &lt;b&gt;c&lt;/b&gt;");
    row("end tag opener at the end", u"x </", u"x &lt;/");
    row("declaration left open", u"<!DOCTYPE x", u"&lt;!DOCTYPE x");
    row("comment left open", u"<!-- a <b>", u"&lt;!-- a &lt;b&gt;");
    // The same two characters stay when more text follows them, as in the arrow row of
    // harmlessMarkupKept_data.
    row("\"<\" before a final hyphen", u"arrow <-", u"arrow &lt;-");
    row("declaration opener before a final hyphen", u"<!-", u"&lt;!-");
    // Comments and other constructs.
    row("comment ends and a script follows", u"<!-- x --><script>", u"<!-- x -->&lt;script&gt;");
    // Quotes mean nothing in a comment, so it ends inside the supposed title value and the img
    // after it is live. What follows the img is plain text and stays.
    row("comment ended inside what looks like a value",
        u"<!-- <a title=\"--><img src=x onerror=alert(1)>\"> -->",
        u"<!-- <a title=\"-->&lt;img src=x onerror=alert(1)&gt;\"> -->");
    row("abrupt comment", u"<!--><script>", u"<!-->&lt;script&gt;");
    row("comment ended with --!>", u"<!-- a --!><script>", u"<!-- a --!>&lt;script&gt;");
    // HTML reads this opener as a comment that ends at the first >, so the quoted value does not
    // shield the img.
    row("processing instruction ends at the first >", u"<?x a=\"?><img src=x onerror=alert(1)>\"?>",
        u"<?x a=\"?>&lt;img src=x onerror=alert(1)&gt;\"?>");
    row("CDATA section, text inside SVG", u"<svg><![CDATA[><img src=x onerror=alert(1)>]]></svg>",
        u"<svg>&lt;![CDATA[&gt;&lt;img src=x onerror=alert(1)&gt;]]></svg>");
    // A tag name runs on to a blank, a slash or >, so the first tag is named scr<script. Deleting
    // the inner tag would join scr and ipt into a new script tag; escaping keeps them apart. The >
    // after ipt belongs to no tag and stays.
    row("tag name holding a tag", u"<scr<script>ipt>alert(1)</scr</script>ipt>",
        u"&lt;scr&lt;script&gt;ipt>alert(1)&lt;/scr&lt;/script&gt;ipt>");
    row("script inside a harmless element", u"<b><i><script>x</script></i></b>",
        u"<b><i>&lt;script&gt;x&lt;/script&gt;</i></b>");
}

void TestActiveContent::activeMarkupWrittenAsText() {
    QFETCH(QString, markup);
    QFETCH(QString, expected);
    DisarmActiveContent(markup);
    QCOMPARE(markup, expected);
}

// Several rows are near misses of refused forms and catch a rule that matches too loosely.
void TestActiveContent::harmlessMarkupKept_data() {
    QTest::addColumn<QString>("markup");
    const auto row = [](const char *name, const char16_t *markup) {
        QTest::newRow(name) << QString::fromUtf16(markup);
    };
    row("no markup", u"Plain words, a < b and c > d.");
    row("bold and italic", u"<b>bold</b> and <I>italic</I>");
    row("web link", u"<a href=\"http://example.org/a?b=1&amp;c=2\">link</a>");
    row("mail link and anchor", u"<a href=\"mailto:me@example.org\">m</a><a href=#top>t</a>");
    row("image", u"<img src=\"pic.png\" alt=\"x\">");
    row("table", u"<table border=1 width=80%><tr><td valign=top>a</td></tr></table>");
    row("harmless style", u"<span style=\"color: red; font-weight: bold\">x</span>");
    // The comment is closed, so the script inside it stays; with no end, as in the row "comment
    // left open", all of it would be escaped.
    row("comment", u"<!-- a <script> in a comment is inert -->");
    row("empty comments", u"<!----> <!--->x");
    row("self-closing tags", u"<br/> <hr /> <img src=a.png/>");
    row("unknown words in brackets", u"<admindir>/lock, <year>, <name of author>");
    // The words after one are attributes without values. An address attribute with no value has no
    // scheme to judge.
    row("valueless attributes named like URL attributes",
        u"<one line to give the program's name and a brief idea of what it does.>");
    // The path ends in metadata:, but the scheme is what stands before the first colon, here http.
    row("data: after the start of an address", u"<a href=\"http://x/metadata:1\">x</a>");
    row("a scheme only javascript contains", u"<a href=\"notjavascript:x\">x</a>");
    row("on inside a value", u"<a title=\"onclick=alert(1)\" href=\"http://x/\">x</a>");
    row("escaped tags are text", u"&lt;script&gt;alert(1)&lt;/script&gt;");
    row("arrow inside the line", u"x <- y -> z");
    // HTML takes a leading = as part of the attribute name, so the name is =onerror and a browser
    // sees no handler.
    row("a name beginning with = is no handler", u"<img =onerror=alert(1) src=x>");
    row("SVG drawing", u"<svg width=10><circle r=5 /></svg>");
    row("value holding markup", u"<img title=\"</textarea><b>\" src=x>");
    // An HTML parser drops an end tag without a name, whereas an end tag opener at the end of the
    // text is escaped.
    row("empty end tag", u"a</>b");
}

void TestActiveContent::harmlessMarkupKept() {
    QFETCH(QString, markup);
    // The call edits its argument, so a copy is passed and markup stays as the expected value.
    QString disarmed = markup;
    DisarmActiveContent(disarmed);
    QCOMPARE(disarmed, markup);
}

void TestActiveContent::markupBeforeTheStartIsKept() {
    // The page's own markup before the text: an open anchor tag stays open.
    QString markup = QStringLiteral("<a name=\"1\"><H2><script>x");
    // The anchor takes 12 characters and the H2 tag 4, so index 16 is the < of script. Change the
    // number along with the prefix.
    DisarmActiveContent(markup, 16);
    QCOMPARE(markup, QStringLiteral("<a name=\"1\"><H2>&lt;script&gt;x"));
}

// The promise that keeps long lines cheap: nothing to change, no copy made.
void TestActiveContent::unchangedMarkupIsNotCopied() {
    QString markup = QStringLiteral("<b>bold</b> ").repeated(1000);
    // constData does not detach, so this is the address of the buffer the string holds. Comparing
    // addresses below catches a rewrite with equal content, which comparing the 12,000 characters
    // would not.
    const QChar *before = markup.constData();
    DisarmActiveContent(markup);
    QCOMPARE(markup.constData(), before);
}

// Inside a title element a browser recognises only that element's end tag. Escaping the < of each
// such end tag is therefore enough, and other tags stay raw.
void TestActiveContent::titleCannotEndEarly_data() {
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("expected");
    QTest::newRow("script after an end of the title")
        << QStringLiteral("Title </title><script>alert(1)</script>")
        << QStringLiteral("Title &lt;/title><script>alert(1)</script>");
    QTest::newRow("end of a table cell is inert there")
        << QStringLiteral("Title </td><script>alert(1)</script>")
        << QStringLiteral("Title </td><script>alert(1)</script>");
    QTest::newRow("any case, several times")
        << QStringLiteral("a</TITLE >b</tItLe/c") << QStringLiteral("a&lt;/TITLE >b&lt;/tItLe/c");
    // There is no > yet, but whatever the page writes next could complete the end tag.
    QTest::newRow("end at the end of the title")
        << QStringLiteral("a</title") << QStringLiteral("a&lt;/title");
    QTest::newRow("plain title") << QStringLiteral("Chapter <1>") << QStringLiteral("Chapter <1>");
}

void TestActiveContent::titleCannotEndEarly() {
    QFETCH(QString, title);
    QFETCH(QString, expected);
    QCOMPARE(TitleElementText(title), expected);
}

void TestActiveContent::characterReferencesDecoded_data() {
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("expected");
    QTest::newRow("none") << QStringLiteral("abc") << QStringLiteral("abc");
    QTest::newRow("decimal and hexadecimal")
        << QStringLiteral("&#106;&#X61;&#x76") << QStringLiteral("jav");
    // One reference can give two characters: fjlig becomes f and j.
    QTest::newRow("named ASCII references")
        << QStringLiteral("a&Tab;b&NewLine;c&colon;&lpar;&fjlig;") << QStringLiteral("a\tb\nc:(fj");
    // Named references need their semicolon here, unlike numeric ones such as the last in the row
    // of decimal and hexadecimal forms.
    QTest::newRow("unknown or unterminated names stay")
        << QStringLiteral("&nosuch; &colon &amp") << QStringLiteral("&nosuch; &colon &amp");
    // Each of the four gives one U+FFFD. 99999999999 does not fit in 32 bits, so a sum that
    // wrapped round could land on an ordinary character.
    QTest::newRow("null, surrogate and too large become a replacement")
        << QStringLiteral("&#0;&#xD800;&#99999999999;&#x80;") << QString(4, QChar(0xFFFD));
    QTest::newRow("& without a reference")
        << QStringLiteral("a & b &#;") << QStringLiteral("a & b &#;");
}

void TestActiveContent::characterReferencesDecoded() {
    QFETCH(QString, value);
    QFETCH(QString, expected);
    QCOMPARE(DecodeCharacterReferences(value), expected);
}

void TestActiveContent::activeSchemes_data() {
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("active");
    QTest::newRow("javascript") << QStringLiteral("javascript:x") << true;
    QTest::newRow("after controls and spaces") << QStringLiteral("\x01\x1f JavaScript:x") << true;
    QTest::newRow("tabs inside") << QStringLiteral("java\tscript:x") << true;
    QTest::newRow("vbscript") << QStringLiteral("VBScript:x") << true;
    QTest::newRow("data") << QStringLiteral("data:text/html,x") << true;
    QTest::newRow("web address") << QStringLiteral("http://example.org/javascript:x") << false;
    QTest::newRow("relative") << QStringLiteral("javascript.html") << false;
    // Browsers strip only characters up to U+0020 before a scheme. QString::trimmed would remove
    // U+00A0 too and make this address look active.
    QTest::newRow("no-break space before the scheme")
        << QString(QChar(0xA0)) + QStringLiteral("javascript:x") << false;
    QTest::newRow("longer scheme") << QStringLiteral("javascripts:x") << false;
}

void TestActiveContent::activeSchemes() {
    QFETCH(QString, address);
    QFETCH(bool, active);
    QCOMPARE(HasActiveScheme(address), active);
}

// A QCoreApplication is enough, so no display is needed. The moc include must stay because the
// Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestActiveContent)
#include "test_activecontent.moc"
