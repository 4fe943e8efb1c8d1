// SPDX-License-Identifier: GPL-3.0-or-later
// Loading a document file: UTF-8 and DOS text, rich text, the extension rule
// that chooses between them, and the errors that name the file.
#include "platform/fileerror.h"
#include "support/quillmarprocess.h"
#include "workflow/fileloading.h"

#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

using namespace quillmar;
using namespace quillmar::testing;

namespace {

// The text of the fixtures in tests/data/loading.
const QString Story = QStringLiteral(
    "\u041A\u043E\u0440\u043E\u0442\u043A\u0438\u0439 \u0440\u0430\u0441\u0441\u043A\u0430\u0437"
    "\r\n\r\n"
    "\u0412\u0441\u0451 \u043D\u0430\u0447\u0430\u043B\u043E\u0441\u044C \u0432 \u043F\u043E\u043D"
    "\u0435\u0434\u0435\u043B\u044C\u043D\u0438\u043A. \u041D\u0438\u043A\u0442\u043E\r\n"
    "\u043D\u0435 \u0437\u0430\u043C\u0435\u0442\u0438\u043B.\r\n"
    "\u041F\u043E\u0442\u043E\u043C \u043F\u043E\u0448\u0451\u043B \u0434\u043E\u0436\u0434\u044C,"
    "\r\n"
    "\u0438 \u043F\u043E\u0434\u0443\u043B \u0432\u0435\u0442\u0435\u0440.\r\n");

QString Fixture(const char *name) {
    return QStringLiteral(QUILLMAR_TEST_DATA "/loading/") + QLatin1String(name);
}

QByteArray Encode(const char *codec, const QString &text) {
    QStringEncoder encoder(codec);
    return encoder.encode(text);
}

} // namespace

class TestFileLoading : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString Path(const QString &name) const { return m_dir.filePath(name); }
    QString Write(const QString &name, const QByteArray &bytes) const {
        WriteBytes(Path(name), bytes);
        return Path(name);
    }

private slots:
    void initTestCase();
    void utf8RussianLoadsUnchanged();
    void dosTextIsConverted();
    void windows1251IsNotDosText();
    void emptyFileIsNotDosText();
    void rtfFixturesYieldTheirText_data();
    void rtfFixturesYieldTheirText();
    void extensionChoosesTheFirstReading_data();
    void extensionChoosesTheFirstReading();
    void malformedRtfReadsAsPlainText_data();
    void malformedRtfReadsAsPlainText();
    void missingFileNamesTheFile();
};

void TestFileLoading::initTestCase() {
    QVERIFY(m_dir.isValid());
}

void TestFileLoading::utf8RussianLoadsUnchanged() {
    const QString path = Fixture("story-utf8.txt");
    QVERIFY(!LooksLikeDosText(path));
    QCOMPARE(LoadDocumentFile(path), Story);
}

void TestFileLoading::dosTextIsConverted() {
    const QString path = Write(QStringLiteral("story-866.txt"), Encode("IBM866", Story));
    QVERIFY(LooksLikeDosText(path));
    QCOMPARE(LoadDosFile(path), Story);
    QCOMPARE(LoadDocumentFile(path), Story);
}

// Russian letters in code page 1251 are none of the DOS marker bytes.
void TestFileLoading::windows1251IsNotDosText() {
    const QString path = Write(QStringLiteral("story-1251.txt"), Encode("windows-1251", Story));
    QVERIFY(!LooksLikeDosText(path));
}

void TestFileLoading::emptyFileIsNotDosText() {
    const QString path = Write(QStringLiteral("empty.txt"), QByteArray());
    QVERIFY(!LooksLikeDosText(path));
    QCOMPARE(LoadDocumentFile(path), QString());
}

void TestFileLoading::rtfFixturesYieldTheirText_data() {
    QTest::addColumn<QString>("path");
    QTest::newRow("WordPad, code page 1251") << Fixture("story-wordpad-1251.rtf");
    QTest::newRow("Word, Unicode escapes") << Fixture("story-word-unicode.rtf");
}

void TestFileLoading::rtfFixturesYieldTheirText() {
    QFETCH(QString, path);
    QCOMPARE(LoadDocumentFile(path), Story);
}

void TestFileLoading::extensionChoosesTheFirstReading_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    const QByteArray rtf = "{\\rtf1\\ansi Hello\\par world}";
    const QString rtfText = QStringLiteral("Hello\r\nworld");
    const QString rtfSource = QString::fromLatin1(rtf);
    QTest::newRow(".txt holding RTF is plain text") << "a.txt" << rtf << rtfSource;
    QTest::newRow(".TXT holding RTF is plain text") << "b.TXT" << rtf << rtfSource;
    QTest::newRow(".txt holding broken RTF is plain text")
        << "c.txt" << QByteArray("{\\rtf1 {") << QStringLiteral("{\\rtf1 {");
    QTest::newRow(".rtf holding RTF") << "d.rtf" << rtf << rtfText;
    QTest::newRow(".RTF holding RTF") << "e.RTF" << rtf << rtfText;
    QTest::newRow("other extension holding RTF") << "f.doc" << rtf << rtfText;
    QTest::newRow("no extension holding RTF") << "g" << rtf << rtfText;
    QTest::newRow("full stop only in the folder") << "dir.txt/h" << rtf << rtfText;
    QTest::newRow(".rtf holding plain text")
        << "i.rtf" << QByteArray("Just text\r\n") << QStringLiteral("Just text\r\n");
    QTest::newRow(".rtf holding DOS text") << "j.rtf" << Encode("IBM866", Story) << Story;
    QTest::newRow("other extension holding UTF-8") << "k.asc" << Story.toUtf8() << Story;
}

void TestFileLoading::extensionChoosesTheFirstReading() {
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("dir.txt")));
    QCOMPARE(LoadDocumentFile(Write(name, bytes)), text);
}

// Rich text that does not read is read in the other form, so no character of
// the file is lost.
void TestFileLoading::malformedRtfReadsAsPlainText_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("unclosed group") << "unclosed.rtf" << QByteArray("{\\rtf1 {\\b text}");
    QTest::newRow("extra brace") << "extra.rtf" << QByteArray("{\\rtf1 text}}\r\nmore");
    QTest::newRow("binary past the end, other extension")
        << "binary.doc" << QByteArray("{\\rtf1 \\bin99 x}");
    QTest::newRow("Cyrillic after a broken opening, UTF-8")
        << "cyrillic.rtf" << QByteArray("{\\rtf1 ") + Story.toUtf8();
}

void TestFileLoading::malformedRtfReadsAsPlainText() {
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    const QString path = Write(name, bytes);
    const TLoadedDocument document = LoadDocument(path, TDosTest::On);
    QCOMPARE(document.text, QString::fromUtf8(bytes));
    QVERIFY(document.formats.isEmpty());
}

void TestFileLoading::missingFileNamesTheFile() {
    const QString path = Path(QStringLiteral("missing.rtf"));
    for (const auto &load : {LoadDocumentFile, LoadDosFile}) {
        try {
            load(path);
            QFAIL("a missing file was loaded");
        } catch (const TFileError &error) {
            QCOMPARE(error.path(), path);
            QVERIFY(!error.reason().isEmpty());
        }
    }
    QVERIFY_THROWS_EXCEPTION(TFileError, LooksLikeDosText(path));
}

QTEST_GUILESS_MAIN(TestFileLoading)
#include "test_fileloading.moc"
