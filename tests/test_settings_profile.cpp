// SPDX-License-Identifier: GPL-3.0-or-later
// The profile (INI) file under the settings: how values are found and read,
// how a write changes only what it must, and the text forms of numbers.
#include "platform/fileerror.h"
#include "settings/colorhex.h"
#include "settings/profilefile.h"
#include "settings/profilevalues.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

using namespace quillmar;

namespace {

// The locales are fixed here so the float tables give the same results on a machine with another
// regional setting. English writes 1234.5 where German writes 1234,5.
const QLocale English(QLocale::English, QLocale::UnitedStates);
const QLocale German(QLocale::German, QLocale::Germany);

// Empty parts are kept, so "[Main]\nA=1\n" gives three entries, the last one empty. The rows about
// blank lines rely on that. An empty text would still give one empty line, which is why the rows
// for an empty file pass QStringList() instead.
QStringList Lines(const char *text) {
    return QString::fromUtf8(text).split(u'\n');
}

// A file that cannot be opened gives empty bytes, the same as an empty file, so a caller cannot
// tell the two apart from the result.
QByteArray ReadAll(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Opening with WriteOnly truncates, so the bytes replace earlier content. A failed check in here
// records the failure and leaves this helper, but the calling test goes on with its next line.
void WriteAll(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// A missing value travels through the tables as a null QVariant.
QVariant Found(const std::optional<QString> &value) {
    // An empty value becomes a QVariant that holds a string, which differs from the invalid
    // QVariant() of a missing one. The row "empty value is found" depends on this difference.
    return value ? QVariant(*value) : QVariant();
}

} // namespace

// Qt Test runs each private slot as a test. A slot ending in _data is not a test itself: it runs
// first and fills the table, and the slot of the same name then runs once per row.
class TestSettingsProfile : public QObject {
    Q_OBJECT

private slots:
    void readValue_data();
    void readValue();
    void writeString_data();
    void writeString();
    void saveWritesUtf8WithoutMarkAndCrLf();
    void loadDecodesLikeOwnFiles_data();
    void loadDecodesLikeOwnFiles();
    void loadOfMissingFileIsEmptyAndOfFolderAnError();

    void integers_data();
    void integers();
    void bools_data();
    void bools();
    void floats_data();
    void floats();
    void floatText_data();
    void floatText();
    void colorHex_data();
    void colorHex();
};

// Each row gives the lines of a file, the section and key asked for, and the value expected; an
// invalid QVariant means that nothing must be found.
void TestSettingsProfile::readValue_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QVariant>("value");
    const QString s = QStringLiteral("Main");
    const QString k = QStringLiteral("Key");
    // QVariant built from a char literal holds a QString, so it compares equal to what Found makes
    // from the value read.
    QTest::newRow("plain") << Lines("[Main]\nKey=value") << s << k << QVariant("value");
    QTest::newRow("names without regard to case")
        << Lines("[mAIN]\nkEY=v") << s << k << QVariant("v");
    QTest::newRow("blanks around the names and the value")
        << Lines(" [ Main ] \n  Key  =  spaced value \t") << s << k << QVariant("spaced value");
    QTest::newRow("double quotes removed")
        << Lines("[Main]\nKey=\" padded \"") << s << k << QVariant(" padded ");
    QTest::newRow("single quotes removed") << Lines("[Main]\nKey='x'") << s << k << QVariant("x");
    // The stored text is ""x"" and one pair comes off, which leaves "x" with its inner quotes.
    QTest::newRow("only one pair removed")
        << Lines("[Main]\nKey=\"\"x\"\"") << s << k << QVariant("\"x\"");
    QTest::newRow("unbalanced quote stays")
        << Lines("[Main]\nKey=\"x") << s << k << QVariant("\"x");
    QTest::newRow("different quotes stay")
        << Lines("[Main]\nKey=\"x'") << s << k << QVariant("\"x'");
    // One character cannot be both the opening and the closing quote, so a pair needs at least two
    // characters.
    QTest::newRow("a lone quote stays") << Lines("[Main]\nKey=\"") << s << k << QVariant("\"");
    QTest::newRow("split at the first =") << Lines("[Main]\nKey=a=b") << s << k << QVariant("a=b");
    QTest::newRow("empty value is found") << Lines("[Main]\nKey=") << s << k << QVariant("");
    // Names match without regard to case, so "kEY" or "key" is the same key again and the earlier
    // line wins.
    QTest::newRow("first of two keys counts")
        << Lines("[Main]\nKey=1\nkey=2") << s << k << QVariant("1");
    // The search ends with the first [Main], even though that one has no Key. The Key=2 under the
    // second [Main] stays unseen and the result is "missing".
    QTest::newRow("first of two sections counts")
        << Lines("[Main]\nOther=1\n[Main]\nKey=2") << s << k << QVariant();
    QTest::newRow("key of another section")
        << Lines("[Font]\nKey=1\n[Main]\nOther=2") << s << k << QVariant();
    QTest::newRow("key before any section") << Lines("Key=1\n[Main]") << s << k << QVariant();
    QTest::newRow("comment is no key") << Lines("[Main]\n;Key=1") << s << k << QVariant();
    QTest::newRow("line without =") << Lines("[Main]\nKey") << s << k << QVariant();
    QTest::newRow("missing section") << Lines("[Font]\nName=x") << s << k << QVariant();
    QTest::newRow("long value cut at 2047 characters")
        << QStringList{QStringLiteral("[Main]"), QStringLiteral("Key=") + QString(3000, u'x')} << s
        << k << QVariant(QString(2047, u'x'));
    // The stored value is a quote, 3000 letters and a quote, 3002 characters in all. Cutting to
    // 2047 leaves the opening quote and 2046 letters. The closing quote is gone by then, so the
    // opening one counts as unbalanced and stays.
    QTest::newRow("cut comes before the quotes are looked at")
        << QStringList{QStringLiteral("[Main]"),
                       QStringLiteral("Key=\"") + QString(3000, u'x') + u'"'}
        << s << k << QVariant(u'"' + QString(2046, u'x'));
    // The key is asked for as "signature" while the file spells it "Signature", so the row checks
    // caseless lookup together with text outside ASCII.
    QTest::newRow("non-ASCII names and values")
        << Lines("[Main]\nSignature=Привет — мир") << s << QStringLiteral("signature")
        << QVariant(QStringLiteral("Привет — мир"));
}

void TestSettingsProfile::readValue() {
    QFETCH(QStringList, lines);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QVariant, value);
    // The profile is built from lines in memory, so this test covers lookup and trimming alone;
    // decoding a file from disk has its own test below.
    QCOMPARE(Found(ProfileFile(lines).ReadValue(section, key)), value);
}

// Each row lists writes that are applied one after another to the same profile, then the complete
// lines expected. Comparing complete lines also shows whether a neighbouring line was touched.
void TestSettingsProfile::writeString_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("writes"); // "Section/Key=Value"
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("into an empty file")
        << QStringList() << QStringList{"Main/A=1"} << Lines("[Main]\nA=1");
    // The write asks for AutoPar and the file has Autopar. The match is caseless and the line
    // keeps the file's spelling, so a hand-edited name survives a save.
    QTest::newRow("replaced in place, spelling kept")
        << Lines("[Main]\nAutopar=1\nOther=2") << QStringList{"Main/AutoPar=0"}
        << Lines("[Main]\nAutopar=0\nOther=2");
    // A replaced line is put together again as key, "=" and value, so "  A = 1" turns into "A=2"
    // without its indent or inner blanks.
    QTest::newRow("blanks around = go when replaced")
        << Lines("[Main]\n  A = 1") << QStringList{"Main/A=2"} << Lines("[Main]\nA=2");
    // The new key goes after A=1 and not after the two empty lines, so those go on separating
    // [Main] from [Font].
    QTest::newRow("new key after the section's last line, before blank lines")
        << Lines("[Main]\nA=1\n\n\n[Font]\nB=2") << QStringList{"Main/C=3"}
        << Lines("[Main]\nA=1\nC=3\n\n\n[Font]\nB=2");
    QTest::newRow("new key into a section of another case")
        << Lines("[main]\nA=1") << QStringList{"Main/B=2"} << Lines("[main]\nA=1\nB=2");
    QTest::newRow("new key into an empty section")
        << Lines("[Main]\n\n[Font]") << QStringList{"Main/A=1"} << Lines("[Main]\nA=1\n\n[Font]");
    // The first write creates [Font] with one blank line before it. The second finds that section
    // already there and adds Size below Name.
    QTest::newRow("new section at the end after a blank line")
        << Lines("[Main]\nA=1") << QStringList{"Font/Name=x", "Font/Size=8"}
        << Lines("[Main]\nA=1\n\n[Font]\nName=x\nSize=8");
    // The text ends in LF, so the last entry of the list is already an empty line and serves as
    // the separator.
    QTest::newRow("no second blank line before a new section")
        << Lines("[Main]\nA=1\n") << QStringList{"Font/Name=x"}
        << Lines("[Main]\nA=1\n\n[Font]\nName=x");
    QTest::newRow("comments and unknown keys kept")
        << Lines("; mine\n[Main]\n; note\nUnknown=5\nA=1") << QStringList{"Main/A=2"}
        << Lines("; mine\n[Main]\n; note\nUnknown=5\nA=2");
    // Writing agrees with reading here: ";A=1" is not the key A, so the comment stays and a new
    // line is added.
    QTest::newRow("a commented key is not replaced")
        << Lines("[Main]\n;A=1") << QStringList{"Main/A=2"} << Lines("[Main]\n;A=1\nA=2");
    // CR and LF are replaced one by one, so CR LF leaves two blanks and a single LF one:
    // "x\r\ny\nz" becomes "x  y z". A break left in the value would split the entry over several
    // lines of the file.
    QTest::newRow("line breaks in a value become blanks")
        << QStringList() << QStringList{"Main/A=x\r\ny\nz"} << Lines("[Main]\nA=x  y z");
}

void TestSettingsProfile::writeString() {
    QFETCH(QStringList, lines);
    QFETCH(QStringList, writes);
    QFETCH(QStringList, expected);
    ProfileFile file(lines);
    for (const QString &write : writes) {
        // Both separators are searched from the left. In "Main/AutoPar=0" the slash is at 4 and
        // the "=" at 12, so the key is the 7 characters from position 5 and the value starts at
        // 13. A value may therefore hold "=" itself, but a key may not.
        const qsizetype slash = write.indexOf(u'/');
        const qsizetype equals = write.indexOf(u'=');
        file.WriteString(write.left(slash), write.mid(slash + 1, equals - slash - 1),
                         write.mid(equals + 1));
    }
    QCOMPARE(file.Lines(), expected);
}

void TestSettingsProfile::saveWritesUtf8WithoutMarkAndCrLf() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("quillmar.ini"));
    ProfileFile file;
    file.WriteString(QStringLiteral("Main"), QStringLiteral("Signature"), QStringLiteral("Grüße"));
    file.WriteString(QStringLiteral("Main"), QStringLiteral("A"), QStringLiteral("1"));
    file.Save(path);
    // The final e is written as \x65 because a hex escape takes in each hex digit that follows;
    // "\x9Fe" would be read as a single escape.
    QCOMPARE(ReadAll(path), QByteArray("[Main]\r\nSignature=Gr\xC3\xBC\xC3\x9F\x65\r\nA=1\r\n"));
    // The loaded lines equal the saved ones, so the CR LF after the last line must not come back
    // as an extra empty line.
    QCOMPARE(ProfileFile::Load(path).Lines(), file.Lines());
}

// The rows hold the same name in different encodings and line endings, and each must load as the
// same text.
void TestSettingsProfile::loadDecodesLikeOwnFiles_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("UTF-8 with mark")
        << QByteArray("\xEF\xBB\xBF[Main]\r\nName=Gr\xC3\xBC\xC3\x9F\x65");
    QTest::newRow("UTF-8, LF only") << QByteArray("[Main]\nName=Gr\xC3\xBC\xC3\x9F\x65\n");
    // In this row ü and ß are the single bytes 0xFC and 0xDF. They do not form valid UTF-8 here,
    // so the load has to fall back to a one-byte code page. The lone CR must count as a line end
    // too.
    QTest::newRow("legacy code page, lone CR") << QByteArray("[Main]\rName=Gr\xFC\xDF\x65\r");
}

void TestSettingsProfile::loadDecodesLikeOwnFiles() {
    QFETCH(QByteArray, bytes);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("quillmar.ini"));
    WriteAll(path, bytes);
    QCOMPARE(
        Found(ProfileFile::Load(path).ReadValue(QStringLiteral("Main"), QStringLiteral("Name"))),
        QVariant(QStringLiteral("Grüße")));
}

// A missing file is normal and gives a profile without lines. A path that exists but cannot be
// read as a file throws FileError, so a caller can tell "no settings yet" from "settings not
// readable".
void TestSettingsProfile::loadOfMissingFileIsEmptyAndOfFolderAnError() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(ProfileFile::Load(dir.filePath(QStringLiteral("none.ini"))).Lines().isEmpty());
    try {
        ProfileFile::Load(dir.path());
        // This line is reached when Load returns without throwing, and it turns the missing
        // exception into a failure.
        QFAIL("a folder must not read as a profile");
    } catch (const FileError &error) {
        QCOMPARE(error.path(), dir.path());
        QVERIFY(!error.reason().isEmpty());
    }
}

// The value must fit 32 bits and the complete text must be a number. An invalid QVariant marks
// text that is refused.
void TestSettingsProfile::integers_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QVariant>("value");
    QTest::newRow("decimal") << QStringLiteral("42") << QVariant(42);
    QTest::newRow("negative") << QStringLiteral("-7") << QVariant(-7);
    QTest::newRow("plus sign") << QStringLiteral("+7") << QVariant(7);
    QTest::newRow("dollar hex") << QStringLiteral("$1F") << QVariant(31);
    QTest::newRow("0x hex") << QStringLiteral("0x1F") << QVariant(31);
    QTest::newRow("0X hex, lower digits") << QStringLiteral("0X1f") << QVariant(31);
    QTest::newRow("negative hex") << QStringLiteral("-$10") << QVariant(-16);
    // Eight hex digits are taken as the 32 bits themselves. 0x80000008 is 2147483656 unsigned;
    // less 4294967296 that gives -2147483640.
    QTest::newRow("system colour in hex") << QStringLiteral("$80000008") << QVariant(-2147483640);
    QTest::newRow("all bits") << QStringLiteral("$FFFFFFFF") << QVariant(-1);
    QTest::newRow("largest") << QStringLiteral("2147483647") << QVariant(2147483647);
    // The smallest value is written as a subtraction because the literal 2147483648 does not fit
    // int and would give the expression a wider type.
    QTest::newRow("smallest") << QStringLiteral("-2147483648") << QVariant(-2147483647 - 1);
    QTest::newRow("leading zeros") << QStringLiteral("007") << QVariant(7);
    // In decimal the limit is the signed range, so 2147483648 is refused although the same bits
    // written as $80000000 lie within the eight hex digits.
    QTest::newRow("beyond 32 bits") << QStringLiteral("2147483648") << QVariant();
    QTest::newRow("nine hex digits") << QStringLiteral("$100000000") << QVariant();
    QTest::newRow("empty") << QString() << QVariant();
    QTest::newRow("word") << QStringLiteral("abc") << QVariant();
    QTest::newRow("number then text") << QStringLiteral("12abc") << QVariant();
    QTest::newRow("fraction") << QStringLiteral("1.5") << QVariant();
    QTest::newRow("dollar alone") << QStringLiteral("$") << QVariant();
    QTest::newRow("0x alone") << QStringLiteral("0x") << QVariant();
    QTest::newRow("hex digits without prefix") << QStringLiteral("1F") << QVariant();
    QTest::newRow("sign alone") << QStringLiteral("-") << QVariant();
    QTest::newRow("two signs") << QStringLiteral("--5") << QVariant();
}

void TestSettingsProfile::integers() {
    QFETCH(QString, text);
    QFETCH(QVariant, value);
    const std::optional<qint32> parsed = ParseProfileInteger(text);
    QCOMPARE(parsed ? QVariant(*parsed) : QVariant(), value);
}

// A bool is judged by its integer form: zero is false and other numbers are true. A word such as
// "true" is no number, so the result is empty and the choice of a default is left to the caller.
void TestSettingsProfile::bools_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QVariant>("value");
    QTest::newRow("one") << QStringLiteral("1") << QVariant(true);
    QTest::newRow("zero") << QStringLiteral("0") << QVariant(false);
    QTest::newRow("any non-zero") << QStringLiteral("-3") << QVariant(true);
    QTest::newRow("hex non-zero") << QStringLiteral("$10") << QVariant(true);
    QTest::newRow("word") << QStringLiteral("true") << QVariant();
    QTest::newRow("empty") << QString() << QVariant();
}

void TestSettingsProfile::bools() {
    QFETCH(QString, text);
    QFETCH(QVariant, value);
    const std::optional<bool> parsed = ParseProfileBool(text);
    QCOMPARE(parsed ? QVariant(*parsed) : QVariant(), value);
}

// The text is read by the rules of the locale given in the row, with a plain decimal separator and
// no grouping.
void TestSettingsProfile::floats_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QVariant>("value");
    QTest::newRow("point") << QStringLiteral("1234.5") << English << QVariant(1234.5);
    QTest::newRow("comma where the locale has it")
        << QStringLiteral("1234,5") << German << QVariant(1234.5);
    QTest::newRow("whole number") << QStringLiteral("10485760") << English << QVariant(10485760.0);
    QTest::newRow("exponent") << QStringLiteral("1e+20") << English << QVariant(1e20);
    QTest::newRow("grouping refused") << QStringLiteral("1,234.5") << English << QVariant();
    // The point groups thousands in German. Because grouping is refused, "1234.5" is rejected
    // there and is not read as 12345.
    QTest::newRow("other locale's separator refused")
        << QStringLiteral("1234.5") << German << QVariant();
    QTest::newRow("word") << QStringLiteral("lots") << English << QVariant();
    QTest::newRow("infinity refused") << QStringLiteral("inf") << English << QVariant();
    QTest::newRow("empty") << QString() << English << QVariant();
}

void TestSettingsProfile::floats() {
    QFETCH(QString, text);
    QFETCH(QLocale, locale);
    QFETCH(QVariant, value);
    const std::optional<double> parsed = ParseProfileFloat(text, locale);
    QCOMPARE(parsed ? QVariant(*parsed) : QVariant(), value);
}

// The text carries at most 15 significant digits and no grouping, so it can be read back by the
// parser, which refuses grouping.
void TestSettingsProfile::floatText_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << 0.0 << English << QStringLiteral("0");
    QTest::newRow("fraction") << 1234.5 << English << QStringLiteral("1234.5");
    QTest::newRow("locale's comma") << 1234.5 << German << QStringLiteral("1234,5");
    QTest::newRow("no grouping") << 123456789.0 << English << QStringLiteral("123456789");
    // The sum is 0.30000000000000004 as a double; rounding to 15 digits turns it into "0.3".
    QTest::newRow("15 significant digits") << 0.1 + 0.2 << English << QStringLiteral("0.3");
    // Written out, 1e20 has 21 digits, more than the 15 allowed, so the exponent form is used.
    QTest::newRow("large") << 1e20 << English << QStringLiteral("1E+20");
}

void TestSettingsProfile::floatText() {
    QFETCH(double, value);
    QFETCH(QLocale, locale);
    QFETCH(QString, text);
    QCOMPARE(ProfileFloatText(value, locale), text);
    // What the save writes, the load reads back.
    const std::optional<double> read = ParseProfileFloat(text, locale);
    // Read back is compared as text and not as a double: "0.3" reads as a slightly different
    // number than 0.1 + 0.2, yet must give the same text again. The check for a value comes first,
    // since the next line dereferences it.
    QVERIFY(read.has_value());
    QCOMPARE(ProfileFloatText(*read, locale), text);
}

// The stored value is 0x00BBGGRR, the HTML text RRGGBB; a system colour's top
// bit is not part of its digits.
void TestSettingsProfile::colorHex_data() {
    QTest::addColumn<qint32>("value");
    QTest::addColumn<QString>("html");
    QTest::addColumn<qint32>("readBack");
    // In 0x00112233 blue is 11, green 22 and red 33, so the HTML text with red first is 332211.
    QTest::newRow("parts swap") << qint32(0x00112233) << "332211" << qint32(0x00112233);
    QTest::newRow("black") << qint32(0) << "000000" << qint32(0);
    QTest::newRow("white") << qint32(0x00FFFFFF) << "FFFFFF" << qint32(0x00FFFFFF);
    QTest::newRow("red") << qint32(0x000000FF) << "FF0000" << qint32(0x000000FF);
    // The low byte 08 is red, which gives 080000. The top bit is not in the text, so reading back
    // gives 8 and not the stored value.
    QTest::newRow("system colour") << qint32(0x80000008) << "080000" << qint32(8);
}

void TestSettingsProfile::colorHex() {
    QFETCH(qint32, value);
    QFETCH(QString, html);
    QFETCH(qint32, readBack);
    QCOMPARE(ColorToHtmlHex(value), html);
    // No row expects -1, so a conversion that reports success without setting the value is
    // noticed.
    qint32 read = -1;
    QVERIFY(HtmlHexToColor(html, read));
    QCOMPARE(read, readBack);
    // Splitting into parts and joining them again must lose the top bit in the same way as the
    // path through the text.
    QCOMPARE(ColorValueOf(RedOf(value), GreenOf(value), BlueOf(value)), readBack);
}

// This main creates an application object without a GUI, so the tests run on a machine without a
// display.
QTEST_GUILESS_MAIN(TestSettingsProfile)
#include "test_settings_profile.moc"
