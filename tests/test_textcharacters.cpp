// SPDX-License-Identifier: GPL-3.0-or-later
// The statistics' character count of a whole text, taken in one pass, against
// the count of its lines one by one.
#include "engine/textcharacters.h"
#include "platform/characters.h"
#include "platform/lineindex.h"

#include <QTest>

using namespace quillmar;

namespace {

// The count line by line, as the lines of a run see the text.
qint64 CountOfLines(const QString &text) {
    const LineStarts lines(text);
    qint64 characters = 0;
    for (qsizetype i = 0; i < lines.size(); ++i)
        characters += CharacterCount(lines[i]);
    return characters;
}

const QString Pair = QStringLiteral("\U0001F600");
const QChar High(0xD83D);
const QChar Low(0xDE00);

// Text of `units` code units of letters, then `tail`.
QString Filled(qsizetype units, const QString &tail) {
    return QString(units, u'a') + tail;
}

} // namespace

class TestTextCharacters : public QObject {
    Q_OBJECT

private slots:
    void countsAsTheLinesDo_data();
    void countsAsTheLinesDo();
    void paceIsCalledForALargeText();
};

void TestTextCharacters::countsAsTheLinesDo_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("expected");
    QTest::newRow("empty") << QString() << qint64(0);
    QTest::newRow("no break") << QStringLiteral("abc") << qint64(3);
    QTest::newRow("every kind of break") << QStringLiteral("ab\r\ncd\ref\ngh\n\r\r\n") << qint64(8);
    QTest::newRow("pairs count once") << Pair + QStringLiteral("x\n") + Pair + Pair << qint64(4);
    QTest::newRow("lone surrogates count each")
        << QString(Low) + QStringLiteral("a") + QString(High) << qint64(3);
    QTest::newRow("a break between high and low is no pair")
        << QString(High) + QStringLiteral("\r\n") + QString(Low) << qint64(2);
    // Pieces of 64 Ki units: a pair across a piece's edge is still one character.
    QTest::newRow("pair across a piece edge")
        << Filled(65535, Pair + QStringLiteral("\n")) << qint64(65536);
    QTest::newRow("high surrogate ending a piece before a break")
        << Filled(65535, QString(High) + QStringLiteral("\r\n") + QString(Low)) << qint64(65537);
    QTest::newRow("breaks in the eight-unit tail")
        << Filled(70000, QStringLiteral("\r\n\n\rz")) << qint64(70001);
}

void TestTextCharacters::countsAsTheLinesDo() {
    QFETCH(QString, text);
    QFETCH(qint64, expected);
    QCOMPARE(CountOfLines(text), expected);
    QCOMPARE(CharactersOutsideLineBreaks(text), expected);
}

void TestTextCharacters::paceIsCalledForALargeText() {
    const QString text = Filled(1 << 20, QStringLiteral("\n"));
    int paced = 0;
    QCOMPARE(CharactersOutsideLineBreaks(text, [&paced] { ++paced; }), qint64(1 << 20));
    QVERIFY(paced >= 16);
}

QTEST_GUILESS_MAIN(TestTextCharacters)
#include "test_textcharacters.moc"
