// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/recentfiles.h"

#include <array>

namespace quillmar {

namespace {

using R = RecentFiles;
// The order here is the order of the list: File1 holds the latest path. It lets the functions
// below read the named fields into a list, change that and store it back.
constexpr std::array<QString R::*, RecentFileCount> Slots{
    &R::File1, &R::File2, &R::File3, &R::File4, &R::File5,
    &R::File6, &R::File7, &R::File8, &R::File9, &R::File10};

void StoreList(RecentFiles &recent, const QStringList &list) {
    // Every slot is written, so paths beyond the tenth drop out and slots past the list's end are
    // cleared.
    for (int i = 0; i < RecentFileCount; ++i)
        recent.*Slots[std::size_t(i)] = i < list.size() ? list[i] : QString();
}

} // namespace

QStringList RecentFileList(const RecentFiles &recent) {
    QStringList list;
    for (QString R::*slot : Slots) {
        // A settings file edited by hand may leave a gap or name a file twice.
        const QString &path = recent.*slot;
        if (!path.isEmpty() && !list.contains(path))
            list.append(path);
    }
    return list;
}

void AddRecentFile(RecentFiles &recent, const QString &path) {
    QStringList list = RecentFileList(recent);
    // Removing first makes a known path move instead of appearing twice: A, B, C with C added
    // becomes C, A, B.
    list.removeAll(path);
    list.prepend(path);
    StoreList(recent, list);
}

void RemoveRecentFile(RecentFiles &recent, const QString &path) {
    QStringList list = RecentFileList(recent);
    list.removeAll(path);
    StoreList(recent, list);
}

} // namespace quillmar
