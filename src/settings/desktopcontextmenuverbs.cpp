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
#include <optional>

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

// Removes the file when it is there. Throws FileError.
void RemoveFile(const QString &path) {
    QFile file(path);
    if (file.exists() && !file.remove())
        throw FileError(path, file.errorString());
}

// ".txt" for ".TXT" or "txt": how the lists name an extension.
QString ListedExtension(const QString &extension) {
    return u'.' + ExtensionWord(extension);
}

// The list with the extension added or taken out, sorted.
QStringList ChangedList(QStringList list, const QString &extension, bool registered) {
    list.removeAll(extension);
    if (registered)
        list.append(extension);
    list.sort();
    return list;
}

// Runs each step, so that one refused file does not stop the others, and
// throws the first refusal at the end.
class StepsReportingFirstError {
public:
    template <typename Step> void Run(const Step &step) {
        try {
            step();
        } catch (const FileError &error) {
            if (!m_first)
                m_first = error;
        }
    }
    void ThrowIfAny() const {
        if (m_first)
            throw FileError(m_first->path(), m_first->reason());
    }

private:
    std::optional<FileError> m_first;
};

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
    const QString listed = ListedExtension(extension);
    QStringList paths = ExtensionActionPaths(m_dataHome, extension);
    paths += LegacyTypeActionPaths(m_dataHome, type);
    const QByteArray script = ExistingContent(NautilusScriptPath(m_dataHome));
    return std::any_of(paths.begin(), paths.end(),
                       [](const QString &path) { return QFileInfo::exists(path); }) ||
           DolphinServiceMenuExtensions(ExistingContent(DolphinServiceMenuPath(m_dataHome)))
               .contains(listed) ||
           NautilusScriptExtensions(script).contains(listed) ||
           LegacyNautilusScriptTypes(script).contains(type);
}

void DesktopContextMenuVerbs::RegisterVerb(const QString &extension) {
    const QString type = FileTypeOf(extension);
    if (type.isEmpty())
        return;
    StepsReportingFirstError steps;
    for (const ActionFile &action : ExtensionActionFiles(m_dataHome, m_executablePath, extension))
        steps.Run([&action] { WriteActionFile(action); });
    steps.Run([&] { UpdateDolphinServiceMenu(extension, true); });
    steps.Run([&] { UpdateNautilusScript(extension, true); });
    steps.Run([&] { RemoveLegacyFiles(type); });
    steps.ThrowIfAny();
}

void DesktopContextMenuVerbs::UnregisterVerb(const QString &extension) {
    const QString type = FileTypeOf(extension);
    if (type.isEmpty())
        return;
    StepsReportingFirstError steps;
    for (const QString &path : ExtensionActionPaths(m_dataHome, extension))
        steps.Run([&path] { RemoveFile(path); });
    steps.Run([&] { UpdateDolphinServiceMenu(extension, false); });
    steps.Run([&] { UpdateNautilusScript(extension, false); });
    steps.Run([&] { RemoveLegacyFiles(type); });
    steps.ThrowIfAny();
}

// An older version kept the verb per type; its application entry also made
// the desktop take Quillmar for the default application of the type. Saving
// one extension of the type saves all of them (the load showed them ticked),
// so the files of the type go. Throws FileError.
void DesktopContextMenuVerbs::RemoveLegacyFiles(const QString &fileType) const {
    const QStringList paths = LegacyTypeActionPaths(m_dataHome, fileType);
    const bool hadEntry = QFileInfo::exists(paths.first());
    for (const QString &path : paths)
        RemoveFile(path);
    if (hadEntry)
        RefreshDesktopDatabase(ApplicationsFolder(m_dataHome));
}

// Adds the extension to the service menu's list or takes it out; the menu
// goes when its list is empty. Throws FileError.
void DesktopContextMenuVerbs::UpdateDolphinServiceMenu(const QString &extension,
                                                       bool registered) const {
    const QString path = DolphinServiceMenuPath(m_dataHome);
    const QStringList extensions = ChangedList(DolphinServiceMenuExtensions(ExistingContent(path)),
                                               ListedExtension(extension), registered);
    if (extensions.isEmpty())
        RemoveFile(path);
    else
        WriteActionFile({path, DolphinServiceMenuText(m_executablePath, extensions), true});
}

// The same for the Nautilus script; a script of that name that names no
// extension (nor, as older versions wrote, a type) is someone else's.
void DesktopContextMenuVerbs::UpdateNautilusScript(const QString &extension,
                                                   bool registered) const {
    const QString path = NautilusScriptPath(m_dataHome);
    const QByteArray existing = ExistingContent(path);
    const QStringList listed = NautilusScriptExtensions(existing);
    const bool ours = !listed.isEmpty() || !LegacyNautilusScriptTypes(existing).isEmpty();
    if (!registered && !ours)
        return;
    const QStringList extensions = ChangedList(listed, ListedExtension(extension), registered);
    if (extensions.isEmpty())
        RemoveFile(path);
    else
        WriteActionFile({path, NautilusScriptText(m_executablePath, extensions), true});
}

} // namespace quillmar
