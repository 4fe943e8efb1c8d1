// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/xdgenvironment.h"

#include <QList>

#include <cstdlib>

namespace quillmar {

namespace {

// Filters the process's environment in place: one loop walks the table, passes each variable that
// is set through the filter, and unsets it or writes it back only when the result differs.
struct BaseDirectoryVariable {
    const char *name;
    bool isList;
};

constexpr BaseDirectoryVariable BaseDirectoryVariables[] = {
    {"XDG_CONFIG_HOME", false}, {"XDG_DATA_HOME", false},   {"XDG_CACHE_HOME", false},
    {"XDG_STATE_HOME", false},  {"XDG_RUNTIME_DIR", false}, {"XDG_DATA_DIRS", true},
    {"XDG_CONFIG_DIRS", true},
};

bool IsAbsolute(QByteArrayView path) {
    return path.startsWith('/');
}

} // namespace

std::optional<QByteArray> AbsoluteBaseDirectoryValue(QByteArrayView value, bool isList) {
    // A single path is tested whole, so a colon in it separates nothing: "/a:b" stays as it is.
    if (!isList)
        return IsAbsolute(value) ? std::optional<QByteArray>(value.toByteArray()) : std::nullopt;
    QList<QByteArray> kept;
    // Empty entries fail the test for a leading slash too: "/a::b:/c" becomes "/a:/c".
    for (const QByteArray &entry : value.toByteArray().split(':')) {
        if (IsAbsolute(entry))
            kept.append(entry);
    }
    if (kept.isEmpty())
        return std::nullopt;
    return kept.join(':');
}

void IgnoreRelativeBaseDirectories() {
    for (const BaseDirectoryVariable &variable : BaseDirectoryVariables) {
        const char *value = std::getenv(variable.name);
        // Only an unset variable is skipped here; one set to an empty text goes on, yields nothing
        // and is unset.
        if (!value)
            continue;
        // The result owns its bytes, so it does not depend on the environment's string that setenv
        // replaces.
        const std::optional<QByteArray> kept =
            AbsoluteBaseDirectoryValue(QByteArrayView(value), variable.isList);
        if (!kept)
            ::unsetenv(variable.name);
        else if (*kept != value)
            ::setenv(variable.name, kept->constData(), 1);
    }
}

} // namespace quillmar
