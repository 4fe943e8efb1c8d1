// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/paths.h"

namespace quillmar {

QString WithTrailingSeparator(const QString &folder) {
    QString result = folder;
    // "a//" gives "a/"; "/" is emptied first and gets its slash back below.
    while (result.endsWith(u'/'))
        result.chop(1);
    return result + u'/';
}

QString FolderPart(const QString &path) {
    const qsizetype slash = path.lastIndexOf(u'/');
    return slash < 0 ? QString() : path.left(slash + 1);
}

QString FileNamePart(const QString &path) {
    return path.mid(path.lastIndexOf(u'/') + 1);
}

QString FileExtension(const QString &path) {
    const qsizetype nameStart = path.lastIndexOf(u'/') + 1;
    // This may find a stop in a folder name: in "/a.b/c" it is at 2, before the name's start at 5,
    // so there is no extension. Without any stop, -1 is also below the start.
    const qsizetype dot = path.lastIndexOf(u'.');
    return dot < nameStart ? QString() : path.mid(dot);
}

QString ChangeFileExtension(const QString &path, const QString &extension) {
    return path.left(path.size() - FileExtension(path).size()) + extension;
}

} // namespace quillmar
