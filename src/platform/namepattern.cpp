// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/namepattern.h"

#include <QChar>
#include <QList>

#include <algorithm>
#include <optional>

namespace quillmar {

namespace {

// Cuts a pattern into tokens once, in the constructor, and then walks a name along them in
// Matches. Both sides are split into code points, so a "?" takes a character outside the BMP
// whole. Both are also case-folded, the pattern when it is built and the name as it is read. The
// literal text is gathered alongside the tokens, unfolded.
bool IsEscapable(char32_t character) {
    return character == U'*' || character == U'?' || character == U'\\';
}

} // namespace

NamePattern::NamePattern(const QString &pattern) {
    const QList<uint> characters = pattern.toUcs4();
    for (qsizetype i = 0; i < characters.size(); ++i) {
        char32_t character = characters[i];
        if (character == U'*' || character == U'?') {
            m_tokens.push_back({character == U'*' ? Kind::AnyRun : Kind::AnyOne, 0});
            continue;
        }
        // A backslash at the very end has nothing to escape and stays a character. So \*a gives
        // the two characters * and a, while \da gives all three.
        if (character == U'\\' && i + 1 < characters.size() && IsEscapable(characters[i + 1]))
            character = characters[++i];
        m_tokens.push_back({Kind::Character, QChar::toCaseFolded(character)});
        m_literal += QString::fromUcs4(&character, 1);
    }
}

bool NamePattern::TakesCharacter(const Token &token, char32_t character) {
    return token.kind == Kind::AnyOne ||
           (token.kind == Kind::Character && token.folded == QChar::toCaseFolded(character));
}

bool NamePattern::HasWildcards() const {
    return std::any_of(m_tokens.begin(), m_tokens.end(),
                       [](const Token &token) { return token.kind != Kind::Character; });
}

QString NamePattern::LiteralText() const {
    return m_literal;
}

// The usual wildcard walk: on a mismatch the last "*" takes one character
// more and the rest is tried again from there (an earlier "*" never needs
// to), so the work is at most the product of the two lengths.
bool NamePattern::Matches(const QString &name) const {
    const QList<uint> characters = name.toUcs4();
    size_t token = 0;
    qsizetype at = 0;
    std::optional<size_t> lastRun;
    qsizetype lastRunAt = 0;
    while (at < characters.size()) {
        if (token < m_tokens.size() && m_tokens[token].kind == Kind::AnyRun) {
            // The run starts out taking nothing: only the token moves on, not the place in the
            // name.
            lastRun = token++;
            lastRunAt = at;
        } else if (token < m_tokens.size() && TakesCharacter(m_tokens[token], characters[at])) {
            ++token;
            ++at;
        } else if (lastRun) {
            // With "*ab" on "aab", the b fails at index 1, so the run takes the first a and
            // matching restarts at index 1, where "ab" fits.
            token = *lastRun + 1;
            at = ++lastRunAt;
        } else {
            return false;
        }
    }
    // The name is used up, and what is left may only be runs, which can be empty: "a*" matches
    // "a", "a?" does not.
    while (token < m_tokens.size() && m_tokens[token].kind == Kind::AnyRun)
        ++token;
    return token == m_tokens.size();
}

} // namespace quillmar
