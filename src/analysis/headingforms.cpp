// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/headingforms.h"

#include "analysis/preformatted.h"

#include <QRegularExpression>

namespace quillmar {

namespace {

bool IsRomanNumeral(QStringView word) {
    if (word.isEmpty())
        return false;
    for (QChar c : word) {
        if (!QStringView(u"IVXLCDM").contains(c.toUpper()))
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

// "Chapter 2", "PART IV." and their kin: the word, a number and a stop.
Numbering NamedNumbering(QStringView text) {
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

} // namespace

Numbering NumberingOf(QStringView text) {
    if (Numbering named = NamedNumbering(text); named.kind != Numbering::Kind::None)
        return named;
    static const QRegularExpression decimal(uR"(^([A-Z]\.)?(\d{1,3}(?:\.\d{1,3})*)\.?(\s+|$))"_qs,
                                            QRegularExpression::UseUnicodePropertiesOption);
    if (const auto match = decimal.match(text); match.hasMatch()) {
        Numbering numbering;
        const bool appendix = match.capturedLength(1) > 0;
        numbering.kind = appendix ? Numbering::Kind::Appendix : Numbering::Kind::Decimal;
        numbering.depth =
            static_cast<int>(match.capturedView(2).count(u'.')) + 1 + (appendix ? 1 : 0);
        numbering.length = static_cast<int>(match.capturedLength(0));
        numbering.alone = numbering.length >= text.size();
        return numbering;
    }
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

HeadingVeto HeadingVetoOf(QStringView text, const LineFacts &facts) {
    if (facts.letters < 2)
        return HeadingVeto::FewLetters;
    if (QStringView(u"\"'\u201c\u2018\u201e\u00ab\u2014\u2013-").contains(text[0]))
        return HeadingVeto::Quote;
    if (QStringView(u".,;:").contains(text.back()) && !text.endsWith(u"..."))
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
    static const QStringList small = {u"a"_qs,  u"an"_qs, u"the"_qs,  u"and"_qs,  u"or"_qs,
                                      u"of"_qs, u"in"_qs, u"on"_qs,   u"to"_qs,   u"for"_qs,
                                      u"at"_qs, u"by"_qs, u"with"_qs, u"from"_qs, u"vs"_qs};
    int words = 0;
    int capitalised = 0;
    for (QStringView word : text.split(u' ', Qt::SkipEmptyParts)) {
        if (small.contains(word.toString().toLower()) || !word[0].isLetter())
            continue;
        ++words;
        capitalised += word[0].isUpper() ? 1 : 0;
    }
    return words > 0 && capitalised * 4 >= words * 3;
}

QString HeadingText(QStringView text) {
    // Leaders and page numbers end in a digit or a dot.
    if (text.isEmpty() || !(text.back().isDigit() || text.back() == u'.'))
        return text.toString();
    static const QRegularExpression leaders(uR"((\s*\.{3,}\s*\d*|\s{2,}\d+)$)"_qs);
    QString heading = text.toString();
    heading.remove(leaders);
    return heading;
}

} // namespace quillmar
