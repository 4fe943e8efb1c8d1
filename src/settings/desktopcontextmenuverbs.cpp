// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/desktopcontextmenuverbs.h"

#include "platform/desktopverbs.h"
#include "platform/fileerror.h"
#include "platform/filemanageractions.h"
#include "platform/nautilusscript.h"
#include "platform/textfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace quillmar {

namespace {

constexpr QFile::Permissions ScriptPermissions =
    QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup |
    QFile::ReadOther | QFile::ExeOther;

QByteArray ExistingContent(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Writes the file when its content differs (every save registers every
// ticked extension again). Throws FileError.
void WriteActionFile(const ActionFile &action) {
    if (!QFileInfo::exists(action.Path) || ExistingContent(action.Path) != action.Text) {
        QDir().mkpath(QFileInfo(action.Path).absolutePath());
        WriteFileAtomically(action.Path, action.Text);
    }
    if (action.Executable && !QFile::setPermissions(action.Path, ScriptPermissions))
        throw FileError(action.Path, QStringLiteral("cannot make it executable"));
}

} // namespace

DesktopContextMenuVerbs::DesktopContextMenuVerbs(const QString &executablePath,
                                                 const QString &dataHome)
    : m_executablePath(QFileInfo(executablePath).absoluteFilePath()), m_dataHome(dataHome) {}

DesktopContextMenuVerbs DesktopContextMenuVerbs::ForRunningProgram() {
    return DesktopContextMenuVerbs(QCoreApplication::applicationFilePath(), UserDataHome());
}

QString DesktopContextMenuVerbs::FileTypeOf(const QString &extension) const {
    return MimeTypeOfExtension(extension);
}

bool DesktopContextMenuVerbs::VerbRegistered(const QString &extension) const {
    const QString type = FileTypeOf(extension);
    if (type.isEmpty())
        return false;
    QStringList paths = TypeActionPaths(m_dataHome, type);
    paths.append(LegacyVerbEntryPath(m_dataHome, type));
    return std::any_of(paths.begin(), paths.end(),
                       [](const QString &path) { return QFileInfo::exists(path); });
}

void DesktopContextMenuVerbs::RegisterVerb(const QString &extension) {
    const QString type = FileTypeOf(extension);
    if (type.isEmpty())
        return;
    try {
        for (const ActionFile &action : TypeActionFiles(m_dataHome, m_executablePath, type))
            WriteActionFile(action);
        UpdateNautilusScript(type, true);
    } catch (const FileError &) {
        return;
    }
    RemoveLegacyEntry(type);
}

void DesktopContextMenuVerbs::UnregisterVerb(const QString &extension) {
    const QString type = FileTypeOf(extension);
    if (type.isEmpty())
        return;
    for (const QString &path : TypeActionPaths(m_dataHome, type))
        QFile::remove(path);
    try {
        UpdateNautilusScript(type, false);
    } catch (const FileError &) {
    }
    RemoveLegacyEntry(type);
}

// The application entry an older version wrote made the desktop take
// Quillmar for the default application of the type; it goes with the verb.
void DesktopContextMenuVerbs::RemoveLegacyEntry(const QString &fileType) const {
    const QString legacy = LegacyVerbEntryPath(m_dataHome, fileType);
    if (QFileInfo::exists(legacy) && QFile::remove(legacy))
        RefreshDesktopDatabase(ApplicationsFolder(m_dataHome));
}

// Adds the type to the script's list or takes it out; the script goes when
// its list is empty. Throws FileError.
void DesktopContextMenuVerbs::UpdateNautilusScript(const QString &fileType, bool registered) const {
    const QString path = NautilusScriptPath(m_dataHome);
    QStringList types = NautilusScriptTypes(ExistingContent(path));
    // A script of that name that names no type is someone else's.
    if (!registered && types.isEmpty())
        return;
    types.removeAll(fileType);
    if (registered)
        types.append(fileType);
    types.sort();
    if (types.isEmpty()) {
        if (QFileInfo::exists(path) && !QFile::remove(path))
            throw FileError(path, QStringLiteral("cannot remove it"));
        return;
    }
    WriteActionFile({path, NautilusScriptText(m_executablePath, types), true});
}

} // namespace quillmar
