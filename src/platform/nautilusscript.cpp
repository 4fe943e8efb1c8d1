// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/nautilusscript.h"

#include <QDir>
#include <QMimeDatabase>

namespace quillmar {

namespace {

// The comment line that names the types; read back by NautilusScriptTypes.
const QString TypesMarker = QStringLiteral("# Quillmar file types: ");

// Every file-name pattern of the types, each made case-insensitive.
QStringList PatternsOf(const QStringList &mimeTypes) {
    const QMimeDatabase database;
    QStringList patterns;
    for (const QString &type : mimeTypes) {
        // A type name the database doesn't know has no globs, so it adds nothing to the result.
        for (const QString &glob : database.mimeTypeForName(type).globPatterns()) {
            const QString pattern = CaseInsensitiveShellPattern(glob);
            // Compared after conversion, because globs that differ only in case become the same
            // pattern: *.c and *.C both give *.[cC].
            if (!patterns.contains(pattern))
                patterns.append(pattern);
        }
    }
    return patterns;
}

} // namespace

QString NautilusScriptPath(const QString &dataHome) {
    return QDir::cleanPath(dataHome + QStringLiteral("/nautilus/scripts")) +
           QStringLiteral("/Convert to html");
}

QString ShellQuoted(const QString &text) {
    QString quoted = text;
    // A single-quoted shell string cannot hold a quote, so each one closes the string, adds an
    // escaped quote and opens it again: it's becomes 'it'\''s'.
    quoted.replace(u'\'', QStringLiteral("'\\''"));
    return u'\'' + quoted + u'\'';
}

QString CaseInsensitiveShellPattern(const QString &pattern) {
    QString result;
    for (const QChar c : pattern) {
        const bool plain = c == u'*' || c == u'?' || c == u'.' || c == u',' || c == u'-' ||
                           c == u'_' || (c.isLetterOrNumber() && c.unicode() < 128);
        // Only letters with two cases get a bracket pair. Everything else but the plain characters
        // gets a backslash, so that a space, a bar or a parenthesis cannot end the pattern in the
        // script.
        if (c.isLetter() && c.toLower() != c.toUpper()) {
            result += u'[';
            result += c.toLower();
            result += c.toUpper();
            result += u']';
        } else {
            if (!plain)
                result += u'\\';
            result += c;
        }
    }
    return result;
}

QByteArray NautilusScriptText(const QString &executablePath, const QStringList &mimeTypes) {
    const QStringList patterns = PatternsOf(mimeTypes);
    // No pattern at all must match nothing, not every file.
    const QString cases = patterns.isEmpty() ? QStringLiteral("''") : patterns.join(" | ");
    // A relative name gets "./" in front, so that one starting with a dash isn't taken for an
    // option by the executable. The patterns form one branch of the case, so a file matching
    // several of them is still converted once.
    return (QStringLiteral("#!/bin/sh\n"
                           "# Quillmar's \"Convert to html\" for the file types ticked in its "
                           "Options dialog.\n") +
            TypesMarker + mimeTypes.join(u' ') +
            QStringLiteral("\n"
                           "for file in \"$@\"; do\n"
                           "    case \"$file\" in /*) ;; *) file=\"./$file\" ;; esac\n"
                           "    case \"$file\" in\n"
                           "        ") +
            cases + QStringLiteral(") ") + ShellQuoted(executablePath) +
            QStringLiteral(" \"$file\" ;;\n"
                           "    esac\n"
                           "done\n"))
        .toUtf8();
}

QStringList NautilusScriptTypes(const QByteArray &text) {
    // The first line starting with the marker decides. Changing the marker, or the space between
    // types, would leave scripts already written unreadable here.
    for (const QString &line : QString::fromUtf8(text).split(u'\n')) {
        if (line.startsWith(TypesMarker))
            return line.mid(TypesMarker.size()).split(u' ', Qt::SkipEmptyParts);
    }
    return {};
}

} // namespace quillmar
