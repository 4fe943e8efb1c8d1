// SPDX-License-Identifier: GPL-3.0-or-later
// Loading a document file: UTF-8 and DOS text, UTF-8 with stray bytes, UTF-16
// without a mark, rich text, the extension rule that chooses between them, and
// the errors that name the file.
//
// The legacy code page follows the system locale; this program runs under a
// Russian one (see main), so it is windows-1251.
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

// Fixtures are read in place from the source data, unlike the files the tests make up with Write,
// which go into m_dir.
QString Fixture(const char *name) {
    return QStringLiteral(QUILLMAR_TEST_DATA "/loading/") + QLatin1String(name);
}

// Writes test text in a named encoding. No flag asks for a byte-order mark, so the UTF-16 files
// made here start directly with text, as the rows "without mark" need.
QByteArray Encode(const char *codec, const QString &text) {
    QStringEncoder encoder(codec);
    // encode() gives a lazy result that is turned into bytes on return, while the encoder still
    // lives. Returning it as auto would leave it pointing at a dead encoder.
    return encoder.encode(text);
}

// The file is read a mebibyte at a time.
constexpr qsizetype PieceBytes = 1024 * 1024;

// UTF-8 lines of the story, then full stops, `size` bytes in all.
QByteArray StoryFilling(qsizetype size) {
    // Whole copies are added while they fit and full stops make up the rest. The story takes 182
    // bytes in UTF-8, so 1048575 bytes are 5761 copies and 73 full stops. The result then ends
    // inside a line, and a size below one copy gives full stops alone.
    const QByteArray story = Story.toUtf8();
    QByteArray bytes;
    while (bytes.size() + story.size() <= size)
        bytes += story;
    return bytes + QByteArray(size - bytes.size(), '.');
}

// The line on which a byte at `offset` stands.
QString LineAt(const QByteArray &bytes, qsizetype offset) {
    return QString::number(bytes.first(offset).count('\n') + 1);
}

} // namespace

// A slot with a twin ending in _data runs once for each row the twin adds; the other tests run
// once. All of them share one temporary folder.
class TestFileLoading : public QObject {
    Q_OBJECT

private:
    // Lives as long as the test object, so files written by one test stay until main ends. Tests
    // use file names of their own to keep apart.
    QTemporaryDir m_dir;
    QString Path(const QString &name) const { return m_dir.filePath(name); }
    // Returns the full path, so that a call can stand directly as the argument of a loading
    // function.
    QString Write(const QString &name, const QByteArray &bytes) const {
        WriteBytes(Path(name), bytes);
        return Path(name);
    }

private slots:
    void initTestCase();
    void plainTextIsDecoded_data();
    void plainTextIsDecoded();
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

// When this fails, QTest runs none of the other tests, so they can rely on the folder without
// checking it.
void TestFileLoading::initTestCase() {
    QVERIFY(m_dir.isValid());
}

// Each row: the file's bytes, the text read and the warnings ("%1" is the
// file's path). Stray bytes are read through windows-1251: 0xE9 is "й".
void TestFileLoading::plainTextIsDecoded_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("warnings");
    const QByteArray story = Story.toUtf8();
    // The two-argument arg() fills both places in one pass: putting "%1" into %1 leaves that
    // marker standing for the path, which the test fills in later. Two chained calls would put the
    // line number into the new "%1" instead.
    const QString e9 = QStringLiteral("%1:%2: byte 0xE9 is not UTF-8, read as \"\u0439\"");

    QTest::newRow("valid UTF-8") << story << Story << QStringList{};
    QTest::newRow("stray byte at the start")
        << "\xE9" + story << u'\u0439' + Story << QStringList{e9.arg(u"%1", u"1")};
    QTest::newRow("stray byte in the middle")
        << story + "caf\xE9\r\n" + story << Story + QStringLiteral("caf\u0439\r\n") + Story
        << QStringList{e9.arg(u"%1", u"7")};
    QTest::newRow("stray byte at the end")
        << story + "\xE9" << Story + u'\u0439' << QStringList{e9.arg(u"%1", u"7")};
    QTest::newRow("stray byte after a lone CR")
        << "a\rb\r\xE9" + story << QStringLiteral("a\rb\r\u0439") + Story
        << QStringList{e9.arg(u"%1", u"3")};
    // 0xE9 0x80 opens a three-byte sequence that "!" and "A" break off, so both its bytes are
    // stray, while 0xD0 0x96 is a valid letter and stays one. That makes six stray bytes: five
    // named and one counted. "A" is a literal of its own because it is a hexadecimal digit and
    // would join the escape \x80.
    QTest::newRow("runs of stray bytes around a letter and a broken sequence")
        << story + "\xE9\xE9\xD0\x96\xE9\x80!" + "\xE9\x80" + "A"
        << Story + QStringLiteral("\u0439\u0439\u0416\u0439\u0402!\u0439\u0402A")
        << QStringList{e9.arg(u"%1", u"7"),
                       e9.arg(u"%1", u"7"),
                       e9.arg(u"%1", u"7"),
                       QStringLiteral("%1:7: byte 0x80 is not UTF-8, read as \"\u0402\""),
                       e9.arg(u"%1", u"7"),
                       QStringLiteral("%1: 1 more bytes are not UTF-8, read the same way")};
    QTest::newRow("byte the code page lacks is kept, not replaced")
        << story + "\x98" << Story + u'\u0098'
        << QStringList{QStringLiteral("%1:7: byte 0x98 is not UTF-8, read as \"\u0098\"")};

    // One byte short of a piece, so the next byte appended is the last of the first piece. The
    // filling ends in full stops, so that byte shares their line, 34567.
    const QByteArray beforeBoundary = StoryFilling(PieceBytes - 1);
    const QString fillingText = QString::fromUtf8(beforeBoundary);
    const QString boundaryLine = LineAt(beforeBoundary, beforeBoundary.size());
    // 0xE9 can open a three-byte sequence, so only the "x" at the start of the second piece shows
    // that it is stray.
    QTest::newRow("stray byte ending the first piece")
        << beforeBoundary + "\xE9x" + story << fillingText + QStringLiteral("\u0439x") + Story
        << QStringList{e9.arg(u"%1", boundaryLine)};
    // 0xD0 ends the first piece and 0x96 opens the second. The letter must be joined across the
    // boundary, with no warning for either half.
    QTest::newRow("stray byte after a letter split between the pieces")
        << beforeBoundary + "\xD0\x96\xE9" + story
        << fillingText + QStringLiteral("\u0416\u0439") + Story
        << QStringList{e9.arg(u"%1", boundaryLine)};

    QByteArray sevenStrays = story;
    QString sevenStraysText = Story;
    QStringList firstFive;
    // The line is taken before the stray byte is appended. Each round adds seven line ends, one
    // after the byte and six in the story, so the named lines are 7, 14, 21, 28 and 35, and the
    // last two bytes are only counted.
    for (int i = 0; i < 7; ++i) {
        if (i < 5)
            firstFive.append(e9.arg(u"%1", LineAt(sevenStrays, sevenStrays.size())));
        sevenStrays += "\xE9\r\n" + story;
        sevenStraysText += QStringLiteral("\u0439\r\n") + Story;
    }
    QTest::newRow("five stray bytes named, the rest counted")
        << sevenStrays << sevenStraysText
        << firstFive +
               QStringList{QStringLiteral("%1: 2 more bytes are not UTF-8, read the same way")};

    const QByteArray twentyStrays(20, '\xE9');
    QStringList twentyStraysWarnings(5, e9.arg(u"%1", u"1"));
    twentyStraysWarnings.append(
        QStringLiteral("%1: 15 more bytes are not UTF-8, read the same way"));
    QTest::newRow("stray bytes first, then mebibytes of UTF-8")
        << twentyStrays + "\r\n" + StoryFilling(2 * PieceBytes)
        << QString(20, u'\u0439') + QStringLiteral("\r\n") +
               QString::fromUtf8(StoryFilling(2 * PieceBytes))
        << twentyStraysWarnings;

    // A text wholly in the code page gives no warnings, unlike stray bytes inside UTF-8.
    QTest::newRow("windows-1251 text") << Encode("windows-1251", Story) << Story << QStringList{};
    // One story is 104 bytes in this code page, so the file has 3120000 bytes and spans three
    // pieces.
    QTest::newRow("windows-1251 text of several pieces")
        << Encode("windows-1251", Story.repeated(30000)) << Story.repeated(30000) << QStringList{};
    QTest::newRow("code page 866 by the DOS test")
        << Encode("IBM866", Story) << Story << QStringList{};
    QTest::newRow("UTF-16 LE without mark") << Encode("UTF-16LE", Story) << Story << QStringList{};
    QTest::newRow("UTF-16 BE without mark") << Encode("UTF-16BE", Story) << Story << QStringList{};
    // Each English character has a zero high byte, while in the Russian rows only blanks,
    // punctuation and line ends do.
    QTest::newRow("UTF-16 LE without mark, English")
        << Encode("UTF-16LE", QStringLiteral("Plain English text.\r\n"))
        << QStringLiteral("Plain English text.\r\n") << QStringList{};
    // The length is given because the bytes contain NULs, at the first of which a plain C string
    // would end. "ELF" is split off since "E" would be taken into the escape \x7F.
    const QByteArray binary("\x7F"
                            "ELF\x02\x01\x01\0\0\0\0\0\0\0\0\0\x02\0>\0",
                            20);
    QTest::newRow("binary with NUL bytes reads as before")
        << binary << QString::fromLatin1(binary) << QStringList{};
}

void TestFileLoading::plainTextIsDecoded() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QFETCH(QStringList, warnings);
    const QString path = Write(QStringLiteral("decoded.txt"), bytes);
    const LoadedDocument document = LoadDocument(path, DosTest::On);
    // Sizes are compared first, and the texts with QVERIFY, which prints no contents: some rows
    // hold megabytes.
    QCOMPARE(document.text.size(), text.size());
    QVERIFY(document.text == text);
    // Puts the real path into the "%1" that the rows left open.
    for (QString &warning : warnings)
        warning = warning.arg(path);
    QCOMPARE(document.warnings, warnings);
}

void TestFileLoading::utf8RussianLoadsUnchanged() {
    const QString path = Fixture("story-utf8.txt");
    QVERIFY(!LooksLikeDosText(path));
    QCOMPARE(LoadDocumentFile(path), Story);
}

// The same file is read both ways: LoadDosFile is told the form, LoadDocumentFile has to find it
// out.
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

// The name decides only which form is tried first: .txt in either case is plain text even when it
// holds RTF, and other names try RTF, then fall back to plain text with its usual detection, as
// the DOS row shows. In RTF \par becomes CR LF, and a last paragraph without \par gets no line
// end.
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
    // The extension must come from the file name alone; the ".txt" of the folder does not count.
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
    // The row "dir.txt/h" needs this folder before its file is written. mkpath also succeeds when
    // the folder exists, so it can run for every row.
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
    // \bin99 announces 99 bytes of binary data, but only two follow.
    QTest::newRow("binary past the end, other extension")
        << "binary.doc" << QByteArray("{\\rtf1 \\bin99 x}");
    QTest::newRow("Cyrillic after a broken opening, UTF-8")
        << "cyrillic.rtf" << QByteArray("{\\rtf1 ") + Story.toUtf8();
}

void TestFileLoading::malformedRtfReadsAsPlainText() {
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    const QString path = Write(name, bytes);
    const LoadedDocument document = LoadDocument(path, DosTest::On);
    QCOMPARE(document.text, QString::fromUtf8(bytes));
    // Formats gathered before the fault, such as the bold of the first row, must not stay with the
    // plain text.
    QVERIFY(document.formats.isEmpty());
}

// A file that cannot be opened is an error, not a malformed one to be read in the other form.
void TestFileLoading::missingFileNamesTheFile() {
    const QString path = Path(QStringLiteral("missing.rtf"));
    for (const auto &load : {LoadDocumentFile, LoadDosFile}) {
        try {
            load(path);
            // Reached only when load returns without throwing.
            QFAIL("a missing file was loaded");
        } catch (const FileError &error) {
            QCOMPARE(error.path(), path);
            QVERIFY(!error.reason().isEmpty());
        }
    }
    // The DOS test must throw as well; answering false would pass a missing file off as one that
    // is not DOS text.
    QVERIFY_THROWS_EXCEPTION(FileError, LooksLikeDosText(path));
}

int main(int argc, char *argv[]) {
    // The system locale decides the legacy code page; set before Qt reads it.
    qputenv("LC_ALL", "ru_RU.UTF-8");
    // LC_ALL outranks LANG and the other LC_ variables, so the machine's own locale does not
    // matter.
    QCoreApplication application(argc, argv);
    TestFileLoading test;
    // QTEST_MAIN would include this; a main written by hand has to do it itself.
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "test_fileloading.moc"
