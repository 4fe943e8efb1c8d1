// SPDX-License-Identifier: GPL-3.0-or-later
// The library page (creation, rows, the marker), the library commands behind
// the shell, and the statistics figures of the dialog.
#include "library/librarycommands.h"
#include "library/librarypage.h"
#include "library/libraryrow.h"
#include "library/statistics.h"
#include "library/statisticstext.h"
#include "platform/fileerror.h"
#include "platform/programfolder.h"
#include "platform/shell.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <limits>

using namespace quillmar;

namespace {

// The build must define QUILLMAR_TEST_DATA as a plain string literal, since it is joined here to
// the next literal. The closing slash lets a file name be appended directly.
const QString DataFolder = QStringLiteral(QUILLMAR_TEST_DATA "/settings/");
// Expected texts are compared against fixed locales, so the separators don't depend on the
// settings of the machine that runs the tests.
const QLocale English(QLocale::English, QLocale::UnitedStates);
const QLocale German(QLocale::German, QLocale::Germany);

// A file that can't be opened reads as an empty array, the same as a file of no bytes.
QByteArray ReadAll(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Replaces the whole file, without text-mode translation, so line breaks reach the disk exactly as
// given. The Qt Test macros return from the function they stand in, which is why this is a void
// helper; a failure here marks the test as failed but doesn't stop the caller.
void WriteAll(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// The page's lines as a browser-independent list: mark removed, split at CR LF.
QStringList PageLines(const QString &path) {
    QByteArray bytes = ReadAll(path);
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    // Only CR LF separates lines here. A lone LF stays inside its line, which matters for a sample
    // cell, as its text begins with an LF.
    QStringList lines = QString::fromUtf8(bytes).split(QStringLiteral("\r\n"));
    // A file that ends in CR LF splits into one empty string too many: "a\r\nb\r\n" gives "a", "b"
    // and "". Dropping it makes the list size equal the number of lines, and makes an empty file
    // an empty list.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// Stands in for the desktop: it notes the paths instead of opening or starting them. The two lists
// are separate so that a test can also show that the other kind of call was not made.
class RecordingShell : public Shell {
public:
    QStringList opened;
    QStringList started;
    void OpenPath(const QString &path) override { opened.append(path); }
    void StartProgram(const QString &path) override { started.append(path); }
};

} // namespace

// Qt Test runs init before each test function and again before each row of its data table, which
// the slot of the same name with "_data" fills. The page tests work on real files in a folder of
// their own and compare bytes or lines read back; the text tests call the formatting functions
// directly. The page tests share one layout: 15 lines, then the marker, then three closing lines,
// with rows inserted just before the marker.
class TestLibrary : public QObject {
    Q_OBJECT

private:
    // One directory serves the whole run and is deleted with this object; init gives each test its
    // own folder inside it.
    QTemporaryDir m_dir;
    QString m_folder; // with a trailing "/"
    // Only the path, set by init. Each test decides whether a page stands there and what it holds.
    QString m_page;

    // A written document of the given size in the test folder.
    QString Document(const QString &name, qint64 size);

private slots:
    void init();

    void newPageHasItsNineteenLines();
    void existingPageIsNeverRewritten_data();
    void existingPageIsNeverRewritten();
    void blankPageIsMadeAsAtFirstStart_data();
    void blankPageIsMadeAsAtFirstStart();
    void blankPageGetsTheRowOnANewPage_data();
    void blankPageGetsTheRowOnANewPage();

    void sizeIsKilobytesToHundredthsHalvesToEven_data();
    void sizeIsKilobytesToHundredthsHalvesToEven();
    void sampleStartsAfterTrimmedFirstLine_data();
    void sampleStartsAfterTrimmedFirstLine();
    void sampleReadInPlaceMatchesSampleOfCrLfForm_data();
    void sampleReadInPlaceMatchesSampleOfCrLfForm();
    void lineBreaksBecomeCrLf_data();
    void lineBreaksBecomeCrLf();
    void rowEscapesTextAndLinksAFileUrl();
    void shortTitleAndSampleGiveEmptyCells_data();
    void shortTitleAndSampleGiveEmptyCells();
    void titleCellHoldsAtMost300Characters_data();
    void titleCellHoldsAtMost300Characters();
    void titleStartGivesTheCellOfTheWholeTitle_data();
    void titleStartGivesTheCellOfTheWholeTitle();

    void rowsGoBeforeMarkerInConversionOrder();
    void pageWithoutExactMarkerIsAFileErrorAndStaysByteForByte_data();
    void pageWithoutExactMarkerIsAFileErrorAndStaysByteForByte();
    void rowsOfOneUpdateAreCountedWhenThePageHasNoMarker();
    void missingPageOrOutputIsAFileError();

    void libraryCommandOpensThePage();
    void libraryManagerIsOfferedOnlyWhenPresent();
    void libraryManagerIsLookedForInTheDataFolder_data();
    void libraryManagerIsLookedForInTheDataFolder();

    void groupThousands_data();
    void groupThousands();
    void totalCellText_data();
    void totalCellText();
};

// The content is filler, because the rows take only the name and size from the file. Needs
// m_folder, so init must have run.
QString TestLibrary::Document(const QString &name, qint64 size) {
    const QString path = m_folder + name;
    WriteAll(path, QByteArray(size, 'x'));
    return path;
}

void TestLibrary::init() {
    QVERIFY(m_dir.isValid());
    // Function name plus data tag keeps the rows of one table apart: the tag "no bytes" gives a
    // folder name ending in "no_bytes". A test without a table has a null tag, which adds nothing.
    // Two equal tags in one table would share a folder and see each other's files.
    m_folder = m_dir.path() + u'/' + QString::fromLatin1(QTest::currentTestFunction()) +
               QString::fromUtf8(QTest::currentDataTag()).replace(u' ', u'_') + u'/';
    QVERIFY(QDir().mkpath(m_folder));
    m_page = LibraryPagePath(m_folder);
}

void TestLibrary::newPageHasItsNineteenLines() {
    QVERIFY(CreateLibraryPage(m_page));
    QCOMPARE(ReadAll(m_page), ReadAll(DataFolder + QStringLiteral("library-new.html")));
    // Other tests rely on these figures: index 15 for the marker means 15 lines before it and, of
    // 19, four from the marker to the end.
    QCOMPARE(PageLines(m_page).size(), 19);
    QCOMPARE(PageLines(m_page).indexOf(LibraryMarker), 15);
}

// Whatever holds more than a byte-order mark counts as the user's page, even a single line break
// or a page with bare LF breaks.
void TestLibrary::existingPageIsNeverRewritten_data() {
    QTest::addColumn<QByteArray>("existing");
    QTest::newRow("edited page without mark")
        << QByteArray("<html>\n<!--Here!-->\nmy own list\n</html>\n");
    QTest::newRow("text of a few bytes") << QByteArray("<p>");
    QTest::newRow("a line break alone") << QByteArray("\r\n");
}

void TestLibrary::existingPageIsNeverRewritten() {
    QFETCH(QByteArray, existing);
    WriteAll(m_page, existing);
    // The result tells whether a page was written: false here, because one with content was
    // already in place.
    QVERIFY(!CreateLibraryPage(m_page));
    QCOMPARE(ReadAll(m_page), existing);
}

// The files exist but hold no text: zero bytes, or only the mark that an editor may leave when
// saving an empty file. Such a page is replaced by the full new one.
void TestLibrary::blankPageIsMadeAsAtFirstStart_data() {
    QTest::addColumn<QByteArray>("blank");
    QTest::newRow("no bytes") << QByteArray();
    QTest::newRow("UTF-8 byte-order mark alone") << QByteArray("\xEF\xBB\xBF");
    QTest::newRow("UTF-16 byte-order mark alone") << QByteArray("\xFF\xFE");
}

void TestLibrary::blankPageIsMadeAsAtFirstStart() {
    QFETCH(QByteArray, blank);
    WriteAll(m_page, blank);
    QVERIFY(CreateLibraryPage(m_page));
    QCOMPARE(ReadAll(m_page), ReadAll(DataFolder + QStringLiteral("library-new.html")));
}

void TestLibrary::blankPageGetsTheRowOnANewPage_data() {
    // The same blank files, so that creating the page and adding a row agree on what blank means.
    blankPageIsMadeAsAtFirstStart_data();
}

void TestLibrary::blankPageGetsTheRowOnANewPage() {
    QFETCH(QByteArray, blank);
    WriteAll(m_page, blank);
    // No call to CreateLibraryPage comes first: adding a row to a blank page has to build the page
    // itself.
    AddLibraryRow(m_page, Document(QStringLiteral("a.html"), 2048), QStringLiteral("Title"),
                  QStringLiteral("Title\r\ntext"), English);
    const QStringList newPage = PageLines(DataFolder + QStringLiteral("library-new.html"));
    const QStringList lines = PageLines(m_page);
    // One row is four lines, one for each cell. The sample's leading LF adds none, as PageLines
    // splits at CR LF only, so the marker moves from index 15 to 19.
    QCOMPARE(lines.size(), newPage.size() + 4);
    QCOMPARE(lines.mid(0, 15), newPage.mid(0, 15));
    QVERIFY(lines[15].endsWith(QStringLiteral("/a.html\">a.html</a></td>")));
    QCOMPARE(lines.mid(19), newPage.mid(15));
}

void TestLibrary::sizeIsKilobytesToHundredthsHalvesToEven_data() {
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("text");
    QTest::newRow("nothing") << qint64(0) << English << QStringLiteral("0");
    QTest::newRow("two kilobytes, no decimals") << qint64(2048) << English << QStringLiteral("2");
    // 12345 / 1024 is 12.0556, shown as 12.06. Trailing zeros are dropped, so 1536 bytes give
    // "1.5" and 2048 give "2".
    QTest::newRow("12345 bytes") << qint64(12345) << English << QStringLiteral("12.06");
    QTest::newRow("decimal comma") << qint64(12345) << German << QStringLiteral("12,06");
    QTest::newRow("one decimal kept short") << qint64(1536) << English << QStringLiteral("1.5");
    // 128 / 1024 is exactly 0.125 and 384 / 1024 exactly 0.375. Both are true ties, exact in
    // binary too, so they show the rule: 0.12 and 0.38 each end in an even digit.
    QTest::newRow("half rounds down to even") << qint64(128) << English << QStringLiteral("0.12");
    QTest::newRow("half rounds up to even") << qint64(384) << English << QStringLiteral("0.38");
    QTest::newRow("no grouping") << qint64(5 * 1048576) << English << QStringLiteral("5120");
}

void TestLibrary::sizeIsKilobytesToHundredthsHalvesToEven() {
    QFETCH(qint64, bytes);
    QFETCH(QLocale, locale);
    QFETCH(QString, text);
    QCOMPARE(LibrarySizeText(bytes, locale), text);
}

// The start is the length of the trimmed first line plus one, counted from the beginning of the
// untrimmed text. For "Title\r\n" that is 5 + 1 = 6, which skips the CR and lands on the LF.
void TestLibrary::sampleStartsAfterTrimmedFirstLine_data() {
    QTest::addColumn<QString>("preview");
    QTest::addColumn<QString>("sample");
    const QString longRest = QString(400, u'x');
    QTest::newRow("starts with the LF of the first break, 300 characters")
        << QStringLiteral("Title\r\n") + longRest << u'\n' + QString(299, u'x');
    // The trimmed title has 5 characters, so the sample starts at index 6. The two leading blanks
    // push the final "e" of the title to just that place.
    QTest::newRow("blanks around the title shift the start")
        << QStringLiteral("  Title  \r\nabc") << QStringLiteral("e  \r\nabc");
    QTest::newRow("one line only") << QStringLiteral("Title") << QString();
    QTest::newRow("empty text") << QString() << QString();
    QTest::newRow("empty first line")
        << QStringLiteral("\r\nSecond line") << QStringLiteral("\nSecond line");
    // Characters are code points, not UTF-16 units. The trimmed title counts 2, so the start is 3,
    // the emoji itself; counting units would give 4 and cut its surrogate pair in half.
    QTest::newRow("an emoji in the title counts as one character of the start")
        << QStringLiteral("  a\U0001F600\r\nrest") << QStringLiteral("\U0001F600\r\nrest");
    // The LF, 298 letters and the emoji make 300 characters, though 301 UTF-16 units, so only the
    // "z" is dropped.
    QTest::newRow("an emoji is one of the 300 characters")
        << QStringLiteral("T\r\n") + QString(298, u'y') + QStringLiteral("\U0001F600z")
        << u'\n' + QString(298, u'y') + QStringLiteral("\U0001F600");
}

void TestLibrary::sampleStartsAfterTrimmedFirstLine() {
    QFETCH(QString, preview);
    QFETCH(QString, sample);
    QCOMPARE(LibrarySample(preview), sample);
}

// The headless batch takes the sample from the text as read, whatever its
// line breaks, without copying a first line that may be the whole text.
void TestLibrary::sampleReadInPlaceMatchesSampleOfCrLfForm_data() {
    QTest::addColumn<QString>("text");
    const QString emoji = QStringLiteral("\U0001F600");
    QTest::newRow("LF breaks") << QStringLiteral("Title\nsecond\nthird\n");
    QTest::newRow("lone CR breaks") << QStringLiteral("Title\rsecond\rthird");
    QTest::newRow("CR LF breaks") << QStringLiteral("Title\r\nsecond\r\n");
    QTest::newRow("mixed breaks") << QStringLiteral("Title\n\r\r\nx\ny\r");
    QTest::newRow("blanks around the title") << QStringLiteral("   Title   \nrest of\nthe text");
    // The trimmed line "ab" gives start 3, which is still among the six leading blanks, so the
    // sample holds the rest of the first line as well.
    QTest::newRow("leading blanks: the start falls inside the first line")
        << QStringLiteral("      ab\nrest");
    QTest::newRow("trailing blanks only") << QStringLiteral("ab      \nrest");
    // One line doesn't have to mean an empty sample: 8 trimmed characters give start 9, the last
    // "e", and the sample is "e" with the two blanks after it.
    QTest::newRow("one line only") << QStringLiteral("  one line  ");
    QTest::newRow("empty text") << QString();
    QTest::newRow("empty first line") << QStringLiteral("\nsecond");
    QTest::newRow("a break as the last character") << QStringLiteral("Title\n");
    // In CR LF form each "a" takes three characters. After the first LF, 99 of them fill 297
    // places, and the last two hold "a" and CR: the limit falls inside a line break, and both ways
    // must cut there.
    QTest::newRow("LF breaks all through the sample")
        << QStringLiteral("T\n") + QStringLiteral("a\n").repeated(400);
    QTest::newRow("emoji at the sample's end")
        << QStringLiteral("T\n") + QString(298, u'y') + emoji + QStringLiteral("z");
    QTest::newRow("emoji in a blank-led title")
        << QStringLiteral("  a") + emoji + QStringLiteral("\nrest");
    QTest::newRow("a first line of 100,000 characters")
        << QString(100000, u'w') + QStringLiteral("\nrest");
    QTest::newRow("a text of one line of 100,000 characters") << QString(100000, u'w') + u' ';
}

void TestLibrary::sampleReadInPlaceMatchesSampleOfCrLfForm() {
    QFETCH(QString, text);
    // The expected side converts the whole text first; the tested side gets it unconverted and
    // must still count every break as two characters to reach the same start and end.
    QCOMPARE(LibrarySampleOfText(text), LibrarySample(WithCrLfBreaks(text)));
}

void TestLibrary::lineBreaksBecomeCrLf_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("crlf");
    QTest::newRow("LF") << QStringLiteral("a\nb\n") << QStringLiteral("a\r\nb\r\n");
    QTest::newRow("lone CR") << QStringLiteral("a\rb") << QStringLiteral("a\r\nb");
    QTest::newRow("CR LF stays one break") << QStringLiteral("a\r\nb") << QStringLiteral("a\r\nb");
    // Only CR followed by LF is a pair. In the reverse order each stands alone and becomes a break
    // of its own, leaving an empty line between them.
    QTest::newRow("LF CR is two breaks")
        << QStringLiteral("a\n\rb") << QStringLiteral("a\r\n\r\nb");
}

void TestLibrary::lineBreaksBecomeCrLf() {
    QFETCH(QString, text);
    QFETCH(QString, crlf);
    QCOMPARE(WithCrLfBreaks(text), crlf);
}

// No file is needed, because the size comes from the entry. A marker inside the document's text is
// escaped like the rest, so it can't be mistaken for the marker line when a later row is added.
void TestLibrary::rowEscapesTextAndLinksAFileUrl() {
    const LibraryEntry entry{QStringLiteral("/srv/my docs/a&b<1>.html"), 12345,
                             QStringLiteral("Fish & <b>chips</b>"),
                             LibrarySample(QStringLiteral("Fish\r\n<!--Here!--> \"quoted\""))};
    const QStringList expected{
        QStringLiteral("<tr><td><a href=\"file:///srv/my%20docs/a&amp;b%3C1%3E.html\">"
                       "a&amp;b&lt;1&gt;.html</a></td>"),
        QStringLiteral("<td>12.06 kb</td>"),
        QStringLiteral("<td>Fish &amp; &lt;b&gt;chips&lt;/b&gt;</td>"),
        QStringLiteral("<td><div align=\"justify\">\n&lt;!--Here!--&gt; &quot;quoted&quot;"
                       "</td></tr>"),
    };
    QCOMPARE(LibraryRowLines(entry, English), expected);
}

// A cell needs at least three characters, otherwise it shows a non-breaking space. The LF at the
// start of a sample counts: "\nx" has two and is left out, "\nxy" has three and is shown.
void TestLibrary::shortTitleAndSampleGiveEmptyCells_data() {
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("preview");
    QTest::addColumn<QString>("titleCell");
    QTest::addColumn<QString>("sampleCell");
    const QString emptyTitle = QStringLiteral("<td>&nbsp;</td>");
    const QString emptySample = QStringLiteral("<td><div align=\"justify\">&nbsp;</td></tr>");
    QTest::newRow("two characters")
        << QStringLiteral("Ab") << QStringLiteral("Ab\r\nx") << emptyTitle << emptySample;
    QTest::newRow("three characters")
        << QStringLiteral("Abc") << QStringLiteral("Abc\r\nxy") << QStringLiteral("<td>Abc</td>")
        << QStringLiteral("<td><div align=\"justify\">\nxy</td></tr>");
    QTest::newRow("nothing after the title")
        << QStringLiteral("Title") << QStringLiteral("Title\r\n")
        << QStringLiteral("<td>Title</td>") << emptySample;
    QTest::newRow("a letter and an emoji are two characters")
        << QStringLiteral("A\U0001F600") << QStringLiteral("A\U0001F600\r\nx") << emptyTitle
        << emptySample;
    // The length is taken before escaping; "&lt;&gt;" would have eight characters and pass the
    // limit.
    QTest::newRow("two characters escape to more")
        << QStringLiteral("<>") << QStringLiteral("<>") << emptyTitle << emptySample;
}

void TestLibrary::shortTitleAndSampleGiveEmptyCells() {
    QFETCH(QString, title);
    QFETCH(QString, preview);
    QFETCH(QString, titleCell);
    QFETCH(QString, sampleCell);
    const QStringList row = LibraryRowLines(
        LibraryEntry{QStringLiteral("/d/a.html"), 10, title, LibrarySample(preview)}, English);
    QCOMPARE(row.value(2), titleCell);
    QCOMPARE(row.value(3), sampleCell);
}

// Up to 300 characters stay whole. Beyond that the cell keeps 299 and an ellipsis, so it again
// holds 300. Characters are code points of the unescaped title, so neither a surrogate pair nor an
// entity such as "&amp;" is cut apart.
void TestLibrary::titleCellHoldsAtMost300Characters_data() {
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("cellText");
    const QString a298(298, u'a');
    const QString emoji = QStringLiteral("\U0001F600");
    const QString ellipsis = QStringLiteral("\u2026");
    QTest::newRow("300 characters stay whole")
        << a298 + QStringLiteral("bc") << a298 + QStringLiteral("bc");
    QTest::newRow("301 characters: 299 and an ellipsis")
        << a298 + QStringLiteral("bcd") << a298 + u'b' + ellipsis;
    QTest::newRow("300 characters with an emoji stay whole")
        << a298 + emoji + u'c' << a298 + emoji + u'c';
    QTest::newRow("an emoji at the cut is kept whole")
        << a298 + emoji + QStringLiteral("cd") << a298 + emoji + ellipsis;
    QTest::newRow("characters are counted before escaping")
        << a298.left(297) + QStringLiteral("&<>")
        << a298.left(297) + QStringLiteral("&amp;&lt;&gt;");
    QTest::newRow("an escaped character at the cut")
        << a298 + QStringLiteral("&<>") << a298 + QStringLiteral("&amp;") + ellipsis;
    QTest::newRow("a line of a million characters")
        << QString(1000000, u'x') << QString(299, u'x') + ellipsis;
}

void TestLibrary::titleCellHoldsAtMost300Characters() {
    QFETCH(QString, title);
    QFETCH(QString, cellText);
    const QStringList row =
        LibraryRowLines(LibraryEntry{QStringLiteral("/d/a.html"), 10, title,
                                     LibrarySample(title + QStringLiteral("\r\nx"))},
                        English);
    QCOMPARE(row.value(2), QStringLiteral("<td>") + cellText + QStringLiteral("</td>"));
}

// A row that waits for its turn keeps only the start of a title.
void TestLibrary::titleStartGivesTheCellOfTheWholeTitle_data() {
    titleCellHoldsAtMost300Characters_data();
}

void TestLibrary::titleStartGivesTheCellOfTheWholeTitle() {
    QFETCH(QString, title);
    const auto cell = [](const QString &t) {
        return LibraryRowLines(LibraryEntry{QStringLiteral("/d/a.html"), 10, t, QString()}, English)
            .value(2);
    };
    QCOMPARE(cell(LibraryTitleStart(title)), cell(title));
    // The size is in UTF-16 units: 602 are enough for 301 characters that each take a surrogate
    // pair. A character beyond the 300th is what tells the cell that the title has to be
    // shortened.
    QVERIFY(LibraryTitleStart(title).size() <= 602);
}

void TestLibrary::rowsGoBeforeMarkerInConversionOrder() {
    QVERIFY(CreateLibraryPage(m_page));
    const QStringList before = PageLines(m_page);
    const QStringList names{QStringLiteral("one.html"), QStringLiteral("two.html"),
                            QStringLiteral("three.html")};
    for (const QString &name : names) {
        AddLibraryRow(m_page, Document(name, 2048), QStringLiteral("Title ") + name,
                      QStringLiteral("Title\r\nbody of ") + name, English);
    }

    // Every sample starts with the LF of the text's first line break.
    const QStringList after = PageLines(m_page);
    QCOMPARE(after.mid(0, 15), before.mid(0, 15));
    // The last four lines are the marker and the three lines after it; they must come through
    // every insertion unchanged.
    QCOMPARE(after.mid(after.size() - 4), before.mid(15));
    QStringList rowNames;
    // The loop looks for the line that opens a row instead of stepping by a fixed number, because
    // a row takes four or five lines when read back. Stopping four lines before the end also keeps
    // the indexes up to i + 4 inside the list.
    for (qsizetype i = 15; i < after.size() - 4; ++i) {
        if (!after[i].startsWith(QStringLiteral("<tr><td><a href=")))
            continue;
        // Past the third row this gives an empty name instead of failing on the index, so a
        // surplus row shows up in the checks below.
        const QString name = names.value(rowNames.size());
        rowNames.append(name);
        QVERIFY2(after[i].endsWith(u'>' + name + QStringLiteral("</a></td>")),
                 qPrintable(after[i]));
        QCOMPARE(after[i + 1], QStringLiteral("<td>2 kb</td>"));
        QCOMPARE(after[i + 2], QStringLiteral("<td>Title ") + name + "</td>");
        QVERIFY(after[i + 3].startsWith(QStringLiteral("<td><div align=\"justify\">")));
        // The page read back splits the sample at that LF; the newest row keeps it.
        const QString sampleEnd = QStringLiteral("body of ") + name + QStringLiteral("</td></tr>");
        QVERIFY(after[i + 3].endsWith(u'\n' + sampleEnd) || after.value(i + 4) == sampleEnd);
    }
    // The entries were copied from names, so this compares how many rows were found; their order
    // was checked against each link above.
    QCOMPARE(rowNames, names);
    QVERIFY(ReadAll(m_page).startsWith("\xEF\xBB\xBF"));
}

// The marker must fill its line exactly. A blank before it or a tag after it is enough for it not
// to count, and then nothing may be written.
void TestLibrary::pageWithoutExactMarkerIsAFileErrorAndStaysByteForByte_data() {
    QTest::addColumn<QByteArray>("page");
    QTest::newRow("marker with a leading blank")
        << QByteArray("<table>\n <!--Here!-->\n</table>\n");
    QTest::newRow("marker with text after it") << QByteArray("<table>\r\n<!--Here!--></table>\r\n");
    QTest::newRow("no marker at all") << QByteArray("\xEF\xBB\xBF<html></html>");
    // A line break is content, not a blank page, so the page isn't built anew here; compare the
    // table of blank pages.
    QTest::newRow("a line break alone") << QByteArray("\r\n");
}

void TestLibrary::pageWithoutExactMarkerIsAFileErrorAndStaysByteForByte() {
    QFETCH(QByteArray, page);
    WriteAll(m_page, page);
    try {
        AddLibraryRow(m_page, Document(QStringLiteral("a.html"), 100), QStringLiteral("Title"),
                      QStringLiteral("Title\r\ntext"), English);
        // Reached only when no exception came. An exception of another type would not be caught
        // below and would not pass as a file error.
        QFAIL("a page without a marker line must raise a file error");
    } catch (const FileError &error) {
        QCOMPARE(error.message(),
                 m_page + QStringLiteral(": no <!--Here!--> line; the row was not added"));
    }
    // Compares raw bytes, so even a change of line breaks or an added byte-order mark would fail
    // the test.
    QCOMPARE(ReadAll(m_page), page);
}

// Both rows go in with one call. The message then gives their number in the plural, where a single
// row reads "the row was not added".
void TestLibrary::rowsOfOneUpdateAreCountedWhenThePageHasNoMarker() {
    const QByteArray page("<html></html>\r\n");
    WriteAll(m_page, page);
    const QStringList rows = LibraryRowOf(Document(QStringLiteral("a.html"), 100),
                                          QStringLiteral("A"), QString(), English) +
                             LibraryRowOf(Document(QStringLiteral("b.html"), 100),
                                          QStringLiteral("B"), QString(), English);
    try {
        AddLibraryRows(m_page, rows);
        QFAIL("a page without a marker line must raise a file error");
    } catch (const FileError &error) {
        QCOMPARE(error.message(),
                 m_page + QStringLiteral(": no <!--Here!--> line; 2 rows were not added"));
    }
    QCOMPARE(ReadAll(m_page), page);
}

void TestLibrary::missingPageOrOutputIsAFileError() {
    const QString output = Document(QStringLiteral("a.html"), 100);
    try {
        // The output file exists, so the error can only concern the page. Unlike a blank page, a
        // missing one is not created by adding a row.
        AddLibraryRow(m_page, output, QStringLiteral("Title"), QString(), English);
        QFAIL("a missing page must raise a file error");
    } catch (const FileError &error) {
        QCOMPARE(error.path(), m_page);
        // Only the presence of a reason is checked, not its wording.
        QVERIFY(!error.reason().isEmpty());
    }

    QVERIFY(CreateLibraryPage(m_page));
    const QByteArray page = ReadAll(m_page);
    const QString gone = m_folder + QStringLiteral("gone.html");
    try {
        // Now the page is there and the output file is missing. The error must name the output,
        // and the page must stay as it was, without part of a row.
        AddLibraryRow(m_page, gone, QStringLiteral("Title"), QString(), English);
        QFAIL("a missing output file must raise a file error");
    } catch (const FileError &error) {
        QCOMPARE(error.path(), gone);
    }
    QCOMPARE(ReadAll(m_page), page);
}

void TestLibrary::libraryCommandOpensThePage() {
    RecordingShell shell;
    // The test creates no page beforehand; the command is expected to hand over the path all the
    // same.
    ShowLibrary(shell, m_folder);
    QCOMPARE(shell.opened, QStringList{m_folder + QStringLiteral("library.html")});
    QVERIFY(shell.started.isEmpty());
}

void TestLibrary::libraryManagerIsOfferedOnlyWhenPresent() {
    const QString executableFolder = m_folder + QStringLiteral("bin");
    QVERIFY(QDir().mkpath(executableFolder));
    QVERIFY(!LibraryManagerPresent(executableFolder));

    QVERIFY(QDir().mkpath(executableFolder + QStringLiteral("/library")));
    QVERIFY2(!LibraryManagerPresent(executableFolder), "a folder is no program");
    // The folder has to go first, as a file of the same name can't be written while it stands
    // there.
    QVERIFY(QDir(executableFolder).rmdir(QStringLiteral("library")));

    // No execute permission is set, so the program counts as present by being a file, not by its
    // permissions.
    WriteAll(executableFolder + QStringLiteral("/library"), "#!/bin/sh\n");
    QVERIFY(LibraryManagerPresent(executableFolder));

    RecordingShell shell;
    StartLibraryManager(shell, executableFolder);
    QCOMPARE(shell.started, QStringList{executableFolder + QStringLiteral("/library")});
    QVERIFY(shell.opened.isEmpty());
}

void TestLibrary::libraryManagerIsLookedForInTheDataFolder_data() {
    QTest::addColumn<bool>("installed");  // share/quillmar beside the bin folder
    QTest::addColumn<QString>("manager"); // where a "library" program stands
    QTest::addColumn<QString>("found");   // the path offered; empty: none
    QTest::newRow("build folder: beside the executable") << false << "bin/library"
                                                         << "bin/library";
    QTest::newRow("installed: in the data folder") << true << "share/quillmar/library"
                                                   << "share/quillmar/library";
    // Once share/quillmar exists, the search goes there alone, and a file of the same name in bin
    // is passed over.
    QTest::newRow("installed: one in bin belongs to another package") << true << "bin/library"
                                                                      << "";
}

void TestLibrary::libraryManagerIsLookedForInTheDataFolder() {
    QFETCH(bool, installed);
    QFETCH(QString, manager);
    QFETCH(QString, found);
    const QString bin = m_folder + QStringLiteral("bin");
    QVERIFY(QDir().mkpath(bin));
    // The presence of this folder is the only difference between an installed program and a build
    // folder here, and it decides which folder ProgramDataFolderOf returns.
    if (installed)
        QVERIFY(QDir().mkpath(m_folder + QStringLiteral("share/quillmar")));
    WriteAll(m_folder + manager, "#!/bin/sh\n");

    const QString dataFolder = ProgramDataFolderOf(bin);
    QCOMPARE(LibraryManagerPresent(dataFolder), !found.isEmpty());
    if (!found.isEmpty()) {
        RecordingShell shell;
        StartLibraryManager(shell, dataFolder);
        // Paths are compared as text, so the data folder must come back in plain form; one such as
        // "bin/../share/quillmar" would fail though it names the same place.
        QCOMPARE(shell.started, QStringList{m_folder + found});
    }
}

void TestLibrary::groupThousands_data() {
    QTest::addColumn<qint64>("number");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << qint64(0) << QStringLiteral("0");
    QTest::newRow("three digits") << qint64(999) << QStringLiteral("999");
    QTest::newRow("four digits") << qint64(1024) << QStringLiteral("1,024");
    QTest::newRow("six digits, no leading comma") << qint64(123456) << QStringLiteral("123,456");
    QTest::newRow("seven digits") << qint64(1048576) << QStringLiteral("1,048,576");
    QTest::newRow("eight digits") << qint64(10485760) << QStringLiteral("10,485,760");
    QTest::newRow("past 32 bits") << qint64(2147483648) << QStringLiteral("2,147,483,648");
    QTest::newRow("largest counter")
        << std::numeric_limits<qint64>::max() << QStringLiteral("9,223,372,036,854,775,807");
    // The sign isn't counted as a digit: six digits after it still give one comma and none
    // directly behind the minus.
    QTest::newRow("negative") << qint64(-123456) << QStringLiteral("-123,456");
    QTest::newRow("negative, three digits") << qint64(-999) << QStringLiteral("-999");
    // The smallest value has no positive counterpart in 64 bits, so a method that simply negates
    // the number first would overflow here.
    QTest::newRow("smallest") << std::numeric_limits<qint64>::min()
                              << QStringLiteral("-9,223,372,036,854,775,808");
}

void TestLibrary::groupThousands() {
    QFETCH(qint64, number);
    QFETCH(QString, text);
    QCOMPARE(GroupThousands(number), text);
}

// The unit is state that the call reads and may change. An empty unit acts as "kb" and is stored
// as such; at 10485760 characters, 10 times 1048576, "kb" gives way to "Mb", which then stays.
// Unlike the size in a library row, the figure has two decimals at all times and is grouped.
void TestLibrary::totalCellText_data() {
    QTest::addColumn<double>("characters");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("unitAfter");
    const QString kb = QStringLiteral("kb");
    const QString mb = QStringLiteral("Mb");
    QTest::newRow("fresh counters")
        << 0.0 << QString() << English << QStringLiteral("0.00 kb") << kb;
    QTest::newRow("1234.5 kb grouped")
        << 1264128.0 << kb << English << QStringLiteral("1,234.50 kb") << kb;
    // 10485759 / 1024 rounds to 10,240.00, yet the unit stays, because the switch looks at the
    // count and not at the rounded figure.
    QTest::newRow("just below the switch")
        << 10485759.0 << kb << English << QStringLiteral("10,240.00 kb") << kb;
    QTest::newRow("German separators")
        << 10485759.0 << kb << German << QStringLiteral("10.240,00 kb") << kb;
    // Qt's C locale leaves out group separators by default, so the grouping has to be asked for.
    QTest::newRow("C locale still groups")
        << 10485759.0 << kb << QLocale::c() << QStringLiteral("10,240.00 kb") << kb;
    QTest::newRow("switch to Mb") << 10485760.0 << kb << English << QStringLiteral("10.00 Mb")
                                  << mb;
    QTest::newRow("empty unit switches too")
        << 10485760.0 << QString() << English << QStringLiteral("10.00 Mb") << mb;
    QTest::newRow("Mb never goes back")
        << 1048576.0 << mb << English << QStringLiteral("1.00 Mb") << mb;
    QTest::newRow("half rounds down to even")
        << 128.0 << kb << English << QStringLiteral("0.12 kb") << kb;
    QTest::newRow("half rounds up to even")
        << 384.0 << kb << English << QStringLiteral("0.38 kb") << kb;
    // A unit that is neither empty, "kb" nor "Mb" gives a null text and is left as it is. The
    // match is case-sensitive, so "KB" falls under this too.
    QTest::newRow("unknown unit leaves the cell empty")
        << 5000.0 << QStringLiteral("bytes") << English << QString() << QStringLiteral("bytes");
    QTest::newRow("unit case matters")
        << 5000.0 << QStringLiteral("KB") << English << QString() << QStringLiteral("KB");
}

void TestLibrary::totalCellText() {
    QFETCH(double, characters);
    QFETCH(QString, unit);
    QFETCH(QLocale, locale);
    QFETCH(QString, text);
    QFETCH(QString, unitAfter);
    LifetimeCounters statistics;
    statistics.CharactersProcessed = characters;
    statistics.TotalUnit = unit;
    const QString cell = TotalCellText(statistics, locale);
    QCOMPARE(cell, text);
    // QCOMPARE treats a null and an empty string as equal, so the null result for an unknown unit
    // needs a check of its own.
    QCOMPARE(cell.isNull(), text.isNull());
    QCOMPARE(statistics.TotalUnit, unitAfter);
    QCOMPARE(statistics.CharactersProcessed, characters);
}

// Runs the tests with a core application only, so no display is needed. The class is declared in a
// source file, so the generated moc code must be included after it.
QTEST_GUILESS_MAIN(TestLibrary)
#include "test_library.moc"
