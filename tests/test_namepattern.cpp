// SPDX-License-Identifier: GPL-3.0-or-later
// The names a command-line pattern part matches, and the name it stands for
// when it has no wildcards.
#include "platform/namepattern.h"

#include <QTest>

using namespace quillmar;

// Checks two answers of NamePattern: whether a pattern matches a name, and which name a pattern
// without wildcards stands for. The slots ending in _data fill a table of cases, and Qt Test runs
// the slot of the same name once per row, where QFETCH reads the columns by name. The cases share
// no state, so a new one is just another row.
class TestNamePattern : public QObject {
    Q_OBJECT

private slots:
    void matches_data();
    void matches();
    void literalText_data();
    void literalText();
};

void TestNamePattern::matches_data() {
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("matches");
    // The literals are UTF-8, so fromUtf8 keeps "äpfel" and the emoji whole. The C++ compiler
    // halves the backslashes first: "a\\*b.txt" reaches NamePattern as a\*b.txt.
    const auto row = [](const char *tag, const char *pattern, const char *name, bool matches) {
        QTest::newRow(tag) << QString::fromUtf8(pattern) << QString::fromUtf8(name) << matches;
    };
    row("star matches any characters", "a*b.txt", "aYYb.txt", true);
    row("star matches none", "a*b.txt", "ab.txt", true);
    row("star matches a star", "a*b.txt", "a*b.txt", true);
    row("question mark matches one character", "a?b.txt", "aXb.txt", true);
    row("question mark matches no more than one", "a?b.txt", "aYYb.txt", false);
    row("question mark matches no less than one", "a?b.txt", "ab.txt", false);
    row("escaped star matches a star", "a\\*b.txt", "a*b.txt", true);
    row("escaped star matches no other character", "a\\*b.txt", "aXb.txt", false);
    row("escaped star matches no run", "a\\*b.txt", "aYYb.txt", false);
    row("escaped question mark matches a question mark", "a\\?b.txt", "a?b.txt", true);
    row("escaped question mark matches no other character", "a\\?b.txt", "aXb.txt", false);
    row("double backslash matches one backslash", "a\\\\b", "a\\b", true);
    row("double backslash matches not two", "a\\\\b", "a\\\\b", false);
    // The pattern is a\\*: its first backslash escapes the second, which leaves the star free as a
    // wildcard that takes xyz.
    row("double backslash then star is a wildcard", "a\\\\*", "a\\xyz", true);
    row("backslash before a letter is a backslash", "a\\b", "a\\b", true);
    row("backslash at the end is a backslash", "a\\", "a\\", true);
    row("brackets are no character class", "a[12].txt", "a[12].txt", true);
    row("brackets match only themselves", "a[12].txt", "a1.txt", false);
    row("letters match in either case", "NOTES.TXT", "notes.txt", true);
    row("escaped wildcard next to a wildcard", "*\\**", "x*y", true);
    row("escaped wildcard next to a wildcard needs the star", "*\\**", "xy", false);
    row("whole name, not a part", "b.txt", "ab.txt", false);
    row("star at the end", "notes*", "notes.old.txt", true);
    // After "a" the rest of the pattern fits the first ".txt" but leaves the second one over, so
    // the star has to grow to "a.txt".
    row("star goes back to a later place", "*.txt", "a.txt.txt", true);
    row("several stars", "*a*b*c*", "xxaxxbxxcxx", true);
    row("several stars out of order", "*a*b*c*", "cba", false);
    row("hidden names match a star", "*", ".profile", true);
    // In a QString this character is a pair of two QChars, so a matcher that steps by single
    // QChars would want two question marks here.
    row("question mark takes a character beyond the BMP", "?.txt", "\U0001F600.txt", true);
    row("case beyond ASCII", "ÄPFEL.txt", "äpfel.txt", true);
    row("empty pattern matches only the empty name", "", "a", false);
}

void TestNamePattern::matches() {
    QFETCH(QString, pattern);
    QFETCH(QString, name);
    QFETCH(bool, matches);
    QCOMPARE(NamePattern(pattern).Matches(name), matches);
}

void TestNamePattern::literalText_data() {
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<bool>("hasWildcards");
    QTest::addColumn<QString>("literal");
    QTest::newRow("plain name") << "notes.txt" << false << "notes.txt";
    // For rows with wildcards the literal column is a mere filler, as literalText() compares it
    // for patterns without wildcards alone.
    QTest::newRow("star") << "*.txt" << true << QString();
    QTest::newRow("question mark") << "a?b" << true << QString();
    QTest::newRow("escaped star") << "a\\*b.txt" << false << "a*b.txt";
    QTest::newRow("escaped question mark") << "a\\?b.txt" << false << "a?b.txt";
    QTest::newRow("double backslash") << "a\\\\b" << false << "a\\b";
    QTest::newRow("lone backslash stays") << "a\\b" << false << "a\\b";
}

void TestNamePattern::literalText() {
    QFETCH(QString, pattern);
    QFETCH(bool, hasWildcards);
    QFETCH(QString, literal);
    const NamePattern parsed(pattern);
    QCOMPARE(parsed.HasWildcards(), hasWildcards);
    if (!hasWildcards)
        QCOMPARE(parsed.LiteralText(), literal);
}

// No application object is created; the cases work on strings and need no event loop.
QTEST_APPLESS_MAIN(TestNamePattern)
#include "test_namepattern.moc"
