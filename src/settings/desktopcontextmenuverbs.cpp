// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/desktopcontextmenuverbs.h"

#include "platform/desktopverbs.h"
#include "platform/fileerror.h"
#include "platform/textfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace quillmar {

namespace {

QByteArray ExistingContent(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TDesktopContextMenuVerbs::TDesktopContextMenuVerbs(const QString &executablePath,
                                                   const QString &dataHome)
    : m_executablePath(QFileInfo(executablePath).absoluteFilePath()), m_dataHome(dataHome) {}

TDesktopContextMenuVerbs TDesktopContextMenuVerbs::ForRunningProgram() {
    return TDesktopContextMenuVerbs(QCoreApplication::applicationFilePath(), UserDataHome());
}

QString TDesktopContextMenuVerbs::FileTypeOf(const QString &extension) const {
    return MimeTypeOfExtension(extension);
}

QString TDesktopContextMenuVerbs::EntryPath(const QString &fileType) const {
    return VerbEntryPath(m_dataHome, fileType);
}

bool TDesktopContextMenuVerbs::VerbRegistered(const QString &extension) const {
    const QString type = FileTypeOf(extension);
    return !type.isEmpty() && QFileInfo::exists(EntryPath(type));
}

void TDesktopContextMenuVerbs::RegisterVerb(const QString &extension) {
    const QString type = FileTypeOf(extension);
    if (type.isEmpty())
        return;
    const QString path = EntryPath(type);
    const QByteArray text = VerbEntryText(m_executablePath, type);
    // Every save registers every ticked extension; the desktop database needs
    // a refresh only when an entry really changed.
    const bool changed = !QFileInfo::exists(path) || ExistingContent(path) != text;
    try {
        QDir().mkpath(ApplicationsFolder(m_dataHome));
        WriteFileAtomically(path, text);
    } catch (const TFileError &) {
        return;
    }
    if (changed)
        RefreshDesktopDatabase(ApplicationsFolder(m_dataHome));
}

void TDesktopContextMenuVerbs::UnregisterVerb(const QString &extension) {
    const QString type = FileTypeOf(extension);
    if (type.isEmpty() || !QFileInfo::exists(EntryPath(type)))
        return;
    if (QFile::remove(EntryPath(type)))
        RefreshDesktopDatabase(ApplicationsFolder(m_dataHome));
}

} // namespace quillmar
