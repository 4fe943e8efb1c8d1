// SPDX-License-Identifier: GPL-3.0-or-later
#include "analysis/underlines.h"

namespace quillmar {

namespace {

// Recognises lines made of marks from their characters and measured facts alone. RepeatedCharacter
// is the base: it accepts a line only when one of the characters listed here fills it, and the
// underline and rule tests build on its answer. Scene breaks are tested apart, because they may
// mix marks and spaces.
bool IsLineCharacter(QChar c) {
    switch (c.unicode()) {
    case u'=':
    case u'-':
    case u'~':
    case u'^':
    case u'*':
    case u'+':
    case u'#':
    case u'"':
    case u'\'':
    case u'`':
    case u'.':
    case u':':
    case u'_':
    case u'\u2550':
    case u'\u2500':
    case u'\u2501':
    case u'\u2261':
        return true;
    default:
        return false;
    }
}

} // namespace

QChar RepeatedCharacter(QStringView text) {
    if (text.size() < 3 || !IsLineCharacter(text[0]))
        return {};
    for (QChar c : text) {
        if (c != text[0])
            return {};
    }
    return text[0];
}

bool IsUnderlineOf(QStringView underline, const LineFacts &underlineFacts,
                   const LineFacts &textFacts) {
    // Text without letters cannot be underlined, so a rule below another rule is no underline.
    if (RepeatedCharacter(underline).isNull() || textFacts.IsBlank() || textFacts.letters == 0)
        return false;
    const int length = underlineFacts.length;
    const int textLength = textFacts.length;
    // For a text of 20 characters, underlines of 10 to 33 pass. From 30 on an underline is long
    // enough for any text, however long.
    const bool longEnough = length * 2 >= textLength || length >= 30;
    const bool notTooLong = length <= textLength * 3 / 2 + 3;
    return longEnough && notTooLong && std::abs(underlineFacts.indent - textFacts.indent) <= 2;
}

bool IsRuleLine(QStringView text) {
    const QChar c = RepeatedCharacter(text);
    if (c.isNull())
        return false;
    return text.size() >= 10 || QStringView(u"-=_~\u2550\u2500\u2501").contains(c);
}

bool IsSceneBreak(QStringView text) {
    if (text.size() > 20)
        return false;
    int marks = 0;
    for (QChar c : text) {
        if (c == u' ')
            continue;
        if (!QStringView(u"*#~\u2022\u00b7\u2042+").contains(c))
            return false;
        ++marks;
    }
    // A line of spaces alone reaches this point with no marks and is refused.
    return marks >= 1;
}

} // namespace quillmar
