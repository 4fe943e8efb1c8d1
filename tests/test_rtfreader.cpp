// SPDX-License-Identifier: GPL-3.0-or-later
// The RTF reader: the plain text it yields from groups, control words and
// symbols, code pages and Unicode escapes, the destinations it skips, and the
// malformed input it refuses without crashing or running past its input.
#include "workflow/rtfreader.h"

#include <QRandomGenerator>
#include <QStringEncoder>
#include <QTest>

using namespace quillmar;

namespace {

// Keeps embedded NUL bytes, which a plain const char * would cut off.
template <qsizetype N> QByteArray Bytes(const char (&text)[N]) {
    // N includes the terminating NUL the compiler adds to a literal, so N - 1 drops only that one
    // and keeps any \0 written inside the text.
    return QByteArray(text, N - 1);
}

// A WordPad-style document with the usual header tables around Russian text.
const QByteArray WordPadDocument = QByteArrayLiteral(
    "{\\rtf1\\ansi\\ansicpg1251\\deff0\\nouicompat\\deflang1049"
    "{\\fonttbl{\\f0\\fnil\\fcharset204 Calibri;}{\\f1\\fswiss\\fcharset0 Arial;}}\r\n"
    "{\\colortbl ;\\red255\\green0\\blue0;}\r\n"
    "{\\*\\generator Riched20 10.0.19041}\\viewkind4\\uc1 \r\n"
    "\\pard\\sa200\\sl276\\slmult1\\f0\\fs22\\lang1049 \\'cf\\'f0\\'e8\\'e2\\'e5\\'f2, "
    "{\\b\\'ec\\'e8\\'f0}!\\par\r\n"
    "\\cf1\\'c2\\'f2\\'ee\\'f0\\'e0\\'ff\\tab\\'f1\\'f2\\'f0\\'ee\\'ea\\'e0\\cf0\\par\r\n"
    "}\r\n\0");

// The formatted stretches as "start+length:flags" items; flags b, i, u and
// the font size in half points.
QString DescribeRuns(const QList<RtfFormatRun> &runs) {
    // Flags are added in the fixed order b, i, u, fs, since the result is compared as a string
    // with the expected column. Bold text of length 4 starting at index 6 gives "6+4:b".
    QStringList items;
    for (const RtfFormatRun &run : runs) {
        QString flags;
        if (run.format.bold)
            flags += u'b';
        if (run.format.italic)
            flags += u'i';
        if (run.format.underline)
            flags += u'u';
        // A size of 0 is left out, so documents that set no \fs need no size in their expected
        // string.
        if (run.format.halfPoints > 0)
            flags += QStringLiteral("fs%1").arg(run.format.halfPoints);
        items.append(QStringLiteral("%1+%2:%3").arg(run.start).arg(run.length).arg(flags));
    }
    // No runs gives an empty string, which compares equal to the QString() expected by rows
    // without formatting.
    return items.join(u' ');
}

} // namespace

// Qt Test calls the private slots in the order they are declared. A slot ending in _data fills a
// table for the slot of the same name, which then runs once per row, so both names of a pair must
// change together. The class has no fields, so no test depends on another having run.
class TestRtfReader : public QObject {
    Q_OBJECT

private slots:
    void looksLikeRtf_data();
    void looksLikeRtf();
    void plainText_data();
    void plainText();
    void wordPadDocument();
    void fontCharsetChoosesTheCodePage_data();
    void fontCharsetChoosesTheCodePage();
    void fontCodePagesFollowTheFontInUse_data();
    void fontCodePagesFollowTheFontInUse();
    void formatting_data();
    void formatting();
    void malformedInputIsRefused_data();
    void malformedInputIsRefused();
    void deepButBoundedNestingIsRead();
    void everyTruncationIsRefused_data();
    void everyTruncationIsRefused();
    void damagedDocumentsEndCleanly();
};

// The check needs the five bytes {\rtf at the very start: exactly those pass, four of them or a
// leading blank do not, and the version digit is not required.
void TestRtfReader::looksLikeRtf_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("expected");
    QTest::newRow("rtf1 header") << QByteArray("{\\rtf1\\ansi x}") << true;
    QTest::newRow("bare opening") << QByteArray("{\\rtf") << true;
    QTest::newRow("empty") << QByteArray() << false;
    QTest::newRow("cut short") << QByteArray("{\\rt") << false;
    QTest::newRow("leading blank") << QByteArray(" {\\rtf1 x}") << false;
    QTest::newRow("plain text") << QByteArray("rtf1 is a format") << false;
    QTest::newRow("other group") << QByteArray("{\\pict x}") << false;
}

void TestRtfReader::looksLikeRtf() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, expected);
    QCOMPARE(LooksLikeRtf(bytes), expected);
}

void TestRtfReader::plainText_data() {
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QString>("expected");

    // Paragraphs and breaks.
    QTest::newRow("paragraphs") << QByteArray("{\\rtf1\\ansi Hello\\par World\\par}")
                                << QStringLiteral("Hello\r\nWorld\r\n");
    // A line break in the result comes from \par itself, so a last paragraph without one ends
    // without \r\n.
    QTest::newRow("last paragraph without par")
        << QByteArray("{\\rtf1 one\\par two}") << QStringLiteral("one\r\ntwo");
    QTest::newRow("empty paragraph kept")
        << QByteArray("{\\rtf1 one\\par\\par two}") << QStringLiteral("one\r\n\r\ntwo");
    QTest::newRow("line") << QByteArray("{\\rtf1 a\\line b}") << QStringLiteral("a\r\nb");
    QTest::newRow("tab") << QByteArray("{\\rtf1 a\\tab b}") << QStringLiteral("a\tb");
    // Bare CR and LF bytes vanish but the blank beside them stays: "lo\n wor" reads as "lo wor".
    QTest::newRow("source line breaks are not text")
        << QByteArray("{\\rtf1 Hel\r\nlo\n wor\rld}") << QStringLiteral("Hello world");
    // A backslash before CR LF makes one break, not one for each of the two bytes; a backslash
    // before LF alone does the same.
    QTest::newRow("backslash before a line break is a paragraph")
        << QByteArray("{\\rtf1 a\\\r\nb\\\nc}") << QStringLiteral("a\r\nb\r\nc");
    QTest::newRow("empty document") << QByteArray("{\\rtf1}") << QString();

    // Control words: parameter and delimiter.
    QTest::newRow("only one delimiting space is eaten")
        << QByteArray("{\\rtf1 a\\tab  b}") << QStringLiteral("a\t b");
    // Each number belongs to its control word, sign included, and the blank after \fi720 is eaten
    // as the delimiter, so x and y end up side by side.
    QTest::newRow("parameters are not text")
        << QByteArray("{\\rtf1\\f0\\fs24 x\\li-360\\fi720 y}") << QStringLiteral("xy");
    // The blank ends \b before any digit is seen, so 2024 is text rather than a parameter of \b.
    QTest::newRow("digits after the delimiter are text")
        << QByteArray("{\\rtf1\\b 2024\\b0 }") << QStringLiteral("2024");
    // A minus opens a parameter only when a digit follows it; here \b ends at the minus, which
    // then counts as text.
    QTest::newRow("minus without digits is text")
        << QByteArray("{\\rtf1\\b-x}") << QStringLiteral("-x");
    QTest::newRow("unknown words ignored")
        << QByteArray("{\\rtf1\\frobnicate42 a\\zzz b}") << QStringLiteral("ab");

    // Code pages.
    QTest::newRow("hex escape in 1252")
        << QByteArray("{\\rtf1\\ansi\\ansicpg1252 caf\\'e9}") << QStringLiteral("caf\u00E9");
    // Byte 0x80 tells 1252 from Latin-1: it is the euro sign in the first and a control character
    // in the second.
    QTest::newRow("1252 is the default")
        << QByteArray("{\\rtf1 caf\\'e9 \\'80}") << QStringLiteral("caf\u00E9 \u20AC");
    QTest::newRow("upper-case hex digits")
        << QByteArray("{\\rtf1 \\'C9t\\'E9}") << QStringLiteral("\u00C9t\u00E9");
    QTest::newRow("hex escape in 1251")
        << QByteArray("{\\rtf1\\ansi\\ansicpg1251 \\'e0\\'e1\\'e2 \\'c0}")
        << QStringLiteral("\u0430\u0431\u0432 \u0410");
    QTest::newRow("raw 8-bit bytes in 1251")
        << QByteArray("{\\rtf1\\ansicpg1251 \xcf\xf0\xe8}") << QStringLiteral("\u041F\u0440\u0438");
    // Bytes 82 and a0 form a single character in code page 932, so consecutive escapes have to be
    // decoded together; one at a time they would not give U+3042.
    QTest::newRow("multi-byte code page keeps byte pairs")
        << QByteArray("{\\rtf1\\ansicpg932 \\'82\\'a0}") << QStringLiteral("\u3042");
    QTest::newRow("unknown code page falls back to 1252")
        << QByteArray("{\\rtf1\\ansicpg99999 \\'e9}") << QStringLiteral("\u00E9");
    // An escape takes exactly two digits, so the b after \'00 is text although it is also a
    // hexadecimal digit.
    QTest::newRow("NUL escapes are dropped")
        << QByteArray("{\\rtf1 a\\'00b}") << QStringLiteral("ab");

    // Unicode.
    QTest::newRow("u with one fallback")
        << QByteArray("{\\rtf1 \\u1087?\\u1088?}") << QStringLiteral("\u043F\u0440");
    QTest::newRow("fallback given as hex escape")
        << QByteArray("{\\rtf1\\ansicpg1251 \\u1087\\'ef!}") << QStringLiteral("\u043F!");
    QTest::newRow("negative u above 32767")
        << QByteArray("{\\rtf1 \\u-1279?}") << QStringLiteral("\uFB01");
    // The two numbers wrap to D83D and DE00, the halves of U+1F600. The fallback ? after the first
    // half is skipped and must not separate them.
    QTest::newRow("surrogate pair combines")
        << QByteArray("{\\rtf1 \\u-10179?\\u-8704?}") << QStringLiteral("\U0001F600");
    QTest::newRow("lone high surrogate replaced")
        << QByteArray("{\\rtf1 \\u-10179?x}") << QStringLiteral("\uFFFDx");
    QTest::newRow("text between the halves of a pair")
        << QByteArray("{\\rtf1\\uc0\\u-10179 x\\u-8704 }") << QStringLiteral("\uFFFDx\uFFFD");
    QTest::newRow("lone low surrogate replaced")
        << QByteArray("{\\rtf1 \\u-8704?x}") << QStringLiteral("\uFFFDx");
    QTest::newRow("uc0 skips nothing")
        << QByteArray("{\\rtf1\\uc0\\u1087\\u1088 x}") << QStringLiteral("\u043F\u0440x");
    QTest::newRow("uc2 skips two characters")
        << QByteArray("{\\rtf1\\uc2\\u1087??a\\u1088\\'3f\\'3fb}")
        << QStringLiteral("\u043Fa\u0440b");
    QTest::newRow("uc is scoped to its group")
        << QByteArray("{\\rtf1{\\uc2 \\u1087??}\\u1088?x}") << QStringLiteral("\u043F\u0440x");
    // The skipped \tab must have no effect either, so no tab appears in the result.
    QTest::newRow("control word counts as one fallback character")
        << QByteArray("{\\rtf1\\uc1\\u1087\\tab x}") << QStringLiteral("\u043Fx");
    // Three characters are due to be skipped, but the brace cancels the rest of the count;
    // otherwise a and b would be lost.
    QTest::newRow("fallback ends at a brace")
        << QByteArray("{\\rtf1\\uc3\\u1087{}ab}") << QStringLiteral("\u043Fab");

    // Groups and destinations.
    QTest::newRow("nested groups")
        << QByteArray("{\\rtf1 a{\\b b{\\i c}d}e}") << QStringLiteral("abcde");
    QTest::newRow("font table skipped")
        << QByteArray("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}{\\f1 Times;}}\\f0 Text}")
        << QStringLiteral("Text");
    QTest::newRow("colour table skipped")
        << QByteArray("{\\rtf1{\\colortbl;\\red255\\green0\\blue0;}Red}") << QStringLiteral("Red");
    QTest::newRow("stylesheet skipped")
        << QByteArray("{\\rtf1{\\stylesheet{\\s0 Normal;}{\\s1\\snext0 heading 1;}}Body}")
        << QStringLiteral("Body");
    QTest::newRow("info skipped") << QByteArray(
                                         "{\\rtf1{\\info{\\title The Title}{\\author Me}}Body}")
                                  << QStringLiteral("Body");
    QTest::newRow("generator skipped")
        << QByteArray("{\\rtf1{\\*\\generator Riched20 10.0;}Body}") << QStringLiteral("Body");
    // Skipping lasts until the brace that matches the destination's own, so the nested group, its
    // \par and the text after it are dropped too.
    QTest::newRow("unknown starred destination skipped")
        << QByteArray("{\\rtf1{\\*\\whatever text {nested\\par} more}Body}")
        << QStringLiteral("Body");
    QTest::newRow("header and footer skipped")
        << QByteArray("{\\rtf1{\\header Head\\par}{\\footerl Foot}{\\headerf First}Body}")
        << QStringLiteral("Body");
    QTest::newRow("picture skipped")
        << QByteArray("{\\rtf1 a{\\pict\\pngblip\\picw10 89504e470d0a}b}") << QStringLiteral("ab");
    // The \result group goes with the \object around it, so the r does not appear.
    QTest::newRow("object skipped")
        << QByteArray("{\\rtf1 a{\\object\\objemb{\\*\\objdata 0105}{\\result r}}b}")
        << QStringLiteral("ab");
    QTest::newRow("text after a skipped group is read")
        << QByteArray("{\\rtf1{\\fonttbl{\\f0 A;}}x{\\*\\g y}z\\par}") << QStringLiteral("xz\r\n");

    // Control symbols and character words.
    QTest::newRow("escaped braces and backslash")
        << QByteArray("{\\rtf1 \\{x\\} \\\\y}") << QStringLiteral("{x} \\y");
    QTest::newRow("no-break space and hyphens")
        << QByteArray("{\\rtf1 a\\~b\\-c\\_d}") << QStringLiteral("a\u00A0b\u00ADc\u2011d");
    QTest::newRow("dashes, bullet and quotes")
        << QByteArray("{\\rtf1 \\emdash\\endash\\bullet\\lquote\\rquote\\ldblquote\\rdblquote}")
        << QStringLiteral("\u2014\u2013\u2022\u2018\u2019\u201C\u201D");
    // Each \cell gives a tab, the last one in the row included, and \row gives the line break,
    // hence the tab before \r\n.
    QTest::newRow("table cells and rows")
        << QByteArray("{\\rtf1\\trowd\\cellx1000\\cellx2000 a\\cell b\\cell\\row}")
        << QStringLiteral("a\tb\t\r\n");

    // Binary data.
    QTest::newRow("bin skipped by byte count") << Bytes("{\\rtf1 a\\bin5 {}\\\0\xff"
                                                        "b}")
                                               << QStringLiteral("ab");
    // The three data bytes are }}{ and the next brace closes the group. Skipping has to honour
    // \bin as well, or braces in the data would be counted as groups.
    QTest::newRow("bin inside a skipped destination")
        << Bytes("{\\rtf1 a{\\*\\blob\\bin3 }}{}b}") << QStringLiteral("ab");
    QTest::newRow("bin0") << QByteArray("{\\rtf1 a\\bin0 b}") << QStringLiteral("ab");
    // The word and its two data bytes together make up the one fallback character, so x is kept.
    QTest::newRow("bin counts as one fallback character")
        << Bytes("{\\rtf1\\u1087\\bin2 ??x}") << QStringLiteral("\u043Fx");

    // The end of the document.
    QTest::newRow("blanks after the closing brace")
        << Bytes("{\\rtf1 a}\r\n \0") << QStringLiteral("a");
}

void TestRtfReader::plainText() {
    QFETCH(QByteArray, rtf);
    QFETCH(QString, expected);
    QCOMPARE(RtfToPlainText(rtf), expected);
}

void TestRtfReader::wordPadDocument() {
    // The document ends in CR, LF and an explicit NUL after the closing brace, so this also checks
    // that such a tail adds no text and raises no error.
    QCOMPARE(RtfToPlainText(WordPadDocument),
             QStringLiteral("\u041F\u0440\u0438\u0432\u0435\u0442, \u043C\u0438\u0440!\r\n"
                            "\u0412\u0442\u043E\u0440\u0430\u044F\t"
                            "\u0441\u0442\u0440\u043E\u043A\u0430\r\n"));
}

// A word in each language, written in the font's code page as word processors
// do: as \'hh escapes and as raw bytes, in a document that says \ansicpg1252.
void TestRtfReader::fontCharsetChoosesTheCodePage_data() {
    QTest::addColumn<int>("charset");
    QTest::addColumn<QByteArray>("codePage");
    QTest::addColumn<QString>("word");
    QTest::newRow("0 western") << 0 << QByteArray("windows-1252") << QStringLiteral("café");
    QTest::newRow("161 Greek") << 161 << QByteArray("windows-1253") << QStringLiteral("Καλημέρα");
    QTest::newRow("162 Turkish") << 162 << QByteArray("windows-1254") << QStringLiteral("Günaydın");
    QTest::newRow("177 Hebrew") << 177 << QByteArray("windows-1255") << QStringLiteral("שלום");
    QTest::newRow("178 Arabic") << 178 << QByteArray("windows-1256") << QStringLiteral("مرحبا");
    QTest::newRow("186 Baltic") << 186 << QByteArray("windows-1257")
                                << QStringLiteral("Labdien ąčę");
    QTest::newRow("204 Cyrillic") << 204 << QByteArray("windows-1251") << QStringLiteral("Привет");
    QTest::newRow("222 Thai") << 222 << QByteArray("windows-874") << QStringLiteral("สวัสดี");
    QTest::newRow("238 Central European")
        << 238 << QByteArray("windows-1250") << QStringLiteral("Dobrý den, łódź");
}

// Builds the same word twice, once as escapes and once as raw bytes, and expects both documents to
// read back as the original word.
void TestRtfReader::fontCharsetChoosesTheCodePage() {
    QFETCH(int, charset);
    QFETCH(QByteArray, codePage);
    QFETCH(QString, word);
    QStringEncoder encoder(codePage.constData());
    // Stops the row here if Qt has no converter for the named code page, rather than comparing
    // useless bytes later.
    QVERIFY(encoder.isValid());
    // The encoder converts when its result is turned into a QByteArray. With auto here the
    // conversion would be delayed and the hasError() check below would come too early.
    const QByteArray raw = encoder.encode(word);
    QVERIFY(!encoder.hasError());
    QByteArray escaped;
    for (char byte : raw) {
        // Where char is signed, the byte e9 would be -23 and pass for ASCII in the comparison
        // below; the cast makes it 233.
        const auto value = static_cast<unsigned char>(byte);
        escaped += value < 0x80 ? QByteArray(1, byte)
                                : "\\'" + QByteArray::number(value, 16).rightJustified(2, '0');
    }
    // The default font 0 names no charset, so a reader that ignored \f1 would fall back to 1252
    // and get the non-western words wrong.
    const QByteArray head = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil Courier;}"
                            "{\\f1\\fnil\\fcharset" +
                            QByteArray::number(charset) + " Arial;}}";
    QCOMPARE(RtfToPlainText(head + "\\f1 " + escaped + "\\par}"), word + QStringLiteral("\r\n"));
    QCOMPARE(RtfToPlainText(head + "\\f1 " + raw + "\\par}"), word + QStringLiteral("\r\n"));
}

void TestRtfReader::fontCodePagesFollowTheFontInUse_data() {
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QString>("expected");
    // Fonts 0 and 1 differ only in charset, while font 2 has a charset and a code page that
    // contradict each other.
    const QByteArray fonts = "{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}"
                             "{\\f1\\fswiss\\fcharset204 Arial Cyr;}"
                             "{\\f2\\fnil\\fcharset204\\cpg1253 Odd;}}";
    QTest::newRow("back to an ANSI font")
        << "{\\rtf1\\ansi\\ansicpg1252\\deff0" + fonts +
               "\\f1 \\'cf\\'f0\\'e8\\'e2\\'e5\\'f2 \\f0 caf\\'e9}"
        << QStringLiteral("Привет café");
    // After the brace, e9 must be read as 1252 again; were font 1 still in use, it would give the
    // Cyrillic letter й.
    QTest::newRow("font scoped to its group")
        << "{\\rtf1\\ansi\\ansicpg1252\\deff0" + fonts + "{\\f1 \\'cf\\'f0\\'e8} \\'e9}"
        << QStringLiteral("При é");
    // The text never selects a font, and \deff1 comes before the font table, so its charset can
    // only be looked up once the table has been read.
    QTest::newRow("default font's charset")
        << "{\\rtf1\\ansi\\ansicpg1252\\deff1" + fonts + "\\'cf\\'f0\\'e8}"
        << QStringLiteral("При");
    // In 1253 the byte e1 is α, while the font's charset 204 would make it the Cyrillic б.
    QTest::newRow("code page of the font wins over its charset")
        << "{\\rtf1\\ansi\\ansicpg1252\\deff0" + fonts + "\\f2 \\'e1\\'e5\\'e3}"
        << QStringLiteral("αεγ");
    // Here \f1 alone starts the second entry, so charset 161 has to go to font 1 and not to the
    // font 0 before it.
    QTest::newRow("font table without inner groups")
        << QByteArray("{\\rtf1\\ansi\\ansicpg1252{\\fonttbl\\f0\\fcharset0 A;\\f1\\fcharset161 "
                      "B;}\\f1 \\'e1}")
        << QStringLiteral("α");
    QTest::newRow("unicode escapes stay as they are")
        << "{\\rtf1\\ansi\\ansicpg1252\\deff0" + fonts + "\\f1\\uc1\\u1055?}"
        << QStringLiteral("П");
}

void TestRtfReader::fontCodePagesFollowTheFontInUse() {
    QFETCH(QByteArray, rtf);
    QFETCH(QString, expected);
    QCOMPARE(RtfToPlainText(rtf), expected);
}

void TestRtfReader::formatting_data() {
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("runs");
    QTest::newRow("nominal: a bold group")
        << QByteArray("{\\rtf1 plain {\\b bold} after}") << QStringLiteral("plain bold after")
        << QStringLiteral("6+4:b");
    // The first blank after \b0 is its delimiter and the second is text, so the bold run stops at
    // length 3, before that blank.
    QTest::newRow("a parameter of 0 switches off")
        << QByteArray("{\\rtf1 \\b one\\b0  two}") << QStringLiteral("one two")
        << QStringLiteral("0+3:b");
    // An inner group starts with the format of the outer one and the closing brace brings that
    // back. The last letter has no format, so no run covers it.
    QTest::newRow("nested groups add and restore")
        << QByteArray("{\\rtf1 {\\i a{\\ul b}c}d}") << QStringLiteral("abcd")
        << QStringLiteral("0+1:i 1+1:iu 2+1:i");
    QTest::newRow("ulnone and plain reset")
        << QByteArray("{\\rtf1 \\ul\\b x\\ulnone y\\plain z}") << QStringLiteral("xyz")
        << QStringLiteral("0+1:bu 1+1:b");
    // The blank after a is text in size 24, so the first run has length 2 and the second starts at
    // index 2.
    QTest::newRow("font sizes in half points")
        << QByteArray("{\\rtf1 \\fs24 a {\\fs40 b}}") << QStringLiteral("a b")
        << QStringLiteral("0+2:fs24 2+1:fs40");
    QTest::newRow("neighbouring stretches of one format merge")
        << QByteArray("{\\rtf1 {\\b a}{\\b b}}") << QStringLiteral("ab") << QStringLiteral("0+2:b");
    QTest::newRow("a skipped destination formats nothing")
        << QByteArray("{\\rtf1 {\\fonttbl{\\f0\\b Arial;}}text}") << QStringLiteral("text")
        << QString();
    // Bytes waiting to be decoded must not take on the format that follows them: only the middle
    // one, at index 1, is bold.
    QTest::newRow("code-page bytes keep the format they came with")
        << QByteArray("{\\rtf1\\ansicpg1251 \\'cf{\\b \\'f0}\\'e8}")
        << QStringLiteral("\u041F\u0440\u0438") << QStringLiteral("1+1:b");
    // Positions count characters of the resulting text, so the bold run is one letter plus the two
    // characters \r\n, 3 in all.
    QTest::newRow("Unicode characters and paragraph breaks")
        << QByteArray("{\\rtf1 {\\b \\u1055?\\par}x}") << QStringLiteral("\u041F\r\nx")
        << QStringLiteral("0+3:b");
}

void TestRtfReader::formatting() {
    QFETCH(QByteArray, rtf);
    QFETCH(QString, text);
    QFETCH(QString, runs);
    const RtfDocument document = ReadRtfDocument(rtf);
    QCOMPARE(document.text, text);
    QCOMPARE(DescribeRuns(document.runs), runs);
    // The plain-text function must give the same text as the full document read.
    QCOMPARE(RtfToPlainText(rtf), text);
}

// The second column is a fragment of the error message, so rewording a message in the reader means
// changing its row here.
void TestRtfReader::malformedInputIsRefused_data() {
    QTest::addColumn<QByteArray>("rtf");
    QTest::addColumn<QString>("reason");
    QTest::newRow("not RTF") << QByteArray("plain text") << "does not begin with {\\rtf";
    QTest::newRow("empty") << QByteArray() << "does not begin with {\\rtf";
    QTest::newRow("extra closing brace") << QByteArray("{\\rtf1 a}}") << "unbalanced braces";
    // Only the blanks and NULs tried in plainText_data may follow the closing brace; a letter
    // there is refused.
    QTest::newRow("text after the document") << QByteArray("{\\rtf1 a}b") << "unbalanced braces";
    QTest::newRow("missing closing brace")
        << QByteArray("{\\rtf1 a") << "unexpected end of input inside a group";
    QTest::newRow("inner group left open")
        << QByteArray("{\\rtf1 {\\b a}") << "unexpected end of input inside a group";
    // Two groups are still open at the end, the font table and the document, so end of input must
    // be noticed while skipping too.
    QTest::newRow("ends inside a skipped destination")
        << QByteArray("{\\rtf1 {\\fonttbl{\\f0 A;}") << "unexpected end of input inside a group";
    QTest::newRow("lone backslash at the end") << QByteArray("{\\rtf1 a\\") << "lone backslash";
    QTest::newRow("hex escape cut short") << QByteArray("{\\rtf1 \\'e") << "two hexadecimal digits";
    QTest::newRow("hex escape with bad digits")
        << QByteArray("{\\rtf1 \\'zz}") << "two hexadecimal digits";
    QTest::newRow("bin runs past the end")
        << QByteArray("{\\rtf1 \\bin100 abc}") << "\\bin100 runs past the end";
    // The length is the largest signed 32-bit value, so adding it to a position held in an int
    // would overflow instead of exceeding the input size.
    QTest::newRow("bin of huge length")
        << QByteArray("{\\rtf1 \\bin2147483647 }") << "\\bin2147483647 runs past the end";
    QTest::newRow("negative bin") << QByteArray("{\\rtf1 \\bin-5 abc}") << "negative length";
    QTest::newRow("parameter too long")
        << QByteArray("{\\rtf1 \\fs12345678901 x}") << "number after \\fs is too long";
    QTest::newRow("control word too long")
        << QByteArray("{\\rtf1 \\" + QByteArray(40, 'a') + " x}") << "longer than 32 letters";
    // With the document's own group this makes 1001 levels and 1001 closing braces, so the input
    // is balanced and depth is the one reason to refuse it.
    QTest::newRow("1000 levels") << QByteArray("{\\rtf1" + QByteArray(1000, '{') +
                                               QByteArray(1001, '}'))
                                 << "nested deeper than";
    // These groups are never closed, yet the expected reason is depth: the limit must stop the
    // reader before it reaches the end of the input.
    QTest::newRow("100000 open braces")
        << QByteArray("{\\rtf1" + QByteArray(100000, '{')) << "nested deeper than";
}

void TestRtfReader::malformedInputIsRefused() {
    QFETCH(QByteArray, rtf);
    QFETCH(QString, reason);
    try {
        const QString text = RtfToPlainText(rtf);
        // Reaching this line means the input was accepted. QFAIL records the failure and returns;
        // the text is cut to 80 characters to keep the message short.
        QFAIL(qPrintable(QStringLiteral("read without error as: ") + text.left(80)));
    } catch (const RtfFormatError &error) {
        QVERIFY2(QString::fromUtf8(error.what()).contains(reason), error.what());
    }
}

void TestRtfReader::deepButBoundedNestingIsRead() {
    // With the document's own group this is 401 levels. Together with the refused row of 1001
    // levels, it fixes the range in which the reader's limit may lie.
    const int depth = 400;
    const QByteArray rtf =
        "{\\rtf1" + QByteArray(depth, '{') + "deep" + QByteArray(depth, '}') + "}";
    QCOMPARE(RtfToPlainText(rtf), QStringLiteral("deep"));
}

void TestRtfReader::everyTruncationIsRefused_data() {
    QTest::addColumn<QByteArray>("document");
    QTest::newRow("WordPad document") << WordPadDocument;
    // The \bin3 data is three closing braces and the fourth ends the group. Prefixes thus stop
    // inside binary data, between surrogate halves, within escapes and in a skipped picture.
    QTest::newRow("every construct")
        << Bytes("{\\rtf1\\ansicpg1251{\\fonttbl{\\f0 A;}}{\\*\\x\\bin3 }}}}\\u-10179?\\u-8704?"
                 "\\'e9\\uc2\\u1087??{\\pict 0a0b}\\{text\\}\\par\\~\\-x}");
}

// Every prefix that stops before the document's closing brace is refused with
// the reader's own error; none may crash or read past its end (the sanitizer
// build checks the reads, each prefix being a buffer of its own).
void TestRtfReader::everyTruncationIsRefused() {
    QFETCH(QByteArray, document);
    // Reads the full document first, since refusing its prefixes proves nothing if the whole is
    // refused as well.
    const QString whole = RtfToPlainText(document);
    // The last brace must be the one that closes the document, so any sample added to the table
    // may have only ignorable bytes after it.
    const qsizetype closingBrace = document.lastIndexOf('}');
    // The upper bound is inclusive because left(closingBrace) holds the bytes before the brace but
    // not the brace itself. Length 0 tries the empty input.
    for (qsizetype length = 0; length <= closingBrace; ++length) {
        const QByteArray prefix = document.left(length);
        try {
            RtfToPlainText(prefix);
            QFAIL(qPrintable(QStringLiteral("a prefix of %1 bytes was read").arg(length)));
        } catch (const RtfFormatError &) {
        }
    }
    // Adding just the closing brace makes the document readable again, with the same text as when
    // its trailing bytes are present.
    QCOMPARE(RtfToPlainText(document.left(closingBrace + 1)), whole);
}

// Random damage to a real document: the reader returns text or throws its own
// error, and nothing else happens.
void TestRtfReader::damagedDocumentsEndCleanly() {
    // The fixed seed repeats the same damage on every run, so a failure can be reproduced.
    QRandomGenerator random(20240601);
    // Bytes with a meaning in RTF syntax; drawing from these reaches the parser's branches far
    // more often than evenly spread byte values would.
    const QByteArray specials = QByteArrayLiteral("{}\\'*0123456789- ?ub\r\n");
    int read = 0;
    int refused = 0;
    for (int round = 0; round < 3000; ++round) {
        // Each round starts from the intact document, so damage does not build up and no input has
        // more than four changed bytes.
        QByteArray damaged = WordPadDocument;
        // bounded(4) gives 0 to 3, so there are 1 to 4 changes. Two may hit the same position, and
        // a change may write the byte already there.
        const int changes = 1 + random.bounded(4);
        for (int i = 0; i < changes; ++i) {
            const qsizetype at = random.bounded(static_cast<int>(damaged.size()));
            // About half the changes use a syntax byte and the rest any of the 256 values, NUL and
            // non-ASCII bytes included.
            damaged[at] = random.bounded(2) == 0
                              ? specials[random.bounded(static_cast<int>(specials.size()))]
                              : static_cast<char>(random.bounded(256));
        }
        // Only the reader's own error counts as a refusal; an exception of another type leaves the
        // loop and fails the test.
        try {
            RtfToPlainText(damaged);
            ++read;
        } catch (const RtfFormatError &) {
            ++refused;
        }
    }
    // Both outcomes occur, so the damage reaches the reader's error paths and beyond them.
    QVERIFY(read > 0);
    QVERIFY(refused > 0);
}

// Generates a main() with a QCoreApplication, so the tests need no display. The .moc include below
// is required because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestRtfReader)
#include "test_rtfreader.moc"
