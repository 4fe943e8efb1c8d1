// SPDX-License-Identifier: GPL-3.0-or-later
// Telling binary files from text by their first kilobytes.

#include "platform/binarydetection.h"

#include <QFile>
#include <QTest>

using namespace quillmar;

// Hands the first bytes of files to LooksLikeBinary and compares its verdict with the expected
// one. The heads are mostly built by hand, one data row for each shape of text or binary content.
// Qt Test runs startsOfFiles once for each row that startsOfFiles_data adds, so a new case needs
// only a new row. realProgramFile does the same with bytes read from a real executable.
class TestBinaryDetection : public QObject {
    Q_OBJECT

private slots:
    void startsOfFiles_data();
    void startsOfFiles();
    void realProgramFile();
};

void TestBinaryDetection::startsOfFiles_data() {
    QTest::addColumn<QByteArray>("head");
    QTest::addColumn<bool>("binary");
    const QByteArray prose = "It was a dark and stormy night.\r\n\tThe rain fell.\f\n";
    QTest::newRow("nominal: plain ASCII prose") << prose << false;
    QTest::newRow("empty file") << QByteArray() << false;
    QTest::newRow("UTF-8 Cyrillic") << QStringLiteral("Привет, мир\n").toUtf8() << false;
    QTest::newRow("code page 866 bytes above 0x7F")
        << QByteArray("\x8F\xE0\xA8\xA2\xA5\xE2\r\n") << false;
    // Two ESC bytes and one 0x1A make 3 of 20 bytes, more than a tenth, so the row passes only if
    // not all of them count as controls.
    QTest::newRow("ANSI colour escapes and a DOS end mark")
        << QByteArray("\x1B[1mbold\x1B[0m text\r\n\x1A") << false;
    QTest::newRow("one NUL byte among text") << prose + QByteArray(1, '\0') + prose << true;
    // The explicit length of 8 keeps the closing NUL, at which a plain C string would end. The
    // literal is split because the E would otherwise be read as part of the hex escape.
    QTest::newRow("ELF header") << QByteArray("\x7F"
                                              "ELF\x02\x01\x01\x00",
                                              8)
                                << true;
    QTest::newRow("UTF-16LE with byte order mark")
        << QByteArray("\xFF\xFEH\x00i\x00\n\x00", 8) << false;
    QTest::newRow("UTF-16BE with byte order mark")
        << QByteArray("\xFE\xFF\x00H\x00i\x00\n", 8) << false;
    {
        const QString text = QStringLiteral("Plain words of a letter, line after line.\n");
        const QString repeated = text.repeated(20);
        // For ASCII letters every second byte is zero, here 840 of 1680, yet the verdict is text.
        // utf16() gives the host's byte order, so the name of the row fits a little-endian
        // machine.
        QTest::newRow("UTF-16LE without a mark")
            << QByteArray(reinterpret_cast<const char *>(repeated.utf16()), repeated.size() * 2)
            << false;
    }
    // Control characters without NULs: a tenth is still text, more is not.
    QByteArray tenth(90, 'a');
    // 90 letters and 10 controls: exactly 10 of 100, the last share that passes as text. The next
    // row has 11 of 100 and tips over.
    tenth.append(QByteArray(10, '\x01'));
    QTest::newRow("controls: exactly one in ten") << tenth << false;
    QByteArray more(89, 'a');
    more.append(QByteArray(11, '\x02'));
    QTest::newRow("controls: more than one in ten") << more << true;
    // The repeated piece holds 6 backspaces in 34 bytes, well over a tenth, so backspaces used for
    // overstriking must not count as controls.
    QTest::newRow("manual page in bold and underlined by overstrike")
        << QByteArray("N\bNA\bAM\bME\bE\n       _\bl_\bs - list\n").repeated(20) << false;
    QTest::newRow("DEL characters count as controls") << QByteArray(20, '\x7F') << true;
    QTest::newRow("RTF from WordPad, which ends it with a NUL byte")
        << QByteArray("{\\rtf1\\ansi\\ansicpg1251 \\'cf\\'f0\\par\r\n}\r\n") + QByteArray(1, '\0')
        << false;
    // Counterpart of the row before: the closing NUL is excused only when the text begins as RTF,
    // not when the mark stands further in.
    QTest::newRow("a NUL byte after text that only mentions rtf")
        << QByteArray("See {\\rtf1} in the manual.\n") + QByteArray(1, '\0') << true;
}

void TestBinaryDetection::startsOfFiles() {
    QFETCH(QByteArray, head);
    QFETCH(bool, binary);
    QCOMPARE(LooksLikeBinary(head), binary);
}

void TestBinaryDetection::realProgramFile() {
    // This test program itself is a binary file.
    QFile program(QCoreApplication::applicationFilePath());
    QVERIFY(program.open(QIODevice::ReadOnly));
    // Reads no more than BinaryTestLength bytes, so the verdict rests on the start of the program
    // alone.
    QVERIFY(LooksLikeBinary(program.read(BinaryTestLength)));
}

QTEST_MAIN(TestBinaryDetection)
#include "test_binarydetection.moc"
