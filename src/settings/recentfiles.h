// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/programstate.h"

#include <QStringList>

namespace quillmar {

// How many documents File > Recent files keeps.
constexpr int RecentFileCount = 10;

// The kept documents, the latest first, without empty slots.
QStringList RecentFileList(const RecentFiles &recent);
// `path` becomes the first; an earlier place of it goes, and the list keeps
// the latest RecentFileCount.
void AddRecentFile(RecentFiles &recent, const QString &path);
// `path` leaves the list (a file that is gone); the later ones move up.
void RemoveRecentFile(RecentFiles &recent, const QString &path);

} // namespace quillmar
