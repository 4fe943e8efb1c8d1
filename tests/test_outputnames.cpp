// SPDX-License-Identifier: GPL-3.0-or-later
// Output file names: the three naming rules, the mask placeholders and their
// counter, the clean-up, the extension rules, the folder rules and the anchoring
// of a name without folder to the current folder.
#include "workflow/nametexts.h"
#include "workflow/outputnames.h"

#include <QTest>

using namespace quillmar;

namespace {

// Feeds fixed dates, locales, folders and preview texts to the naming functions and compares the
// names that come back. FixedSources() and MaskOptions() build the two inputs, and each test then
// changes the few fields its rows are about. The tests climb from the text helpers CleanUpFileName
// and TimeFormatWithoutZone over MakeOutputName, which gives a name without folder or extension,
// to the three functions that return a full path. The options are passed as a changeable object
// because making a name can raise LastNum, so several tests check that counter after the call.
const QDate Day(2024, 12, 14);
// An afternoon hour with single-digit minutes and seconds shows both the 12-hour form, 1.05.09 PM,
// and the leading zeros.
const QTime AfternoonTime(13, 5, 9);
const QString WorkFolder = QStringLiteral("/home/ann/work");
const QString TemplateFile = QStringLiteral("/srv/templates/page.html");
// 80 characters, well over the 50 that the first line rule keeps.
const QString Eighty = QStringLiteral("0123456789").repeated(8);

// Russian formats are those of the classic example: dd.MM.yyyy, HH:mm:ss.
QLocale RussianLocale() {
    // The locale is named outright so that the expected names do not depend on the settings of the
    // machine running the tests.
    return QLocale(QLocale::Russian, QLocale::Russia);
}

// Without arguments this gives an empty preview, the Russian locale and the afternoon time, which
// together lead to StampName. AuthorName is left alone; the mask test sets it itself.
NameInputs FixedSources(const QString &preview = QString(), const QLocale &locale = RussianLocale(),
                        const QTime &time = AfternoonTime) {
    NameInputs sources;
    sources.PreviewText = preview;
    sources.Now = QDateTime(Day, time);
    sources.Locale = locale;
    sources.CurrentFolder = WorkFolder;
    return sources;
}

// The name the default rule "Use Date/Time" gives with FixedSources().
const QString StampName = QStringLiteral("14.12.2024 13.05.09.html");

// GenVariants picks the naming rule: 2 is the mask, while other tests set 1 for date and time and
// 0 for the first line. The counter is the number that the next %n will get.
ConversionOptions MaskOptions(const QString &mask, int counter) {
    ConversionOptions options;
    options.GenVariants = 2;
    options.Mask = mask;
    options.LastNum = counter;
    return options;
}

} // namespace

// Qt Test calls the slot ending in _data first and then runs the slot of the same name once per
// row. The QFETCH names and types in a test must therefore match the columns added in its _data
// slot.
class TestOutputNames : public QObject {
    Q_OBJECT

private slots:
    void cleanUpMakesUsableNames_data();
    void cleanUpMakesUsableNames();
    void longTimeFormatLosesItsZone_data();
    void longTimeFormatLosesItsZone();
    void dateTimeRuleUsesLocaleFormats_data();
    void dateTimeRuleUsesLocaleFormats();
    void maskRuleReplacesPlaceholders_data();
    void maskRuleReplacesPlaceholders();
    void firstLineRule_data();
    void firstLineRule();
    void nameForNewText_data();
    void nameForNewText();
    void nameForFile_data();
    void nameForFile();
    void generateFileName_data();
    void generateFileName();
    void counterRisesAlsoForDiscardedNames_data();
    void counterRisesAlsoForDiscardedNames();
};

// The rows fix the order of the steps as well as their results: characters are removed or replaced
// first, and the checks for space runs, a lone hyphen and a closing full stop look at what is
// left.
void TestOutputNames::cleanUpMakesUsableNames_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    QTest::newRow("plain name stays") << "Report 2024"
                                      << "Report 2024";
    QTest::newRow("every forbidden character goes") << "a/b\\c*d\"e<f>g?h|i"
                                                    << "abcdefghi";
    QTest::newRow("colon becomes full stop") << "Chapter 1: The Beginning?"
                                             << "Chapter 1. The Beginning";
    QTest::newRow("runs of spaces become one") << "a    b  c"
                                               << "a b c";
    // Taking out the question mark leaves two spaces side by side, so runs must be joined after
    // the removal, not before.
    QTest::newRow("space run made by a removal") << "a ? b"
                                                 << "a b";
    QTest::newRow("leading spaces and tabs go") << " \t \tname"
                                                << "name";
    // The two spaces are joined into one like any other run, but the end of the name is not
    // trimmed.
    QTest::newRow("trailing spaces stay") << "name  "
                                          << "name ";
    QTest::newRow("empty gives default") << ""
                                         << "default";
    QTest::newRow("only forbidden characters") << "/\\*\"<>?|"
                                               << "default";
    QTest::newRow("only spaces") << "    "
                                 << "default";
    // Leading tabs go when a name follows them, yet a tab on its own is kept and does not turn
    // into the default name.
    QTest::newRow("only a tab keeps the tab") << "\t"
                                              << "\t";
    QTest::newRow("a hyphen alone") << "-"
                                    << "default";
    // The hyphen is alone only once the question mark is gone, so this check too has to follow the
    // removal.
    QTest::newRow("a hyphen left by the removal") << "-?"
                                                  << "default";
    QTest::newRow("two hyphens stay") << "--"
                                      << "--";
    // Just one full stop is taken from the end, not the whole run.
    QTest::newRow("three full stops lose one") << "Wait..."
                                               << "Wait..";
    // The colon first becomes a full stop, giving "Time.", and is then dropped as the last
    // character.
    QTest::newRow("colon at the end is dropped as a full stop") << "Time:"
                                                                << "Time";
    // Dropping this one would leave an empty name.
    QTest::newRow("a single full stop stays") << "."
                                              << ".";
    // The literal is split because a hex escape takes in all hex digits that follow: written in
    // one piece, \x01b would be the single character 0x1b.
    QTest::newRow("control characters stay") << "a\x01"
                                                "b"
                                             << "a\x01"
                                                "b";
}

void TestOutputNames::cleanUpMakesUsableNames() {
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(CleanUpFileName(text), expected);
}

// In Qt time formats an unquoted t stands for the time zone. Removing it must also take the space
// or brackets around it, while quoted text has to come through unchanged.
void TestOutputNames::longTimeFormatLosesItsZone_data() {
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("expected");

    QTest::newRow("zone at the end") << "HH:mm:ss t"
                                     << "HH:mm:ss";
    QTest::newRow("zone first") << "t HH:mm:ss"
                                << "HH:mm:ss";
    QTest::newRow("zone in brackets") << "H:mm:ss (t)"
                                      << "H:mm:ss";
    QTest::newRow("long zone names") << "h:mm:ss AP tttt"
                                     << "h:mm:ss AP";
    // The t inside 'at' is text and stays; only the one after the closing quote is a zone.
    QTest::newRow("quoted t is literal") << "H:mm:ss 'at' t"
                                         << "H:mm:ss 'at'";
    // Two quotes in a row inside quoted text mean one literal quote, so the text goes on to the
    // end of clock and the t after it is still found.
    QTest::newRow("quoted quote inside literal") << "H 'o''clock' t"
                                                 << "H 'o''clock'";
    QTest::newRow("no zone") << "HH:mm:ss"
                             << "HH:mm:ss";
}

void TestOutputNames::longTimeFormatLosesItsZone() {
    QFETCH(QString, format);
    QFETCH(QString, expected);
    QCOMPARE(TimeFormatWithoutZone(format), expected);
}

void TestOutputNames::dateTimeRuleUsesLocaleFormats_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QTime>("time");
    QTest::addColumn<QString>("expected");

    const QLocale german(QLocale::German, QLocale::Germany);
    const QLocale american(QLocale::English, QLocale::UnitedStates);
    const QLocale chinese(QLocale::Chinese, QLocale::China);
    QTest::newRow("dd.MM.yyyy and HH:mm:ss")
        << RussianLocale() << AfternoonTime << "14.12.2024 13.05.09";
    // The same day gives 24 here and 2024 in the row above, because the year's length comes from
    // the locale's own short date format.
    QTest::newRow("German two-digit year") << german << AfternoonTime << "14.12.24 13.05.09";
    // 12/14/24 loses its slashes and becomes 121424, whereas the colons of 1:05:09 PM turn into
    // full stops.
    QTest::newRow("slashes of M/d/yy go, AM/PM stays")
        << american << AfternoonTime << "121424 1.05.09 PM";
    QTest::newRow("zone leading the time format")
        << chinese << AfternoonTime << "20241214 13.05.09";
    // Midnight to the millisecond is treated as a date without a time.
    QTest::newRow("exactly midnight leaves the time out")
        << RussianLocale() << QTime(0, 0) << "14.12.2024";
    // The seconds still read 00.00.00, so the decision has to be made on the time value and not on
    // its formatted text.
    QTest::newRow("a millisecond after midnight keeps it")
        << RussianLocale() << QTime(0, 0, 0, 1) << "14.12.2024 00.00.00";
}

void TestOutputNames::dateTimeRuleUsesLocaleFormats() {
    QFETCH(QLocale, locale);
    QFETCH(QTime, time);
    QFETCH(QString, expected);
    ConversionOptions options;
    options.GenVariants = 1;
    // The preview holds a title so that a mix-up with the first line rule would show up as "Title"
    // instead of a date.
    QCOMPARE(MakeOutputName(options, FixedSources(QStringLiteral("Title\n"), locale, time)),
             expected);
    QCOMPARE(options.LastNum, 0);
}

// The placeholders are replaced one after another, so text brought in by one can be searched by
// those that come later. Several rows exist to pin that order. Each row also gives the counter
// expected after the call, which rises only when the mask has a lower-case %n.
void TestOutputNames::maskRuleReplacesPlaceholders_data() {
    QTest::addColumn<QString>("mask");
    QTest::addColumn<QString>("preview");
    QTest::addColumn<QString>("author");
    QTest::addColumn<int>("counter");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("counterAfter");

    const QString none;
    const QString threeLines = QStringLiteral("Title\nAuthor\nBody\n");
    QTest::newRow("date and counter") << "%d-%n" << none << none << 7 << "14.12.2024-7" << 8;
    // One lower-case %n is enough to have the upper-case %N replaced too, and the counter rises by
    // one for the whole name, not per placeholder.
    QTest::newRow("every %n gets the same number")
        << "%n-%N-%n" << none << none << 7 << "7-7-7" << 8;
    // With no lower-case %n the number is neither inserted nor used up, and %N stays in the name
    // as it is.
    QTest::newRow("only upper-case %N: counter unused")
        << "%N-%d" << none << none << 7 << "%N-14.12.2024" << 7;
    QTest::newRow("counter from zero") << "file%n" << none << none << 0 << "file0" << 1;
    // 99 is used and the counter moves on to 100, its highest value.
    QTest::newRow("counter reaches the top") << "%n" << none << none << 99 << "99" << 100;
    // At 100 the counter neither rises nor starts again, so further names get the same number.
    QTest::newRow("counter at the top repeats") << "%n" << none << none << 100 << "100" << 100;
    QTest::newRow("time") << "%t" << none << none << 7 << "13.05.09" << 7;
    QTest::newRow("placeholders in either case")
        << "%A - %S - %T" << threeLines << "Ann Lee" << 7 << "Ann Lee - Title - 13.05.09" << 7;
    // %a becomes the author's text "%s", which is then replaced by the first line: the author has
    // to be filled in before the first line.
    QTest::newRow("author's text is searched by later placeholders")
        << "%a" << threeLines << "%s" << 7 << "Title" << 7;
    // The mask's own %n is already 7 when the first line arrives, so the %n within "Part %n"
    // survives. Replacing in the other order would give "Part 7-7".
    QTest::newRow("first line's %n is not searched any more") << "%s-%n"
                                                              << "Part %n\n"
                                                              << none << 7 << "Part %n-7" << 8;
    QTest::newRow("first line is trimmed") << "%s"
                                           << " \tTitle \t\nx\n"
                                           << none << 7 << "Title" << 7;
    // The empty first line leaves an empty name, which the clean-up turns into the default.
    QTest::newRow("%s of an empty preview") << "%s" << none << none << 7 << "default" << 7;
    // The limit of 50 characters belongs to the first line rule; here all 80 remain.
    QTest::newRow("a mask with %s is not cut to 50") << "%s" << Eighty << none << 7 << Eighty << 7;
    // %l takes the second line only when the preview has at least three lines.
    QTest::newRow("three lines give the second line")
        << "%s-%l" << threeLines << none << 7 << "Title-Author" << 7;
    QTest::newRow("three lines by CR LF")
        << "%s-%l"
        << "Title\r\nAuthor\r\nBody" << none << 7 << "Title-Author" << 7;
    QTest::newRow("three lines by lone CR")
        << "%s-%l"
        << "Title\rAuthor\rBody" << none << 7 << "Title-Author" << 7;
    // The last line feed closes an empty third line, and that is enough for the second line to be
    // used.
    QTest::newRow("an empty third line counts") << "%s-%l"
                                                << "Title\nAuthor\n\n"
                                                << none << 7 << "Title-Author" << 7;
    QTest::newRow("second line is trimmed")
        << "%l"
        << "Title\n\t Author  \nBody" << none << 7 << "Author" << 7;
    QTest::newRow("every %l, either case")
        << "%L%l" << threeLines << none << 7 << "AuthorAuthor" << 7;
    // The closing line feed ends the second line and does not start a third, so there are two
    // lines and %l is taken out, leaving "Title-".
    QTest::newRow("exactly two lines: %l is deleted") << "%s-%l"
                                                      << "Title\nAuthor\n"
                                                      << none << 7 << "Title-" << 7;
    QTest::newRow("empty second line: %l is deleted")
        << "%s-%l"
        << "Title\n\nBody" << none << 7 << "Title-" << 7;
    // The deletion removes one occurrence, not all of them, so the second %l stays in the name.
    QTest::newRow("one line: only the first %l is deleted") << "%l%l"
                                                            << "Title\n"
                                                            << none << 7 << "%l" << 7;
    // The second line first replaces the mask's %l, giving "x%ly%lz". The deletion then still runs
    // and takes the first %l it finds, which leaves "xy%lz".
    QTest::newRow("a %l the second line brings in loses its first occurrence")
        << "%l"
        << "a\nx%ly%lz\nc" << none << 7 << "xy%lz" << 7;
    // Replacing accepts either case but deleting looks for the lower-case form, so the second
    // placeholder goes and the first stays.
    QTest::newRow("one line: upper-case %L is never deleted") << "%L%l"
                                                              << "Title\n"
                                                              << none << 7 << "%L" << 7;
}

void TestOutputNames::maskRuleReplacesPlaceholders() {
    QFETCH(QString, mask);
    QFETCH(QString, preview);
    QFETCH(QString, author);
    QFETCH(int, counter);
    QFETCH(QString, expected);
    QFETCH(int, counterAfter);
    ConversionOptions options = MaskOptions(mask, counter);
    NameInputs sources = FixedSources(preview);
    sources.AuthorName = author;
    QCOMPARE(MakeOutputName(options, sources), expected);
    QCOMPARE(options.LastNum, counterAfter);
}

void TestOutputNames::firstLineRule_data() {
    QTest::addColumn<QString>("preview");
    QTest::addColumn<QString>("expected");

    QTest::newRow("colon and question mark") << "Chapter 1: The Beginning?\nText\n"
                                             << "Chapter 1. The Beginning";
    QTest::newRow("80 characters give the first 50") << Eighty + "\nText\n" << Eighty.left(50);
    // The cut counts the two question marks: 50 characters are kept, then the clean-up removes 2
    // and leaves 48 digits.
    QTest::newRow("cut before the clean-up") << "??" + Eighty << Eighty.left(48);
    // Here the leading blanks are gone before the cut, so a full 50 digits remain.
    QTest::newRow("trimmed before the cut") << "\t  " + Eighty << Eighty.left(50);
    // The emoji takes two UTF-16 units, so the expected name has 51 units but 50 characters. A cut
    // at 50 units would split the emoji in half.
    QTest::newRow("an emoji is one of the 50 characters")
        << QString(49, u'x') + QStringLiteral("\U0001F600tail")
        << QString(49, u'x') + QStringLiteral("\U0001F600");
    QTest::newRow("a line of emoji gives 50 of them")
        << QStringLiteral("\U0001F600").repeated(60) << QStringLiteral("\U0001F600").repeated(50);
    // An empty first line falls back to the mask as written: placeholders are not filled in, and
    // the counter stays as it was.
    QTest::newRow("empty first line keeps the raw mask") << "\nText\n"
                                                         << "%d-%n";
    QTest::newRow("empty preview keeps the raw mask") << ""
                                                      << "%d-%n";
    // Spaces are not the same as an empty line here. They are trimmed away later and end in the
    // default name, not in the mask.
    QTest::newRow("blank first line gives default") << "   \nText\n"
                                                    << "default";
    QTest::newRow("only removed characters give default") << "?*?<>|\nText"
                                                          << "default";
    QTest::newRow("a hyphen gives default") << "-\nText"
                                            << "default";
    QTest::newRow("three full stops lose one") << "Wait...\nText"
                                               << "Wait..";
}

void TestOutputNames::firstLineRule() {
    QFETCH(QString, preview);
    QFETCH(QString, expected);
    // The mask and counter are set although this rule is about the first line, so that the
    // fallback to the raw mask can be seen and a wrongly raised counter would be noticed.
    ConversionOptions options = MaskOptions(QStringLiteral("%d-%n"), 7);
    options.GenVariants = 0;
    QCOMPARE(MakeOutputName(options, FixedSources(preview)), expected);
    QCOMPARE(options.LastNum, 7);
}

// WayOfGen 0 and 1 both make a name for a new text, and 2 leaves the folder alone with its closing
// slash. An enabled template file wins over all of these.
void TestOutputNames::nameForNewText_data() {
    QTest::addColumn<bool>("savePaths");
    QTest::addColumn<QString>("savePath");
    QTest::addColumn<int>("wayOfGen");
    QTest::addColumn<bool>("external");
    QTest::addColumn<bool>("paste");
    QTest::addColumn<QString>("currentFolder");
    QTest::addColumn<QString>("expected");

    const QString root = QStringLiteral("/");
    const QString pages = QStringLiteral("/srv/pages");
    QTest::newRow("defaults, paste")
        << true << root << 1 << false << true << WorkFolder << "/" + StampName;
    QTest::newRow("defaults, new")
        << true << root << 1 << false << false << WorkFolder << "/" + StampName;
    QTest::newRow("for all files")
        << true << pages << 0 << false << false << WorkFolder << "/srv/pages/" + StampName;
    // A slash already at the end of SavePath must not be doubled.
    QTest::newRow("save folder with its slash")
        << true << "/srv/pages/" << 1 << false << false << WorkFolder << "/srv/pages/" + StampName;
    QTest::newRow("SavePaths off: current folder")
        << false << pages << 1 << false << true << WorkFolder << "/home/ann/work/" + StampName;
    QTest::newRow("don't generate: the folder alone")
        << true << pages << 2 << false << false << WorkFolder << "/srv/pages/";
    QTest::newRow("don't generate, paste, SavePaths off")
        << false << pages << 2 << false << true << WorkFolder << "/home/ann/work/";
    QTest::newRow("template is the output, new")
        << true << pages << 1 << true << false << WorkFolder << TemplateFile;
    QTest::newRow("template is the output, paste")
        << false << pages << 1 << true << true << WorkFolder << TemplateFile;
    QTest::newRow("template is the output, don't generate")
        << true << pages << 2 << true << false << WorkFolder << TemplateFile;
    QTest::newRow("empty SavePath, paste: current folder")
        << true << "" << 1 << false << true << WorkFolder << "/home/ann/work/" + StampName;
    // The root folder already ends in a slash, so joining must not give "//".
    QTest::newRow("empty SavePath, paste in the root folder")
        << true << "" << 1 << false << true << root << "/" + StampName;
    QTest::newRow("empty SavePath, paste, don't generate")
        << true << "" << 2 << false << true << WorkFolder << "/home/ann/work/";
    // With the same empty SavePath a new text gets a name starting with a slash; only pasting
    // falls back to the current folder.
    QTest::newRow("empty SavePath, new: not anchored")
        << true << "" << 1 << false << false << WorkFolder << "/" + StampName;
    // The result looks like the one for an empty SavePath, so the need for the current folder
    // cannot be read from the finished name. It has to be decided from SavePath itself.
    QTest::newRow("root SavePath is never re-anchored")
        << true << root << 1 << false << true << WorkFolder << "/" + StampName;
}

void TestOutputNames::nameForNewText() {
    QFETCH(bool, savePaths);
    QFETCH(QString, savePath);
    QFETCH(int, wayOfGen);
    QFETCH(bool, external);
    QFETCH(bool, paste);
    QFETCH(QString, currentFolder);
    QFETCH(QString, expected);
    ConversionOptions options;
    options.SavePaths = savePaths;
    options.SavePath = savePath;
    options.WayOfGen = wayOfGen;
    options.EnableExternal = external;
    // The template path is set for every row, so EnableExternal alone decides whether it is used.
    options.ExtName = TemplateFile;
    NameInputs sources = FixedSources(paste ? QStringLiteral("Pasted text\n") : QString());
    sources.CurrentFolder = currentFolder;
    QCOMPARE(OutputNameForNewText(options, sources, paste), expected);
}

// Unlike for new texts, WayOfGen 1 and 2 both derive the name from the source file here, and only
// 0 generates one. Ext 1 replaces the extension, Ext 0 adds .html after it.
void TestOutputNames::nameForFile_data() {
    QTest::addColumn<bool>("savePaths");
    QTest::addColumn<QString>("savePath");
    QTest::addColumn<int>("wayOfGen");
    QTest::addColumn<int>("ext");
    QTest::addColumn<bool>("external");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("expected");

    const QString root = QStringLiteral("/");
    const QString notes = QStringLiteral("/texts/notes.txt");
    QTest::newRow("defaults") << true << root << 1 << 1 << false << notes << "/notes.html";
    QTest::newRow("SavePaths off: the source's folder")
        << false << root << 1 << 1 << false << notes << "/texts/notes.html";
    QTest::newRow("save folder") << true << "/srv/pages" << 1 << 1 << false << notes
                                 << "/srv/pages/notes.html";
    QTest::newRow("Ext 0 adds .html")
        << true << root << 1 << 0 << false << notes << "/notes.txt.html";
    QTest::newRow("Ext 1 without extension") << true << root << 1 << 1 << false << "/texts/README"
                                             << "/README.html";
    QTest::newRow("Ext 1 changes the last extension only")
        << true << root << 1 << 1 << false << "/texts/archive.tar.gz"
        << "/archive.tar.html";
    // The extension is looked for after the last slash. A search through the whole path would find
    // the full stop in my.texts and cut the path there.
    QTest::newRow("full stop in the folder is no extension")
        << false << root << 1 << 1 << false << "/my.texts/README"
        << "/my.texts/README.html";
    QTest::newRow("for all files: generated")
        << true << root << 0 << 1 << false << notes << "/" + StampName;
    QTest::newRow("don't generate: from the source")
        << true << root << 2 << 0 << false << notes << "/notes.txt.html";
    QTest::newRow("template is the output")
        << true << root << 1 << 1 << true << notes << TemplateFile;
    QTest::newRow("empty SavePath: current folder")
        << true << "" << 1 << 1 << false << notes << "/home/ann/work/notes.html";
    QTest::newRow("source without folder: current folder")
        << false << root << 1 << 1 << false << "notes.txt"
        << "/home/ann/work/notes.html";
    // A source in the root folder does have a folder, "/", so neither SavePath nor the current
    // folder may replace it.
    QTest::newRow("source in the root folder stays there")
        << false << "/srv/pages" << 1 << 1 << false << "/notes.txt"
        << "/notes.html";
}

void TestOutputNames::nameForFile() {
    QFETCH(bool, savePaths);
    QFETCH(QString, savePath);
    QFETCH(int, wayOfGen);
    QFETCH(int, ext);
    QFETCH(bool, external);
    QFETCH(QString, source);
    QFETCH(QString, expected);
    ConversionOptions options;
    options.SavePaths = savePaths;
    options.SavePath = savePath;
    options.WayOfGen = wayOfGen;
    options.Ext = ext;
    options.EnableExternal = external;
    options.ExtName = TemplateFile;
    QCOMPARE(OutputNameForFile(options, FixedSources(QStringLiteral("Notes\n\n")), source),
             expected);
}

// The folder is looked for in three places in turn: the present name, then SavePath, then the
// current folder.
void TestOutputNames::generateFileName_data() {
    QTest::addColumn<bool>("savePaths");
    QTest::addColumn<QString>("savePath");
    QTest::addColumn<QString>("present");
    QTest::addColumn<QString>("expected");

    const QString out = QStringLiteral("/srv/out");
    QTest::newRow("folder of the present name") << true << out << "/srv/pages/old.html"
                                                << "/srv/pages/" + StampName;
    QTest::newRow("present name is a bare folder") << true << out << "/srv/pages/"
                                                   << "/srv/pages/" + StampName;
    QTest::newRow("no present name: SavePath") << true << out << ""
                                               << "/srv/out/" + StampName;
    // SavePaths has no say here, whereas for a new text switching it off leads to the current
    // folder.
    QTest::newRow("SavePath also with SavePaths off") << false << out << ""
                                                      << "/srv/out/" + StampName;
    // A bare file name offers no folder, so it is handled like an empty present name.
    QTest::newRow("present name without folder") << true << out << "old.html"
                                                 << "/srv/out/" + StampName;
    QTest::newRow("no folder anywhere: current folder") << true << ""
                                                        << ""
                                                        << "/home/ann/work/" + StampName;
    // The lone slash counts as a folder and must not be mistaken for a missing one.
    QTest::newRow("present name in the root folder stays there") << true << out << "/old.html"
                                                                 << "/" + StampName;
}

void TestOutputNames::generateFileName() {
    QFETCH(bool, savePaths);
    QFETCH(QString, savePath);
    QFETCH(QString, present);
    QFETCH(QString, expected);
    // Neither "don't generate" nor the template stops the command.
    ConversionOptions options;
    options.SavePaths = savePaths;
    options.SavePath = savePath;
    options.WayOfGen = 2;
    options.EnableExternal = true;
    options.ExtName = TemplateFile;
    QCOMPARE(GenerateFileName(options, FixedSources(), present), expected);
}

// The counter follows the making of a name, not its use. A command that makes page7 and then
// returns the template file still moves the counter from 7 to 8.
void TestOutputNames::counterRisesAlsoForDiscardedNames_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("wayOfGen");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("counterAfter");

    QTest::newRow("new file") << "new" << 1 << TemplateFile << 8;
    QTest::newRow("paste file") << "paste" << 1 << TemplateFile << 8;
    QTest::newRow("open, for all files") << "open" << 0 << TemplateFile << 8;
    // WayOfGen 1 makes names for new texts only, so opening a file leaves the counter alone.
    QTest::newRow("open, only for new: no name made") << "open" << 1 << TemplateFile << 7;
    QTest::newRow("new, don't generate: no name made") << "new" << 2 << TemplateFile << 7;
    QTest::newRow("generate ignores the template")
        << "generate" << 2 << "/srv/pages/page7.html" << 8;
}

void TestOutputNames::counterRisesAlsoForDiscardedNames() {
    QFETCH(QString, command);
    QFETCH(int, wayOfGen);
    QFETCH(QString, expected);
    QFETCH(int, counterAfter);
    ConversionOptions options = MaskOptions(QStringLiteral("page%n"), 7);
    options.WayOfGen = wayOfGen;
    options.EnableExternal = true;
    options.ExtName = TemplateFile;
    options.SavePath = QStringLiteral("/srv/pages");
    const NameInputs sources = FixedSources(QStringLiteral("Text\n"));
    QString name;
    // The command column chooses among the three functions; a word that is not new, paste or open
    // goes to GenerateFileName, whose empty present name makes it use SavePath.
    if (command == u"new" || command == u"paste")
        name = OutputNameForNewText(options, sources, command == u"paste");
    else if (command == u"open")
        name = OutputNameForFile(options, sources, QStringLiteral("/texts/notes.txt"));
    else
        name = GenerateFileName(options, sources, QString());
    QCOMPARE(name, expected);
    QCOMPARE(options.LastNum, counterAfter);
}

// The guiless form starts a QCoreApplication, so the tests need no display. The .moc file has to
// be included below because the Q_OBJECT class is declared in a source file.
QTEST_GUILESS_MAIN(TestOutputNames)
#include "test_outputnames.moc"
