// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/multipatternmatcher.h"

#include <QRandomGenerator>
#include <QTest>

#include <vector>

using namespace quillmar;

// Checks MultiPatternMatcher, which looks for many patterns in a text at once, against fixed
// tables and against a plain search. Occurring and OccurringCaseFolded give the indices of the
// patterns found, while AppendCaseFoldedOccurrences also gives their places and returns whether
// the text was free of surrogates. Patterns for the two case-folded searches are given already
// folded, and only the text varies in case. Many rows place a match at a chosen distance from the
// start or end of the text, because text is passed in groups of eight units, so changing the
// length of a filler changes what a row tests.
class TestMultiPatternMatcher : public QObject {
    Q_OBJECT
private slots:
    void occurring_data();
    void occurring();
    void agreesWithSearchingEachPattern_data();
    void agreesWithSearchingEachPattern();
    void caseFoldedInLongText_data();
    void caseFoldedInLongText();
    void caseFoldedOccurrences_data();
    void caseFoldedOccurrences();
    void surrogatesTold_data();
    void surrogatesTold();
};

// The expected lists hold indices into the pattern list, in rising order and each at most once,
// however often the pattern occurs.
void TestMultiPatternMatcher::occurring_data() {
    QTest::addColumn<QStringList>("patterns");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("first");
    QTest::addColumn<QList<int>>("expected");

    const QStringList classic = {"he", "she", "his", "hers"};
    // In "ushers", "she" starts at 1 and both "he" and "hers" at 2, so patterns 0, 1 and 3 are
    // found although they overlap.
    QTest::newRow("patterns inside patterns") << classic << "ushers" << 0 << QList<int>{0, 1, 3};
    // The index counts patterns, not text positions: "he" is still in the text, but as pattern 0
    // it is left out when the search starts from pattern 1.
    QTest::newRow("from an index on") << classic << "ushers" << 1 << QList<int>{1, 3};
    // After "sh" the search is on its way to "she", but "i" follows. It must fall back to the "h"
    // that begins "his" without reading the text again.
    QTest::newRow("found through a failure link") << classic << "shis" << 0 << QList<int>{2};
    QTest::newRow("nothing occurs") << classic << "xyz" << 0 << QList<int>{};
    QTest::newRow("empty text") << classic << "" << 0 << QList<int>{};
    // An empty pattern keeps its index, so "a" is still reported as 1.
    QTest::newRow("an empty pattern never occurs")
        << QStringList{"", "a"} << "aaa" << 0 << QList<int>{1};
    // Equal patterns end at the same place in the automaton, yet each index must be reported.
    QTest::newRow("the same pattern twice")
        << QStringList{"ab", "x", "ab"} << "cab" << 0 << QList<int>{0, 2};
    QTest::newRow("at the very end") << QStringList{"end"} << "the end" << 0 << QList<int>{0};
    QTest::newRow("beyond ASCII") << QStringList{QStringLiteral("\u0434\u043E\u043C"),
                                                 QStringLiteral("\U0001F600")}
                                  << QStringLiteral("a \U0001F600 \u0434\u043E\u043C") << 0
                                  << QList<int>{0, 1};
    const QString letters = QStringLiteral("\u0430\u0431\u0432\u0433\u0434\u0435\u0436\u0437");
    // Sixteen small letters come first, then the capital that the pattern starts with. This search
    // minds case, so the small form of that letter in the text must not count.
    QTest::newRow("a capital start among small letters of its alphabet")
        << QStringList{QStringLiteral("\u0414"), "<"}
        << letters + letters + QStringLiteral("\u0414") << 0 << QList<int>{0};
}

void TestMultiPatternMatcher::occurring() {
    QFETCH(QStringList, patterns);
    QFETCH(QString, text);
    QFETCH(int, first);
    QFETCH(QList<int>, expected);
    // The result is turned into a QList so that QCOMPARE can set it against the column's type.
    const std::vector<int> found = MultiPatternMatcher(patterns).Occurring(text, first);
    QCOMPARE(QList<int>(found.begin(), found.end()), expected);
}

// Over a small alphabet, where patterns overlap and share prefixes and
// suffixes, the automaton finds exactly the patterns a plain search finds:
// with a small trie, and with one deeper and wider than the nodes whose
// transitions are kept in rows, passing between the two.
void TestMultiPatternMatcher::agreesWithSearchingEachPattern_data() {
    QTest::addColumn<int>("rounds");
    QTest::addColumn<int>("patternCount");
    QTest::addColumn<int>("maxLength");
    QTest::addColumn<int>("letters");
    QTest::newRow("thirty short patterns") << 300 << 30 << 6 << 3;
    QTest::newRow("a trie of thousands of nodes") << 20 << 2000 << 12 << 4;
}

// Builds random patterns and texts and takes QString::contains, asked pattern by pattern, as the
// reference. Few letters make matches, shared beginnings and repeated patterns frequent.
void TestMultiPatternMatcher::agreesWithSearchingEachPattern() {
    QFETCH(int, rounds);
    QFETCH(int, patternCount);
    QFETCH(int, maxLength);
    QFETCH(int, letters);
    // The fixed seed gives the same patterns on every run, so a failure can be repeated.
    QRandomGenerator random(20261215);
    const auto randomText = [&random, letters](int lengthLimit) {
        QString text;
        // The upper bound is excluded: a limit of 6 gives lengths 1 to 5, and the text's limit of
        // 40 gives 1 to 39. No pattern is ever empty, which matters because contains() finds an
        // empty string everywhere and the matcher never does.
        const int length = random.bounded(1, lengthLimit);
        for (int i = 0; i < length; ++i)
            text.append(QChar(u'a' + random.bounded(letters)));
        return text;
    };
    for (int round = 0; round < rounds; ++round) {
        QStringList patterns;
        for (int i = 0; i < patternCount; ++i)
            patterns.append(randomText(maxLength));
        const MultiPatternMatcher matcher(patterns);
        const QString text = randomText(40);
        QList<int> expected;
        // Going through the patterns by index yields the rising order in which the matcher reports
        // them.
        for (int i = 0; i < patterns.size(); ++i) {
            if (text.contains(patterns[i]))
                expected.append(i);
        }
        const std::vector<int> found = matcher.Occurring(text);
        QCOMPARE(QList<int>(found.begin(), found.end()), expected);
    }
}

// Text that can start no pattern is passed eight units at a time; what may
// start one (a capital of a folded start, a unit beyond ASCII that folds into
// ASCII) must still be seen, wherever it falls in the eight.
void TestMultiPatternMatcher::caseFoldedInLongText_data() {
    QTest::addColumn<QStringList>("patterns"); // folded
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<int>>("expected");
    const QStringList pairs{"<", ">", "\"", "(c)", "(r)", "--"};
    // 21 is not a multiple of eight, so what follows the filler begins inside a group of eight
    // rather than at its edge. No pattern in pairs starts with "x".
    const QString filler(21, u'x');
    QTest::newRow("a capital inside a start")
        << pairs << filler + "(C) and (R)" << QList<int>{3, 4};
    QTest::newRow("the last unit of the text") << pairs << filler + "a<" << QList<int>{0};
    // The ">" is at position 7, the last of the first eight units, and "--" starts at 16, the
    // first of the third eight.
    QTest::newRow("one at each end of eight units")
        << pairs << QStringLiteral("0123456>89abcdef-") + "-" << QList<int>{1, 5};
    QTest::newRow("a folded start met by a capital")
        << QStringList{"abc"} << filler + "ABC" << QList<int>{0};
    // U+212A, the Kelvin sign, folds to a plain "k", so a test for ASCII letters alone would pass
    // over this start.
    QTest::newRow("a unit beyond ASCII folding into a start")
        << QStringList{"kelvin"} << filler + QStringLiteral("\u212Aelvin") << QList<int>{0};
    QTest::newRow("a start beyond ASCII after ASCII text")
        << QStringList{QStringLiteral("\u0434\u043E\u043C")}
        << filler + QStringLiteral("\u0414\u041E\u041C") << QList<int>{0};
    QTest::newRow("a micro sign folding into a Greek letter")
        << QStringList{QStringLiteral("\u03BCm")} << filler + QStringLiteral("\u00B5M")
        << QList<int>{0};
    // The capital and the final form both fold to the same small sigma, so two different units of
    // the text match one repeated unit of the pattern.
    QTest::newRow("a final sigma folding into sigma")
        << QStringList{QStringLiteral("\u03C3\u03C3")} << filler + QStringLiteral("\u03A3\u03C2")
        << QList<int>{0};
    const QString letters = QStringLiteral("\u0430\u0431\u0432\u0433\u0434\u0435\u0436\u0437");
    QTest::newRow("a start after letters of another alphabet")
        << pairs << letters + letters + "(C)" << QList<int>{3};
    QTest::newRow("a start after a unit that starts nothing, passed with the text after it")
        << pairs << QStringLiteral("\u2014") + filler + letters + "(R)" << QList<int>{4};
    // Nine patterns with nine different first units; the match must be found even when the text
    // cannot be passed in groups.
    QTest::newRow("too many starts to pass text")
        << QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9"} << filler + "9" + filler
        << QList<int>{8};
    // "(b" goes on like neither "(c)" nor "(r)", and a single "-" is not "--", so starts alone
    // must not be reported.
    QTest::newRow("nothing occurs") << pairs << filler + filler + "(b)-" << QList<int>{};
    // "(-" and "((" lead nowhere, and the "(r)" right after them must not be skipped along with
    // them.
    QTest::newRow("a start whose next unit goes on into no pattern, then one that does")
        << pairs << filler + "(-((-(r)" + filler << QList<int>{4};
    // There is no unit after this start to look at, so the search must stop without reading past
    // the end.
    QTest::newRow("a start as the last unit") << pairs << filler + "(" << QList<int>{};
    QTest::newRow("a start followed by a unit beyond ASCII")
        << QStringList{QStringLiteral("(\u00E4)"), "--"} << filler + QStringLiteral("(\u00C4)")
        << QList<int>{0};
    // In "<a <<X" the first "<" is a whole pattern by itself, and "<<X" later completes the longer
    // one, so both indices are expected.
    QTest::newRow("a pattern of one unit that starts a longer one")
        << QStringList{"<<x", "-", "<"} << filler + "<a <<X" << QList<int>{0, 2};
    // The text has 23 units, so its last eight begin at 15 and overlap the second group by one;
    // "(r)" starts at 20.
    QTest::newRow("in the last eight units past sixteen")
        << pairs << QString(16, u'x') + "abcd(r)" << QList<int>{4};
}

void TestMultiPatternMatcher::caseFoldedInLongText() {
    QFETCH(QStringList, patterns);
    QFETCH(QString, text);
    QFETCH(QList<int>, expected);
    const std::vector<int> found = MultiPatternMatcher(patterns).OccurringCaseFolded(text);
    QCOMPARE(QList<int>(found.begin(), found.end()), expected);
}

// Occurrences as "pattern@start", in the order they are reported.
void TestMultiPatternMatcher::caseFoldedOccurrences_data() {
    QTest::addColumn<QStringList>("patterns"); // folded
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("offset");
    QTest::addColumn<QStringList>("expected");
    const QStringList classic = {"he", "she", "his", "hers"};
    // "she" and "he" both end at position 3 of "USHERS" and the longer comes first; "hers" starts
    // together with "he" but ends later, so it comes last.
    QTest::newRow("nested and overlapping, by their ends")
        << classic << "USHERS" << 0 << QStringList{"1@1", "0@2", "3@2"};
    // "his" starts at 0 and "he" at 4; with an offset of 40 they are reported at 40 and 44. The
    // offset only shifts the numbers and skips no text.
    QTest::newRow("starts counted from the offset")
        << classic << "his he" << 40 << QStringList{"2@40", "0@44"};
    // Matches may overlap, so a search must not jump past the end of the one it has just found.
    QTest::newRow("every place of one pattern")
        << QStringList{"aa"} << "aaaa" << 0 << QStringList{"0@0", "0@1", "0@2"};
    QTest::newRow("at both ends of a long text")
        << QStringList{"<", "(c)", "--"} << QStringLiteral("(C)") + QString(20, u'x') + "--" << 0
        << QStringList{"1@0", "2@23"};
    const QStringList pairs = {"<", "(c)", "--"};
    // The text has 11 units, so the first eight (0 to 7) and the last eight (3 to 10) both cover
    // the start at 6. It must still be reported once.
    QTest::newRow("a pattern before the last units, seen once")
        << pairs << "xxxxxx(C)yy" << 0 << QStringList{"1@6"};
    QTest::newRow("a pattern in the units short of eight at the end")
        << pairs << "xxxxxxxxx(c)" << 0 << QStringList{"1@9"};
    // The last eight of the 17 units begin at 9, with "<" just before them at 8 and "--" just
    // inside at 10.
    QTest::newRow("patterns on both sides of the last eight's start")
        << pairs << "xxxxxxxx<x--xx(c)" << 0 << QStringList{"0@8", "2@10", "1@14"};
    QTest::newRow("a start beyond ASCII") << QStringList{QStringLiteral("\u00E4b")}
                                          << QStringLiteral("x\u00C4B") << 0 << QStringList{"0@1"};
}

void TestMultiPatternMatcher::caseFoldedOccurrences() {
    QFETCH(QStringList, patterns);
    QFETCH(QString, text);
    QFETCH(int, offset);
    QFETCH(QStringList, expected);
    std::vector<MultiPatternMatcher::Occurrence> found;
    // The occurrences are added to the caller's vector; here it starts empty, so it holds just
    // those of this text.
    MultiPatternMatcher(patterns).AppendCaseFoldedOccurrences(text, offset, found);
    QStringList shown;
    for (const MultiPatternMatcher::Occurrence &o : found)
        shown.append(QStringLiteral("%1@%2").arg(o.pattern).arg(o.start));
    QCOMPARE(shown, expected);
}

// A surrogate folds only with its pair, so the search says when it met one,
// wherever it stands and however the text is passed.
void TestMultiPatternMatcher::surrogatesTold_data() {
    QTest::addColumn<QStringList>("patterns"); // folded
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("withoutSurrogates");
    const QStringList few{"<", "(c)", "--"};
    QStringList many;
    // Makes 26 patterns, "aq" to "zq", each with its own first unit. The filler's "x" is then a
    // start as well, so none of the text can be passed unread.
    for (char16_t unit = u'a'; unit <= u'z'; ++unit)
        many.append(QString(QChar(unit)) + "q");
    const QString filler(20, u'x');
    QTest::newRow("ASCII") << few << filler + "(c)" << true;
    // U+FFFD lies above the surrogate range D800 to DFFF and the two letters lie below it, so a
    // check with only one bound would fail here.
    QTest::newRow("letters beyond ASCII")
        << few << filler + QStringLiteral("\u00E4\u0434\uFFFD") << true;
    QTest::newRow("an emoji after passed text")
        << few << filler + QStringLiteral("\U0001F600") << false;
    QTest::newRow("a lone low surrogate at the start")
        << few << QString(QChar(0xDC00)) + filler << false;
    // The "-" may begin "--", so the surrogate is met while a start is being followed up and not
    // while text is being passed.
    QTest::newRow("an emoji inside a pattern's start")
        << few << QStringLiteral("-\U0001F600-") << false;
    QTest::newRow("an emoji among many starts")
        << many << filler + QStringLiteral("\U0001F600") + filler << false;
    QTest::newRow("many starts, no surrogate") << many << filler + "aq" << true;
    QTest::newRow("an emoji after letters of another alphabet")
        << few << QStringLiteral("\u0430\u0431\u0432\u0433\u0434\u0435\u0436\u0437\u0430\U0001F600")
        << false;
    QTest::newRow("an emoji after a unit that starts nothing")
        << few << QStringLiteral("\u2014") + filler + QStringLiteral("\U0001F600") << false;
}

void TestMultiPatternMatcher::surrogatesTold() {
    QFETCH(QStringList, patterns);
    QFETCH(QString, text);
    QFETCH(bool, withoutSurrogates);
    std::vector<MultiPatternMatcher::Occurrence> found;
    // Only the returned value matters here: true means that no surrogate was met. The occurrences
    // are collected because the call needs somewhere to put them.
    QCOMPARE(MultiPatternMatcher(patterns).AppendCaseFoldedOccurrences(text, 0, found),
             withoutSurrogates);
}

QTEST_GUILESS_MAIN(TestMultiPatternMatcher)
#include "test_multipatternmatcher.moc"
