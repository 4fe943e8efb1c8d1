// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/filemanageractions.h"

#include "platform/desktopverbs.h"
#include "platform/nautilusscript.h"

#include <QDir>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QStandardPaths>

#include <algorithm>
#include <array>

namespace quillmar {

namespace {

// The label in the program's languages, in the launcher's localized-key form.
struct Label {
    const char *Locale; // empty for the untranslated key
    const char *Text;
};
constexpr std::array<Label, 4> Labels{{
    {"", "Convert to html"},
    {"de", "In HTML umwandeln"},
    {"nl", "Omzetten naar HTML"},
    {"ru", "Преобразовать в HTML"},
}};

// The key that names the extensions of the Dolphin service menu.
const QString ExtensionsKey = QStringLiteral("X-Quillmar-Extensions");

QString LabelLines(const QString &key) {
    QString lines;
    for (const Label &label : Labels) {
        lines += key;
        if (*label.Locale)
            lines += u'[' + QLatin1String(label.Locale) + u']';
        lines += u'=' + QString::fromUtf8(label.Text) + u'\n';
    }
    return lines;
}

// A list value of a key file: each item escaped, ";" inside an item too.
QString ListValue(const QStringList &items, QChar separator = u';') {
    QString value;
    for (const QString &item : items) {
        QString escaped = EscapedStringValue(item);
        escaped.replace(separator, QStringLiteral("\\") + separator);
        value += escaped + separator;
    }
    return value;
}

QString FileInFolder(const QString &dataHome, const QString &folder, const QString &name) {
    return QDir::cleanPath(dataHome + u'/' + folder) + u'/' + name;
}

QString NemoPath(const QString &dataHome, const QString &extension) {
    return FileInFolder(dataHome, QStringLiteral("nemo/actions"),
                        QStringLiteral("quillmar-convert-") + ExtensionWord(extension) +
                            QStringLiteral(".nemo_action"));
}

QString FileManagerActionsPath(const QString &dataHome, const QString &extension) {
    return FileInFolder(dataHome, QStringLiteral("file-manager/actions"),
                        QStringLiteral("quillmar-convert-") + ExtensionWord(extension) +
                            QStringLiteral(".desktop"));
}

// quillmar-convert-<type with "/" as "-">.desktop, the older per-type name.
QString LegacyFileName(const QString &mimeType, const QString &suffix) {
    QString type = mimeType;
    type.replace(u'/', u'-');
    return QStringLiteral("quillmar-convert-") + type + suffix;
}

// %F is Nemo's list of the selected paths; the selection is one file.
// Extensions match without regard to case.
QByteArray NemoText(const QString &executablePath, const QString &extension) {
    return (QStringLiteral("[Nemo Action]\n") + LabelLines(QStringLiteral("Name")) +
            LabelLines(QStringLiteral("Comment")) + QStringLiteral("Exec=") +
            ExecKeyValue(executablePath, QStringLiteral("%F")) +
            QStringLiteral("\nIcon-Name=quillmar\n"
                           "Selection=s\n"
                           "Extensions=") +
            ListValue({ExtensionWord(extension)}) + QStringLiteral("\nDependencies=") +
            ListValue({executablePath}) + u'\n')
        .toUtf8();
}

// The program as TryExec of a FileManager-Actions entry: PCManFM finds it
// only by name on the search path (an absolute path hides the action even
// while the program is there). So the name when the search path leads to
// this executable (an installed program), nothing otherwise (a portable
// copy, which no package removes).
QString FileManagerActionsTryExecLine(const QString &executablePath) {
    const QFileInfo program(executablePath);
    const QString found = QStandardPaths::findExecutable(program.fileName());
    if (found.isEmpty() || QFileInfo(found).canonicalFilePath() != program.canonicalFilePath())
        return {};
    return QStringLiteral("TryExec=") + EscapedStringValue(program.fileName()) + u'\n';
}

// The FileManager-Actions format: the action and one profile that holds the
// command and the conditions (any file whose name ends in the extension, in
// any case, while the program is installed).
QByteArray FileManagerActionsText(const QString &executablePath, const QString &extension) {
    const QString tryExec = FileManagerActionsTryExecLine(executablePath);
    return (QStringLiteral("[Desktop Entry]\n"
                           "Type=Action\n") +
            LabelLines(QStringLiteral("Name")) + LabelLines(QStringLiteral("Tooltip")) +
            QStringLiteral("Icon=quillmar\n") + tryExec +
            QStringLiteral("Profiles=convert;\n"
                           "\n"
                           "[X-Action-Profile convert]\n") +
            LabelLines(QStringLiteral("Name")) + QStringLiteral("Exec=") +
            ExecKeyValue(executablePath, QStringLiteral("%f")) +
            QStringLiteral("\nMimeTypes=all/allfiles;\nBasenames=") +
            ListValue({QStringLiteral("*.") + ExtensionWord(extension)}) +
            QStringLiteral("\nMatchcase=false\n") + tryExec)
        .toUtf8();
}

// Every MIME type a file of the extensions may have, each once, sorted: an
// extension can belong to several (".asc" is plain text or a PGP signature,
// key or message, as the content tells), which the database's answer for a
// name alone does not show.
QStringList TypesOf(const QStringList &extensions) {
    QStringList patterns;
    for (const QString &extension : extensions)
        patterns.append(QStringLiteral("*.") + ExtensionWord(extension));
    QStringList types;
    for (const QMimeType &type : QMimeDatabase().allMimeTypes()) {
        const QStringList globs = type.globPatterns();
        if (std::any_of(globs.begin(), globs.end(), [&patterns](const QString &glob) {
                return patterns.contains(glob.toLower());
            }))
            types.append(type.name());
    }
    types.sort();
    return types;
}

// Every type of the database below one of the listed types that is not
// listed itself nor above a listed one: Dolphin would show the menu there.
QStringList UnlistedSubclasses(const QStringList &types) {
    const QMimeDatabase database;
    QStringList excluded;
    for (const QMimeType &candidate : database.allMimeTypes()) {
        const QString name = candidate.name();
        if (types.contains(name))
            continue;
        const auto below = [&candidate](const QString &type) { return candidate.inherits(type); };
        const auto above = [&database, &name](const QString &type) {
            return database.mimeTypeForName(type).inherits(name);
        };
        if (std::any_of(types.begin(), types.end(), below) &&
            std::none_of(types.begin(), types.end(), above))
            excluded.append(name);
    }
    excluded.sort();
    return excluded;
}

// A POSIX shell program for "sh -c": converts $1 when its name ends in one
// of the extensions, and refuses any other file with a message on standard
// error (by expr, which prints it as it is: echo would read backslashes in the
// name as escapes, and printf's format would need a "%", which file managers
// may read as a field code inside the quoted argument). Dolphin drops
// standard error, so a desktop notification says it too where notify-send is
// found; its summary is plain text, where a body could be read as markup.
QString GuardedCommand(const QString &executablePath, const QStringList &extensions) {
    QStringList patterns;
    for (const QString &extension : extensions)
        patterns.append(
            CaseInsensitiveShellPattern(QStringLiteral("*.") + ExtensionWord(extension)));
    return QStringLiteral("file=\"$1\"; case \"$file\" in /*) ;; *) file=\"./$file\" ;; esac; "
                          "case \"$file\" in ") +
           patterns.join(QStringLiteral(" | ")) + QStringLiteral(") exec ") +
           ShellQuoted(executablePath) +
           QStringLiteral(" \"$file\" ;; esac; "
                          "message=\"quillmar: $1: not a file of the extensions ticked for "
                          "this action (") +
           extensions.join(u' ') +
           QStringLiteral(")\"; expr \"X$message\" : 'X\\(.*\\)' >&2; "
                          "command -v notify-send >/dev/null && notify-send \"$message\" "
                          "2>/dev/null; exit 1");
}

} // namespace

QString ExtensionWord(const QString &extension) {
    QString word = extension.toLower();
    if (word.startsWith(u'.'))
        word.remove(0, 1);
    return word;
}

QList<ActionFile> ExtensionActionFiles(const QString &dataHome, const QString &executablePath,
                                       const QString &extension) {
    return {
        {NemoPath(dataHome, extension), NemoText(executablePath, extension), false},
        {FileManagerActionsPath(dataHome, extension),
         FileManagerActionsText(executablePath, extension), false},
    };
}

QStringList ExtensionActionPaths(const QString &dataHome, const QString &extension) {
    return {NemoPath(dataHome, extension), FileManagerActionsPath(dataHome, extension)};
}

QString DolphinServiceMenuPath(const QString &dataHome) {
    return FileInFolder(dataHome, QStringLiteral("kio/servicemenus"),
                        QStringLiteral("quillmar-convert.desktop"));
}

// Dolphin runs service menus of the user's folder only when they are
// executable, and only those of the service type below (KF5; KF6 ignores it).
// The excluded types are a comma-separated list, as KDE reads it.
QByteArray DolphinServiceMenuText(const QString &executablePath, const QStringList &extensions) {
    const QStringList types = TypesOf(extensions);
    const QStringList command{QStringLiteral("/bin/sh"), QStringLiteral("-c"),
                              GuardedCommand(executablePath, extensions), QStringLiteral("sh")};
    return (QStringLiteral("[Desktop Entry]\n"
                           "Type=Service\n"
                           "X-KDE-ServiceTypes=KonqPopupMenu/Plugin\n"
                           "MimeType=") +
            ListValue(types) + QStringLiteral("\nExcludeServiceTypes=") +
            ListValue(UnlistedSubclasses(types), u',') + QStringLiteral("\nTryExec=") +
            EscapedStringValue(executablePath) + u'\n' + ExtensionsKey + u'=' +
            ListValue(extensions) +
            QStringLiteral("\nActions=convertToHtml;\n"
                           "\n"
                           "[Desktop Action convertToHtml]\n") +
            LabelLines(QStringLiteral("Name")) + QStringLiteral("Icon=quillmar\nExec=") +
            ExecKeyValue(command, QStringLiteral("%f")) + u'\n')
        .toUtf8();
}

QStringList DolphinServiceMenuExtensions(const QByteArray &text) {
    const QString prefix = ExtensionsKey + u'=';
    for (const QString &line : QString::fromUtf8(text).split(u'\n')) {
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).split(u';', Qt::SkipEmptyParts);
    }
    return {};
}

QStringList LegacyTypeActionPaths(const QString &dataHome, const QString &mimeType) {
    const QString entry = LegacyFileName(mimeType, QStringLiteral(".desktop"));
    return {FileInFolder(dataHome, QStringLiteral("applications"), entry),
            FileInFolder(dataHome, QStringLiteral("kio/servicemenus"), entry),
            FileInFolder(dataHome, QStringLiteral("nemo/actions"),
                         LegacyFileName(mimeType, QStringLiteral(".nemo_action"))),
            FileInFolder(dataHome, QStringLiteral("file-manager/actions"), entry)};
}

} // namespace quillmar
