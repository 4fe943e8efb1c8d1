// SPDX-License-Identifier: GPL-3.0-or-later
// What the modern page makes of characters no page may hold: nroff overstrike
// read as a terminal shows it, every other control and noncharacter shown by
// a visible symbol, and text in Normalization Form C.
#include "engine/moderntext.h"
#include "engine/visibletext.h"

#include <QTest>

using namespace quillmar;

class TestVisibleText : public QObject {
    Q_OBJECT

private slots:
    void overstrike_data();
    void overstrike();
    void controlsShown_data();
    void controlsShown();
    void visibleText_data();
    void visibleText();
};

void TestVisibleText::overstrike_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    QTest::newRow("nominal: bold by overstrike") << "N\bNA\bAM\bME\bE"
                                                 << "NAME";
    QTest::newRow("underlined by overstrike") << "_\bf_\bi_\bl_\be"
                                              << "file";
    QTest::newRow("underline after the letter") << "f\b_i\b_"
                                                << "fi";
    QTest::newRow("struck twice, bold") << "B\bB\bB old"
                                        << "B old";
    QTest::newRow("other letter struck over") << "fl\bflechettes"
                                              << "fflechettes";
    QTest::newRow("lone backspace at the start stays") << "\bx"
                                                       << "\bx";
    QTest::newRow("backspace before a line end stays") << "a\b\nb"
                                                       << "a\b\nb";
    QTest::newRow("backspace after a line end stays") << "a\n\bb"
                                                      << "a\n\bb";
    QTest::newRow("backspace at the end stays") << "ab\b"
                                                << "ab\b";
    QTest::newRow("character outside the BMP struck bold")
        << QStringLiteral("\U0001D400\b\U0001D400!") << QStringLiteral("\U0001D400!");
    QTest::newRow("decomposed accent composed (Form C)")
        << QStringLiteral("e\u0301t\u00E9") << QStringLiteral("\u00E9t\u00E9");
    QTest::newRow("text without either unchanged") << "plain text"
                                                   << "plain text";
    // Cyrillic, punctuation and CJK alone are read in place, not normalised.
    QTest::newRow("Cyrillic with its breve composed")
        << QStringLiteral("\u0438\u0306 \u2014 \u4E2D") << QStringLiteral("\u0439 \u2014 \u4E2D");
    QTest::newRow("Cyrillic, quotes and ideographs in Form C unchanged")
        << QStringLiteral("\u00AB\u0439\u0451\u00BB \u201C\u4E2D\u201D")
        << QStringLiteral("\u00AB\u0439\u0451\u00BB \u201C\u4E2D\u201D");
    QTest::newRow("en quad and Greek question mark replaced (Form C)")
        << QStringLiteral("a\u2000b\u037E") << QStringLiteral("a\u2002b;");
    const QString marks =
        QStringLiteral("e\u0301\u0323 \u0418\u0306\u4E00\u0301\u03B1\u0301").repeated(500);
    QTest::newRow("long line composed piece by piece as if whole")
        << marks << marks.normalized(QString::NormalizationForm_C);
}

void TestVisibleText::overstrike() {
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QCOMPARE(ShownOrSame(text), shown);
}

void TestVisibleText::controlsShown_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("escaped");
    QTest::newRow("nominal: markup characters") << "<a & \"b\">"
                                                << "&lt;a &amp; &quot;b&quot;&gt;";
    QTest::newRow("tab stays") << "a\tb"
                               << "a\tb";
    QTest::newRow("lone backspace as its symbol") << "\bx" << QStringLiteral("\u2408x");
    QTest::newRow("escape and form feed as their symbols")
        << "\x1b[1m\f" << QStringLiteral("\u241B[1m\u240C");
    QTest::newRow("NUL and DEL as their symbols")
        << QString(QChar(0)) + QChar(0x7F) << QStringLiteral("\u2400\u2421");
    QTest::newRow("C1 control as the replacement character")
        << QStringLiteral("a\u0093b") << QStringLiteral("a\uFFFDb");
    QTest::newRow("noncharacters as the replacement character")
        << QStringLiteral("\uFDD0\uFFFE\U0001FFFF") << QStringLiteral("\uFFFD\uFFFD\uFFFD");
    QTest::newRow("lone surrogates as the replacement character")
        << QString(QChar(0xD800)) + u'x' + QChar(0xDC00) << QStringLiteral("\uFFFDx\uFFFD");
    QTest::newRow("surrogate pair kept")
        << QStringLiteral("\U0001F600") << QStringLiteral("\U0001F600");
}

void TestVisibleText::controlsShown() {
    QFETCH(QString, text);
    QFETCH(QString, escaped);
    QCOMPARE(EscapeHtml(text), escaped);
}

void TestVisibleText::visibleText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("visible");
    QTest::newRow("nominal: a word") << " a " << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("no-break spaces and spaces") << QStringLiteral("\u00A0 \u00A0\u00A0") << false;
    QTest::newRow("other spaces and a zero-width space")
        << QStringLiteral("\u2003\u3000\u200B\t") << false;
    QTest::newRow("a dash among no-break spaces") << QStringLiteral("\u00A0-\u00A0") << true;
}

void TestVisibleText::visibleText() {
    QFETCH(QString, text);
    QFETCH(bool, visible);
    QCOMPARE(HoldsVisibleText(text), visible);
}

QTEST_GUILESS_MAIN(TestVisibleText)
#include "test_visibletext.moc"
