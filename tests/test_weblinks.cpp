// SPDX-License-Identifier: GPL-3.0-or-later
// Where the modern page's links begin and end: each rule of FindWebAddresses
// as a table of lines (with the lines around them) and the addresses found,
// each as its text in the line and the address the link goes to.
#include "engine/weblinks.h"

#include <QTest>

using namespace quillmar;

namespace {

// "text -> target" for each address, "text" alone when the two are the same.
QStringList Found(const QString &line, const QString &previous, const QString &next) {
    QStringList found;
    for (const WebAddress &address : FindWebAddresses(line, {previous, next})) {
        const QString text = line.sliced(address.begin, address.end - address.begin);
        found.append(text == address.target ? text
                                            : text + QStringLiteral(" -> ") + address.target);
    }
    return found;
}

} // namespace

class TestWebLinks : public QObject {
    Q_OBJECT

private slots:
    void addressEnds_data();
    void addressEnds();
};

void TestWebLinks::addressEnds_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("previous");
    QTest::addColumn<QString>("next");
    QTest::addColumn<QStringList>("found");
    const QString none;
    const auto row = [&](const char *name, const QString &line, const QStringList &found,
                         const QString &previous = {}, const QString &next = {}) {
        QTest::newRow(name) << line << previous << next << found;
    };
    row("nominal: an address between words", "see http://a.org/x now", {"http://a.org/x"});
    row("every scheme in any case", "HTTP://A.org https://b.org FTP://c.org/pub",
        {"HTTP://A.org", "https://b.org", "FTP://c.org/pub"});
    row("second address of the same scheme", "http://a.org or http://b.org",
        {"http://a.org", "http://b.org"});
    row("address ending the line", "at http://a.org/path", {"http://a.org/path"});
    row("address alone, end of the text", "http://a.org", {"http://a.org"});
    row("www. without a scheme", "visit www.example.com today",
        {"www.example.com -> http://www.example.com"});
    row("www. inside a word is no address", "nowww.example.com", {});
    row("scheme glued to a word is no address", "xhttp://a.org", {});
    row("trailing period", "See http://a.org/x.", {"http://a.org/x"});
    row("trailing comma, colon, semicolon", "http://a.org, http://b.org: http://c.org;",
        {"http://a.org", "http://b.org", "http://c.org"});
    row("trailing ! and ?", "http://a.org! http://b.org?", {"http://a.org", "http://b.org"});
    row("quotes around", "'http://a.org/' and \"http://b.org\"", {"http://a.org/", "http://b.org"});
    row("typographic quotes around", "\u201Chttp://a.org\u201D", {"http://a.org"});
    row("period inside stays", "http://a.org/a.b.c/index.html.", {"http://a.org/a.b.c/index.html"});
    row("unbalanced closing parenthesis", "(https://security.debian.org) .",
        {"https://security.debian.org"});
    row("balanced parentheses inside", "http://en.wikipedia.org/wiki/Foo_(bar)",
        {"http://en.wikipedia.org/wiki/Foo_(bar)"});
    row("balanced inside, one more outside", "(see http://a.org/Foo_(bar))",
        {"http://a.org/Foo_(bar)"});
    row("query string with parentheses", "http://a.org/q?x=(1)&y=2", {"http://a.org/q?x=(1)&y=2"});
    row("angle brackets stay outside", "<https://fsf.org/>", {"https://fsf.org/"});
    row("markdown link", "[docs](https://a.org/docs)", {"https://a.org/docs"});
    row("square bracket ends an address", "https://a.org/pull/342)]", {"https://a.org/pull/342"});
    row("scheme without a host is no address", "use http:// or https:// here", {});
    row("credentials are no address", "http://user:pass@example.com/ http://u@e.org", {});
    row("port kept", "http://localhost:8080/x", {"http://localhost:8080/x"});
    row("bad port is no address", "http://a.org:80x/", {});
    row("Cyrillic path", "http://ru.wikipedia.org/wiki/\u041C\u043E\u0441\u043A\u0432\u0430.",
        {"http://ru.wikipedia.org/wiki/\u041C\u043E\u0441\u043A\u0432\u0430"});
    row("IDN host",
        "\u043F\u0440\u0438\u043C\u0435\u0440.\u0440\u0444 at "
        "http://\u043F\u0440\u0438\u043C\u0435\u0440.\u0440\u0444/",
        {"http://\u043F\u0440\u0438\u043C\u0435\u0440.\u0440\u0444/"});
    row("cut after the scheme, rest on the next line", "Wrapped (https://",
        {"https:// -> https://www.pathname.com/fhs"}, none, "   www.pathname.com/fhs) and");
    row("rest of an address cut after the scheme", "   www.pathname.com/fhs) and",
        {"www.pathname.com/fhs -> https://www.pathname.com/fhs"}, "Wrapped (https://");
    row("cut after a slash, rest on the next line", "see http://a.org/docs/",
        {"http://a.org/docs/ -> http://a.org/docs/guide/index.html"}, none,
        "  guide/index.html for more");
    row("rest of an address cut after a slash", "  guide/index.html for more",
        {"guide/index.html -> http://a.org/docs/guide/index.html"}, "see http://a.org/docs/");
    row("a word after an address ending in a slash is no rest", "and then", {},
        "see http://a.org/docs/");
    row("address ending in a slash before a plain word", "see http://a.org/docs/",
        {"http://a.org/docs/"}, none, "and then");
    row("scheme alone before a plain word", "at http://", {}, none, "the end");
}

void TestWebLinks::addressEnds() {
    QFETCH(QString, line);
    QFETCH(QString, previous);
    QFETCH(QString, next);
    QFETCH(QStringList, found);
    QCOMPARE(Found(line, previous, next), found);
}

QTEST_GUILESS_MAIN(TestWebLinks)
#include "test_weblinks.moc"
