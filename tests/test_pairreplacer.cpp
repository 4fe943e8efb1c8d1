// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/pairreplacer.h"
#include "settings/sidefiles.h"

#include <QRandomGenerator>
#include <QTest>

using namespace quillmar;

// Checks PairReplacer in its two forms: Apply, which gives one string in which later pairs also
// search what earlier ones wrote, and AppendPieces, which gives words and replacements as separate
// pieces and leaves a replacement alone once made. Tables of hand-written cases fix the rules, and
// each case runs twice, with its own pairs and with absent pairs added around them, so that both
// ways of searching must agree. Random cases are then compared with slow models that take one pair
// after another, ReplacedPairByPair for Apply and PiecesPairByPair for the pieces. Both sides of a
// pieces comparison go through Joined, so only the splitting that matters is compared.
Q_DECLARE_METATYPE(quillmar::ReplacePair)

namespace {

using Pairs = QList<ReplacePair>;

// The pairs among others that occur nowhere, enough for the one-pass search.
Pairs AmongAbsentPairs(const Pairs &pairs) {
    // The given pairs keep their order, with six absent ones before and six after. This holds only
    // while no test line or replacement contains "zq0x" to "zq11x"; a padding pair that did match
    // would show as "never" in the result.
    Pairs all;
    for (int i = 0; i < 6; ++i)
        all.append({QStringLiteral("zq%1x").arg(i), QStringLiteral("never")});
    all += pairs;
    for (int i = 6; i < 12; ++i)
        all.append({QStringLiteral("zq%1x").arg(i), QStringLiteral("never")});
    return all;
}

// Each pair in turn on the whole text, by Qt's own replacement: the result the
// one-pass search must give.
QString ReplacedPairByPair(const Pairs &pairs, QString text) {
    for (const ReplacePair &pair : pairs) {
        if (pair.search.isEmpty())
            continue;
        // One character that changes in upper or lower case makes the whole search text
        // case-insensitive: "(c)" also finds "(C)", while "1/2" is compared exactly.
        bool hasCase = false;
        for (QChar c : pair.search)
            hasCase = hasCase || c.toUpper() != c || c.toLower() != c;
        // Replacing in place lets the next pair see this pair's output, so order counts: "x<y"
        // becomes "x&lt;y", and a following "&" pair makes it "x&amp;lt;y".
        text.replace(pair.search, pair.replacement,
                     hasCase ? Qt::CaseInsensitive : Qt::CaseSensitive);
    }
    return text;
}

using Kind = InlinePiece::Kind;

// Each pair in turn on the words the earlier pairs left, by Qt's own search,
// each replacement a piece of its own: the pieces the one-pass search must give.
InlineText PiecesPairByPair(const Pairs &pairs, const QString &text) {
    InlineText pieces{{Kind::Text, text}};
    for (const ReplacePair &pair : pairs) {
        // An empty search text is found at every position and would not move `copied` forward, so
        // the loop below would never end.
        if (pair.search.isEmpty())
            continue;
        bool hasCase = false;
        for (QChar c : pair.search)
            hasCase = hasCase || c.toUpper() != c || c.toLower() != c;
        const Qt::CaseSensitivity cs = hasCase ? Qt::CaseInsensitive : Qt::CaseSensitive;
        InlineText next;
        for (const InlinePiece &piece : pieces) {
            // Replacements pass through untouched, and words are searched one piece at a time, so
            // a later pair can match neither inside a replacement nor across one.
            if (piece.kind != Kind::Text) {
                next.append(piece);
                continue;
            }
            qsizetype copied = 0;
            // Each search resumes behind the last match, so matches do not overlap: "aa" in
            // "aaaaa" is found at 0 and 2, and the last "a" is left over as words. No empty piece
            // of words is added when a match starts right where the last one ended.
            for (qsizetype at = piece.text.indexOf(pair.search, 0, cs); at >= 0;
                 at = piece.text.indexOf(pair.search, copied, cs)) {
                if (at > copied)
                    next.append({Kind::Text, piece.text.sliced(copied, at - copied)});
                next.append({Kind::Markup, pair.replacement});
                copied = at + pair.search.size();
            }
            if (copied < piece.text.size())
                next.append({Kind::Text, piece.text.sliced(copied)});
        }
        pieces = next;
    }
    return pieces;
}

// Pieces with empty replacements left out and neighbouring words joined, so
// that two splittings of the same words compare equal.
QStringList Joined(const InlineText &pieces) {
    QStringList joined;
    bool lastIsText = false;
    for (const InlinePiece &piece : pieces) {
        if (piece.kind == Kind::Markup && piece.text.isEmpty()) {
            lastIsText = false; // a removed text still parts the words around it
            continue;
        }
        // `lastIsText` is true only after a piece of words was appended, so last() has an entry to
        // extend. Neighbouring replacements stay separate entries, and the T or M in front keeps
        // words from comparing equal to a replacement with the same characters.
        if (piece.kind == Kind::Text && lastIsText)
            joined.last() += piece.text;
        else
            joined.append((piece.kind == Kind::Text ? u'T' : u'M') + piece.text);
        lastIsText = piece.kind == Kind::Text;
    }
    return joined;
}

QStringList PiecesOf(const PairReplacer &replacer, const QString &text) {
    InlineText pieces;
    replacer.AppendPieces(text, pieces);
    return Joined(pieces);
}

} // namespace

class TestPairReplacer : public QObject {
    Q_OBJECT
private slots:
    void apply_data();
    void apply();
    void agreesWithReplacingPairByPair_data();
    void agreesWithReplacingPairByPair();
    void pieces_data();
    void pieces();
    void piecesAgreeWithReplacingPairByPair_data();
    void piecesAgreeWithReplacingPairByPair();
};

void TestPairReplacer::apply_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<Pairs>("pairs");
    QTest::addColumn<QString>("expected");

    // The default pairs come from the settings code, so a change to that list can change the
    // expected texts here and in pieces_data().
    const Pairs defaults = ParseReplacePairs(DefaultChangeLines());
    QTest::newRow("the default pairs at the line's start and end")
        << QStringLiteral("<b>\"(C) x--y(r)\"</b>") << defaults
        << QStringLiteral("&lt;b&gt;&quot;&copy; x\u2014y&reg;&quot;&lt;/b&gt;");
    QTest::newRow("occurrences of one search text do not overlap")
        << QStringLiteral("aaaaa") << Pairs{{"aa", "b"}} << QStringLiteral("bba");
    QTest::newRow("a replacement holding its own search text")
        << QStringLiteral("a-a") << Pairs{{"a", "aa"}} << QStringLiteral("aa-aa");
    QTest::newRow("a later pair finds its search text in a replacement")
        << QStringLiteral("x<y") << Pairs{{"<", "&lt;"}, {"&", "&amp;"}}
        << QStringLiteral("x&amp;lt;y");
    // "b" turns "abc" into "axyc"; "YC" then matches "yc", made of the replacement's last letter
    // and the original "c", which gives "axZ".
    QTest::newRow("a later pair's match across a replacement's edge")
        << QStringLiteral("abc abc") << Pairs{{"b", "xy"}, {"YC", "Z"}}
        << QStringLiteral("axZ axZ");
    QTest::newRow("a replacement takes away a later pair's match")
        << QStringLiteral("abc") << Pairs{{"ab", "Q"}, {"bc", "R"}} << QStringLiteral("Qc");
    QTest::newRow("removed text joins a later pair's search text")
        << QStringLiteral("a-b a--b") << Pairs{{"-", ""}, {"AB", "ok"}} << QStringLiteral("ok ok");
    // "she" takes the letters 1 to 3 of "ushers", leaving "u1rs", in which neither "hers" nor "he"
    // occurs any more.
    QTest::newRow("overlapping search texts, the first pair wins")
        << QStringLiteral("ushers") << Pairs{{"she", "1"}, {"hers", "2"}, {"he", "3"}}
        << QStringLiteral("u1rs");
    QTest::newRow("two pairs with one search text")
        << QStringLiteral("a") << Pairs{{"A", "b"}, {"a", "c"}} << QStringLiteral("b");
    QTest::newRow("an empty search text changes nothing")
        << QStringLiteral("aa") << Pairs{{"", "x"}, {"a", "b"}} << QStringLiteral("bb");
    // The final sigma that ends the Greek word must match the capital sigma of the search text, so
    // comparing simple lower-case forms would not be enough.
    QTest::newRow("case-insensitive beyond ASCII")
        << QStringLiteral("\u00C4rger \u00E4RGER; \u03BB\u03CC\u03B3\u03BF\u03C2")
        << Pairs{{QStringLiteral("\u00E4rger"), "anger"},
                 {QStringLiteral("\u039B\u038C\u0393\u039F\u03A3"), "word"}}
        << QStringLiteral("anger anger; word");
    QTest::newRow("a sign folding into an ASCII letter")
        << QStringLiteral("\u212Aelvin") << Pairs{{"KELVIN", "K"}} << QStringLiteral("K");
    QTest::newRow("a search text without letters matches only itself")
        << QStringLiteral("1/2 \u00BD") << Pairs{{"1/2", QStringLiteral("\u00BD")}}
        << QStringLiteral("\u00BD \u00BD");
    QTest::newRow("a replacement that writes an emoji")
        << QStringLiteral("ok fine ok")
        << Pairs{{"ok", QStringLiteral("\U0001F44D")}, {"FINE", "good"}}
        << QStringLiteral("\U0001F44D good \U0001F44D");
    // After the first pair the line has a "b" on each side of the emoji; "bb" must not match
    // across it.
    QTest::newRow("a line with an emoji")
        << QStringLiteral("a\U0001F600b") << Pairs{{"a", "b"}, {"bb", "c"}}
        << QStringLiteral("b\U0001F600b");
}

// With few pairs each is searched on its own; among many they are found in
// one pass. Both give the same text.
void TestPairReplacer::apply() {
    QFETCH(QString, line);
    QFETCH(Pairs, pairs);
    QFETCH(QString, expected);
    QCOMPARE(PairReplacer(pairs).Apply(line), expected);
    QCOMPARE(PairReplacer(AmongAbsentPairs(pairs)).Apply(line), expected);
}

void TestPairReplacer::agreesWithReplacingPairByPair_data() {
    QTest::addColumn<QString>("alphabet");
    QTest::newRow("ASCII letters and signs") << QStringLiteral("abAB-<");
    // The Kelvin sign folds with k and K, and the three sigmas fold together, so many different
    // spellings match each other.
    QTest::newRow("letters that fold alike") << QStringLiteral("k\u212AK\u03C3\u03C2\u03A3s-");
}

// Random pairs over a few characters, whose replacements hold each other's
// search texts, on random lines: the same result as replacing pair by pair.
void TestPairReplacer::agreesWithReplacingPairByPair() {
    QFETCH(QString, alphabet);
    // The fixed seed gives the same cases on each run, so a failing round can be repeated. Adding
    // or removing a draw changes all cases after it.
    QRandomGenerator random(20261216);
    const auto randomText = [&](int minLength, int maxLength) {
        QString text;
        // The upper end of bounded() is exclusive, hence the + 1 to let maxLength itself occur.
        const int length = random.bounded(minLength, maxLength + 1);
        for (int i = 0; i < length; ++i)
            text.append(alphabet[random.bounded(alphabet.size())]);
        return text;
    };
    for (int round = 0; round < 2000; ++round) {
        Pairs pairs;
        // Search texts have at least one character, but a replacement may be empty, so removals
        // that join the text around them are covered too.
        for (int i = 0; i < 12; ++i)
            pairs.append({randomText(1, 3), randomText(0, 4)});
        const PairReplacer replacer(pairs);
        const QString line = randomText(0, 30);
        QCOMPARE(replacer.Apply(line), ReplacedPairByPair(pairs, line));
    }
}

void TestPairReplacer::pieces_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<Pairs>("pairs");
    QTest::addColumn<QStringList>("expected");
    const Pairs defaults = ParseReplacePairs(DefaultChangeLines());
    QTest::newRow("nominal: words and replacements apart")
        << "a < b (c) x" << defaults << QStringList{"Ta ", "M&lt;", "T b ", "M&copy;", "T x"};
    // Unlike Apply, where "&" would change the "&lt;" just written, the pieces keep it as it is.
    QTest::newRow("a replacement is never searched again")
        << "a<b" << Pairs{{"<", "&lt;"}, {"&", "&amp;"}, {"lt", "LT"}}
        << QStringList{"Ta", "M&lt;", "Tb"};
    // "a" is replaced first and parts "x" from "by", so "xb" finds nothing, and "x" is still free
    // for the third pair.
    QTest::newRow("a later pair does not reach across a replacement")
        << "xaby" << Pairs{{"a", "1"}, {"xb", "2"}, {"x", "3"}} << QStringList{"M3", "M1", "Tby"};
    // Apply would join "a" and "c" here and let "ac" match; as pieces they stay apart.
    QTest::newRow("an empty replacement parts the words around it")
        << "abc" << Pairs{{"b", ""}, {"ac", "X"}} << QStringList{"Ta", "Tc"};
    QTest::newRow("no pair occurs: the text as one piece")
        << "plain words" << defaults << QStringList{"Tplain words"};
    QTest::newRow("search in any case when it has letters")
        << "(C) (c)" << Pairs{{"(c)", "&copy;"}} << QStringList{"M&copy;", "T ", "M&copy;"};
    QTest::newRow("surrogates: each pair searched in turn")
        << QStringLiteral("\U0001F600 (c) --") << defaults
        << QStringList{QStringLiteral("T\U0001F600 "), "M&copy;", "T ", QStringLiteral("M\u2014")};
}

void TestPairReplacer::pieces() {
    QFETCH(QString, line);
    QFETCH(Pairs, pairs);
    QFETCH(QStringList, expected);
    QCOMPARE(PiecesOf(PairReplacer(pairs), line), expected);
    QCOMPARE(PiecesOf(PairReplacer(AmongAbsentPairs(pairs)), line), expected);
}

void TestPairReplacer::piecesAgreeWithReplacingPairByPair_data() {
    agreesWithReplacingPairByPair_data();
}

// Random pairs on random lines: the one-pass search and the search per pair
// give the pieces of replacing pair by pair on the words left.
void TestPairReplacer::piecesAgreeWithReplacingPairByPair() {
    QFETCH(QString, alphabet);
    QRandomGenerator random(20270103);
    const auto randomText = [&](int minLength, int maxLength) {
        QString text;
        const int length = random.bounded(minLength, maxLength + 1);
        for (int i = 0; i < length; ++i)
            text.append(alphabet[random.bounded(alphabet.size())]);
        return text;
    };
    for (int round = 0; round < 2000; ++round) {
        Pairs pairs;
        // At least one pair and at most twelve, so short lists are tried here as well, unlike the
        // fixed twelve of the test for Apply.
        for (int i = 0; i < random.bounded(1, 13); ++i)
            pairs.append({randomText(1, 3), randomText(0, 4)});
        const QString line = randomText(0, 30);
        // The model may split words differently from the replacer, so both go through Joined
        // before they are compared.
        QCOMPARE(PiecesOf(PairReplacer(pairs), line), Joined(PiecesPairByPair(pairs, line)));
    }
}

QTEST_GUILESS_MAIN(TestPairReplacer)
#include "test_pairreplacer.moc"
