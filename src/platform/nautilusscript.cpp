// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/nautilusscript.h"

#include <QDir>

namespace quillmar {

namespace {

// The comment line that names the extensions; read back by
// NautilusScriptExtensions.
const QString ExtensionsMarker = QStringLiteral("# Quillmar extensions: ");
// The one an older version wrote, naming MIME types.
const QString LegacyTypesMarker = QStringLiteral("# Quillmar file types: ");

// Each extension as a case-insensitive pattern of a file name.
QStringList PatternsOf(const QStringList &extensions) {
    QStringList patterns;
    for (QString extension : extensions) {
        // One leading full stop is dropped because the pattern brings its own: ".txt" and "txt"
        // both give *.[tT][xX][tT].
        if (extension.startsWith(u'.'))
            extension.remove(0, 1);
        patterns.append(CaseInsensitiveShellPattern(QStringLiteral("*.") + extension));
    }
    return patterns;
}

QStringList ListAfterMarker(const QByteArray &text, const QString &marker) {
    for (const QString &line : QString::fromUtf8(text).split(u'\n')) {
        // The first line with the marker decides. A marker with nothing after it gives an empty
        // list, as SkipEmptyParts drops the empty piece.
        if (line.startsWith(marker))
            return line.mid(marker.size()).split(u' ', Qt::SkipEmptyParts);
    }
    return {};
}

} // namespace

QString NautilusScriptPath(const QString &dataHome) {
    // The folder is cleaned first, so a data home ending in "/" leaves no doubled separator.
    return QDir::cleanPath(dataHome + QStringLiteral("/nautilus/scripts")) +
           QStringLiteral("/Convert to html");
}

QString ShellQuoted(const QString &text) {
    QString quoted = text;
    // Nothing can be escaped inside single quotes, so each quote closes the string, adds an
    // escaped quote and opens it again: it's becomes 'it'\''s'.
    quoted.replace(u'\'', QStringLiteral("'\\''"));
    return u'\'' + quoted + u'\'';
}

QString CaseInsensitiveShellPattern(const QString &pattern) {
    QString result;
    for (const QChar c : pattern) {
        const bool plain = c == u'*' || c == u'?' || c == u'.' || c == u',' || c == u'-' ||
                           c == u'_' || (c.isLetterOrNumber() && c.unicode() < 128);
        // Only letters with two cases become a bracket pair; digits and letters without case go on
        // to the branch below.
        if (c.isLetter() && c.toLower() != c.toUpper()) {
            result += u'[';
            result += c.toLower();
            result += c.toUpper();
            result += u']';
        } else {
            // The backslash makes the shell take the character literally: a "[" in the name would
            // otherwise open a bracket expression.
            if (!plain)
                result += u'\\';
            result += c;
        }
    }
    return result;
}

QByteArray NautilusScriptText(const QString &executablePath, const QStringList &extensions) {
    const QStringList patterns = PatternsOf(extensions);
    // No pattern at all must match nothing, not every file.
    const QString cases = patterns.isEmpty() ? QStringLiteral("''") : patterns.join(" | ");
    // The marker line keeps the extensions as they were given, since NautilusScriptExtensions
    // reads them from there and not from the patterns. A file argument not starting with "/" gets
    // "./" in front, so a name like -a.txt can't reach the executable looking like an option. That
    // also means the value tested is never empty, so the '' pattern matches no file. The patterns
    // stand unquoted to keep their wildcards working, while the executable's path is quoted to
    // stay one word.
    return (QStringLiteral("#!/bin/sh\n"
                           "# Quillmar's \"Convert to html\" for the extensions ticked in its "
                           "Options dialog.\n") +
            ExtensionsMarker + extensions.join(u' ') +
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

QStringList NautilusScriptExtensions(const QByteArray &text) {
    return ListAfterMarker(text, ExtensionsMarker);
}

QStringList LegacyNautilusScriptTypes(const QByteArray &text) {
    return ListAfterMarker(text, LegacyTypesMarker);
}

} // namespace quillmar
