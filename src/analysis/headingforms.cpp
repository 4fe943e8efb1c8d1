// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/headingforms.h"

#include "analysis/preformatted.h"

#include <QRegularExpression>

#include <algorithm>
#include <iterator>
#include <optional>

namespace quillmar {

namespace {

// A letter of a roman numeral in either case; beyond ASCII by its upper case
// (a dotless i is one).
bool IsRomanLetter(QChar c) {
    const char16_t u = c.unicode() < 0x80 ? char16_t(c.unicode() & ~0x20) : c.toUpper().unicode();
    switch (u) {
    case u'I':
    case u'V':
    case u'X':
    case u'L':
    case u'C':
    case u'D':
    case u'M':
        return true;
    default:
        return false;
    }
}

bool IsRomanNumeral(QStringView word) {
    if (word.isEmpty())
        return false;
    for (QChar c : word) {
        if (!IsRomanLetter(c))
            return false;
    }
    return word.size() <= 7;
}

bool IsNumberWord(QStringView word) {
    static const QStringList words = {u"one"_qs,   u"two"_qs,    u"three"_qs, u"four"_qs,
                                      u"five"_qs,  u"six"_qs,    u"seven"_qs, u"eight"_qs,
                                      u"nine"_qs,  u"ten"_qs,    u"first"_qs, u"second"_qs,
                                      u"third"_qs, u"fourth"_qs, u"last"_qs};
    bool digits = !word.isEmpty() && word[0].isDigit();
    for (QChar c : word)
        digits = digits && (c.isDigit() || c == u'.');
    return digits || IsRomanNumeral(word) || words.contains(word.toString().toLower()) ||
           (word.size() == 1 && word[0].isLetter());
}

// The units beyond ASCII that a caseless match may take for an ASCII letter
// (the long s, the Kelvin sign, the Turkish i's).
bool FoldsToAscii(char16_t c) {
    return c == 0x017F || c == 0x212A || c == 0x0130 || c == 0x0131;
}

// "Chapter 2", "PART IV." and their kin: the word, a number and a stop.
// Whether the line may open with one of those words: each of its first
// characters that letter in either case, or one of the few characters beyond
// ASCII that Unicode's case folding matches with it.
bool MayBeNamed(QStringView text) {
    static constexpr QStringView words[] = {u"chapter", u"part",   u"book",  u"appendix",
                                            u"section", u"figure", u"table", u"example"};
    const auto opensWith = [text](QStringView word) {
        if (text.size() < word.size())
            return false;
        const QStringView start = text.first(word.size());
        return std::equal(start.begin(), start.end(), word.begin(), [](QChar got, QChar letter) {
            const char16_t c = got.unicode();
            return c >= 0x80 ? FoldsToAscii(c) : char16_t(c | 0x20) == letter.unicode();
        });
    };
    // Most lines fail on their first unit: tested once for all the words.
    if (text.isEmpty())
        return false;
    const char16_t first = text[0].unicode();
    if (first >= 0x80 ? !FoldsToAscii(first)
                      : std::none_of(std::begin(words), std::end(words), [first](QStringView w) {
                            return char16_t(first | 0x20) == w.front().unicode();
                        }))
        return false;
    return std::any_of(std::begin(words), std::end(words), opensWith);
}

// Whether the line may open with a section number: a capital and a dot, or
// digits and dots up to a blank or the end (a character beyond ASCII may be
// a digit or a blank of another script).
bool MayBeDecimal(QStringView text) {
    if (text.isEmpty())
        return false;
    qsizetype k = 0;
    if (text[0] >= u'A' && text[0] <= u'Z') {
        if (text.size() < 2 || text[1] != u'.')
            return false;
        k = 2;
    }
    while (k < text.size() && ((text[k] >= u'0' && text[k] <= u'9') || text[k] == u'.'))
        ++k;
    // Only a digit of another script may open a number beyond ASCII.
    if (k == 0)
        return text[0].unicode() >= 0x80 && text[0].isDigit();
    return k == text.size() || text[k].unicode() >= 0x80 || text[k] == u' ' ||
           (text[k] >= u'\t' && text[k] <= u'\r');
}

// A blank as the patterns' \s takes it with Unicode's properties: Qt's
// spaces and the Mongolian vowel separator.
bool IsPatternSpace(QChar c) {
    return c.isSpace() || c.unicode() == 0x180E;
}

// One to three digits at `k`, not followed by another: the index after
// them, else -1.
qsizetype DigitGroupEnd(QStringView text, qsizetype k) {
    qsizetype end = k;
    while (end < text.size() && end - k < 3 && text[end].isDigit())
        ++end;
    if (end == k || (end < text.size() && text[end].isDigit()))
        return -1;
    return end;
}

// A section number at the start ("A.", digit groups of one to three joined
// by dots, an optional dot, then blanks or the end), read in one pass: the
// groups can only be taken greedily, so no other reading could match.
// `stop` is where the reading stopped; it looked at most four units past it.
Numbering DecimalNumberingByHand(QStringView text, qsizetype &stop) {
    qsizetype k = 0;
    const bool appendix = text.size() >= 2 && text[0] >= u'A' && text[0] <= u'Z' && text[1] == u'.';
    if (appendix)
        k = 2;
    stop = k;
    qsizetype group = DigitGroupEnd(text, k);
    if (group < 0)
        return {};
    k = group;
    int depth = 1;
    while (k + 1 < text.size() && text[k] == u'.' && (group = DigitGroupEnd(text, k + 1)) >= 0) {
        k = group;
        ++depth;
    }
    if (k < text.size() && text[k] == u'.')
        ++k;
    stop = k;
    if (k < text.size() && !IsPatternSpace(text[k]))
        return {};
    while (k < text.size() && IsPatternSpace(text[k]))
        ++k;
    Numbering numbering;
    numbering.kind = appendix ? Numbering::Kind::Appendix : Numbering::Kind::Decimal;
    numbering.depth = depth + (appendix ? 1 : 0);
    numbering.length = static_cast<int>(k);
    numbering.alone = numbering.length >= text.size();
    return numbering;
}

// The section number read by hand, unless a surrogate (a digit of a later
// plane, which the pattern takes whole) stands where it was read.
std::optional<Numbering> DecimalNumberingOf(QStringView text) {
    qsizetype stop = 0;
    const Numbering numbering = DecimalNumberingByHand(text, stop);
    const QStringView read = text.first(std::min(text.size(), stop + 5));
    if (std::any_of(read.begin(), read.end(), [](QChar c) { return c.isSurrogate(); }))
        return std::nullopt;
    return numbering;
}

// A roman numeral alone on its line, in capitals, a dot after it or not.
Numbering RomanNumbering(QStringView text) {
    QStringView word = text;
    if (word.endsWith(u'.'))
        word.chop(1);
    if (IsRomanNumeral(word) && word == word.toString().toUpper()) {
        Numbering numbering;
        numbering.kind = Numbering::Kind::Roman;
        numbering.depth = 1;
        numbering.length = static_cast<int>(text.size());
        numbering.alone = true;
        return numbering;
    }
    return {};
}

Numbering NamedNumbering(QStringView text) {
    if (!MayBeNamed(text))
        return {};
    static const QRegularExpression form(
        uR"(^(chapter|part|book|appendix|section|figure|table|example)\s+([^\s:]+?)[.:]?(\s+|$))"_qs,
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    const auto match = form.match(text);
    if (!match.hasMatch() || !IsNumberWord(match.capturedView(2)))
        return {};
    const QString word = match.captured(1).toLower();
    Numbering numbering;
    const bool caption = word == u"figure" || word == u"table" || word == u"example";
    numbering.kind = caption                              ? Numbering::Kind::Caption
                     : word == u"part" || word == u"book" ? Numbering::Kind::Part
                     : word == u"appendix"                ? Numbering::Kind::Appendix
                     : word == u"section"                 ? Numbering::Kind::Decimal
                                                          : Numbering::Kind::Chapter;
    numbering.depth = 1;
    numbering.length = static_cast<int>(match.capturedLength(0));
    numbering.alone = numbering.length >= text.size();
    return numbering;
}

bool IsQuoteOrDash(QChar c) {
    switch (c.unicode()) {
    case u'"':
    case u'\'':
    case u'\u201c':
    case u'\u2018':
    case u'\u201e':
    case u'\u00ab':
    case u'\u2014':
    case u'\u2013':
    case u'-':
        return true;
    default:
        return false;
    }
}

// Whether `word` is `lower` in any case; only ASCII letters fold to the
// ASCII letters of a small word.
bool EqualsAsciiFolded(QStringView word, QStringView lower) {
    if (word.size() != lower.size())
        return false;
    for (qsizetype k = 0; k < word.size(); ++k) {
        char16_t c = word[k].unicode();
        if (c >= u'A' && c <= u'Z')
            c = char16_t(c | 0x20);
        if (c != lower[k].unicode())
            return false;
    }
    return true;
}

// What the leaders' pattern needs at the end: three dots, or ASCII digits
// after a dot or a blank.
bool MayEndInLeaders(QStringView text) {
    qsizetype k = text.size();
    while (k > 0 && text[k - 1] >= u'0' && text[k - 1] <= u'9')
        --k;
    if (k == text.size())
        return text.endsWith(u"...") || text.back() != u'.';
    const QChar before = k > 0 ? text[k - 1] : QChar();
    return before == u'.' || before == u' ' || (before >= u'\t' && before <= u'\r');
}

// Where the leaders and page number at the end start (blanks, three dots or
// more, blanks, digits; or two blanks or more and digits), read from the end:
// each run is taken whole, and only blanks can stretch a match to the left.
// The text's size when it has none.
qsizetype LeadersStart(QStringView text) {
    const auto isBlank = [](QChar c) { return c == u' ' || (c >= u'\t' && c <= u'\r'); };
    const auto isDigit = [](QChar c) { return c >= u'0' && c <= u'9'; };
    const auto runStart = [text](qsizetype end, auto inRun) {
        while (end > 0 && inRun(text[end - 1]))
            --end;
        return end;
    };
    const qsizetype digits = runStart(text.size(), isDigit);
    const qsizetype blanks = runStart(digits, isBlank);
    qsizetype start = text.size();
    // Two blanks or more before the digits.
    if (digits < text.size() && digits - blanks >= 2)
        start = blanks;
    // Three dots or more before the blanks, blanks before them.
    const qsizetype dots = runStart(blanks, [](QChar c) { return c == u'.'; });
    if (blanks - dots >= 3)
        start = std::min(start, runStart(dots, isBlank));
    return start;
}

} // namespace

Numbering NumberingOf(QStringView text) {
    if (Numbering named = NamedNumbering(text); named.kind != Numbering::Kind::None)
        return named;
    static const QRegularExpression decimal(uR"(^([A-Z]\.)?(\d{1,3}(?:\.\d{1,3})*)\.?(\s+|$))"_qs,
                                            QRegularExpression::UseUnicodePropertiesOption);
    // A match is made only where the pattern may hold: making one costs;
    // most numbers are read by hand.
    if (MayBeDecimal(text)) {
        if (const std::optional<Numbering> byHand = DecimalNumberingOf(text)) {
            if (byHand->kind != Numbering::Kind::None)
                return *byHand;
            return RomanNumbering(text);
        }
    }
    if (const auto match = MayBeDecimal(text) ? std::optional(decimal.match(text)) : std::nullopt;
        match && match->hasMatch()) {
        Numbering numbering;
        const bool appendix = match->capturedLength(1) > 0;
        numbering.kind = appendix ? Numbering::Kind::Appendix : Numbering::Kind::Decimal;
        numbering.depth =
            static_cast<int>(match->capturedView(2).count(u'.')) + 1 + (appendix ? 1 : 0);
        numbering.length = static_cast<int>(match->capturedLength(0));
        numbering.alone = numbering.length >= text.size();
        return numbering;
    }
    return RomanNumbering(text);
}

HeadingVeto HeadingVetoOf(QStringView text, const LineFacts &facts) {
    if (facts.letters < 2)
        return HeadingVeto::FewLetters;
    if (IsQuoteOrDash(text[0]))
        return HeadingVeto::Quote;
    const QChar last = text.back();
    if ((last == u'.' || last == u',' || last == u';' || last == u':') && !text.endsWith(u"..."))
        return HeadingVeto::EndsLikeSentence;
    if (IsCodeLike(text, facts))
        return HeadingVeto::CodeLike;
    if (text[0].isLower())
        return HeadingVeto::Lowercase;
    if (facts.words > 14)
        return HeadingVeto::TooLong;
    return HeadingVeto::None;
}

bool IsCapitals(const LineFacts &facts) {
    return facts.letters >= 3 && facts.uppers * 10 >= facts.letters * 9;
}

bool IsTitleCase(QStringView text) {
    static constexpr QStringView small[] = {u"a",  u"an", u"the",  u"and",  u"or",
                                            u"of", u"in", u"on",   u"to",   u"for",
                                            u"at", u"by", u"with", u"from", u"vs"};
    const auto isSmall = [](QStringView word) {
        return std::any_of(std::begin(small), std::end(small),
                           [word](QStringView s) { return EqualsAsciiFolded(word, s); });
    };
    int words = 0;
    int capitalised = 0;
    for (qsizetype from = 0; from < text.size();) {
        qsizetype to = text.indexOf(u' ', from);
        if (to < 0)
            to = text.size();
        const QStringView word = text.sliced(from, to - from);
        from = to + 1;
        if (word.isEmpty() || isSmall(word) || !word[0].isLetter())
            continue;
        ++words;
        capitalised += word[0].isUpper() ? 1 : 0;
    }
    return words > 0 && capitalised * 4 >= words * 3;
}

QStringView HeadingTextView(QStringView text) {
    // Leaders and page numbers end in a digit or a dot.
    if (text.isEmpty() || !(text.back().isDigit() || text.back() == u'.'))
        return text;
    if (!MayEndInLeaders(text))
        return text;
    // A line break may stand before the pattern's end: left to the pattern.
    if (text.contains(u'\n')) {
        static const QRegularExpression leaders(uR"((\s*\.{3,}\s*\d*|\s{2,}\d+)$)"_qs);
        // The pattern ends the text, so its first match is the only one.
        const QRegularExpressionMatch match = leaders.match(text);
        return match.hasMatch() ? text.first(match.capturedStart(0)) : text;
    }
    return text.first(LeadersStart(text));
}

QString HeadingText(QStringView text) {
    return HeadingTextView(text).toString();
}

} // namespace quillmar
