// SPDX-License-Identifier: GPL-3.0-or-later
// The one-scan decision that a line is plain, which lets it skip the address
// search, the compression of blanks and the disarming of active content: a
// line with anything those steps would act on is never judged plain, wherever
// in the line it stands, and a plain line is one those steps leave alone.
#include "engine/activecontent.h"
#include "engine/inlinetext.h"
#include "engine/links.h"
#include "engine/plaintext.h"

#include <QTest>

using namespace quillmar;

class TestPlainText : public QObject {
    Q_OBJECT

private slots:
    void plainDecision_data();
    void plainDecision();
};

namespace {

// Words of `length` units: letters, digits, punctuation and single spaces.
QString Words(qsizetype length) {
    const QString pattern = QStringLiteral("Ab9 cd, ef. gh; (ij) k!l?m-n_o=p+q*r#s%t$u@v");
    QString text;
    while (text.size() < length)
        text += pattern;
    return text.left(length);
}

void AddTriggerRows(const char *name, const QString &trigger) {
    // Short lines are read unit by unit, long ones eight units at once, with
    // their end read apart: each length puts the trigger in a different place.
    for (const qsizetype length : {3, 7, 8, 9, 15, 16, 17, 40, 41}) {
        const QString words = Words(length);
        const QString start = trigger + words;
        const QString end = words + trigger;
        QString middle = words;
        middle.insert(length / 2, trigger);
        QTest::addRow("%s at the start, %lld units", name, static_cast<long long>(length))
            << start << false;
        QTest::addRow("%s in the middle, %lld units", name, static_cast<long long>(length))
            << middle << false;
        QTest::addRow("%s at the end, %lld units", name, static_cast<long long>(length))
            << end << false;
    }
}

} // namespace

void TestPlainText::plainDecision_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("plain");
    QTest::newRow("nominal: words of a sentence")
        << QStringLiteral("The quick brown fox jumps over the lazy dog.") << true;
    QTest::newRow("empty line") << QString() << true;
    QTest::newRow("one space") << QStringLiteral(" ") << true;
    QTest::newRow("single spaces at both ends, long") << (u' ' + Words(30) + u' ') << true;
    QTest::newRow("every printable ASCII unit but the triggers")
        << QStringLiteral("!\"#$%'()*+,-./0123456789;=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`"
                          "abcdefghijklmnopqrstuvwxyz{|}~")
        << true;
    QTest::newRow("slashes without a colon")
        << QStringLiteral("either/or and a//b www.x.org") << true;
    for (const qsizetype length : {1, 7, 8, 9, 16, 17, 63})
        QTest::addRow("words alone, %lld units", static_cast<long long>(length))
            << Words(length) << true;

    AddTriggerRows("colon", QStringLiteral(":"));
    AddTriggerRows("scheme separator", QStringLiteral("http://x.org"));
    AddTriggerRows("less-than sign", QStringLiteral("<"));
    AddTriggerRows("script tag", QStringLiteral("<script>"));
    AddTriggerRows("ampersand", QStringLiteral("&"));
    AddTriggerRows("tab", QStringLiteral("\t"));
    AddTriggerRows("double space", QStringLiteral("  "));
    AddTriggerRows("no-break space", QString(QChar(0x00A0)));
    AddTriggerRows("letter outside ASCII", QStringLiteral("\u00E9"));
    AddTriggerRows("surrogate pair", QStringLiteral("\U0001F600"));
    AddTriggerRows("line feed", QStringLiteral("\n"));
    AddTriggerRows("control character", QString(QChar(0x0001)));
    AddTriggerRows("delete", QString(QChar(0x007F)));
    AddTriggerRows("null", QString(QChar(0x0000)));
}

void TestPlainText::plainDecision() {
    QFETCH(QString, text);
    QFETCH(bool, plain);
    QCOMPARE(IsPlainText(text), plain);
    if (!plain)
        return;
    // What makes skipping the steps safe: each leaves a plain line as it is.
    QVERIFY(!HasSchemeSeparator(text));
    QString compressed = text;
    CompressBlanks(compressed);
    QCOMPARE(compressed, text);
    QString disarmed = text;
    DisarmActiveContent(disarmed);
    QCOMPARE(disarmed, text);
}

QTEST_GUILESS_MAIN(TestPlainText)
#include "test_plaintext.moc"
