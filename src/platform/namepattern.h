// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <vector>

namespace quillmar {

// One part of a command-line pattern (a file or folder name, no "/"): "*"
// stands for any characters, "?" for one character, "\*" and "\?" for the
// character itself, "\\" for one backslash; a backslash before anything
// else is a backslash. Every other character is itself (brackets too), and
// letters match in either case.
class NamePattern {
public:
    explicit NamePattern(const QString &pattern);

    // True when an unescaped "*" or "?" is in it.
    bool HasWildcards() const;
    // The name it stands for, with the escapes undone; for a pattern
    // without wildcards the one name it matches (up to case).
    QString LiteralText() const;
    // True when the whole name matches.
    bool Matches(const QString &name) const;

private:
    enum class Kind { Character, AnyOne, AnyRun };
    struct Token {
        Kind kind;
        char32_t folded; // the case-folded character of a Character
    };
    static bool TakesCharacter(const Token &token, char32_t character);

    std::vector<Token> m_tokens;
    QString m_literal;
};

} // namespace quillmar
