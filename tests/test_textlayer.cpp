// SPDX-License-Identifier: GPL-3.0-or-later
// The text layer: line splitting, the decision how the bytes of a text file are
// decoded (byte-order mark, UTF-8, DOS, the system's legacy code page), file
// reading and atomic writing with their errors.
//
// What depends on the system locale or on file permissions runs in a child
// process: this test program started again with one of the --child-* switches
// below, under another locale or as the unprivileged user nobody.
#include "platform/characters.h"
#include "platform/codepagedetection.h"
#include "platform/fileerror.h"
#include "platform/legacycodepage.h"
#include "platform/lineindex.h"
#include "platform/linesplit.h"
#include "platform/textcodec.h"
#include "platform/textfile.h"
#include "platform/textutil.h"
#include "platform/utf8.h"
#include "support/quillmarprocess.h"

#include <QCoreApplication>
#include <QProcess>
#include <QRandomGenerator>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <set>

using namespace quillmar;
using namespace quillmar::testing;

// Holds the text layer to tables of expected results, to Qt's own codecs and to itself, as when a
// file read in pieces must equal its bytes decoded whole. A test slot takes its rows from the slot
// of the same name ending in _data, where there is one. main either runs these tests or, given a
// child switch, does one decode or file operation and prints the outcome, which the parent gets
// back through RunChild. The file tests share one temporary folder, which initTestCase checks and
// opens to other users before the rest run.
Q_DECLARE_METATYPE(quillmar::TextEncoding)
Q_DECLARE_METATYPE(quillmar::TextKind)

namespace {

// Each switch is the child's first argument and its operands follow: hex bytes for a decode, a
// path and hex bytes for a write, a path alone for a read. Parent and child use the same
// constants, so the two sides cannot drift apart.
const QString ChildDecode = QStringLiteral("--child-decode");
const QString ChildWrite = QStringLiteral("--child-write");
const QString ChildRead = QStringLiteral("--child-read");

// Russian text; every line holds some of the DOS marker letters.
const QString Russian = QStringLiteral(
    "\u041F\u0440\u0438\u0432\u0435\u0442, \u043C\u0438\u0440!\r\n"
    "\u0412\u043E\u0442 \u043F\u0440\u0438\u043C\u0435\u0440 \u0442\u0435\u043A\u0441\u0442\u0430 "
    "\u0432 \u043A\u043E\u0434\u0438\u0440\u043E\u0432\u043A\u0435 DOS.\r\n"
    "\u041A\u0430\u043A \u0434\u0435\u043B\u0430? \u0412\u0441\u0451 \u0445\u043E\u0440\u043E"
    "\u0448\u043E, \u0441\u043F\u0430\u0441\u0438\u0431\u043E.\r\n"
    "\u041F\u043E\u0448\u043B\u0438 \u0433\u0443\u043B\u044F\u0442\u044C \u0432 \u043F\u0430\u0440"
    "\u043A.\r\n");

// Capital letters whose UTF-8 second bytes are DOS marker bytes (Т Ф Ц Ч Ъ Ь Я ...).
const QString MarkerHeavyUtf8 = QStringLiteral(
    "\u0422\u0410\u0422\u042C\u042F\u041D\u0410 \u0418 \u042F\u0428\u0410\n"
    "\u0427\u0410\u0421\u042B \u0424\u0410\u0411\u0420\u0418\u041A\u0418\n"
    "\u0426\u0410\u0420\u042C \u0422\u0410\u0419\u0413\u0418 \u0421\u042A\u0415\u041B\n"
    "\u044D\u0442\u0430 \u0434\u0432\u0435\u0440\u044C \u043E\u0431\u044A\u044F\u0442\u0430\n");

// The encoder writes no byte-order mark unless asked to by a flag, so rows that need a mark put it
// in front themselves.
QByteArray Encode(const char *codec, const QString &text) {
    QStringEncoder encoder(codec);
    return encoder.encode(text);
}

// A line holding the given DOS marker bytes once each, between ASCII letters.
QByteArray MarkerLine(QByteArrayView markers) {
    // The markers A2 and AF give the bytes x A2 x AF x. No line break is added, so a caller who
    // wants a further line appends one.
    QByteArray line = "x";
    for (char marker : markers)
        line += marker + QByteArray("x");
    return line;
}

// Eleven different bytes, just enough for LooksLikeDosBytes to say yes when they stand in one
// line; left(10) gives the rows that stay one short.
const QByteArray AllMarkers = QByteArrayLiteral("\xA2\xAF\xAC\xA7\xA6\xA4\x90\x8F\x8D\x8A\xAA");

QByteArray Repeat(const QByteArray &piece, int times) {
    QByteArray result;
    for (int i = 0; i < times; ++i)
        result += piece;
    return result;
}

// Runs this test program again with a child switch. `unprivileged` runs it as
// nobody, since the tests run as root and root ignores file permissions.
struct ChildResult {
    // Stays -1 when the child did not start, ran out of time or crashed, which keeps those cases
    // apart from the 0 and 1 the child itself returns.
    int exitCode = -1;
    QByteArray out;
};

ChildResult RunChild(const QStringList &arguments, bool unprivileged,
                     const QProcessEnvironment &environment) {
    // The child is this same executable, so it runs the very code under test and no helper program
    // has to be built or found.
    QString program = QCoreApplication::applicationFilePath();
    QStringList args = arguments;
    // Only root may take on another user's identity. Run by anyone else, the child starts directly
    // and keeps that user's rights.
    if (unprivileged && geteuid() == 0) {
        // The program's path becomes the first operand behind setpriv's options, so the command
        // reads: setpriv --reuid=65534 --regid=65534 --clear-groups program --child-read path.
        // Clearing the groups matters because root's supplementary groups would otherwise stay
        // with the child and could still grant it access.
        args.prepend(program);
        args = QStringList{QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                           QStringLiteral("--clear-groups")} +
               args;
        program = QStringLiteral("setpriv");
    }
    QProcess process;
    // The environment has to be set before start; a process already running would not see it.
    process.setProcessEnvironment(environment);
    process.start(program, args);
    ChildResult result;
    // waitForFinished also returns false when the program could not be started, so a missing
    // setpriv ends here too, with exit code -1 and no output. The wait is limited to sixty seconds
    // so that a hanging child cannot hang the whole run.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return result;
    result.exitCode = process.exitCode();
    // Output is collected by QProcess while the child runs and can be read after its end. Standard
    // error is a separate channel and does not mix into the lines that the tests compare.
    result.out = process.readAllStandardOutput();
    return result;
}

// The environment without any locale variable, plus the given assignments.
QProcessEnvironment LocaleEnvironment(const QStringList &assignments) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // keys() returns a list of its own, so removing entries inside the loop does not disturb the
    // iteration.
    for (const QString &key : environment.keys())
        if (key.startsWith(QLatin1String("LC_")) || key == QLatin1String("LANG") ||
            key == QLatin1String("LANGUAGE"))
            environment.remove(key);
    for (const QString &assignment : assignments) {
        // Split at the first equals sign: "LC_ALL=ru_RU.UTF-8" sets LC_ALL to ru_RU.UTF-8. Every
        // assignment must hold one. Values given here win over inherited ones, since those have
        // been removed by now.
        const qsizetype equals = assignment.indexOf(u'=');
        environment.insert(assignment.left(equals), assignment.mid(equals + 1));
    }
    return environment;
}

// Child: decodes hex-given bytes as a document and prints the legacy code page
// name and the text's UTF-8 in hex, one per line.
int ChildDecodeMain(const QStringList &arguments) {
    // Argument 0 is the program and 1 the switch, so the bytes are argument 2. They travel as hex
    // because raw bytes on a command line would pass through the conversions of the very locale
    // being tested.
    const DecodedText decoded =
        DecodeText(QByteArray::fromHex(arguments.value(2).toLatin1()), TextKind::Document);
    // Both lines are plain ASCII, so no locale can change them on the way. Each ends in a line
    // feed, which is why the parent, splitting there, gets three parts with the last one empty.
    std::printf("%s\n%s\n", LegacyCodePageName().constData(),
                decoded.text.toUtf8().toHex().constData());
    return 0;
}

// Child: performs one file operation and prints the reason when it fails.
int ChildFileMain(const QStringList &arguments) {
    // main lets only the write and read switches in here, so the else branch means a read. A
    // FileError becomes exit code 1 with its reason on standard output; any other exception is not
    // caught, ends the child abnormally and reaches the parent as -1.
    try {
        if (arguments.value(1) == ChildWrite)
            WriteFileAtomically(arguments.value(2),
                                QByteArray::fromHex(arguments.value(3).toLatin1()));
        else
            ReadFileBytes(arguments.value(2));
    } catch (const FileError &error) {
        // Only the reason is printed, not the path, so the parent can compare it with the system's
        // wording directly.
        std::printf("%s\n", error.reason().toUtf8().constData());
        return 1;
    }
    return 0;
}

} // namespace

// QTest runs the private slots in the order they are declared, with initTestCase ahead of them.
// One object serves all of them, so files made by one test are still there for the next: a new
// test needs a file name of its own, and "missing.txt" and "no-such-folder" must never be created.
class TestTextLayer : public QObject {
    Q_OBJECT

private:
    // Removed with everything in it when the test object is destroyed.
    QTemporaryDir m_dir;
    QString Path(const QString &name) const { return m_dir.filePath(name); }

private slots:
    void initTestCase();
    void splitLines_data();
    void splitLines();
    void pacedSplitGivesTheSameLines();
    void trimControl_data();
    void trimControl();
    void indentWidth_data();
    void indentWidth();
    void isAllBlanks_data();
    void isAllBlanks();
    void appendInPlaceTakesANullView();
    void appendInPlace_data();
    void appendInPlace();
    void charactersCountPairsOnce_data();
    void charactersCountPairsOnce();
    void decodeText_data();
    void decodeText();
    void utf8AgreesWithQt_data();
    void utf8AgreesWithQt();
    void utf8AgreesWithQtOnRandomBytes();
    void utf8InPiecesAgreesWithWhole();
    void utf8LineAgreesWithQt_data();
    void utf8LineAgreesWithQt();
    void largeFileReadsAsWhole_data();
    void largeFileReadsAsWhole();
    void largeEightBitFileReadsAsWhole_data();
    void largeEightBitFileReadsAsWhole();
    void legacyCodePageByLanguage_data();
    void legacyCodePageByLanguage();
    void detectorChoosesWhereTheLocaleCannot_data();
    void detectorChoosesWhereTheLocaleCannot();
    void legacyCodePageFollowsSystemLocale_data();
    void legacyCodePageFollowsSystemLocale();
    void looksLikeDosBytes_data();
    void looksLikeDosBytes();
    void readFileBytesReadsEveryByte();
    void readFileErrorsNameFileAndReason_data();
    void readFileErrorsNameFileAndReason();
    void unreadableFileIsAnError();
    void errorMessageOfAnyFailure_data();
    void errorMessageOfAnyFailure();
    void writeReplacesWholeFile();
    void writeIntoMissingFolderOrOverFolderFails_data();
    void writeIntoMissingFolderOrOverFolderFails();
    void failedWriteKeepsOldContent_data();
    void failedWriteKeepsOldContent();
};

// A failure here makes QTest skip all the other tests. A QTemporaryDir belongs to its owner alone,
// so without opening it a child running as nobody could not even reach the files inside, and would
// fail for the wrong reason.
void TestTextLayer::initTestCase() {
    QVERIFY(m_dir.isValid());
    OpenToEveryone(m_dir.path());
}

// CR LF, a lone CR and a lone LF each end one line. A break at the very end closes the last line
// and opens no further one, so "a\r\n" is one line, "a\r\n\r\n" is two, and an empty text has none
// at all.
void TestTextLayer::splitLines_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("CR LF") << "a\r\nb" << QStringList{"a", "b"};
    QTest::newRow("lone CR") << "a\rb" << QStringList{"a", "b"};
    QTest::newRow("lone LF") << "a\nb" << QStringList{"a", "b"};
    QTest::newRow("mixed") << "a\r\nb\rc\nd" << QStringList{"a", "b", "c", "d"};
    QTest::newRow("LF CR is two breaks") << "a\n\rb" << QStringList{"a", "", "b"};
    QTest::newRow("CR CR LF is two breaks") << "a\r\r\nb" << QStringList{"a", "", "b"};
    QTest::newRow("empty line between") << "a\n\nb" << QStringList{"a", "", "b"};
    QTest::newRow("CR LF at the very end") << "a\r\n" << QStringList{"a"};
    QTest::newRow("lone CR at the very end") << "a\r" << QStringList{"a"};
    QTest::newRow("two breaks at the end") << "a\r\n\r\n" << QStringList{"a", ""};
    QTest::newRow("empty text") << "" << QStringList{};
    QTest::newRow("only breaks") << "\r\n\r\n\n" << QStringList{"", "", ""};
    QTest::newRow("one break") << "\n" << QStringList{""};
    QTest::newRow("blanks stay") << " a \t\r\n  " << QStringList{" a \t", "  "};
    QTest::newRow("CR before CR LF, CR at the end") << "a\r\r\nb\r" << QStringList{"a", "", "b"};
    // Read from the left: CR, then CR LF, then LF, then CR. That is four breaks and so four empty
    // lines; taking the first two CRs together or splitting the CR LF would change the count.
    QTest::newRow("empty lines of every kind") << "\r\r\n\n\r" << QStringList{"", "", "", ""};
    // The breaks fall at units 21, 30 and 40, that is, inside the third and fourth group of eight
    // and at the start of the sixth. Vertical tab and form feed lie between LF (0A) and CR (0D) in
    // value but are not breaks, so a plain range check for breaks would split this text wrongly.
    QTest::newRow("long lines, breaks at and inside eight units")
        << "abcdefghijklmnopqrstu\r\nabcdefg\nabcdefghi\rabcdefghijklmnop\x0B\x0C!\n"
        << QStringList{"abcdefghijklmnopqrstu", "abcdefg", "abcdefghi",
                       "abcdefghijklmnop\x0B\x0C!"};
}

// The list, the views and the index must give the same lines, because callers use them
// interchangeably. For an empty text lines.value(0) is a null string, so FirstLineOf has to give
// something empty rather than fail.
void TestTextLayer::splitLines() {
    QFETCH(QString, text);
    QFETCH(QStringList, lines);
    QCOMPARE(SplitLines(text), lines);
    QStringList fromViews;
    for (QStringView view : SplitLineViews(text))
        fromViews.append(view.toString());
    QCOMPARE(fromViews, lines);
    // The compact index that the conversion uses gives the same lines.
    const LineStarts index(text);
    // Walks the index from 0 to size(), which also checks that its size is the number of lines,
    // with no extra entry for the end of the text.
    QStringList fromIndex;
    for (qsizetype i = 0; i < index.size(); ++i)
        fromIndex.append(index[i].toString());
    QCOMPARE(fromIndex, lines);
    // The first line alone, as titles and the library row take it.
    QCOMPARE(FirstLineOf(text).toString(), lines.value(0));
}

// A long text split with a pace: the same lines, and the pace called about once
// for each few million characters, not once a line.
// Units of at most 32 go at both ends, whatever else they are; the ends are
// passed eight units at a time, so the lengths straddle those steps.
void TestTextLayer::trimControl_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    // The blank inside must survive, since only the ends are trimmed.
    const QString word = QStringLiteral("a b");
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("blanks only, 17 units") << QString(17, u' ') << QString();
    // Exactly eight units, all at or below 32: one full step with nothing left over on either
    // side.
    QTest::newRow("controls only, 8 units") << QStringLiteral("\t\x01 \x1f \t\x02 ") << QString();
    for (int blanks : {1, 7, 8, 9, 15, 16, 17, 40}) {
        // The lengths lie on and around 8 and 16, plus 1 and 40, so that a trim meets full steps,
        // a remainder and both together.
        const QString pad(blanks, u' ');
        QTest::addRow("%d blanks after", blanks) << word + pad << word;
        QTest::addRow("%d blanks before", blanks) << pad + word << word;
        QTest::addRow("%d blanks around", blanks) << pad + word + pad << word;
        QTest::addRow("%d blanks after a long text", blanks)
            << QString(20, u'x') + pad << QString(20, u'x');
    }
    // From the end inwards the trim meets a CR, eight spaces, two control characters and a tab,
    // and stops at the letter t.
    QTest::newRow("tab and control characters at the end")
        << QStringLiteral("text\t\x01\x1f        \r") << QStringLiteral("text");
    // The first units above 32: "!" and characters far above, which an
    // unsigned subtraction must not take for small ones.
    QTest::newRow("'!' at the end of eight blanks")
        << QStringLiteral("x        !") << QStringLiteral("x        !");
    // Both characters are spaces to Unicode, and QString::trimmed would remove them, but their
    // values are above 32. Only the plain blanks around them go.
    QTest::newRow("no-break and ideographic spaces stay")
        << QStringLiteral(" \u00a0x\u3000        ") << QStringLiteral("\u00a0x\u3000");
    // Read as signed 16-bit numbers these units are negative, so a signed comparison with 32 would
    // trim them. U+FF20 and U+8020 also have the low byte 20, which a look at single bytes would
    // take for a space.
    QTest::newRow("high units before trailing blanks")
        << QStringLiteral("\uffff\uff20\u8020        ") << QStringLiteral("\uffff\uff20\u8020");
}

void TestTextLayer::trimControl() {
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(TrimControl(text).toString(), expected);
}

// A tab counts eight, a space or no-break space one; the last character is
// never counted. Spaces are passed eight at a time, then those opening the
// next eight at once, so the indents straddle those steps.
void TestTextLayer::indentWidth_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("width");
    QTest::newRow("empty") << QString() << 0;
    QTest::newRow("one blank, the last character") << QStringLiteral(" ") << 0;
    QTest::newRow("no indent") << QStringLiteral("text") << 0;
    for (int spaces : {1, 3, 7, 8, 9, 15, 16, 17, 30})
        QTest::addRow("%d spaces", spaces)
            << QString(spaces, u' ') + QStringLiteral("text") << spaces;
    // Twenty spaces with the last one left out of the count give 19.
    QTest::newRow("blanks only: all but the last") << QString(20, u' ') << 19;
    // A tab adds a flat eight and does not move to the next multiple of eight: three spaces and a
    // tab make 3 + 8 = 11, and the next row makes 7 + 8 = 15, where tab stops would give 8 both
    // times.
    QTest::newRow("tab after three spaces") << QStringLiteral("   \ttext") << 11;
    QTest::newRow("tab after seven spaces") << QStringLiteral("       \ttext") << 15;
    // 9 + 8 + 3 = 20: the spaces behind a tab count on as before it.
    QTest::newRow("tab after nine spaces, then spaces")
        << QStringLiteral("         \t   text") << 20;
    // 2 + 1 + 3 = 6. The no-break space interrupts a run of plain spaces without ending the
    // indent.
    QTest::newRow("no-break space among spaces") << QStringLiteral("  \u00a0   text") << 6;
    // The ideographic space ends the indent at 2, and the two spaces behind it are not looked at.
    QTest::newRow("other space characters end the indent") << QStringLiteral("  \u3000  text") << 2;
}

void TestTextLayer::indentWidth() {
    QFETCH(QString, text);
    QFETCH(int, width);
    QCOMPARE(IndentWidth(text), width);
}

// Spaces, tabs and no-break spaces are blanks, and an empty text is all blanks;
// the first unit decides most texts, a scan the rest.
void TestTextLayer::isAllBlanks_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("allBlanks");
    QTest::newRow("empty") << QString() << true;
    QTest::newRow("one space") << QStringLiteral(" ") << true;
    // A no-break space is a blank here, whereas TrimControl keeps it. A text of such spaces is
    // therefore all blanks and yet does not trim to nothing, so the two functions cannot stand in
    // for each other.
    QTest::newRow("tab, no-break space, space") << QStringLiteral("\t\u00a0 ") << true;
    QTest::newRow("seventeen blanks") << QString(17, u' ') << true;
    QTest::newRow("text first") << QStringLiteral("x   ") << false;
    QTest::newRow("text after a blank") << QStringLiteral(" x") << false;
    QTest::newRow("text after seventeen blanks") << QString(17, u' ') + u'x' << false;
    QTest::newRow("ideographic space is no blank") << QStringLiteral("\u3000") << false;
}

void TestTextLayer::isAllBlanks() {
    QFETCH(QString, text);
    QFETCH(bool, allBlanks);
    QCOMPARE(IsAllBlanks(text), allBlanks);
}

// How the buffer appended to stands before the append.
enum class AppendBuffer { Null, OwnWithRoom, OwnExactlyFull, Shared, RawData, ItsOwnText };
// Makes the enum known to Qt's meta-type system, through which addColumn and QFETCH pass a
// column's values.
Q_DECLARE_METATYPE(AppendBuffer)

// A view of nothing may point nowhere; nothing is copied from it.
void TestTextLayer::appendInPlaceTakesANullView() {
    // The reserved room means that nothing has to be allocated for the append, so the empty view
    // itself is what is being tried.
    QString out;
    out.reserve(16);
    out.append(u"line");
    AppendInPlace(out, QStringView());
    QCOMPARE(out, QStringLiteral("line"));
    // constData() promises a null behind the last unit, and code that writes into the buffer
    // itself has to keep that promise.
    QCOMPARE(out.constData()[out.size()], QChar(u'\0'));
}

void TestTextLayer::appendInPlace_data() {
    QTest::addColumn<AppendBuffer>("buffer");
    QTest::addColumn<QString>("text");
    QTest::newRow("null buffer") << AppendBuffer::Null << QStringLiteral("<br>");
    QTest::newRow("own buffer with room") << AppendBuffer::OwnWithRoom << QStringLiteral("<br>");
    QTest::newRow("own buffer with room, empty text") << AppendBuffer::OwnWithRoom << QString();
    QTest::newRow("own buffer without room for the null")
        << AppendBuffer::OwnExactlyFull << QStringLiteral("<br>");
    QTest::newRow("buffer shared with a copy") << AppendBuffer::Shared << QStringLiteral("<p>");
    QTest::newRow("raw data of another string") << AppendBuffer::RawData << QStringLiteral("<p>");
    // The text column is not used for this row; the test fills it from the buffer's own content.
    QTest::newRow("its own text") << AppendBuffer::ItsOwnText << QString();
}

// The result is the text appended, null-terminated; whatever shares or lends
// the buffer keeps its text.
void TestTextLayer::appendInPlace() {
    QFETCH(AppendBuffer, buffer);
    QFETCH(QString, text);
    const QString start = QStringLiteral("line");
    // The raw data buffer covers only the first four units of this string. Its remaining "-source"
    // shows whether an append has written past the end of what was lent.
    const QString source = start + QStringLiteral("-source");
    QString out;
    QString other;
    switch (buffer) {
    case AppendBuffer::Null:
        break;
    case AppendBuffer::OwnWithRoom:
    case AppendBuffer::ItsOwnText:
        out.reserve(64);
        out.append(start);
        break;
    case AppendBuffer::OwnExactlyFull:
        // reserve may give more than it was asked for, so the length is worked back from the real
        // capacity: with a capacity of 24 and "<br>" to come, 20 units are kept and the four new
        // ones bring the text to exactly 24.
        out.reserve(start.size() + text.size());
        out.append(start);
        out.resize(out.capacity() - text.size());
        // Growing with resize leaves the new units without a defined value, and the later
        // comparison needs known ones.
        std::fill(out.begin(), out.end(), u'x');
        break;
    case AppendBuffer::Shared:
        out.reserve(64); // room, but not out's alone
        out.append(start);
        // Assigning a QString copies no text; both names now refer to one buffer until one of them
        // changes.
        other = out;
        break;
    case AppendBuffer::RawData:
        // Points at the source's own units without copying them, so this buffer is neither out's
        // to write to nor followed by a null: the unit behind "line" is the hyphen.
        out = QString::fromRawData(source.constData(), start.size());
        break;
    }
    // Keeps the old content for building the expected result, while the call below is handed a
    // view into out itself. The outcome must be "lineline".
    if (buffer == AppendBuffer::ItsOwnText)
        text = out;
    const QString before = out;
    AppendInPlace(out, buffer == AppendBuffer::ItsOwnText ? QStringView(out) : QStringView(text));
    QCOMPARE(out, before + text);
    QCOMPARE(out.constData()[out.size()], QChar(u'\0'));
    // A write behind the four lent units would have turned "-source" into the appended text.
    QCOMPARE(source, start + QStringLiteral("-source"));
    if (buffer == AppendBuffer::Shared) {
        // The copy appends where out did, in a buffer of its own.
        AppendInPlace(other, u"#");
        QCOMPARE(other, start + u'#');
        // Had both appends written into one buffer, the "#" would now stand where out has its "<".
        QCOMPARE(out, before + text);
    }
}

void TestTextLayer::pacedSplitGivesTheSameLines() {
    // 200,000 long lines of 37 units and 400,000 short ones of 26 make 17,800,000 units. The two
    // lengths and the two kinds of break keep the line starts from falling into one regular
    // pattern.
    QString text;
    for (int i = 0; i < 600000; ++i)
        text += (i % 3 == 0 ? QStringLiteral("a somewhat longer line of text here\r\n")
                            : QStringLiteral("a short line of text here\n"));
    int paces = 0;
    const LineStarts paced(text, [&paces] { ++paces; });
    const LineStarts plain(text);
    QCOMPARE(paced.size(), plain.size());
    // The step of 997 is no multiple of three, so the samples meet both kinds of line. It also
    // passes over the last line, which is therefore compared separately below.
    for (qsizetype i = 0; i < plain.size(); i += 997)
        QCOMPARE(paced[i], plain[i]);
    QCOMPARE(paced[plain.size() - 1], plain[plain.size() - 1]);
    // 17,800,000 / 4,194,304 is 4 with a remainder, so 4 or 5 calls are accepted. The check for at
    // least 3 keeps the range from becoming meaningless should someone shorten the text.
    const qsizetype expected = text.size() / (4 * 1024 * 1024);
    QVERIFY(expected >= 3);
    QVERIFY2(paces >= expected && paces <= expected + 1, qPrintable(QString::number(paces)));
}

void TestTextLayer::charactersCountPairsOnce_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<qsizetype>("count");
    QTest::addColumn<QString>("firstTwo");
    QTest::addColumn<QString>("lastTwo");
    // Two code units, a high and a low surrogate, that make one character. The rows below take it
    // apart to build unpaired halves.
    const QString smile = QStringLiteral("\U0001F600");
    const QChar high = smile[0];
    const QChar low = smile[1];
    QTest::newRow("plain") << QStringLiteral("abc") << qsizetype(3) << QStringLiteral("ab")
                           << QStringLiteral("bc");
    QTest::newRow("empty") << QString() << qsizetype(0) << QString() << QString();
    // Three units but two characters, so the first two and the last two are both the whole text.
    // Taking units instead would cut the pair or leave out the x.
    QTest::newRow("pair first") << smile + u'x' << qsizetype(2) << smile + u'x' << smile + u'x';
    QTest::newRow("pairs only") << smile + smile + smile << qsizetype(3) << smile + smile
                                << smile + smile;
    // Unpaired halves are written as one "?" each, so each is a character.
    QTest::newRow("lone low half")
        << QString(low) + u'x' << qsizetype(2) << QString(low) + u'x' << QString(low) + u'x';
    QTest::newRow("lone high half at the end")
        << QStringLiteral("ab") + high << qsizetype(3) << QStringLiteral("ab")
        << QStringLiteral("b") + high;
    // The first high half has no partner and counts alone; the second joins the low half. That
    // makes two characters out of three units.
    QTest::newRow("two high halves, then a low")
        << QString(high) + high + low << qsizetype(2) << QString(high) + high + low
        << QString(high) + high + low;
    // 19 units and 18 characters. The pair begins at an odd place behind seventeen plain units,
    // and the last two characters take up three units.
    QTest::newRow("a pair after seventeen units")
        << QString(17, u'x') + smile << qsizetype(18) << QStringLiteral("xx")
        << QStringLiteral("x") + smile;
    QTest::newRow("a low half, then a pair")
        << QString(low) + smile + u'x' << qsizetype(3) << QString(low) + smile << smile + u'x';
}

void TestTextLayer::charactersCountPairsOnce() {
    QFETCH(QString, text);
    QFETCH(qsizetype, count);
    QFETCH(QString, firstTwo);
    QFETCH(QString, lastTwo);
    QCOMPARE(CharacterCount(text), count);
    QCOMPARE(LeftCharacters(text, 2).toString(), firstTwo);
    QCOMPARE(RightCharacters(text, 2).toString(), lastTwo);
    // The limit runs from below zero to just past the count: any text, even an empty one, has more
    // than -1 characters. At n = count - 1 the answer must still be yes, and at n = count no.
    for (qsizetype n = -1; n <= count + 1; ++n)
        QCOMPARE(HasMoreCharactersThan(text, n), count > n);
}

void TestTextLayer::decodeText_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<TextKind>("kind");
    QTest::addColumn<bool>("looksLikeDos");
    QTest::addColumn<QString>("text");
    QTest::addColumn<TextEncoding>("encoding");
    const TextKind document = TextKind::Document;

    // The mark decides the encoding and is not part of the text, so the expected string begins
    // with the first letter.
    QTest::newRow("UTF-8 with byte-order mark")
        << QByteArray("\xEF\xBB\xBF" + Russian.toUtf8()) << document << false << Russian
        << TextEncoding::Utf8Bom;
    QTest::newRow("UTF-16 LE with byte-order mark")
        << QByteArray("\xFF\xFE" + Encode("UTF-16LE", Russian)) << document << false << Russian
        << TextEncoding::Utf16LE;
    QTest::newRow("UTF-16 BE with byte-order mark")
        << QByteArray("\xFE\xFF" + Encode("UTF-16BE", Russian)) << document << false << Russian
        << TextEncoding::Utf16BE;
    QTest::newRow("UTF-8 without mark")
        << Russian.toUtf8() << document << false << Russian << TextEncoding::Utf8;
    // Т is D0 A2 and Я is D0 AF in UTF-8, so these bytes pass for DOS text as well. The row fixes
    // the order of the decision: valid UTF-8 wins over the DOS guess.
    QTest::newRow("UTF-8 full of DOS marker bytes stays UTF-8")
        << MarkerHeavyUtf8.toUtf8() << document << true << MarkerHeavyUtf8 << TextEncoding::Utf8;
    QTest::newRow("ASCII is UTF-8") << QByteArray("plain\r\ntext") << document << false
                                    << QStringLiteral("plain\r\ntext") << TextEncoding::Utf8;
    // Nothing to judge by still needs an answer, and it is UTF-8, as for plain ASCII.
    QTest::newRow("empty") << QByteArray() << document << false << QString() << TextEncoding::Utf8;
    QTest::newRow("code page 866 document")
        << Encode("IBM866", Russian) << document << true << Russian << TextEncoding::Dos866;
}

void TestTextLayer::utf8AgreesWithQt_data() {
    // There is no column for the expected result: Qt's decoder judges each row when the test runs,
    // and the names only say what a row is meant to reach.
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray ascii40(40, 'a');
    QTest::newRow("nominal: mixed scripts")
        << QStringLiteral("Hello, \u041C\u0438\u0440 \u20AC \U0001F600!").toUtf8();
    QTest::newRow("long ASCII run, then a letter") << ascii40 + "\xC3\xA9" + ascii40;
    QTest::newRow("non-ASCII at a 16-byte boundary") << QByteArray(16, 'x') + "\xD0\x96";
    QTest::newRow("a letter inside a 16-unit block") << QByteArray(9, 'x') + "\xD0\x96" + ascii40;
    // U+0100 has a low byte of zero, so a check that looks only at the low half of a unit would
    // take it for ASCII.
    QTest::newRow("U+0100 inside a 16-unit block") << QByteArray(5, 'x') + "\xC4\x80" + ascii40;
    // The length is given because a QByteArray built from a plain C string would end at the NUL.
    QTest::newRow("NUL bytes") << QByteArray("a\0b", 3);
    QTest::newRow("stray continuation byte") << ascii40 + "\x80" + ascii40;
    QTest::newRow("lead byte without continuation") << QByteArray("a\xC3 b");
    QTest::newRow("cut off at the end") << ascii40 + "\xE2\x82";
    // C0 AF would come out as 2F, a slash, which needs only one byte. Strict UTF-8 refuses every
    // form longer than needed; the next two rows do the same with three and four bytes.
    QTest::newRow("overlong two bytes") << QByteArray("\xC0\xAF");
    QTest::newRow("overlong three bytes") << QByteArray("\xE0\x80\xAF");
    QTest::newRow("overlong four bytes") << QByteArray("\xF0\x80\x80\xAF");
    // These bytes would give U+D800, half of a surrogate pair, which must not be encoded by
    // itself.
    QTest::newRow("encoded surrogate") << QByteArray("\xED\xA0\x80");
    QTest::newRow("largest three-byte value") << QByteArray("\xEF\xBF\xBF");
    // F4 8F BF BF is U+10FFFF, the last code point there is. The next row, F4 90 80 80, would be
    // U+110000, one more, and has to be refused.
    QTest::newRow("largest code point") << QByteArray("\xF4\x8F\xBF\xBF");
    QTest::newRow("past U+10FFFF") << QByteArray("\xF4\x90\x80\x80");
    QTest::newRow("invalid lead bytes") << QByteArray("\xF8\x88\x80\x80\x80");
    // Runs of two-byte letters, read eight at a time, ended at every place of
    // the eight by ASCII, a longer sequence, the end or a broken sequence.
    for (int run = 1; run <= 18; ++run) {
        // U+0436 is D0 B6, so a run of eight letters fills sixteen bytes. Runs of 1 to 18 end
        // before, at and after one and two such groups.
        const QByteArray letters = QString(run, QChar(0x0436)).toUtf8();
        QTest::addRow("%d two-byte letters, then ASCII", run) << letters + " ok" + letters;
        QTest::addRow("%d two-byte letters, then three bytes", run) << letters + "\xE2\x82\xAC";
        QTest::addRow("%d two-byte letters at the end", run) << letters;
        // C1 81 has the bit pattern of a two-byte sequence but would stand for 41, the letter A,
        // so a fast path that checks only the pattern would let it through.
        QTest::addRow("%d two-byte letters, then an overlong lead", run)
            << letters + "\xC1\x81" + letters;
        // The first D0 is followed by another lead byte and is broken, although the D0 B6 behind
        // it is a sound letter.
        QTest::addRow("%d two-byte letters, then a lead without continuation", run)
            << letters + "\xD0\xD0\xB6" + letters;
        // The smallest and the largest value that take two bytes, C2 80 and DF BF.
        QTest::addRow("%d of U+0080 and U+07FF, then more", run)
            << QString(run, QChar(0x0080)).toUtf8() + QString(run, QChar(0x07FF)).toUtf8() + "z";
    }
    // The end of an ASCII run at every place of the sixteen bytes read at once.
    for (int run = 0; run <= 33; ++run)
        QTest::addRow("%d ASCII bytes, then a letter and more", run)
            << QByteArray(run, 'x') + "\xC3\xA9" + QByteArray(20, 'y');
    const QByteArray word = QStringLiteral("\u0441\u043B\u043E\u0432\u043E").toUtf8();
    QTest::newRow("two-byte letters, spaces and marks between") << word + " " + word + ", " + word;
    QTest::newRow("two-byte letters, then three and four bytes")
        << word + "\xE2\x82\xAC" + word + "\xF0\x9F\x98\x80" + word;
    QTest::newRow("two-byte letters cut off at the end") << word + "\xD0";
    QTest::newRow("two-byte letters, then a lead without continuation") << word + "\xD0" + word;
    QTest::newRow("two-byte letters, then an overlong form") << word + "\xC1\xBF" + word;
    QTest::newRow("two-byte letters, then a stray continuation") << word + "\xBF" + word;
}

// The program's own codec must judge and decode exactly as Qt's strict decoder,
// and encode exactly as Qt does.
void TestTextLayer::utf8AgreesWithQt() {
    QFETCH(QByteArray, bytes);
    // Stateless makes the decoder treat a sequence cut off at the end as an error; otherwise it
    // would keep the bytes and wait for more.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString expected = decoder.decode(bytes);
    QString decoded;
    const bool valid = DecodeUtf8Strict(bytes, decoded);
    QCOMPARE(valid, !decoder.hasError());
    // The decoded text is compared only for valid input; what is left in the string after a
    // refusal is not part of the check.
    if (valid) {
        QCOMPARE(decoded, expected);
        // Valid UTF-8 has just one form for each text, so encoding the result must restore the
        // very bytes of the row. The "head:" in front shows that the encoder appends and does not
        // replace.
        QByteArray encoded("head:");
        AppendUtf8(encoded, decoded);
        QCOMPARE(encoded, "head:" + bytes);
    }
}

void TestTextLayer::utf8AgreesWithQtOnRandomBytes() {
    // A fixed seed gives the same texts in every run, so a failure can be repeated.
    QRandomGenerator random(20261215);
    // Whole sequences mixed with single bytes that start, continue or break them.
    const QList<QByteArray> pieces = {
        "a",    "bc d", "\n",   "\xD0\x96", "\xE2\x82\xAC", "\xF0\x9F\x98\x80",
        "\x80", "\xBF", "\xC2", "\xE0",     "\xED\xA0",     "\xF4\x90",
        "\xF5", "\xFF"};
    int validTexts = 0;
    for (int round = 0; round < 3000; ++round) {
        QByteArray bytes;
        // From 1 to 39 pieces, as the upper bound itself is not drawn. Short texts mostly stay
        // valid and long ones mostly contain a break.
        const int length = random.bounded(1, 40);
        for (int i = 0; i < length; ++i) {
            // Whole sequences far more often than broken ones, so that both outcomes occur.
            const int index =
                random.bounded(10) < 9 ? random.bounded(6) : random.bounded(int(pieces.size()));
            bytes.append(pieces[index]);
        }
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString expected = decoder.decode(bytes);
        QString decoded;
        const bool valid = DecodeUtf8Strict(bytes, decoded);
        // On a failure the bytes are shown in hex, since much of this input could not be printed
        // as text.
        QVERIFY2(valid == !decoder.hasError(), bytes.toHex(' ').constData());
        if (valid) {
            ++validTexts;
            QCOMPARE(decoded, expected);
        }
    }
    // The first six of the fourteen pieces are whole sequences. A pick is whole in 9 of 10 cases,
    // plus 6 of 14 in the rest, about 94 percent, so well over a hundred texts stay valid.
    QVERIFY(validTexts > 100); // the alphabet reaches both outcomes

    // Encoding, unpaired surrogates included, gives what Qt gives.
    const char16_t units[] = {u'a',   0x7F,   0x80,   0x7FF,  0x800,
                              0xD800, 0xDBFF, 0xDC00, 0xDFFF, 0xFFFF};
    // The units lie at the edges of the one-, two- and three-byte ranges and of the surrogates.
    // Drawn at random, halves come in pairs, reversed and alone; the length may be 0, so empty
    // texts occur too.
    for (int round = 0; round < 3000; ++round) {
        QString text;
        const int length = random.bounded(0, 30);
        for (int i = 0; i < length; ++i)
            text.append(QChar(units[random.bounded(int(std::size(units)))]));
        QByteArray encoded;
        AppendUtf8(encoded, text);
        QCOMPARE(encoded, text.toUtf8());
    }
}

// Lines of ASCII are encoded sixteen and eight units at a time: lengths around
// those steps, with one character beyond ASCII just before, at or after a step.
void TestTextLayer::utf8LineAgreesWithQt_data() {
    QTest::addColumn<QString>("line");
    for (int length : {0, 7, 8, 9, 11, 12, 15, 16, 17, 23, 24, 25, 31, 40}) {
        const QString ascii(length, u'a');
        QTest::addRow("%d ASCII units", length) << ascii;
        // The set drops places named twice, as with length 9, where length - 2 is 7 and length - 1
        // is 8. Without it two rows would carry the same name.
        for (int at : std::set<int>{0, 7, 8, 9, 10, 15, 16, 23, 24, length - 2, length - 1}) {
            // Short lines do not have all the places, and for length 0 none remains, as length - 2
            // and length - 1 are negative.
            if (at < 0 || at >= length)
                continue;
            QString line = ascii;
            // é becomes two bytes. The same place is then overwritten with the euro sign, which
            // becomes three, so both ways out of the ASCII path are tried at each position.
            line[at] = QChar(0x00E9);
            QTest::addRow("%d units, \u00e9 at %d", length, at) << line;
            line[at] = QChar(0x20AC);
            QTest::addRow("%d units, \u20ac at %d", length, at) << line;
        }
    }
    // The six letters put the pair's halves at units 6 and 7, the last two of the first eight.
    QTest::newRow("pair at the end of eight units") << QStringLiteral("abcdef\U0001F600gh");
    // Two-byte units are encoded eight at a time: runs around that step,
    // ended by ASCII, by U+0800, by a surrogate pair or by the line's end.
    for (int run = 1; run <= 18; ++run) {
        const QString letters(run, QChar(0x0436));
        QTest::addRow("%d two-byte units, then ASCII", run) << letters + QStringLiteral(" ok");
        // U+0800 is the first value to need three bytes, directly above the U+07FF that still fits
        // in two.
        QTest::addRow("%d two-byte units, then U+0800", run) << letters + QChar(0x0800) + letters;
        QTest::addRow("%d two-byte units, then a pair", run)
            << letters + QStringLiteral("\U0001F600") + letters;
        QTest::addRow("%d of U+0080 and U+07FF", run)
            << QString(run, QChar(0x0080)) + QString(run, QChar(0x07FF));
        QTest::addRow("%d two-byte units, then a lone surrogate", run)
            << letters + QChar(0xD800) + QStringLiteral("x");
    }
}

// The same bytes behind what the buffer held, whether it had the room, had to
// grow, or was shared with a copy, which keeps its bytes.
void TestTextLayer::utf8LineAgreesWithQt() {
    QFETCH(QString, line);
    // AppendUtf8Line ends the line with CR LF itself, so an empty line still adds two bytes.
    const QByteArray expected = "head:" + line.toUtf8() + "\r\n";

    QByteArray grown("head:");
    AppendUtf8Line(grown, line);
    QCOMPARE(grown, expected);

    QByteArray roomy;
    roomy.reserve(1024);
    roomy.append("head:");
    AppendUtf8Line(roomy, line);
    QCOMPARE(roomy, expected);
    // constData() promises a zero byte behind the content, also when the bytes were written into
    // room that was already there.
    QCOMPARE(roomy.constData()[roomy.size()], '\0');

    QByteArray shared;
    shared.reserve(1024);
    shared.append("head:");
    // No bytes are copied here; both arrays refer to one block. It has plenty of room, so room
    // alone must not be taken as permission to write into it.
    const QByteArray copy = shared;
    AppendUtf8Line(shared, line);
    QCOMPARE(shared, expected);
    QCOMPARE(copy, QByteArray("head:"));
}

// However a text is cut into pieces, decoding them in turn gives the text decoded
// whole, and a broken or cut-off sequence is found across the cut.
void TestTextLayer::utf8InPiecesAgreesWithWhole() {
    const QList<QByteArray> texts = {
        QStringLiteral("a\u00E9\u0416\u20AC\U0001F600z").toUtf8(),
        QByteArray("ab\xE2\x82"),     // cut off at the end
        QByteArray("a\xE2\x82x\xAC"), // broken in the middle
        QByteArray("\xF0\x9F\x98"),   // a four-byte sequence cut off
    };
    for (const QByteArray &bytes : texts) {
        QString whole;
        const bool validWhole = DecodeUtf8Strict(bytes, whole);
        // The cut runs from 0 to the full size, both included, so the first or the second piece is
        // empty at the ends. The first text has 13 bytes and is cut in 14 ways, several of them
        // inside a letter.
        for (qsizetype cut = 0; cut <= bytes.size(); ++cut) {
            Utf8StreamDecoder decoder;
            QString pieces;
            // The && stops at the first refusal, so a decoder that has failed is not fed again.
            // For a text cut off at its end only Finish can tell: E2 82 might still become a euro
            // sign with the next piece.
            const bool valid = decoder.Append(QByteArrayView(bytes).first(cut), pieces) &&
                               decoder.Append(QByteArrayView(bytes).sliced(cut), pieces) &&
                               decoder.Finish();
            QVERIFY2(valid == validWhole,
                     qPrintable(bytes.toHex(' ') + " cut at " + QByteArray::number(cut)));
            if (valid)
                QCOMPARE(pieces, whole);
        }
        // The hardest cutting: a four-byte character arrives in four calls, so the decoder has to
        // carry its state through several of them.
        Utf8StreamDecoder byteByByte;
        QString single;
        bool valid = true;
        for (char byte : bytes)
            valid = valid && byteByByte.Append(QByteArrayView(&byte, 1), single);
        QCOMPARE(valid && byteByByte.Finish(), validWhole);
    }
}

void TestTextLayer::largeFileReadsAsWhole_data() {
    QTest::addColumn<QByteArray>("tail");
    // The file is read a mebibyte at a time; these tails sit across that boundary.
    QTest::newRow("nominal: a letter split between pieces") << QByteArray("\xD0\x96 end");
    QTest::newRow("a four-byte letter split between pieces") << QByteArray("\xF0\x9F\x98\x80");
    // The first mebibyte is ASCII, valid as UTF-8 and in every legacy page. The byte that makes
    // the file 8-bit comes only after it, so the start alone must not settle the encoding.
    QTest::newRow("a legacy byte after the first piece") << QByteArray("caf\xE9 \xE0 la");
    // E2 ends the first piece and 82 is all that the second one holds, so the missing third byte
    // shows only at the end of the file.
    QTest::newRow("cut off inside a letter at the end") << QByteArray("\xE2\x82");
}

void TestTextLayer::largeFileReadsAsWhole() {
    QFETCH(QByteArray, tail);
    // One byte short of a mebibyte, so the tail's first byte is the last of the first piece: D0
    // falls on one side of the boundary and 96 on the other.
    QByteArray bytes(1024 * 1024 - 1, 'x');
    bytes += tail;
    const QString path = Path(QStringLiteral("large.txt"));
    QFile file(path);
    // write returns the number of bytes taken, so a short write stops the test here and is not
    // mistaken for a reading error.
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    // Closing flushes what is still buffered; the file is read by its path next.
    file.close();
    const DecodedText read = ReadTextFile(path, TextKind::Document);
    const DecodedText whole = DecodeText(bytes, TextKind::Document);
    QCOMPARE(read.encoding, whole.encoding);
    QCOMPARE(read.text.size(), whole.text.size());
    QVERIFY(read.text == whole.text);
}

// 8-bit text is read a mebibyte at a time and decoded some 64 KB at a time,
// both cut after line feeds; the text must be the same as from the whole file.
void TestTextLayer::largeEightBitFileReadsAsWhole_data() {
    QTest::addColumn<QByteArray>("bytes");
    // Adds whole lines until the total is reached, so the result may run past it by part of a line
    // and ends with a complete one.
    const auto repeated = [](const QByteArray &line, qsizetype total) {
        QByteArray bytes;
        while (bytes.size() < total)
            bytes += line;
        return bytes;
    };
    // "Привет, мир" in windows-1251.
    const QByteArray russian("\xCF\xF0\xE8\xE2\xE5\xF2, \xEC\xE8\xF0\r\n");
    // A line is 13 bytes and 1,048,576 is 13 × 80,659 + 9, so the first piece ends nine bytes into
    // a line. Later boundaries fall at other places in the line.
    QTest::newRow("lines across pieces") << repeated(russian, 3 * 1024 * 1024 + 17);
    // With no line feed in the file there is no place for the usual cut, and the pieces still have
    // to join up correctly.
    QTest::newRow("lone CR breaks only")
        << repeated(QByteArray("caf\xE9 cr\xE8me\r"), 2 * 1024 * 1024 + 5);
    // A stretch of three mebibytes without a break follows 100 KiB of ordinary lines, so at least
    // one whole piece holds no line feed.
    QTest::newRow("a line longer than a piece")
        << repeated(russian, 100 * 1024) + QByteArray(3 * 1024 * 1024, '\xE9') + russian;
    // Both long stretches exceed a decoding step but not a piece. The second one also ends the
    // file without a break.
    QTest::newRow("a line longer than a decoding step")
        << repeated(russian, 200 * 1024) + QByteArray(100 * 1024, '\xE9') + "\n" +
               repeated(russian, 200 * 1024) + QByteArray(70 * 1024, '\xE0');
    QTest::newRow("DOS text") << repeated(QByteArray("\xB3 \xC4\xC4 \xDA\xBF \xB3\r\n"),
                                          2 * 1024 * 1024);
    // The line feeds start only after two mebibytes, so whatever is judged by lines cannot be
    // judged from the first piece.
    QTest::newRow("too few lines to tell from the start")
        << QByteArray(2 * 1024 * 1024, '\xE9') + "\n" + repeated(russian, 1024 * 1024);
}

void TestTextLayer::largeEightBitFileReadsAsWhole() {
    QFETCH(QByteArray, bytes);
    const QString path = Path(QStringLiteral("eightbit.txt"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    file.close();
    const DecodedText read = ReadTextFile(path, TextKind::Document);
    const DecodedText whole = DecodeText(bytes, TextKind::Document);
    // Makes sure that the row really is 8-bit text. Bytes that happened to be valid UTF-8 would
    // pass the comparisons below without touching the path this test is for.
    QVERIFY(whole.encoding == TextEncoding::Legacy || whole.encoding == TextEncoding::Dos866);
    QCOMPARE(read.encoding, whole.encoding);
    QCOMPARE(read.text.size(), whole.text.size());
    QVERIFY(read.text == whole.text);
}

void TestTextLayer::decodeText() {
    QFETCH(QByteArray, bytes);
    QFETCH(TextKind, kind);
    QFETCH(bool, looksLikeDos);
    QFETCH(QString, text);
    QFETCH(TextEncoding, encoding);
    QCOMPARE(LooksLikeDosBytes(bytes), looksLikeDos); // what the row is about
    const DecodedText decoded = DecodeText(bytes, kind);
    QCOMPARE(decoded.text, text);
    QCOMPARE(decoded.encoding, encoding);
}

void TestTextLayer::legacyCodePageByLanguage_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QByteArray>("codePage");
    QTest::addColumn<QString>("word"); // written in that code page
    // Serbian stands here twice, as Latin script with windows-1250 and as Cyrillic with
    // windows-1251: the language by itself does not decide the page.
    const QList<std::tuple<const char *, const char *, QString>> rows = {
        {"pl_PL", "windows-1250", QStringLiteral("zażółć")},
        {"cs_CZ", "windows-1250", QStringLiteral("příliš")},
        {"hu_HU", "windows-1250", QStringLiteral("őrült")},
        {"sr_Latn_RS", "windows-1250", QStringLiteral("čađ")},
        {"ru_RU", "windows-1251", QStringLiteral("Привет")},
        {"sr_Cyrl_RS", "windows-1251", QStringLiteral("Здраво")},
        {"bg_BG", "windows-1251", QStringLiteral("Здравей")},
        {"el_GR", "windows-1253", QStringLiteral("Καλημέρα")},
        {"tr_TR", "windows-1254", QStringLiteral("Günaydın")},
        {"he_IL", "windows-1255", QStringLiteral("שלום")},
        {"ar_EG", "windows-1256", QStringLiteral("مرحبا")},
        {"fa_IR", "windows-1256", QStringLiteral("سلام")},
        {"lt_LT", "windows-1257", QStringLiteral("ačiū")},
        {"lv_LV", "windows-1257", QStringLiteral("paldies ā")},
        {"th_TH", "windows-874", QStringLiteral("สวัสดี")},
        {"vi_VN", "windows-1258", QStringLiteral("Xin chào")},
        {"de_DE", "windows-1252", QStringLiteral("Grüße")},
        {"en_US", "windows-1252", QStringLiteral("café")},
        {"C", "windows-1252", QStringLiteral("naïve")},
    };
    for (const auto &[locale, codePage, word] : rows)
        QTest::newRow(locale) << QString::fromLatin1(locale) << QByteArray(codePage) << word;
}

// Every chosen code page is one ICU knows, and a word of the language survives
// the way through it.
void TestTextLayer::legacyCodePageByLanguage() {
    QFETCH(QString, locale);
    QFETCH(QByteArray, codePage);
    QFETCH(QString, word);
    // The locale is passed in, so this rule can be checked in the same process, whatever locale
    // the tests run under.
    QCOMPARE(LegacyCodePageFor(QLocale(locale)), codePage);
    QStringEncoder encoder(codePage.constData());
    const QByteArray bytes = encoder.encode(word);
    // A character missing from the code page sets the encoder's error, so a wrong page in the
    // table fails here and not as a puzzling difference below.
    QVERIFY(!encoder.hasError());
    QCOMPARE(DecodeWithCodePage(bytes, codePage.constData()), word);
}

// A few lines of a FAQ in each language, written in its usual code page.
void TestTextLayer::detectorChoosesWhereTheLocaleCannot_data() {
    QTest::addColumn<QString>("locale");
    // "written" is the page the bytes are really in, "readAs" the page that must be chosen for
    // them. They differ where the locale overrules the content.
    QTest::addColumn<QByteArray>("written");
    QTest::addColumn<QByteArray>("readAs");
    QTest::addColumn<QString>("text");
    const QString russian = QStringLiteral(
        "Часто задаваемые вопросы. Как установить программу? Скачайте архив и распакуйте его в "
        "любую папку. Затем запустите файл и следуйте указаниям.");
    const QString greek = QStringLiteral("Συχνές ερωτήσεις. Πώς εγκαθιστώ το πρόγραμμα; Κατεβάστε "
                                         "το αρχείο και αποσυμπιέστε το σε οποιονδήποτε φάκελο.");
    const QString czech = QStringLiteral("Často kladené otázky. Jak nainstalovat program? Stáhněte "
                                         "si archiv a rozbalte jej do libovolné složky. Poté "
                                         "spusťte soubor.");
    const QString hebrew = QStringLiteral(
        "שאלות נפוצות. איך מתקינים את התוכנה? הורידו את הארכיון ופתחו אותו בכל תיקייה.");
    const QString turkish = QStringLiteral("Sıkça sorulan sorular. Programı nasıl yüklerim? Arşivi "
                                           "indirin ve herhangi bir klasöre açın.");
    const QString german = QStringLiteral(
        "Häufig gestellte Fragen. Wie installiere ich das Programm? Laden Sie das Archiv herunter "
        "und entpacken Sie es in einen beliebigen Ordner. Größe: über 5 MB.");
    QTest::newRow("C: Russian") << "C" << QByteArray("windows-1251") << QByteArray("windows-1251")
                                << russian;
    QTest::newRow("English: Greek")
        << "en_GB" << QByteArray("windows-1253") << QByteArray("windows-1253") << greek;
    QTest::newRow("C: Czech") << "C" << QByteArray("windows-1250") << QByteArray("windows-1250")
                              << czech;
    QTest::newRow("C: Hebrew") << "C" << QByteArray("windows-1255") << QByteArray("windows-1255")
                               << hebrew;
    QTest::newRow("C: Turkish") << "C" << QByteArray("windows-1254") << QByteArray("windows-1254")
                                << turkish;
    // The detector must also leave Western text alone: a few umlauts among ASCII letters are no
    // reason to leave windows-1252.
    QTest::newRow("C: German stays Western")
        << "C" << QByteArray("windows-1252") << QByteArray("windows-1252") << german;
    // The German page is the same windows-1252 that English falls back on, but under German it
    // stands. Even plainly Russian bytes are read with it, so the content decides only for locales
    // such as C and English.
    QTest::newRow("German locale keeps its choice")
        << "de_DE" << QByteArray("windows-1251") << QByteArray("windows-1252") << russian;
    QTest::newRow("Russian locale keeps its choice")
        << "ru_RU" << QByteArray("windows-1253") << QByteArray("windows-1251") << greek;
}

void TestTextLayer::detectorChoosesWhereTheLocaleCannot() {
    QFETCH(QString, locale);
    QFETCH(QByteArray, written);
    QFETCH(QByteArray, readAs);
    QFETCH(QString, text);
    QStringEncoder encoder(written.constData());
    const QByteArray bytes = encoder.encode(text);
    QCOMPARE(LegacyCodePageForDocument(bytes, QLocale(locale)), readAs);
}

void TestTextLayer::legacyCodePageFollowsSystemLocale_data() {
    QTest::addColumn<QStringList>("environment");
    // The page named by the locale, which need not be the one the text was decoded with: for
    // English and for no locale this column says windows-1252 while the text comes out Cyrillic.
    QTest::addColumn<QString>("codePage");
    QTest::addColumn<QString>("text");
    // "Привет café" in windows-1251, which is not valid UTF-8 and not DOS text.
    const QString cyrillic = QStringLiteral("\u041F\u0440\u0438\u0432\u0435\u0442 caf\u0439");
    // The same bytes seen as windows-1252: CF is Ï where windows-1251 has П, and the last byte,
    // E9, is é where the Cyrillic page has й.
    const QString latin = QStringLiteral("\u00CF\u00F0\u00E8\u00E2\u00E5\u00F2 caf\u00E9");
    QTest::newRow("LC_ALL Russian")
        << QStringList{"LC_ALL=ru_RU.UTF-8"} << "windows-1251" << cyrillic;
    QTest::newRow("LANG Russian") << QStringList{"LANG=ru_RU.UTF-8"} << "windows-1251" << cyrillic;
    QTest::newRow("LC_ALL Ukrainian")
        << QStringList{"LC_ALL=uk_UA.UTF-8"} << "windows-1251" << cyrillic;
    // English names no code page of its own: the plainly Cyrillic text decides.
    QTest::newRow("LC_ALL English")
        << QStringList{"LC_ALL=en_US.UTF-8"} << "windows-1252" << cyrillic;
    QTest::newRow("LC_ALL German") << QStringList{"LC_ALL=de_DE.UTF-8"} << "windows-1252" << latin;
    // LC_ALL outranks LANG, so the Russian setting has no effect here.
    QTest::newRow("LC_ALL over LANG")
        << QStringList{"LANG=ru_RU.UTF-8", "LC_ALL=de_DE.UTF-8"} << "windows-1252" << latin;
    QTest::newRow("no locale set") << QStringList{} << "windows-1252" << cyrillic;
    // CF F0 E8 E2 E5 F2 read as windows-1250. Polish has a page of its own, so it is kept although
    // the bytes are Russian.
    QTest::newRow("LANG Polish") << QStringList{"LANG=pl_PL.UTF-8"} << "windows-1250"
                                 << QStringLiteral("Ďđčâĺň café");
}

// The legacy choice reads the process's system locale, which QLocale::setDefault
// does not change, so each row runs in a child with its own environment.
void TestTextLayer::legacyCodePageFollowsSystemLocale() {
    QFETCH(QStringList, environment);
    QFETCH(QString, codePage);
    QFETCH(QString, text);
    const QByteArray bytes = QByteArrayLiteral("\xCF\xF0\xE8\xE2\xE5\xF2 caf\xE9");
    // Bytes taken for DOS text would be decoded as code page 866 and say nothing about the locale.
    QVERIFY(!LooksLikeDosBytes(bytes));
    const ChildResult child = RunChild({ChildDecode, QString::fromLatin1(bytes.toHex())}, false,
                                       LocaleEnvironment(environment));
    QCOMPARE(child.exitCode, 0);
    const QList<QByteArray> lines = child.out.split('\n');
    // Two printed lines and the empty part behind the last line feed. Any further output of the
    // child would show up here.
    QCOMPARE(lines.size(), 3);
    QCOMPARE(QString::fromLatin1(lines[0]), codePage);
    QCOMPARE(QString::fromUtf8(QByteArray::fromHex(lines[1])), text);
}

void TestTextLayer::looksLikeDosBytes_data() {
    QTest::addColumn<QByteArray>("bytes");
    // The rows pin down the rule: a marker byte scores once for each line it stands in, only the
    // first 21 lines are looked at, and eleven hits make the text DOS.
    QTest::addColumn<bool>("expected");
    const QByteArray plain = "plain line\r\n";
    QTest::newRow("empty") << QByteArray() << false;
    QTest::newRow("eleven markers in one line") << MarkerLine(AllMarkers) << true;
    QTest::newRow("ten markers in one line") << MarkerLine(AllMarkers.left(10)) << false;
    // One marker is enough if it comes back on new lines: eleven lines with A2 score eleven, the
    // ten of the next row do not suffice.
    QTest::newRow("eleven lines of one marker") << Repeat("\xA2 word\n", 11) << true;
    QTest::newRow("ten lines of one marker") << Repeat("\xA2 word\n", 10) << false;
    // Ten different markers and a second A2 in the same line still score ten.
    QTest::newRow("marker twice in one line counts once")
        << QByteArray(MarkerLine(AllMarkers.left(10)) + "\xA2") << false;
    QTest::newRow("eleven hits on line 21")
        << QByteArray(Repeat(plain, 20) + MarkerLine(AllMarkers)) << true;
    QTest::newRow("markers only from line 22 on")
        << QByteArray(Repeat(plain, 21) + MarkerLine(AllMarkers) + "\n" + MarkerLine(AllMarkers))
        << false;
    QTest::newRow("CR LF is one break")
        << QByteArray(Repeat("\r\n", 20) + MarkerLine(AllMarkers)) << true;
    QTest::newRow("empty lines are lines")
        << QByteArray(Repeat("\n", 21) + MarkerLine(AllMarkers)) << false;
    QTest::newRow("lone CR ends a line")
        << QByteArray(Repeat("\r", 21) + MarkerLine(AllMarkers)) << false;
    QTest::newRow("hits spread over 21 lines") << QByteArray(Repeat(MarkerLine("\xA2") + "\n", 10) +
                                                             Repeat(plain, 10) + MarkerLine("\xAF"))
                                               << true;
}

void TestTextLayer::looksLikeDosBytes() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, expected);
    QCOMPARE(LooksLikeDosBytes(bytes), expected);
}

void TestTextLayer::readFileBytesReadsEveryByte() {
    // The length is given because of the NUL in the middle. The CR LF, the lone CR and the FF must
    // come back unchanged, as this level neither converts line ends nor decodes.
    const QByteArray bytes = QByteArray("a\r\n\0b\xff\r", 7);
    WriteBytes(Path(QStringLiteral("bytes.bin")), bytes);
    QCOMPARE(ReadFileBytes(Path(QStringLiteral("bytes.bin"))), bytes);
    WriteBytes(Path(QStringLiteral("empty.txt")), QByteArray());
    // An empty file is a valid file: it gives an empty array and no FileError.
    QCOMPARE(ReadFileBytes(Path(QStringLiteral("empty.txt"))), QByteArray());
}

void TestTextLayer::readFileErrorsNameFileAndReason_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("reason");
    QTest::newRow("missing file") << "missing.txt"
                                  << "No such file or directory";
    QTest::newRow("missing file with a Cyrillic name")
        << QStringLiteral("\u0444\u0430\u0439\u043B.txt") << "No such file or directory";
    QTest::newRow("folder") << "folder.txt"
                            << "Is a directory";
}

void TestTextLayer::readFileErrorsNameFileAndReason() {
    QFETCH(QString, name);
    QFETCH(QString, reason);
    // mkpath also succeeds when the folder is already there, so each row and the later write test
    // can call it again. The name looks like a text file's, so only the file system can tell that
    // it is a folder.
    QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("folder.txt")));
    const QString path = Path(name);
    try {
        ReadFileBytes(path);
        // Reached only when nothing was thrown; without it a read that wrongly succeeds would pass
        // the test in silence.
        QFAIL("the file was read");
    } catch (const FileError &error) {
        QCOMPARE(error.path(), path);
        QCOMPARE(error.reason(), reason);
        // The message is built as path, colon, reason, and what() must carry the same text in
        // UTF-8, or a Cyrillic file name would be garbled.
        QCOMPARE(error.message(), path + QStringLiteral(": ") + reason);
        QCOMPARE(QString::fromUtf8(error.what()), error.message());
    }
}

void TestTextLayer::unreadableFileIsAnError() {
    const QString path = Path(QStringLiteral("secret.txt"));
    WriteBytes(path, "secret\n");
    // Leaves group and others without any right, so a child running as nobody is refused.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // Without a locale variable the child runs in the C locale, where the system's error text is
    // English and can be compared literally.
    const ChildResult child = RunChild({ChildRead, path}, true, LocaleEnvironment({}));
    QCOMPARE(child.exitCode, 1);
    QCOMPARE(child.out.trimmed(), QByteArray("Permission denied"));
}

void TestTextLayer::writeReplacesWholeFile() {
    // A folder of its own, so that its whole listing can be compared and a leftover temporary file
    // would be noticed.
    const QString folder = Path(QStringLiteral("replace"));
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/doc.html");
    // The old content is longer than the new, so writing over it without cutting it off would
    // leave a visible tail.
    WriteBytes(path, "a much longer old content\r\n");
    WriteFileAtomically(path, "new");
    QCOMPARE(ReadBytes(path), QByteArray("new"));
    // Nothing of the replacement is left beside the file.
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("doc.html")});
}

void TestTextLayer::writeIntoMissingFolderOrOverFolderFails_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("reason");
    QTest::newRow("target is a folder") << "folder.txt"
                                        << "Is a directory";
    // An empty reason means that the wording is left open; the test then asks only that there is
    // one.
    QTest::newRow("folder missing") << "no-such-folder/doc.html"
                                    << "";
}

void TestTextLayer::writeIntoMissingFolderOrOverFolderFails() {
    QFETCH(QString, name);
    QFETCH(QString, reason);
    QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("folder.txt")));
    const QString path = Path(name);
    try {
        WriteFileAtomically(path, "x");
        QFAIL("the write succeeded");
    } catch (const FileError &error) {
        QCOMPARE(error.path(), path);
        QVERIFY(!error.reason().isEmpty());
        if (!reason.isEmpty())
            QCOMPARE(error.reason(), reason);
    }
    // The failed write must not have had side effects: the folder is still a folder, and the
    // missing one was not created along the way.
    QVERIFY(QFileInfo(Path(QStringLiteral("folder.txt"))).isDir());
    QVERIFY(!QFile::exists(Path(QStringLiteral("no-such-folder"))));
}

void TestTextLayer::failedWriteKeepsOldContent_data() {
    QTest::addColumn<bool>("folderWritable");
    // The file itself is writable by everyone in both rows: only a write that
    // goes through a new file in the folder fails when the folder is read-only.
    QTest::newRow("writable folder") << true;
    QTest::newRow("read-only folder") << false;
}

void TestTextLayer::failedWriteKeepsOldContent() {
    QFETCH(bool, folderWritable);
    // Each row gets its own folder, because the first leaves replaced content behind and the
    // second changed permissions.
    const QString folder = Path(folderWritable ? QStringLiteral("open") : QStringLiteral("closed"));
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + QStringLiteral("/doc.html");
    const QByteArray old = "old content that must survive\r\n";
    WriteBytes(path, old);
    // With the file itself writable, a refusal in the closed folder can come only from the folder.
    OpenToEveryone(path);
    // In the closed folder others may list and enter but not create or rename anything. The owner
    // keeps the right to write, which removing the folder later requires.
    if (folderWritable)
        OpenToEveryone(folder);
    else
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                          QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                          QFileDevice::ExeOther);
    const QByteArray replacement = "new";
    // Run without root's rights, since root could write into the closed folder as well and the
    // second row would then test nothing.
    const ChildResult child = RunChild({ChildWrite, path, QString::fromLatin1(replacement.toHex())},
                                       true, LocaleEnvironment({}));
    if (folderWritable) {
        QCOMPARE(child.exitCode, 0);
        QCOMPARE(ReadBytes(path), replacement);
    } else {
        QCOMPARE(child.exitCode, 1);
        QVERIFY2(!child.out.trimmed().isEmpty(), "the failure gives no reason");
        // The old bytes must be complete: a write that emptied the file first and failed
        // afterwards would be caught here.
        QCOMPARE(ReadBytes(path), old);
    }
}

// A file error shows its path and reason; other failures their what() text,
// which the program builds in UTF-8.
void TestTextLayer::errorMessageOfAnyFailure_data() {
    QTest::addColumn<bool>("fileError");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    // For a file error the text column is the path and the test supplies the reason "gone", so the
    // message is the two joined by a colon.
    QTest::newRow("file") << true << QStringLiteral("/d/ä.txt") << QStringLiteral("/d/ä.txt: gone");
    // The backslash before "bin" is a real one and must come out as it went in, just as the ß must
    // survive the way through UTF-8.
    QTest::newRow("other") << false << QStringLiteral("ließ \\bin aus")
                           << QStringLiteral("ließ \\bin aus");
}

void TestTextLayer::errorMessageOfAnyFailure() {
    QFETCH(bool, fileError);
    QFETCH(QString, text);
    QFETCH(QString, message);
    if (fileError)
        QCOMPARE(ErrorMessage(FileError(text, QStringLiteral("gone"))), message);
    else
        QCOMPARE(ErrorMessage(std::runtime_error(text.toStdString())), message);
}

int main(int argc, char *argv[]) {
    // Needed before anything else: arguments() and applicationFilePath() work only once an
    // application object exists.
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    // value(1) gives an empty string when there is no argument, which matches no switch, so a
    // plain start goes on to the tests.
    const QString mode = arguments.value(1);
    // The child switches have to be handled before qExec, which would reject them as options it
    // does not know.
    if (mode == ChildDecode)
        return ChildDecodeMain(arguments);
    if (mode == ChildWrite || mode == ChildRead)
        return ChildFileMain(arguments);
    // Created only after the child modes have returned, so a child does not make a temporary
    // folder of its own.
    TestTextLayer test;
    // QTEST_MAIN would include this step; a main written by hand has to call it so that QTest
    // knows the source path of the test.
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "test_textlayer.moc"
